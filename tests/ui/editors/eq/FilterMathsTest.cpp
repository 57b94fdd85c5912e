// The filter model against formulas derived apart from it: the audio-EQ cookbook biquads, the
// bilinear first-order sections and the closed forms of the Butterworth and Linkwitz–Riley
// magnitudes.

#include "ui/editors/eq/Filters.h"
#include "ui/editors/eq/GraphEQResponseAndPhase.h"
#include "ui/editors/eq/SectionResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using namespace Controls::Devices::EQ;
using FilterClass = FilterSectionConstants::FilterClass;

// The expected formulas use this rate, and the model has to design for the same one: a different
// rate moves w0 and every coefficient comparison fails. It also puts the band's upper end at 24000
// Hz, where the high-pass edge case is evaluated.
constexpr double Fs = 48000;
constexpr double Pi = std::numbers::pi;

/// A normalised biquad b0 + b1 z⁻¹ + b2 z⁻² over 1 + a1 z⁻¹ + a2 z⁻², from the cookbook's raw terms.
struct Biquad {
    // Declaration order matters, because Raw fills the struct by position. The leading denominator
    // term is 1 after normalising and is not stored.
    double b0, b1, b2, a1, a2;
    static Biquad Raw(double b0, double b1, double b2, double a0, double a1, double a2)
    {
        // Dividing by a0 cancels any common factor, so the first-order forms below may be written
        // in whichever scaling is shortest.
        return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }
};

