/*
 * Turns a section's design values into biquad coefficients. SetCenterFreq derives the corner angle
 * W0, and ReCalculate derives B1 and B2 from W0 and Q, then the A terms by class. Class and Gamma
 * must therefore be set before SetCenterFreq, and ReCalculate comes last. The evaluation angle is
 * separate state and leaves the coefficients alone.
 */
#include "ui/editors/eq/FilterSectionConstants.h"

#include <cmath>

namespace Controls::Devices::EQ {

FilterSectionConstants::Terms FilterSectionConstants::Terms::ForOmega(double omega)
{
    return {std::cos(omega), std::cos(2 * omega), std::sin(omega), std::sin(2 * omega)};
}

void FilterSectionConstants::SetCenterFreq(double hz)
{
    m_centerFreq = hz;
    m_w0 = TwoPi * hz / SampleRate;
    // Gamma moves the corner in opposite directions: at 1000 Hz, 0.786 puts a low-pass corner near
    // 1272 Hz and a high-pass corner at 786 Hz.
    if (Class == FilterClass::LoPass)
        m_w0 /= Gamma;
    else if (Class == FilterClass::HiPass)
        m_w0 *= Gamma;
}

void FilterSectionConstants::SetFrequencyHz(double hz)
{
    m_frequencyHz = hz;
    SetOmega(TwoPi * hz / SampleRate);
}

void FilterSectionConstants::SetOmega(double omega)
{
    m_omega = omega;
    m_terms = Terms::ForOmega(omega);
}

void FilterSectionConstants::CalcB1B2(double q)
{
    if (Order == 2) {
        const double s = std::sin(m_w0);
        const double c = std::cos(m_w0);
        B1 = 4 * q * c / (s + 2 * q);
        B2 = (s - 2 * q) / (s + 2 * q);
    } else if (Order == 1) {
        B2 = 0;
        const double h = m_w0 * 0.5;
        B1 = (std::cos(h) - std::sin(h)) / (std::cos(h) + std::sin(h));
    }
}

// Peak and notch share the numerator: a boost of gain A about the bandwidth set by B1 and B2.
void FilterSectionConstants::setShelfNumerator(double a)
{
    // At 0 dB, a = 1 makes the numerator 1, −B1, −B2, equal to the denominator, so the section is
    // flat.
    A0 = 0.5 * ((a + 1) + (a - 1) * B2);
    A1 = -B1;
    A2 = Order >= 2 ? 1 - B2 - A0 : 0;
}

void FilterSectionConstants::ReCalculate()
{
    CalcB1B2(Q);
    switch (Class) {
    case FilterClass::None:
        break;
    case FilterClass::Peak: {
        const double a = std::pow(10.0, DBGain / 20);
        // A cut is the mirror image of the boost of the same size.
        CalcB1B2(DBGain >= 0 ? Q : Q * a);
        setShelfNumerator(a);
        break;
    }
    case FilterClass::Notch: {
        if (DBGain > 0)
            DBGain = 0;
        CalcB1B2(Q);
        setShelfNumerator(std::pow(10.0, DBGain / 20));
        break;
    }
    case FilterClass::AllPass:
        // The numerator is the denominator reversed, which keeps the magnitude at 1 and turns only
        // the phase.
        if (Order == 2) {
            A0 = -B2;
            A1 = -B1;
            A2 = 1;
        } else if (Order == 1) {
            A0 = -B1;
            A1 = 1;
        }
        break;
    case FilterClass::LoPass:
        // The A terms sum to 1 − B1 − B2, the denominator at z = 1, giving unity gain at 0 Hz.
        if (Order == 2) {
            A0 = (1 - B1 - B2) * 0.25;
            A1 = 2 * A0;
            A2 = A0;
        } else if (Order == 1) {
            A0 = (1 - B1) * 0.5;
            A1 = A0;
        }
        break;
    case FilterClass::HiPass:
        if (Order == 2) {
            A0 = (1 + B1 - B2) * 0.25;
            A1 = -2 * A0;
            A2 = A0;
        } else if (Order == 1) {
            A0 = (1 + B1) * 0.5;
            A1 = -A0;
        }
        break;
    }
    if (Order == 0) {
        A0 = A1 = A2 = B1 = B2 = 0;
    } else if (Order == 1) {
        B2 = 0;
        A2 = 0;
    }
}

} // namespace Controls::Devices::EQ
