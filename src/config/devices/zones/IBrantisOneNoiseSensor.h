#pragma once
// A channel sensor of a card frame's ambient control: it points at one of the frame's local
// sensor inputs or at a sensor input of a Dusko device.

#include "config/devices/zones/INoiseSensor.h"
#include "core/PropertyDeclaration.h"
#include "core/Forward.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDevice;

class IBrantisOneNoiseSensor : public virtual INoiseSensor {
public:
    /// The device that carries the chosen sensor; unset for the zone's own frame (0 reads as unset
    /// when given, but a fresh sensor holds 0).
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SensorDeviceId)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IDevice>, SensorDevice)
    /// The devices a sensor may be chosen on: the frame itself (an entry with ID 0 named "None"),
    /// then the Dusko devices of the system.
    virtual QList<std::shared_ptr<GUI::QivViewModelBase>> SensorDevices() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SensorId)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<INoiseSensor>, Sensor)
    /// "None" first, then the sensors of the chosen device (the frame's twelve local inputs or the
    /// Dusko device's eight).
    virtual QList<std::shared_ptr<INoiseSensor>> PotentialSensors() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
