#pragma once
// The curves of one EQ drawing: each band's response, their combined level and phase, as figures
// in canvas coordinates. Each band's coefficients are computed once per drawing, on copies of the
// family's sections; the sine and cosine terms once per frequency.

#include "config/Forward.h"
#include "ui/editors/eq/EqScale.h"
#include "ui/editors/eq/FilterSectionConstants.h"
#include "ui/editors/eq/SectionResponse.h"

#include <QPolygonF>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Controls::Devices::EQ {

class Filter;

using ConfigurationObjects::Devices::EQ::Interfaces::IEQBand;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQObject;

/// One band's sections with their coefficients, ready to evaluate at any frequency.
struct BandCascade {
    static constexpr std::size_t MaxSections = 4;
    std::array<FilterSectionConstants, MaxSections> Sections{};
    std::size_t Count = 0;

    /// The family cascade of the band's class and slope, or one custom section for a band
    /// without a class. A slope outside 6 … 48 dB per octave selects no section (a flat band).
    static BandCascade ForBand(IEQBand& band);
    /// The cascade of `order` of a family (none for an order outside 1 … 8).
    static BandCascade OfFamily(const Filter& family, int order, FilterSectionConstants::FilterClass type,
                                double centre, double gain);
    /// One second-order section whose Q spans `octaves`.
    static BandCascade Custom(FilterSectionConstants::FilterClass type, double centre, double gain, double octaves);
    /// The band's response; a value that is not finite counts as H = 1 (0 dB) and 0°.
    SectionResponse At(const FilterSectionConstants::Terms& terms) const;
    /// 10·log10 |H|², 0 where it is not finite.
    static double LevelDb(const SectionResponse& response);

private:
    void add(FilterSectionConstants section, FilterSectionConstants::FilterClass type, double centre, double gain,
             std::optional<double> q);
};

struct EQCurves {
    QPolygonF Magnitude;
    /// The phase curve, split where it wraps between ±160° and beyond.
    std::vector<QPolygonF> Phase;
    /// Each curve band's closed shape, by band ID.
    std::map<qint32, QPolygonF> Bands;
};

/// The 256 frequencies of a curve, evenly spaced on the logarithmic axis from 20 Hz to 20 kHz.
const std::array<double, 256>& CurveFrequencies();

/// Whether the phase curve breaks between two points: a wrap-around jump past ±160° is not drawn.
constexpr bool PhaseWraps(double lastDegrees, double degrees)
{
    return (lastDegrees > 160 && degrees < -160) || (lastDegrees < -160 && degrees > 160);
}

/// The level the EQ adds to all bands: none for a sound-masking EQ.
double EqGainOffset(IEQObject& eq);

/// Fills `curves` for the enabled bands of `eq`. Two curve bands with one ID throw a
/// std::runtime_error, `curves` keeping what was built.
void GraphEQResponseAndPhase(const EqScale& scale, IEQObject& eq, EQCurves& curves);

} // namespace Controls::Devices::EQ
