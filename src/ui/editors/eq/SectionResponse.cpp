/*
 * Evaluates a second-order section as numerator over denominator on the unit circle, giving the
 * complex ratio and a phase computed separately from the two angles.
 */
#include "ui/editors/eq/SectionResponse.h"

#include <cmath>
#include <numbers>

namespace Controls::Devices::EQ {

SectionResponse SectionResponse::Of(const FilterSectionConstants& s, const FilterSectionConstants::Terms& t)
{
    const double nr = s.A0 + s.A1 * t.CosOmega + s.A2 * t.Cos2Omega;
    const double ni = -s.A1 * t.SinOmega - s.A2 * t.Sin2Omega;
    // The B terms are subtracted from 1, so B1 and B2 are feedback coefficients with the sign they
    // have when added to the output.
    const double dr = 1 - s.B1 * t.CosOmega - s.B2 * t.Cos2Omega;
    const double di = s.B1 * t.SinOmega + s.B2 * t.Sin2Omega;
    const double d2 = dr * dr + di * di;
    // Ranges from −π/2 to 3π/2, unlike atan2: for re = −1, im = −1 it gives π/4 + π = 5π/4, not
    // −3π/4.
    const auto angle = [](double im, double re) { return std::atan(im / re) + (re < 0 ? std::numbers::pi : 0.0); };
    return {{(nr * dr + ni * di) / d2, (dr * ni - di * nr) / d2}, angle(ni, nr) - angle(di, dr)};
}

} // namespace Controls::Devices::EQ
