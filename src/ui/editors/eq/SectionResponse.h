#pragma once
// The complex response and the phase of one section at one evaluation angle.

#include "ui/editors/eq/FilterSectionConstants.h"

#include <complex>

namespace Controls::Devices::EQ {

struct SectionResponse {
    std::complex<double> H{1, 0};
    /// arg N − arg D in radians, each taken as atan of its ratio plus π on the negative real side.
    double Phase = 0;

    /// Cascading: the responses multiply and the phases add.
    SectionResponse& operator*=(const SectionResponse& other)
    {
        H *= other.H;
        Phase += other.Phase;
        return *this;
    }

    /// At the angle whose terms are given (the section's coefficients as they stand).
    static SectionResponse Of(const FilterSectionConstants& section, const FilterSectionConstants::Terms& terms);
    /// At the section's own evaluation angle.
    static SectionResponse Of(const FilterSectionConstants& section) { return Of(section, section.OmegaTerms()); }
};

} // namespace Controls::Devices::EQ
