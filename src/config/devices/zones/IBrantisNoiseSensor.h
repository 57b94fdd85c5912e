#pragma once
// One sensor input of a Brantis noise-sensor device, assignable to a zone of an amplifier.

#include "config/devices/zones/INoiseSensor.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioZone;
class IBrantisNoiseSensorGroup;

class IBrantisNoiseSensor : public virtual INoiseSensor {
public:
    /// The group that holds the sensor (non-owning).
    virtual IBrantisNoiseSensorGroup* ParentGroup() = 0;
    virtual std::optional<qint32> SensorZoneID() = 0;
    virtual void SetSensorZoneID(const std::optional<qint32>& value) = 0;
    /// The zone of the group's owner device with SensorZoneID; null when nothing matches.
    virtual std::shared_ptr<IAudioZone> SensorZone() = 0;
    virtual void SetSensorZone(const std::shared_ptr<IAudioZone>& zone) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
