#include "config/devices/ambient/BrantisOneAmbient.h"

#include "config/devices/BrantisOneLocalSensor.h"
#include "config/devices/BrantisOneNoiseSensor.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices::Ambient {

namespace {
constexpr qint32 LocalSensorCount = 12;
constexpr qint32 ChannelSensorCount = 2;
} // namespace

using Record = Model::Devices::Ambient;

// The slave and noise-sensor-device fields stay as the record holds them.
const GUI::RecordBinding<BrantisOneAmbient, Record> BrantisOneAmbient::recordBinding{[] {
    auto rows = BaseRows();
    rows.push_back(GUI::Step("ChannelSensors", &BrantisOneAmbient::parseChannels, &BrantisOneAmbient::applyChannels));
    return rows;
}()};

BrantisOneAmbient::BrantisOneAmbient(Interfaces::IBrantisOneAmbientOwner* parentZone)
    : AmbientBase(parentZone), m_brantisOneZone(parentZone)
{
    // Two inputs per card: 2k − 1 is "Local kA", 2k is "Local kB".
    for (qint32 id = 1; id <= LocalSensorCount; ++id) {
        const QString name = QStringLiteral("Local %1%2").arg((id + 1) / 2).arg(id % 2 != 0 ? QLatin1Char('A') : QLatin1Char('B'));
        m_localSensors.append(std::make_shared<BrantisOneLocalSensor>(id, name));
    }
    for (qint32 id = 1; id <= ChannelSensorCount; ++id)
        m_channelSensors.append(std::make_shared<BrantisOneNoiseSensor>(id, this));
}

BrantisOneAmbient::~BrantisOneAmbient() = default;

QList<std::shared_ptr<Devices::Interfaces::IBrantisOneNoiseSensor>> BrantisOneAmbient::ChannelSensors()
{
    QList<std::shared_ptr<Devices::Interfaces::IBrantisOneNoiseSensor>> sensors;
    for (const auto& sensor : m_channelSensors)
        sensors.append(sensor);
    return sensors;
}

void BrantisOneAmbient::BeginEdit()
{
    AmbientBase::BeginEdit();
    if (!m_beo)
        m_beo = m_channelSensors;
}

void BrantisOneAmbient::CancelEdit()
{
    AmbientBase::CancelEdit();
    if (m_beo)
        m_channelSensors = *m_beo;
    m_beo.reset();
}

void BrantisOneAmbient::EndEdit()
{
    AmbientBase::EndEdit();
    m_beo.reset();
}

void BrantisOneAmbient::parseChannels(const Record& record)
{
    const qsizetype ids = record.NoiseSensorIDs ? record.NoiseSensorIDs->size() : 0;
    const qsizetype devices = record.NoiseSensorDeviceIDs ? record.NoiseSensorDeviceIDs->size() : 0;
    if (ids != devices || ids == 0)
        return;
    for (qsizetype i = 0; i < ids; ++i) {
        if (i >= m_channelSensors.size())
            m_channelSensors.append(std::make_shared<BrantisOneNoiseSensor>(qint32(i) + 1, this));
        const auto& sensor = m_channelSensors.at(i);
        sensor->SetSensorDeviceId(record.NoiseSensorDeviceIDs->at(i));
        sensor->SetSensorId(record.NoiseSensorIDs->at(i));
    }
}

void BrantisOneAmbient::applyChannels(Record& record)
{
    QList<qint32> deviceIds;
    QList<QString> addresses;
    QList<qint32> sensorIds;
    for (const auto& sensor : m_channelSensors) {
        deviceIds.append(sensor->SensorDeviceId().value_or(0));
        if (const auto device = sensor->SensorDevice())
            addresses.append(device->IP());
        else if (auto* owner = Owner())
            addresses.append(owner->IP());
        else
            addresses.append(QStringLiteral("0.0.0.0"));
        // An unset sensor number goes out as 0, like an unset device.
        sensorIds.append(sensor->SensorId().value_or(0));
    }
    record.NoiseSensorDeviceIDs = std::move(deviceIds);
    record.NoiseSensorIPs = std::move(addresses);
    record.NoiseSensorIDs = std::move(sensorIds);
}

std::shared_ptr<Interfaces::IAmbient> BrantisOneAmbient::Clone() { return std::make_shared<BrantisOneAmbient>(m_brantisOneZone); }

void BrantisOneAmbient::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void BrantisOneAmbient::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices::Ambient

#include "moc_BrantisOneAmbient.cpp"
