/*
 * Holds the choice of a sensor as two IDs, one for a device and one for a sensor, and resolves
 * them to objects on each request. The device decides where the sensor ID is looked up: among its
 * Crovel sensors if it owns such sensors, otherwise among the local sensors of the ambient.
 * Changing the device ID can reset the sensor ID, so the order of the two setters matters.
 */
#include "config/devices/BrantisOneNoiseSensor.h"

#include "config/devices/BrantisOneLocalSensor.h"
#include "config/devices/ambient/LocalSensorDevice.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisOneAmbient.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/ICrovelNoiseSensorOwner.h"
#include "config/devices/zones/ICrovelNoiseSensor.h"
#include "core/CachedCast.h"
#include "core/IMorv.h"

namespace ConfigurationObjects::Devices {

namespace {

// A null device yields an empty type, which equals neither value, so the answer is false.
bool isDusko(const std::shared_ptr<Interfaces::IDevice>& device)
{
    const auto type = device ? device->Type() : std::nullopt;
    return type == Types::DeviceTypes::DuskoDante || type == Types::DeviceTypes::DuskoCobranet;
}

} // namespace

BrantisOneNoiseSensor::BrantisOneNoiseSensor(qint32 id, Ambient::Interfaces::IBrantisOneAmbient* ambient)
    : m_sensorDeviceId(0), m_ambient(ambient)
{
    SetID(id);
    // zoneId reads m_ambient, so this has to wait until that member is set. The sensor ID starts
    // as the ID of the ambient's zone, or empty without a zone.
    m_sensorId = zoneId();
}

BrantisOneNoiseSensor::~BrantisOneNoiseSensor() = default;

const std::shared_ptr<Interfaces::INoiseSensor>& BrantisOneNoiseSensor::None()
{
    // One shared entry with ID 0, so Sensor and PotentialSensors hand out the same object.
    static const std::shared_ptr<Interfaces::INoiseSensor> none =
        std::make_shared<Ambient::BrantisOneLocalSensor>(0, QStringLiteral("None"));
    return none;
}

std::optional<qint32> BrantisOneNoiseSensor::zoneId() const
{
    auto* zone = m_ambient ? m_ambient->ParentZone() : nullptr;
    return zone ? std::optional<qint32>(zone->ID()) : std::nullopt;
}

void BrantisOneNoiseSensor::SetSensorDeviceId(const std::optional<qint32>& given)
{
    // Zero is turned into no value, so both inputs are treated alike from here on.
    const std::optional<qint32> value = given == 0 ? std::nullopt : given;
    if (value == m_sensorDeviceId)
        return;
    // Stored before the notifications, so a listener that reads back sees the new device. The
    // potential sensors and the sensor are derived from the device and are announced with it.
    m_sensorDeviceId = value;
    for (const GUI::PropertyName& name : {SensorDeviceIdProperty, PotentialSensorsProperty, SensorProperty})
        TrackPropertyChanged(false, name);
    // Without a device the sensor ID falls back to that of the ambient's zone: in zone 12,
    // clearing a set device leaves sensor ID 12, whatever was chosen before.
    if (!value)
        SetSensorId(zoneId());
}

std::shared_ptr<Interfaces::IDevice> BrantisOneNoiseSensor::SensorDevice()
{
    if (!m_sensorDeviceId || !m_ambient || !m_ambient->Owner())
        return nullptr;
    auto* root = m_ambient->Owner()->ParentSystem();
    if (!root)
        return nullptr;
    auto device = root->DeviceByID(*m_sensorDeviceId);
    // A device that is not a zone owner counts as no device, and Sensor and PotentialSensors then
    // turn to the local sensors.
    return GUI::TypeCast<Interfaces::IAudioZoneOwner>(device.get()) ? device : nullptr;
}

void BrantisOneNoiseSensor::SetSensorDevice(const std::shared_ptr<Interfaces::IDevice>& device)
{
    SetSensorDeviceId(device ? std::optional<qint32>(device->ID()) : std::nullopt);
}

QList<std::shared_ptr<GUI::QivViewModelBase>> BrantisOneNoiseSensor::SensorDevices()
{
    QList<std::shared_ptr<GUI::QivViewModelBase>> devices{Ambient::LocalSensorDevice::Instance()};
    auto* owner = m_ambient ? m_ambient->Owner() : nullptr;
    auto* root = owner ? owner->ParentSystem() : nullptr;
    // Without a system there are no devices to search, and the local entry is offered alone.
    if (!root)
        return devices;
    for (const auto& device : root->DeviceList()) {
        if (isDusko(device)) {
            if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(device))
                devices.append(object);
        }
    }
    return devices;
}

