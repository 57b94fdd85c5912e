/*
 * Holds a run of sensors and the ID of the device whose zones they measure. A sensor asks its
 * group for that device, and the group finds it through the parent device's system on each call.
 * Sensors made here get a raw pointer to their group, so they must not look up a zone after the
 * group is gone.
 */
#include "config/devices/BrantisNoiseSensorGroup.h"

#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices {

namespace {
constexpr qint32 SensorsPerGroup = 8;
}

// The 0 given to a new sensor is a placeholder: the sensor's own binding maps the ID of its
// record.
const GUI::RecordBinding<BrantisNoiseSensorGroup, Model::NoiseSensorGroup> BrantisNoiseSensorGroup::recordBinding{
    GUI::Bind(GroupNumberProperty, &Model::NoiseSensorGroup::ID),
    GUI::Bind(OwnerDeviceIDProperty, &Model::NoiseSensorGroup::OwnerDeviceID),
    GUI::ChildListStep("Sensors", &BrantisNoiseSensorGroup::m_noiseSensors, &Model::NoiseSensorGroup::Sensors,
                       {.Make = [](BrantisNoiseSensorGroup& group) { return std::make_shared<BrantisNoiseSensor>(&group, 0); }}),
};

BrantisNoiseSensorGroup::BrantisNoiseSensorGroup(Interfaces::IDevice* parentDevice) : m_parentDevice(parentDevice) {}

BrantisNoiseSensorGroup::BrantisNoiseSensorGroup(Interfaces::IDevice* parentDevice, qint32 groupNumber)
    : BrantisNoiseSensorGroup(parentDevice)
{
    m_GroupNumber = groupNumber;
    // Group numbers count from 1: group 1 starts at 8 - 7 = 1 and holds 1 to 8, group 2 starts at
    // 16 - 7 = 9 and holds 9 to 16.
    const qint32 first = SensorsPerGroup * groupNumber - (SensorsPerGroup - 1);
    for (qint32 i = 0; i < SensorsPerGroup; ++i)
        AddNoiseSensor(std::make_shared<BrantisNoiseSensor>(this, first + i));
}

BrantisNoiseSensorGroup::~BrantisNoiseSensorGroup() = default;

QList<std::shared_ptr<Interfaces::IBrantisNoiseSensor>> BrantisNoiseSensorGroup::NoiseSensors()
{
    QList<std::shared_ptr<Interfaces::IBrantisNoiseSensor>> sensors;
    sensors.reserve(m_noiseSensors.size());
    for (const auto& sensor : m_noiseSensors)
        sensors.append(sensor);
    return sensors;
}

std::shared_ptr<Interfaces::IAudioZoneOwner> BrantisNoiseSensorGroup::OwnerDevice()
{
    auto* root = m_parentDevice ? m_parentDevice->ParentSystem() : nullptr;
    if (!root || !m_OwnerDeviceID)
        return nullptr;
    // The cast gives null for a device that is not a zone owner, so the result can be null even
    // when an ID is set.
    return std::dynamic_pointer_cast<Interfaces::IAudioZoneOwner>(root->DeviceByID(*m_OwnerDeviceID));
}

void BrantisNoiseSensorGroup::SetOwnerDevice(Interfaces::IAudioZoneOwner* device)
{
    m_OwnerDeviceID = device ? std::optional<qint32>(device->ID()) : std::nullopt;
}

void BrantisNoiseSensorGroup::ReplaceNoiseSensors(const QList<std::shared_ptr<BrantisNoiseSensor>>& sensors)
{
    // The sensors must have been built for this group, since each finds its zone through the group
    // it was constructed with.
    m_noiseSensors.Mutable().Reset(sensors);
    MarkDirty();
}

QString BrantisNoiseSensorGroup::DisplayString()
{
    const QString device = m_parentDevice ? m_parentDevice->DisplayString() : QString();
    return QStringLiteral("%1: Noise Sensor Group %2").arg(device).arg(GroupNumber());
}

void BrantisNoiseSensorGroup::ParseModel(const Model::NoiseSensorGroup& record) { recordBinding.Parse(*this, record); }

void BrantisNoiseSensorGroup::ApplyToModel(Model::NoiseSensorGroup& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<BrantisNoiseSensorGroup> BrantisNoiseSensorGroup::CloneInto(Interfaces::IDevice* parentDevice)
{
    auto copy = DeepCopy<BrantisNoiseSensorGroup>(
        [parentDevice, number = GroupNumber()] { return std::make_shared<BrantisNoiseSensorGroup>(parentDevice, number); });
    // The copies belong to the new group: their lookups must not go through this one.
    QList<std::shared_ptr<BrantisNoiseSensor>> sensors;
    // The constructor has already given the copy eight fresh sensors; ReplaceNoiseSensors puts the
    // cloned ones in their place.
    for (const auto& sensor : m_noiseSensors)
        sensors.append(sensor->CloneInto(copy.get()));
    copy->ReplaceNoiseSensors(sensors);
    return copy;
}

} // namespace ConfigurationObjects::Devices

#include "moc_BrantisNoiseSensorGroup.cpp"
