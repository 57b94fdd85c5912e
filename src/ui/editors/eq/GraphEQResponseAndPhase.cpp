/*
 * Turns an EQ's active bands into per-band, combined magnitude and phase figures. ForBand designs
 * each band's cascade once; GraphEQResponseAndPhase then walks the frequencies, evaluates the
 * cascades through At and adds up their decibels and phases. Band shapes start on the EQ's gain
 * line before the walk and return to it afterwards, so the three passes must keep their order. The
 * curves should arrive empty, since points are appended and a band ID already present throws.
 */
#include "ui/editors/eq/GraphEQResponseAndPhase.h"

#include "config/devices/eq/interfaces/IEQBand.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "ui/editors/eq/Filters.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Controls::Devices::EQ {

namespace {

using FilterClass = FilterSectionConstants::FilterClass;
using Types::EQClass;
using Types::EQType;

const Filter& familyOf(EQClass eqClass)
{
    switch (eqClass) {
    case EQClass::ButterWorth:
        return Filters::FcButterWorth();
    case EQClass::Bessel:
        return Filters::FcBessel();
    case EQClass::LinkwitzRiley:
        return Filters::FcLinkwitzRiley();
    case EQClass::None:
        break;
    }
    return Filters::FcNone();
}

FilterClass sectionClass(EQType type)
{
    switch (type) {
    case EQType::Peaking:
        return FilterClass::Peak;
    case EQType::Notch:
        return FilterClass::Notch;
    case EQType::HiPass:
        return FilterClass::HiPass;
    case EQType::LoPass:
        return FilterClass::LoPass;
    case EQType::AllPass:
        return FilterClass::AllPass;
    case EQType::Disabled:
        break;
    }
    return FilterClass::None;
}

bool isCurveBand(IEQBand& band) { return band.IsEnabled() && band.Type() != EQType::Disabled; }

} // namespace

void BandCascade::add(FilterSectionConstants section, FilterClass type, double centre, double gain,
                      std::optional<double> q)
{
    // The class goes in before the centre frequency, which scales W0 by it, and ReCalculate runs
    // last because it reads all the values. Without a q the section keeps its prototype Q.
    section.Class = type;
    section.SetCenterFreq(centre);
    section.DBGain = gain;
    if (q)
        section.Q = *q;
    section.ReCalculate();
    Sections[Count++] = section;
}

BandCascade BandCascade::OfFamily(const Filter& family, int order, FilterClass type, double centre, double gain)
{
    BandCascade cascade;
    // The count check keeps add, which has no bound of its own, inside the array. Four places
    // suffice for the families: order 7 needs three pairs and a first-order section, order 8 four
    // second-order ones.
    for (const FilterSection& section : family.Sections())
        if (section.Order == order && section.Constants.Order > 0 && cascade.Count < MaxSections)
            cascade.add(section.Constants, type, centre, gain, std::nullopt);
    return cascade;
}

BandCascade BandCascade::Custom(FilterClass type, double centre, double gain, double octaves)
{
    BandCascade cascade;
    // One octave gives 1 / (1.414 − 0.707), a Q of about 1.414. Zero octaves makes Q infinite and
    // the coefficients NaN.
    cascade.add(FilterSectionConstants(2, 0, 0), type, centre, gain,
                1 / (std::exp2(octaves / 2) - std::exp2(-octaves / 2)));
    return cascade;
}

BandCascade BandCascade::ForBand(IEQBand& band)
{
    const FilterClass type = sectionClass(band.Type());
    const double centre = band.CenterFrequency().value_or(1000);
    const double gain = band.Gain().value_or(0);
    // A slope of 24 gives order 4; a missing slope gives order 1. The bandwidth counts only for a
    // band without a class.
    if (const auto eqClass = band.Class())
        return OfFamily(familyOf(*eqClass), band.Slope() ? *band.Slope() / 6 : 1, type, centre, gain);
    return Custom(type, centre, gain, band.Bandwidth().value_or(0));
}