// Only Peak reads dB. A class without a case here yields an all-zero biquad, so a test that passes
// such a class compares against zeros instead of skipping the check.
Biquad cookbook(FilterClass type, double fc, double q, double dB = 0)
{
    const double w0 = 2 * Pi * fc / Fs;
    const double c = std::cos(w0);
    // The bandwidth term shrinks as Q grows. For a 1000 Hz corner w0 is about 0.1309, and with Q
    // 0.5 alpha is sin(0.1309) / 1, about 0.1305.
    const double alpha = std::sin(w0) / (2 * q);
    switch (type) {
    case FilterClass::LoPass:
        return Biquad::Raw((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    case FilterClass::HiPass:
        return Biquad::Raw((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    case FilterClass::AllPass:
        return Biquad::Raw(1 - alpha, -2 * c, 1 + alpha, 1 + alpha, -2 * c, 1 - alpha);
    case FilterClass::Peak: {
        // Dividing by 40 instead of 20 gives the square root of the amplitude gain. The numerator
        // is multiplied by it and the denominator divided by it, so the centre gain is its square:
        // 6 dB gives 1.4125, and 1.4125² is 1.995, which is 6 dB.
        const double a = std::pow(10.0, dB / 40);
        return Biquad::Raw(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
    }
    default:
        return {};
    }
}

FilterSectionConstants section(int order, FilterClass type, double fc, double q, double dB = 0, double f = 1000)
{
    FilterSectionConstants s(order, q, 1);
    // The class goes in before the corner, since SetCenterFreq works out the corner angle from the
    // class it finds; EdgeCases pins this down with a Bessel section. ReCalculate comes last so
    // that the coefficients are made from all the values set above it.
    s.Class = type;
    s.SetCenterFreq(fc);
    s.SetFrequencyHz(f);
    s.DBGain = dB;
    s.ReCalculate();
    return s;
}

// The model names its terms the other way round from the cookbook: A is the numerator and B the
// denominator. B also carries the opposite sign, as in a recurrence that adds the past outputs, so
// a1 and a2 are negated before comparing.
void expectCoefficients(const FilterSectionConstants& s, const Biquad& b)
{
    constexpr double tolerance = 1e-12;
    EXPECT_NEAR(s.A0, b.b0, tolerance);
    EXPECT_NEAR(s.A1, b.b1, tolerance);
    EXPECT_NEAR(s.A2, b.b2, tolerance);
    EXPECT_NEAR(s.B1, -b.a1, tolerance);
    EXPECT_NEAR(s.B2, -b.a2, tolerance);
}

// The list runs from 20 Hz, where 1 − cos w0 is only about 3.4e-6 and rounding hurts most, to 15
// kHz, where the bilinear warp is strong.
const std::vector<double> CentreFrequencies{20, 100, 1000, 5000, 15000};

TEST(FilterSectionConstants, SecondOrderPassesAreTheCookbookBiquads)
{
    for (const FilterClass type : {FilterClass::LoPass, FilterClass::HiPass, FilterClass::AllPass})
        for (const double fc : CentreFrequencies)
            for (const double q : {0.5, 0.7071067811865476, 1.0, 2.5, 8.0}) {
                // expectCoefficients reports its own lines on a failure, so this trace is what
                // tells which class, corner and Q went wrong.
                SCOPED_TRACE(testing::Message() << "class " << int(type) << " fc " << fc << " Q " << q);
                expectCoefficients(section(2, type, fc, q), cookbook(type, fc, q));
            }
}

TEST(FilterSectionConstants, FirstOrderSectionsAreTheBilinearFirstOrder)
{
    for (const double fc : CentreFrequencies) {
        SCOPED_TRACE(fc);
        // This is the prewarped corner tan(w0 / 2), about 0.0655 for 1000 Hz. It places the
        // digital corner exactly at fc despite the warp.
        const double k = std::tan(2 * Pi * fc / Fs / 2);
        // (k + k z⁻¹) / (1 + k + (k − 1) z⁻¹) and (1 − z⁻¹) / (1 + k + (k − 1) z⁻¹).
        expectCoefficients(section(1, FilterClass::LoPass, fc, 0.5), Biquad::Raw(k, k, 0, 1 + k, k - 1, 0));
        expectCoefficients(section(1, FilterClass::HiPass, fc, 0.5), Biquad::Raw(1, -1, 0, 1 + k, k - 1, 0));
        // The numerator is the denominator with its two terms swapped, which keeps the magnitude
        // at 1. The sign goes from +1 at 0 Hz, 2k / 2k, to −1 at half the sample rate, −2 / 2.
        expectCoefficients(section(1, FilterClass::AllPass, fc, 0.5),
                           Biquad::Raw(k - 1, 1 + k, 0, 1 + k, k - 1, 0));
    }
}

TEST(FilterSectionConstants, PeaksAreTheCookbookPeakingEqWithTheQNarrowedByTheGain)
{
    for (const double fc : CentreFrequencies)
        for (const double q : {0.5, 1.4142135623730951, 4.0})
            for (const double dB : {-12.0, -6.0, -0.5, 0.5, 6.0, 12.0}) {
                SCOPED_TRACE(testing::Message() << "fc " << fc << " Q " << q << " dB " << dB);
                // The Q given to the cookbook is scaled by 10^(−|dB| / 40): Q 4 at 12 dB becomes 4
                // · 0.501, about 2.0. The absolute value gives a boost and the equal cut the same
                // Q, and that is what makes them exact inverses.
                expectCoefficients(section(2, FilterClass::Peak, fc, q, dB),
                                   cookbook(FilterClass::Peak, fc, q * std::pow(10.0, -std::abs(dB) / 40), dB));
            }
}

// std::norm is |H|² and not |H|, hence the factor 10 instead of 20. A response of zero comes out
// as minus infinity.
double levelDb(const FilterSectionConstants& s) { return 10 * std::log10(std::norm(SectionResponse::Of(s).H)); }

TEST(FilterSectionConstants, PeakAnchorsAndInverseCuts)
{
    // +6 dB over one octave (Q √2) at 1 kHz.
    const std::vector<std::pair<double, double>> anchors{{1000, 6.000000}, {500, 1.876422}, {2000, 1.863043}};
    // The octave below and the octave above would be level in an analogue peak. The bilinear warp
    // squeezes the upper side, so 2000 Hz reads slightly less than 500 Hz. The tolerance is half a
    // unit of the last printed digit.
    for (const auto& [f, expected] : anchors)
        EXPECT_NEAR(levelDb(section(2, FilterClass::Peak, 1000, std::sqrt(2.0), 6, f)), expected, 5e-7) << f;
    for (const double g : {0.5, 6.0, 12.0})
        for (const double f : {20.0, 300.0, 1000.0, 3000.0, 19000.0}) {
            const auto boost = SectionResponse::Of(section(2, FilterClass::Peak, 1000, 1.4, g, f));
            const auto cut = SectionResponse::Of(section(2, FilterClass::Peak, 1000, 1.4, -g, f));
            // Only the magnitude of the product is checked here, as a cut undoes its boost when
            // the two gains multiply to 1.
            EXPECT_NEAR(std::abs(boost.H * cut.H), 1, 1e-12) << g << " dB at " << f;
        }
}

TEST(FilterSectionConstants, PhaseIsTheNumeratorsAngleLessTheDenominators)
{
    for (const FilterClass type : {FilterClass::LoPass, FilterClass::HiPass, FilterClass::AllPass, FilterClass::Peak})
        for (const double f : {20.0, 500.0, 1000.0, 7000.0, 23000.0}) {
            const auto s = section(2, type, 1000, 0.9, 6, f);
            // This is z⁻¹ on the unit circle at the evaluated frequency, so the angle is negative
            // and the powers below count delays.
            const std::complex<double> z = std::polar(1.0, -s.Omega());
            const auto n = s.A0 + s.A1 * z + s.A2 * z * z;
            // B is stored with its sign turned, so the terms are subtracted here to get the true
            // denominator.
            const auto d = 1.0 - s.B1 * z - s.B2 * z * z;
            const double expected = std::arg(n) - std::arg(d);
            // The two phases may differ by whole turns and still be the same angle. std::remainder
            // takes off the nearest multiple of 2π, so a difference of 2π − 1e-15 comes out as
            // −1e-15, where fmod would leave nearly 2π.
            EXPECT_NEAR(std::remainder(SectionResponse::Of(s).Phase - expected, 2 * Pi), 0, 1e-12);
            EXPECT_NEAR(std::abs(SectionResponse::Of(s).H - n / d), 0, 1e-12);
        }
}

// The model's own edge list, one row each: a section, where it is evaluated, and what it gives.
TEST(FilterSectionConstants, EdgeCases)
{
    // The expected value is a complex response, so a row checks the phase along with the level: a
    // result of −1 would fail against 1 although both are 0 dB.
    struct Case {
        const char* name;
        int order;
        FilterClass type;
        double dB;
        double f;
        std::complex<double> h;
    };
    const std::vector<Case> cases{
        {"flat peak", 2, FilterClass::Peak, 0, 3000, 1},
        {"boosting notch stored as flat", 2, FilterClass::Notch, 6, 1000, 1},
        {"low pass at 0 Hz", 2, FilterClass::LoPass, 0, 0, 1},
        {"high pass at 24 kHz", 2, FilterClass::HiPass, 0, 24000, 1},
        {"empty section", 0, FilterClass::Peak, 6, 1000, 0},
    };
    for (const Case& c : cases) {
        // An order of 0 answers with a response of 0 and not with a pass-through of 1. Whoever
        // multiplies sections together has to leave such entries out, as cascadeDb does.
        auto s = section(c.order, c.type, 1000, 0.7, c.dB, c.f);
        EXPECT_NEAR(std::abs(SectionResponse::Of(s).H - c.h), 0, 1e-12) << c.name;
    }
    // A positive gain given to a notch is not kept: after section() has run, DBGain reads 0.
    EXPECT_EQ(section(2, FilterClass::Notch, 1000, 0.7, 6).DBGain, 0);
    const auto flat = section(2, FilterClass::Peak, 1000, 0.7, 0);
    // At 0 dB the numerator and denominator are the same polynomial and cancel to 1 at every
    // frequency. The first two terms match exactly, the last within a few units of the final bit.
    EXPECT_EQ(flat.A0, 1);
    EXPECT_EQ(flat.A1, -flat.B1);
    EXPECT_DOUBLE_EQ(flat.A2, -flat.B2);
    for (const double f : {20.0, 1000.0, 20000.0}) {
        EXPECT_NEAR(std::abs(SectionResponse::Of(section(2, FilterClass::AllPass, 1000, 3, 0, f)).H), 1, 1e-12);
        EXPECT_NEAR(std::abs(SectionResponse::Of(section(1, FilterClass::AllPass, 1000, 3, 0, f)).H), 1, 1e-12);
    }

    // The corner angle follows the class and gamma set when the corner is.
    FilterSectionConstants bessel = Filters::FcBessel().Sections()[1].Constants;
    const double w0 = 2 * Pi * 1000 / Fs;
    // The section above is a copy, so changing its class and corner leaves the shared Bessel
    // family as it was.
    bessel.Class = FilterClass::LoPass;
    bessel.SetCenterFreq(1000);
    EXPECT_DOUBLE_EQ(bessel.W0(), w0 / 0.7861552);
    bessel.Class = FilterClass::HiPass;
    // Changing the class alone leaves the angle from the last SetCenterFreq in place, so it is
    // still the low-pass value, about 0.1665.
    EXPECT_DOUBLE_EQ(bessel.W0(), w0 / 0.7861552);
    bessel.SetCenterFreq(1000);
    // Setting the same corner again under the high-pass class multiplies by gamma where the low
    // pass divided, and the angle becomes about 0.1029.
    EXPECT_DOUBLE_EQ(bessel.W0(), w0 * 0.7861552);
}

TEST(Filter, SettersWriteEverySection)
{
    Filter filter(Filters::FcButterWorth().Sections());
    filter.SetClass(FilterClass::HiPass);
    filter.SetCenterFrequency(250);
    filter.SetFrequency(125);
    filter.SetDBGain(-3);
    // The values are compared exactly, since they should come back as stored. No ReCalculate is
    // called, so nothing here speaks for the coefficients.
    for (const FilterSection& s : filter.Sections()) {
        EXPECT_EQ(s.Constants.Class, FilterClass::HiPass);
        EXPECT_EQ(s.Constants.CenterFreq(), 250);
        EXPECT_EQ(s.Constants.FrequencyHz(), 125);
        EXPECT_EQ(s.Constants.DBGain, -3);
    }
}

/// The level of a family's cascade of `order`, evaluated on copies of its sections.
double cascadeDb(const Filter& family, int order, FilterClass type, double fc, double f)
{
    SectionResponse total;
    for (FilterSection s : family.Sections()) {
        // The section's Order names the cascade it belongs to, while Constants.Order is the order
        // of the section itself. A zero in the second marks an entry without a filter; its
        // response of 0 would wipe out the whole product and give minus infinity.
        if (s.Order != order || s.Constants.Order == 0)
            continue;
        s.Constants.Class = type;
        s.Constants.SetCenterFreq(fc);
        s.Constants.SetFrequencyHz(f);
        s.Constants.ReCalculate();
        total *= SectionResponse::Of(s.Constants);
    }
    return 10 * std::log10(std::norm(total.H));
}

double butterworthDb(int n, FilterClass type, double fc, double f)
{
    // Both frequencies are warped by the tangent, so r is the ratio an analogue prototype would
    // see and the closed form holds right up the band.
    const double r = std::tan(Pi * f / Fs) / std::tan(Pi * fc / Fs);
    // At the corner r is 1, which gives −3.01 dB for every order. An order of 4 at r = 2 gives −10
    // log10(1 + 2⁸), about −24.1 dB. The high pass turns the exponent's sign, which is the same as
    // inverting r.
    return -10 * std::log10(1 + std::pow(r, type == FilterClass::LoPass ? 2 * n : -2 * n));
}

const std::vector<double> CascadeCorners{20, 100, 1000, 8000, 20000};

/// 1e-9 dB, relative below −100 dB (where only the last bits of |H|² are left). A 20 Hz corner
/// spends a few more bits: 1 − cos W0 there is 3·10⁻⁶.
double tolerance(double fc, double expectedDb)
{
    // The allowance starts to grow once the level passes −100 dB: −50 dB keeps 1e-9, while −250 dB
    // gets 2.5e-9, or 5e-9 for a 20 Hz corner.
    return (fc <= 20 ? 2e-9 : 1e-9) * std::max(1.0, std::abs(expectedDb) / 100);
}

TEST(Filters, ButterworthAndLinkwitzRileyMatchTheirClosedForms)
{
    for (const FilterClass type : {FilterClass::LoPass, FilterClass::HiPass})
        for (const double fc : CascadeCorners)
            for (int n = 1; n <= Filters::MaxOrder; ++n)
                for (const double f : CurveFrequencies()) {
                    SCOPED_TRACE(testing::Message() << "class " << int(type) << " fc " << fc << " order " << n);
                    const double butterworth = butterworthDb(n, type, fc, f);
                    // A Linkwitz–Riley cascade is a Butterworth applied twice, so its level in
                    // decibels doubles and the corner sits at −6.02 dB. Halving rounds up: orders
                    // 3 and 4 are both held against twice the second-order Butterworth.
                    const double linkwitzRiley = 2 * butterworthDb((n + 1) / 2, type, fc, f);
                    EXPECT_NEAR(cascadeDb(Filters::FcButterWorth(), n, type, fc, f), butterworth,
                                tolerance(fc, butterworth))
                        << f;
                    EXPECT_NEAR(cascadeDb(Filters::FcLinkwitzRiley(), n, type, fc, f), linkwitzRiley,
                                tolerance(fc, linkwitzRiley))
                        << f;
                }
}

TEST(Filters, FcNoneIsTheSumOfItsSections)
{
    for (int n = 1; n <= Filters::MaxOrder; ++n)
        for (const double f : {20.0, 900.0, 5000.0}) {
            // Responses in series multiply, so their decibels add. Integer division splits the
            // order: 5 gives two second-order sections and one first-order section. All the
            // second-order ones share the same Q, which is why order 4 is already 6.02 dB down at
            // the corner, unlike a Butterworth.
            const double sections = (n / 2) * 10 * std::log10(std::norm(SectionResponse::Of(
                                                       section(2, FilterClass::LoPass, 1000, Filters::SqrtHalf, 0, f)).H)) +
                                    (n % 2) * levelDb(section(1, FilterClass::LoPass, 1000, 0.5, 0, f));
            EXPECT_NEAR(cascadeDb(Filters::FcNone(), n, FilterClass::LoPass, 1000, f), sections, 1e-9) << n;
        }
}

TEST(Filters, EveryBesselOrderIsThreeDecibelsDownAtTheCorner)
{
    // The corner's −3.01 dB is half power. It depends on SetCenterFreq shifting each section by
    // its gamma in the direction of the class, so a wrong direction shows here in one of the two
    // classes.
    for (int n = 1; n <= Filters::MaxOrder; ++n)
        for (const FilterClass type : {FilterClass::LoPass, FilterClass::HiPass})
            EXPECT_NEAR(cascadeDb(Filters::FcBessel(), n, type, 1000, 1000), -3.01, 0.02) << n << " " << int(type);
}

TEST(Filters, SectionsAreNumberedWithinTheirOrder)
{
    for (const Filter* family :
         {&Filters::FcNone(), &Filters::FcButterWorth(), &Filters::FcBessel(), &Filters::FcLinkwitzRiley()}) {
        int order = 0;
        int position = 0;
        for (const FilterSection& s : family->Sections()) {
            // The count restarts whenever the order changes, so orders 1, 2, 3, 3 have to carry
            // the positions 1, 1, 1, 2. Sections of one order must therefore stand together in the
            // list.
            position = s.Order == order ? position + 1 : 1;
            order = s.Order;
            EXPECT_EQ(s.Section, position);
        }
        // The list has to end with the highest order, which also catches a table that was cut
        // short or is empty.
        EXPECT_EQ(order, Filters::MaxOrder);
    }
    // A third-order Butterworth pairs a first-order section with a second-order one whose Q is
    // exactly 1.
    EXPECT_NEAR(Filters::FcButterWorth().Sections()[2].Constants.Q, 1, 1e-15);
}

} // namespace
