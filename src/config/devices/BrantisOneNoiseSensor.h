#pragma once
// A channel sensor of a card frame's ambient control: a slot that points at one of the frame's
// twelve local inputs or at one sensor input of a Dusko device. A fresh slot points at the local
// input numbered like its zone. Its changes raise notifications but mark nothing dirty.

#include "config/devices/NoiseSensor.h"
#include "config/devices/zones/IBrantisOneNoiseSensor.h"

namespace ConfigurationObjects::Devices {

namespace Ambient::Interfaces {
class IBrantisOneAmbient;
}

class BrantisOneNoiseSensor : public NoiseSensor, public virtual Interfaces::IBrantisOneNoiseSensor {
    Q_OBJECT

public:
    /// `ambient` is non-owning: the control holds its channel sensors.
    BrantisOneNoiseSensor(qint32 id, Ambient::Interfaces::IBrantisOneAmbient* ambient);
    ~BrantisOneNoiseSensor() override;

    /// The "None" choice (ID 0), made on first use.
    static const std::shared_ptr<Interfaces::INoiseSensor>& None();

    Ambient::Interfaces::IBrantisOneAmbient* Ambient() const { return m_ambient; }

    std::optional<qint32> SensorDeviceId() override { return m_sensorDeviceId; }
    /// 0 is taken as unset; unsetting points the slot back at the zone's own local input.
    void SetSensorDeviceId(const std::optional<qint32>& value) override;
    std::shared_ptr<Interfaces::IDevice> SensorDevice() override;
    void SetSensorDevice(const std::shared_ptr<Interfaces::IDevice>& device) override;
    QList<std::shared_ptr<GUI::QivViewModelBase>> SensorDevices() override;
    std::optional<qint32> SensorId() override { return m_sensorId; }
    void SetSensorId(const std::optional<qint32>& value) override;
    std::shared_ptr<Interfaces::INoiseSensor> Sensor() override;
    void SetSensor(const std::shared_ptr<Interfaces::INoiseSensor>& sensor) override;
    QList<std::shared_ptr<Interfaces::INoiseSensor>> PotentialSensors() override;

    QString DisplayString() override;
    /// A fresh slot of the same number and control (so on the zone's own local input again).
    std::shared_ptr<NoiseSensor> Clone() override;

private:
    std::optional<qint32> zoneId() const;

    std::optional<qint32> m_sensorDeviceId;
    std::optional<qint32> m_sensorId;
    Ambient::Interfaces::IBrantisOneAmbient* m_ambient;

public:
    QIV_PROPERTY_NAME(PotentialSensors)
};

} // namespace ConfigurationObjects::Devices
