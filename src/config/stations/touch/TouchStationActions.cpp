#include "config/stations/touch/TouchStationActions.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"
#include "core/IMorv.h"

namespace ConfigurationObjects::MicTemplates::Touch {

std::shared_ptr<MorvAction> TouchStationActions::Create(IMorv* system)
{
    if (!system)
        return nullptr;
    for (const auto& device : system->DefaultDeviceList()) {
        if (!device || device->Type() != Types::DeviceTypes::TouchStationM61)
            continue;
        auto* owner = dynamic_cast<Interfaces::IActionOwner*>(device.get());
        if (!owner)
            return nullptr;
        auto action = std::make_shared<MorvAction>(system, owner);
        owner->AddAction(action);
        return action;
    }
    return nullptr;
}

std::shared_ptr<MorvAction> TouchStationActions::Find(IMorv* system, qint32 id)
{
    if (!system)
        return nullptr;
    for (const auto& action : system->ActionList()) {
        if (action && action->ID() == id)
            return action;
    }
    return nullptr;
}

} // namespace ConfigurationObjects::MicTemplates::Touch
