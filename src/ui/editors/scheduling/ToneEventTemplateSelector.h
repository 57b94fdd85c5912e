#pragma once
// How a bell row of a date looks: a tone added for the date only, a template tone as the template
// has it, one the date changes, or one the date skips.

#include "core/Forward.h"

#include <memory>

namespace Controls::Scheduling {

enum class ToneRowKind {
    Default,
    Owned,
    Changed,
    Skipped,
};

/// The row kind of `item`; anything that is not a tone event is Default.
ToneRowKind ToneEventTemplateSelector(GUI::IQivViewModelBase* item);

} // namespace Controls::Scheduling
