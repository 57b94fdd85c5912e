#pragma once
// The ambient control of a Brantis power-amplifier zone: sensors chosen on a noise-sensor device,
// or another zone of any device to follow.

#include "config/Forward.h"
#include "config/devices/ambient/interfaces/IAmbient.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QList>

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IBrantisAmbient : public virtual IAmbient {
public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    QIV_INTERFACE_PROPERTY(std::optional<qint32>, NoiseSensorDeviceID)
    /// The noise-sensor device (an IBrantisNoiseSensorGroupOwner); null when not found.
    QIV_INTERFACE_PROPERTY(DevicePtr, NoiseSensorDevice)
    /// The chosen sensor numbers in the order of choice; empty while the control follows a zone.
    virtual const GUI::ReadOnlyObservableList<qint32>& NoiseSensorIDs() = 0;
    /// The chosen sensors the device has, in the order of choice.
    virtual QList<std::shared_ptr<Devices::Interfaces::IBrantisNoiseSensor>> NoiseSensors() = 0;
    virtual void ClearNoiseSensorIds() = 0;
    virtual void AddNoiseSensorId(qint32 id) = 0;
    /// Null unless the mode is Slaved.
    QIV_INTERFACE_PROPERTY(DevicePtr, SlaveDevice)
    /// Null unless the mode is Slaved and the slave device has the zone.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAmbientOwner>, SlaveZone)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SlaveZoneID)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SlaveDeviceID)
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
