/*
 * Finds the button's action by its ID among the touch-station actions and derives the intercom and
 * monitor flags from the type of what it finds.
 */
#include "config/stations/touch/FixedActionButton.h"

#include "config/actions/MorvAction.h"
#include "config/stations/touch/TouchStationActions.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::MicTemplates::Touch {

// The button's rows; ParseModel and ApplyToModel are the button's own.
const GUI::RecordBinding<FixedActionButton, FixedActionButton::Record> FixedActionButton::recordBinding =
    ButtonBinding<FixedActionButton>();

FixedActionButton::FixedActionButton(ITouchMicTemplatePage* page, qint32 actionId) : ActionButton(page, false)
{
    SetButtonActionId(actionId);
}

FixedActionButton::~FixedActionButton() = default;

bool FixedActionButton::IsIntercom()
{
    // The action is fetched once into a local, so that the null test and the type test see the
    // same one; a second call would look it up again.
    const auto action = ButtonAction();
    return action && action->Type() == Types::ActionTypes::Intercom;
}

bool FixedActionButton::IsMonitor()
{
    const auto action = ButtonAction();
    return action && action->Type() == Types::ActionTypes::Monitor;
}

FixedActionButton::ActionPtr FixedActionButton::ButtonAction()
{
    // The lookup uses the present parent system and action ID, so the result follows a change of
    // either.
    return TouchStationActions::Find(ParentSystem(), ButtonActionId());
}

std::shared_ptr<TouchMicTemplateObject> FixedActionButton::Clone(ITouchMicTemplatePage* page)
{
    return CloneInto(std::make_shared<FixedActionButton>(page));
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_FixedActionButton.cpp"
