#pragma once
// The four filter families, each the cascades of orders 1 to 8, built once and kept constant:
// an evaluation works on copies of their sections.

#include "ui/editors/eq/Filter.h"

namespace Controls::Devices::EQ {

class Filters {
public:
    Filters() = delete;

    static constexpr int MaxOrder = 8;
    static constexpr double SqrtHalf = 0.7071067811865476;

    /// Second-order sections of Q √½ and, for an odd order, a first-order section.
    static const Filter& FcNone();
    static const Filter& FcButterWorth();
    /// Normalised so that each whole cascade is 3 dB down at the corner.
    static const Filter& FcBessel();
    /// Squared Butterworth cascades; an odd order uses the next even one.
    static const Filter& FcLinkwitzRiley();
};

} // namespace Controls::Devices::EQ
