/*
 * Sorts a row into one of four looks by a chain of tests in which the first match wins, so their
 * order is part of the result.
 */
#include "ui/editors/scheduling/ToneEventTemplateSelector.h"

#include "config/schedules/Tone.h"
#include "config/schedules/ToneChange.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneEvent.h"

namespace Controls::Scheduling {

ToneRowKind ToneEventTemplateSelector(GUI::IQivViewModelBase* item)
{
    namespace SI = ConfigurationObjects::ToneSchedules::Interfaces;
    auto* event = dynamic_cast<SI::IToneEvent*>(item);
    if (!event)
        return ToneRowKind::Default;
    const auto change = event->Change();
    // Comes before the tone test, so a deleted bell is Skipped even without a tone.
    if (change && change->Action() == Types::ToneChangeActions::Delete)
        return ToneRowKind::Skipped;
    const auto tone = event->Tone();
    if (!tone)
        return ToneRowKind::Default;
    // Ownership outranks changes: a date's own tone with an overridden chime is Owned, not
    // Changed.
    if (dynamic_cast<SI::IDaySchedule*>(tone->Owner()))
        return ToneRowKind::Owned;
    if (change || event->OverridesChime() || event->OverridesTake())
        return ToneRowKind::Changed;
    return ToneRowKind::Default;
}

} // namespace Controls::Scheduling
