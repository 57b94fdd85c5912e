#pragma once
// A device with groups of Brantis noise sensors.

#include "config/devices/zones/IBrantisNoiseSensorGroup.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IBrantisNoiseSensorGroupOwner {
public:
    virtual ~IBrantisNoiseSensorGroupOwner() = default;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<Devices::Interfaces::IBrantisNoiseSensorGroup>>& NoiseSensorGroups() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
