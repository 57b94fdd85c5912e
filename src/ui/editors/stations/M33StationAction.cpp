/*
 * Creates an action for the root's default station device, hands it to that device and then has
 * the root announce the list.
 */
#include "ui/editors/stations/M33StationAction.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"
#include "core/IMorv.h"
#include "core/IQivViewModelBase.h"

namespace Controls::MicTemplates {

std::shared_ptr<ConfigurationObjects::MorvAction> M33StationAction::Add(ConfigurationObjects::IMorv& root, const QString& description)
{
    ConfigurationObjects::Interfaces::IActionOwner* owner = nullptr;
    // Empty entries and matching devices that own no actions are passed over; the first owner
    // found wins.
    for (const auto& device : root.DefaultDeviceList()) {
        if (device && device->Type() == Types::DeviceTypes::StationM33) {
            owner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(device.get());
            if (owner)
                break;
        }
    }
    if (!owner)
        return nullptr;
    auto action = std::make_shared<ConfigurationObjects::MorvAction>(&root, owner);
    action->SetDescription(description.trimmed());
    owner->AddAction(action);
    // Comes after AddAction so that listeners rereading the list find the new action; a root that
    // is no view model announces nothing.
    if (auto* tracked = dynamic_cast<GUI::IQivViewModelBase*>(&root))
        tracked->TrackPropertyChanged(false, QStringLiteral("ActionListM33"));
    return action;
}

} // namespace Controls::MicTemplates
