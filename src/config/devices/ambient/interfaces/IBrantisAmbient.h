#pragma once
// The ambient control of a Brantis power-amplifier zone: sensors chosen on a noise-sensor device,
// or another zone of any device to follow.

#include "config/Forward.h"
#include "config/devices/ambient/interfaces/IAmbient.h"
#include "core/ObservableList.h"

#include <QList>

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IBrantisAmbient : public virtual IAmbient {
public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    virtual std::optional<qint32> NoiseSensorDeviceID() = 0;
    virtual void SetNoiseSensorDeviceID(const std::optional<qint32>& value) = 0;
    /// The noise-sensor device (an IBrantisNoiseSensorGroupOwner); null when not found.
    virtual DevicePtr NoiseSensorDevice() = 0;
    virtual void SetNoiseSensorDevice(const DevicePtr& device) = 0;
    /// The chosen sensor numbers in the order of choice; empty while the control follows a zone.
    virtual const GUI::ReadOnlyObservableList<qint32>& NoiseSensorIDs() = 0;
    /// The chosen sensors the device has, in the order of choice.
    virtual QList<std::shared_ptr<Devices::Interfaces::IBrantisNoiseSensor>> NoiseSensors() = 0;
    virtual void ClearNoiseSensorIds() = 0;
    virtual void AddNoiseSensorId(qint32 id) = 0;
    /// Null unless the mode is Slaved.
    virtual DevicePtr SlaveDevice() = 0;
    virtual void SetSlaveDevice(const DevicePtr& device) = 0;
    /// Null unless the mode is Slaved and the slave device has the zone.
    virtual std::shared_ptr<IAmbientOwner> SlaveZone() = 0;
    virtual void SetSlaveZone(const std::shared_ptr<IAmbientOwner>& zone) = 0;
    virtual std::optional<qint32> SlaveZoneID() = 0;
    virtual void SetSlaveZoneID(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> SlaveDeviceID() = 0;
    virtual void SetSlaveDeviceID(const std::optional<qint32>& value) = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
