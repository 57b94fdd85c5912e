#pragma once
// A section's place in a family's cascades: the order it belongs to and its position there.

#include "ui/editors/eq/FilterSectionConstants.h"

namespace Controls::Devices::EQ {

struct FilterSection {
    FilterSectionConstants Constants;
    /// The cascade order, 1 to 8, the section belongs to.
    int Order = 0;
    /// Position within that cascade, counted from 1.
    int Section = 0;
};

} // namespace Controls::Devices::EQ
