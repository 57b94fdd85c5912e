// The noise sensors of a device: the Brantis sensor groups of a noise-sensor device and the
// Crovel sensor inputs of a Dusko zone processor. Kept apart from Device.cpp because they are
// their own subsystem.

#include "config/devices/BrantisNoiseSensorGroup.h"
#include "config/devices/CrovelNoiseSensor.h"
#include "config/devices/Device.h"

#include <algorithm>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

qint32 groupCountOf(std::optional<DeviceTypes> type)
{
    if (type == DeviceTypes::BrantisNoiseLogicRelay)
        return 2;
    if (type == DeviceTypes::BrantisNoiseFrame)
        return 4;
    return 0;
}

constexpr qint32 CrovelSensorCount = 8;

} // namespace

// The default groups are built on the first read that finds the list empty, numbered from 1. A
// list already filled from records or by a copy is returned as it is, without comparing its size
// with the type's count.
const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>>& Device::NoiseSensorGroups()
{
    if (m_noiseSensorGroups.isEmpty()) {
        const qint32 count = groupCountOf(Type());
        for (qint32 number = 1; number <= count; ++number)
            m_noiseSensorGroups.Mutable().Append(std::make_shared<BrantisNoiseSensorGroup>(this, number));
    }
    return m_noiseSensorGroups.view();
}

// Follows the order of the groups, and creates the default groups if none are held yet.
QList<std::shared_ptr<Interfaces::IBrantisNoiseSensor>> Device::NoiseSensorsDescriptionCollection()
{
    QList<std::shared_ptr<Interfaces::IBrantisNoiseSensor>> sensors;
    for (const auto& group : NoiseSensorGroups())
        sensors.append(group->NoiseSensors());
    return sensors;
}

QList<std::shared_ptr<Interfaces::INoiseSensor>> Device::CrovelSensors()
{
    const auto type = Type();
    // A change to another type drops the sensors on the next read; changing back later creates new
    // ones.
    if (type != DeviceTypes::DuskoDante && type != DeviceTypes::DuskoCobranet) {
        m_crovelSensors.clear();
        return m_crovelSensors;
    }
    // Only missing IDs are added, so sensors already held keep their object and place. New ones go
    // to the end: a list holding 3 and 5 becomes 3, 5, 1, 2, 4, 6, 7, 8.
    for (qint32 id = 1; id <= CrovelSensorCount; ++id) {
        const bool held = std::any_of(m_crovelSensors.begin(), m_crovelSensors.end(),
                                      [id](const auto& sensor) { return sensor && sensor->ID() == id; });
        if (!held)
            m_crovelSensors.append(std::make_shared<Ambient::Interfaces::CrovelNoiseSensor>(this, id));
    }
    return m_crovelSensors;
}

void Device::ParseNoiseSensorGroups(const std::optional<QList<Model::NoiseSensorGroup>>& records)
{
    // Absent records leave the present groups alone, whereas an empty list of records replaces
    // them with none, and the next read then builds the type's defaults.
    if (!records)
        return;
    // Filled directly, as the record mapping fills its child lists.
    QList<std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>> groups;
    for (const auto& record : *records) {
        auto group = std::make_shared<BrantisNoiseSensorGroup>(this);
        group->ParseModel(record);
        groups.append(group);
    }
    m_noiseSensorGroups.Mutable().Reset(groups);
}

std::optional<QList<Model::NoiseSensorGroup>> Device::ApplyNoiseSensorGroups()
{
    // Reading through the accessor creates the default groups first, so they are written even if
    // nobody has read them before. The loop can then use the member directly.
    if (NoiseSensorGroups().isEmpty())
        return std::nullopt;
    QList<Model::NoiseSensorGroup> records;
    for (const auto& group : m_noiseSensorGroups) {
        if (auto* typed = dynamic_cast<BrantisNoiseSensorGroup*>(group.get())) {
            Model::NoiseSensorGroup record;
            typed->ApplyToModel(record);
            records.append(record);
        }
    }
    return records;
}

void Device::CopyNoiseSensorGroupsFrom(Device& other)
{
    // Cleared before copying, so a source without groups leaves this list empty. Reading the
    // source's groups may create its defaults.
    ClearNoiseSensorGroups();
    for (const auto& group : other.NoiseSensorGroups()) {
        // The copies belong to this device, not to the one they come from.
        if (auto* typed = dynamic_cast<BrantisNoiseSensorGroup*>(group.get()))
            AddNoiseSensorGroup(typed->CloneInto(this));
    }
}

} // namespace ConfigurationObjects::Devices
