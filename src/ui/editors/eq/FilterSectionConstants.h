#pragma once
// One biquad section of the EQ model: its design values, its coefficients and the sine and cosine
// terms of the angle it is evaluated at. The device runs at 48 kHz; the console only models it.
//
// Transfer function: H(z) = (A0 + A1·z⁻¹ + A2·z⁻²) / (1 − B1·z⁻¹ − B2·z⁻²), so B1 and B2 are the
// negated denominator coefficients of the usual normalised biquad.

namespace Controls::Devices::EQ {

class FilterSectionConstants {
public:
    static constexpr double SampleRate = 48000.0;
    static constexpr double TwoPi = 6.283185307179586;

    enum class FilterClass : int { None = 0, Peak = 1, AllPass = 2, LoPass = 3, Notch = 4, HiPass = 5 };

    /// cos Ω, cos 2Ω, sin Ω, sin 2Ω of one evaluation angle: computed once per frequency and shared
    /// by every section evaluated there.
    struct Terms {
        double CosOmega = 0;
        double Cos2Omega = 0;
        double SinOmega = 0;
        double Sin2Omega = 0;
        static Terms ForOmega(double omega);
        static Terms ForFrequency(double hz) { return ForOmega(TwoPi * hz / SampleRate); }
    };

    /// An empty section (order 0).
    constexpr FilterSectionConstants() = default;
    constexpr FilterSectionConstants(int order, double q, double gamma) : Order(order), Q(q), Gamma(gamma) {}

    double CenterFreq() const { return m_centerFreq; }
    /// Recomputes W0 for the class and gamma set at this moment.
    void SetCenterFreq(double hz);
    double FrequencyHz() const { return m_frequencyHz; }
    void SetFrequencyHz(double hz);
    double Omega() const { return m_omega; }
    void SetOmega(double omega);
    const Terms& OmegaTerms() const { return m_terms; }
    double CosOmega() const { return m_terms.CosOmega; }
    double Cos2Omega() const { return m_terms.Cos2Omega; }
    double SinOmega() const { return m_terms.SinOmega; }
    double Sin2Omega() const { return m_terms.Sin2Omega; }
    double W0() const { return m_w0; }

    void CalcB1B2(double q);
    void ReCalculate();

    FilterClass Class = FilterClass::None;
    double DBGain = 0;
    int Order = 0;
    double Q = 0;
    double Gamma = 0;
    double A0 = 0;
    double A1 = 0;
    double A2 = 0;
    double B1 = 0;
    double B2 = 0;

private:
    void setShelfNumerator(double a);

    double m_centerFreq = 0;
    double m_frequencyHz = 0;
    double m_omega = 0;
    Terms m_terms;
    double m_w0 = 0;
};

} // namespace Controls::Devices::EQ
