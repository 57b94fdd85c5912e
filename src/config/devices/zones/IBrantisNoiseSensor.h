#pragma once
// One sensor input of a Brantis noise-sensor device, assignable to a zone of an amplifier.

#include "config/devices/zones/INoiseSensor.h"
#include "core/PropertyDeclaration.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioZone;
class IBrantisNoiseSensorGroup;

class IBrantisNoiseSensor : public virtual INoiseSensor {
public:
    /// The group that holds the sensor (non-owning).
    virtual IBrantisNoiseSensorGroup* ParentGroup() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SensorZoneID)
    /// The zone of the group's owner device with SensorZoneID; null when nothing matches.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAudioZone>, SensorZone)
};

} // namespace ConfigurationObjects::Devices::Interfaces
