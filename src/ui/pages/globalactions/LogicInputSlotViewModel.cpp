/*
 * Passes each text on to GlobalActionTexts, worked out from the action at every call, so nothing
 * is cached that could go stale; a slot with no action gives empty texts.
 */
#include "ui/pages/globalactions/LogicInputSlotViewModel.h"

#include "config/actions/MorvAction.h"
#include "config/devices/LogicInput.h"
#include "config/devices/interfaces/ILogicInputOwner.h"
#include "ui/pages/globalactions/GlobalActionInputViewModel.h"
#include "ui/pages/globalactions/GlobalActionTexts.h"

namespace ViewModels::Configuration {

QString LogicInputSlotViewModel::StateString() const
{
    return Action ? GlobalActionTexts::SlotStateString(*Action) : QString();
}

QString LogicInputSlotViewModel::TriggerString() const
{
    return Action ? GlobalActionTexts::TriggerString(*Action) : QString();
}

QString LogicInputSlotViewModel::DestinationString() const
{
    return Action ? GlobalActionTexts::DestinationString(*Action) : QString();
}

// With no Owner, or a device that is not a view model, the name stays empty and the text starts
// with " - ".
QString LogicInputSlotViewModel::DisplayString()
{
    QString device;
    if (Owner)
        if (auto* owner = dynamic_cast<GUI::IQivViewModelBase*>(Owner->Input()->Owner()))
            device = owner->DisplayString();
    return device + QStringLiteral(" - ") + TriggerString();
}

} // namespace ViewModels::Configuration

#include "moc_LogicInputSlotViewModel.cpp"