SectionResponse BandCascade::At(const FilterSectionConstants::Terms& terms) const
{
    SectionResponse response;
    for (std::size_t i = 0; i < Count; ++i)
        response *= SectionResponse::Of(Sections[i], terms);
    // The check follows the whole product, so one section that is not finite flattens the entire
    // cascade. Magnitude and phase are replaced independently.
    if (!std::isfinite(response.H.real()) || !std::isfinite(response.H.imag()))
        response.H = 1;
    if (!std::isfinite(response.Phase))
        response.Phase = 0;
    return response;
}

double BandCascade::LevelDb(const SectionResponse& response)
{
    // std::norm is already the squared magnitude, hence the factor 10: |H| = 0.5 gives 0.25, about
    // −6 dB.
    const double level = 10 * std::log10(std::norm(response.H));
    return std::isfinite(level) ? level : 0;
}

const std::array<double, 256>& CurveFrequencies()
{
    static const std::array<double, 256> frequencies = [] {
        std::array<double, 256> f{};
        for (std::size_t i = 0; i < f.size(); ++i)
            f[i] = 20 * std::exp2(double(i) * std::log2(1000.0) / 255);
        return f;
    }();
    return frequencies;
}

double EqGainOffset(IEQObject& eq)
{
    return dynamic_cast<ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQObject*>(&eq) ? 0 : eq.Gain();
}

void GraphEQResponseAndPhase(const EqScale& scale, IEQObject& eq, EQCurves& curves)
{
    const double g = EqGainOffset(eq);
    const auto& frequencies = CurveFrequencies();
    struct CurveBand {
        BandCascade Cascade;
        QPolygonF* Figure;
    };
    std::vector<CurveBand> bands;
    for (const auto& band : eq.Bands()) {
        if (!isCurveBand(*band))
            continue;
        // The map's nodes stay put while later bands are inserted, so the figure pointers kept in
        // bands remain valid.
        const auto [figure, inserted] = curves.Bands.try_emplace(band->ID());
        if (!inserted)
            throw std::runtime_error("two curve bands share the ID " + std::to_string(band->ID()));
        figure->second.reserve(qsizetype(frequencies.size()) + 2);
        figure->second.append({scale.GetFrequencyX(EqScale::MinFrequency), scale.GetdBy(g)});
        bands.push_back({BandCascade::ForBand(*band), &figure->second});
    }
    curves.Magnitude.reserve(qsizetype(frequencies.size()));
    // The first figure must exist before the loop calls back(). Starting lastPhase at 0 rules out
    // a break at the first point.
    curves.Phase.emplace_back();
    double lastPhase = 0;
    for (const double f : frequencies) {
        const auto terms = FilterSectionConstants::Terms::ForFrequency(f);
        const double x = scale.GetFrequencyX(f);
        double totalLevel = 0;
        double totalPhase = 0;
        for (const CurveBand& band : bands) {
            const SectionResponse response = band.Cascade.At(terms);
            const double level = BandCascade::LevelDb(response);
            band.Figure->append({x, scale.GetdBy(EqScale::ClampToScale(level + g))});
            // Levels are summed unclamped and without the offset, which is added once to the
            // total: bands of +6 and +4 dB with g = −2 draw at 4 and 2, the total at 8.
            totalLevel += level;
            totalPhase += response.Phase;
        }
        curves.Magnitude.append({x, scale.GetdBy(EqScale::ClampToScale(totalLevel + g))});
        // Folds the sum into −180° to 180°: 190° becomes −170°, so after a point at 170° a new
        // figure begins.
        double degrees = std::remainder(totalPhase * 180 / std::numbers::pi, 360.0);
        if (PhaseWraps(lastPhase, degrees))
            curves.Phase.emplace_back();
        curves.Phase.back().append({x, scale.GetPhaseY(degrees)});
        lastPhase = degrees;
    }
    // The closing point ends each shape at the right edge on the gain line, after its 256 curve
    // points.
    for (const CurveBand& band : bands)
        band.Figure->append({scale.GetFrequencyX(EqScale::MaxFrequency), scale.GetdBy(g)});
}

} // namespace Controls::Devices::EQ