void BrantisOneNoiseSensor::SetSensorId(const std::optional<qint32>& value)
{
    if (value == m_sensorId)
        return;
    m_sensorId = value;
    TrackPropertyChanged(false, SensorIdProperty);
    TrackPropertyChanged(false, SensorProperty);
}

std::shared_ptr<Interfaces::INoiseSensor> BrantisOneNoiseSensor::Sensor()
{
    if (m_sensorDeviceId == 0 && m_sensorId == 0)
        return None();
    const auto device = SensorDevice();
    // The shared pointer above keeps the device alive while this raw pointer is in use. Once a
    // device owns Crovel sensors, an ID it doesn't have gives null; the local sensors are not
    // tried.
    if (auto* crovel = dynamic_cast<Ambient::Interfaces::ICrovelNoiseSensorOwner*>(device.get())) {
        if (!m_sensorId)
            return nullptr;
        for (const auto& sensor : crovel->CrovelSensors()) {
            if (sensor && sensor->ID() == *m_sensorId)
                return sensor;
        }
        return nullptr;
    }
    if (!m_ambient || !m_sensorId)
        return nullptr;
    for (const auto& sensor : m_ambient->LocalSensors()) {
        if (sensor && sensor->ID() == *m_sensorId)
            return sensor;
    }
    return nullptr;
}

void BrantisOneNoiseSensor::SetSensor(const std::shared_ptr<Interfaces::INoiseSensor>& sensor)
{
    if (std::dynamic_pointer_cast<Ambient::BrantisOneLocalSensor>(sensor)) {
        // The device goes first, because clearing it can set the sensor ID to the zone's. Choosing
        // local sensor 3 in zone 12 while a device is set takes the ID to 12 and then to 3; the
        // other way round it would end at 12.
        SetSensorDeviceId(std::nullopt);
        SetSensorId(sensor->ID());
    } else if (auto crovel = std::dynamic_pointer_cast<Interfaces::ICrovelNoiseSensor>(sensor)) {
        auto* owner = dynamic_cast<Interfaces::IDevice*>(crovel->CrovelNoiseSensorOwner());
        SetSensorDeviceId(owner ? std::optional<qint32>(owner->ID()) : std::nullopt);
        SetSensorId(crovel->ID());
    } else {
        SetSensorId(0);
        SetSensorDeviceId(std::nullopt);
    }
}

QList<std::shared_ptr<Interfaces::INoiseSensor>> BrantisOneNoiseSensor::PotentialSensors()
{
    QList<std::shared_ptr<Interfaces::INoiseSensor>> sensors{None()};
    const auto device = SensorDevice();
    // Makes the same choice between device and local sensors as Sensor. The two must stay in step,
    // or the list would offer entries that Sensor can't find.
    if (auto* crovel = dynamic_cast<Ambient::Interfaces::ICrovelNoiseSensorOwner*>(device.get()))
        sensors.append(crovel->CrovelSensors());
    else if (m_ambient)
        sensors.append(m_ambient->LocalSensors());
    return sensors;
}

QString BrantisOneNoiseSensor::DisplayString()
{
    auto* owner = m_ambient ? m_ambient->Owner() : nullptr;
    const QString device = owner ? owner->DisplayString() : QString();
    return QStringLiteral("%1 - %2").arg(device).arg(ID());
}

std::shared_ptr<NoiseSensor> BrantisOneNoiseSensor::Clone() { return std::make_shared<BrantisOneNoiseSensor>(ID(), m_ambient); }

} // namespace ConfigurationObjects::Devices

#include "moc_BrantisOneNoiseSensor.cpp"
