/*
 * Ties a sensor to the zone it measures by storing only the zone's ID and looking the zone up on
 * each request. The lookup goes through the parent group to its owner device and then over that
 * device's zones, so the stored ID has a meaning only together with the group's device.
 */
#include "config/devices/BrantisNoiseSensor.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/zones/IBrantisNoiseSensorGroup.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices {

const GUI::RecordBinding<BrantisNoiseSensor, Model::NoiseSensor> BrantisNoiseSensor::recordBinding{
    GUI::Bind(NoiseSensor::IDProperty, &Model::NoiseSensor::ID),
    GUI::Bind(NoiseSensor::DescriptionProperty, &Model::NoiseSensor::Description),
    GUI::Bind(SensorZoneIDProperty, &Model::NoiseSensor::SensorZoneID),
};

BrantisNoiseSensor::BrantisNoiseSensor(Interfaces::IBrantisNoiseSensorGroup* parentGroup, qint32 id)
    : NoiseSensor(id, QString()), m_parentGroup(parentGroup)
{
}

BrantisNoiseSensor::~BrantisNoiseSensor() = default;

std::shared_ptr<Interfaces::IAudioZone> BrantisNoiseSensor::SensorZone()
{
    const auto device = m_parentGroup ? m_parentGroup->OwnerDevice() : nullptr;
    if (!device || !m_SensorZoneID)
        return nullptr;
    for (const auto& zone : device->Zones()) {
        // Zones of other kinds are passed over, so one that happens to have the same ID is not
        // returned.
        auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
        if (audio && audio->ID() == *m_SensorZoneID)
            return audio;
    }
    return nullptr;
}

void BrantisNoiseSensor::SetSensorZone(const std::shared_ptr<Interfaces::IAudioZone>& zone)
{
    // The device belongs to the whole group, so this also changes where the other sensors' zone
    // IDs are looked up. A null zone clears this sensor's ID and leaves the group's device as it
    // is.
    if (zone && m_parentGroup) {
        if (auto* device = dynamic_cast<Interfaces::IAudioZoneOwner*>(zone->Owner()))
            m_parentGroup->SetOwnerDevice(device);
    }
    m_SensorZoneID = zone ? std::optional<qint32>(zone->ID()) : std::nullopt;
}

QString BrantisNoiseSensor::DisplayString() { return QStringLiteral("Noise Sensor %1").arg(ID()); }

std::shared_ptr<BrantisNoiseSensor> BrantisNoiseSensor::CloneInto(Interfaces::IBrantisNoiseSensorGroup* group)
{
    return DeepCopy<BrantisNoiseSensor>([group, id = ID()] { return std::make_shared<BrantisNoiseSensor>(group, id); });
}

void BrantisNoiseSensor::ParseModel(const Model::NoiseSensor& record) { recordBinding.Parse(*this, record); }

void BrantisNoiseSensor::ApplyToModel(Model::NoiseSensor& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices

#include "moc_BrantisNoiseSensor.cpp"
