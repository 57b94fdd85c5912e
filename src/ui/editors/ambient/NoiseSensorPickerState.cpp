/*
 * Keeps the ticks, locks and captions of 32 sensor boxes in four group panels, and carries the
 * choice into the configuration on WriteBack. SetEditAmbient and ChooseDevice run the same
 * sequence of clear, showPanelsOf, matchControls and updateGoodGroups, where later steps narrow
 * what earlier ones opened. SetTicked then opens or locks boxes as the ticks change. Sensor and
 * group numbers count from 1 while the arrays count from 0, so indexed access subtracts one.
 */
#include "ui/editors/ambient/NoiseSensorPickerState.h"

#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IBrantisNoiseSensorGroupOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "config/devices/zones/IBrantisNoiseSensorGroup.h"
#include "core/IMorv.h"
#include "strings/ApplicationStrings.h"

namespace Controls::Devices {

namespace {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisNoiseSensorGroupOwner;

// A device with noise-sensor groups; every device answers the groups, most with none.
IBrantisNoiseSensorGroupOwner* sensorDevice(const std::shared_ptr<DI::IDevice>& device)
{
    // A null device casts to null here, so callers may pass no device and get no owner back.
    auto* owner = dynamic_cast<IBrantisNoiseSensorGroupOwner*>(device.get());
    return owner && !owner->NoiseSensorGroups().isEmpty() ? owner : nullptr;
}

QString displayOf(DI::IZone* zone)
{
    auto* shown = dynamic_cast<GUI::IQivViewModelBase*>(zone);
    return shown ? shown->DisplayString() : QString();
}

} // namespace

NoiseSensorPickerState::NoiseSensorPickerState()
{
    for (int n = 1; n <= BoxCount; ++n)
        m_boxes[n - 1].Caption = Types::ApplicationStrings::NoiseSensor() + u' ' + QString::number(n);
    // Also writes the panel headers, which are still empty at this point.
    clear();
}

// Walks from the ambient over its owner to the system and gives null as soon as a link is absent.
// A non-null result therefore also proves that m_ambient and its owner are set, which callers rely
// on.
ConfigurationObjects::IMorv* NoiseSensorPickerState::root() const
{
    auto* owner = m_ambient ? m_ambient->Owner() : nullptr;
    return owner ? owner->ParentSystem() : nullptr;
}

// 0 stands for an ambient without a parent zone; the result is compared with the zone IDs of
// sensors.
qint32 NoiseSensorPickerState::zoneId() const
{
    auto* zone = m_ambient ? m_ambient->ParentZone() : nullptr;
    return zone ? zone->ID() : 0;
}

std::shared_ptr<DI::IBrantisNoiseSensorGroup> NoiseSensorPickerState::groupOf(const DevicePtr& device, int group) const
{
    auto* owner = dynamic_cast<IBrantisNoiseSensorGroupOwner*>(device.get());
    if (!owner)
        return nullptr;
    // Looked up by the group's own number rather than by its place in the list, so the list may
    // have gaps or any order.
    for (const auto& candidate : owner->NoiseSensorGroups())
        if (candidate && candidate->GroupNumber() == group)
            return candidate;
    return nullptr;
}

QList<NoiseSensorPickerState::DevicePtr> NoiseSensorPickerState::NoiseSensorDevices() const
{
    auto* system = root();
    return system ? system->BrantisNoiseSensorDeviceList() : QList<DevicePtr>();
}

void NoiseSensorPickerState::SetEditAmbient(AmbientPtr ambient)
{
    m_ambient = std::move(ambient);
    m_device = nullptr;
    m_deviceChosen = false;
    // A stored ID that no listed device carries leaves m_device null, and the picker then shows no
    // selected device.
    if (auto* system = root(); system && m_ambient->NoiseSensorDeviceID()) {
        for (const auto& device : system->DeviceList())
            if (device && device->ID() == *m_ambient->NoiseSensorDeviceID()) {
                m_device = device;
                break;
            }
    }
    clear();
    showPanelsOf(m_device);
    matchControls();
    updateGoodGroups();
}

void NoiseSensorPickerState::ChooseDevice(const DevicePtr& device)
{
    clear();
    const DevicePtr chosen = sensorDevice(device) ? device : nullptr;
    // Once set, the flag stays set until the next SetEditAmbient. With stored device A, choosing A
    // again keeps the stored ticks, but choosing B and then A leaves the boxes unticked, because
    // matchControls reads the stored numbers only while the flag is false.
    m_deviceChosen = m_deviceChosen || chosen != m_device;
    m_device = chosen;
    showPanelsOf(m_device);
    matchControls();
    updateGoodGroups();
}

void NoiseSensorPickerState::showPanelsOf(const DevicePtr& device)
{
    auto* owner = sensorDevice(device);
    if (!owner)
        return;
    const qsizetype groups = owner->NoiseSensorGroups().size();
    // Goes by the count of groups: a device with 2 groups shows panels 1 and 2 and hides 3 and 4.
    for (int g = 1; g <= GroupCount; ++g)
        m_panels[g - 1].Visible = groups >= g;
}

void NoiseSensorPickerState::matchControls()
{
    setAllTicked(false);
    if (!root())
        return;
    // A device chosen here has none of the stored sensors yet.
    QList<qint32> stored;
    if (!m_deviceChosen)
        stored = m_ambient->NoiseSensorIDs().items();
    int counted = 0;
    for (const qint32 number : stored) {
        // Number 8 gives group 1 and number 9 gives group 2. Number 0 also lands in group 1, but
        // the range check below keeps it from ticking a box.
        const int group = (number - 1) / BoxesPerGroup + 1; // truncates toward zero, as stored numbers may be odd
        if (number >= 1 && number <= BoxCount) {
            m_boxes[number - 1].Ticked = true;
            ++counted;
        }
        // Repeated for each stored number, so the last one decides which group stays open.
        setCheckboxGroup(group);
    }
    // With four sensors stored, the free boxes of the zone's own group are locked as well.
    if (counted >= 4)
        turnOffCheckboxes();
    if (auto* owner = dynamic_cast<IBrantisNoiseSensorGroupOwner*>(m_device.get())) {
        for (const auto& group : owner->NoiseSensorGroups()) {
            if (!group || group->GroupNumber() < 1 || group->GroupNumber() > GroupCount)
                continue;
            // The checks keep the index inside m_boxes: a group of 1 to 4 bounds the ID at 32, and
            // the test for at least 1 is still needed because IDs such as 0 or -6 also compute to
            // group 1. For a usable group, updateGoodGroups below replaces this text with the
            // sensor's display string.
            for (const auto& sensor : group->NoiseSensors()) {
                // A sensor without a text of its own (empty or absent) keeps the box's numbered caption.
                if (sensor && GroupOf(sensor->ID()) == group->GroupNumber() && sensor->ID() >= 1 && !sensor->Description().value_or(QString()).isEmpty())
                    m_boxes[sensor->ID() - 1].Caption = *sensor->Description();
            }
        }
    }
    updateGoodGroups();
}

// Takes permission away and never gives it: boxes go from enabled to disabled here, not back.
// Callers that want boxes open must enable them first and call this afterwards.
void NoiseSensorPickerState::updateGoodGroups()
{
    if (!m_ambient || !sensorDevice(m_device))
        return;
    DI::IAudioZoneOwner* ambientDevice = m_ambient->Owner();
    for (int g = 1; g <= GroupCount; ++g) {
        const auto group = groupOf(m_device, g);
        const auto owner = group ? group->OwnerDevice() : nullptr;
        // A group can be used when it exists and is either free or already held by the ambient's
        // own device, compared as the same object and not by ID.
        const bool usable = group && (!owner || owner.get() == ambientDevice);
        // Group 2 covers boxes 9 to 16.
        for (int n = (g - 1) * BoxesPerGroup + 1; n <= g * BoxesPerGroup; ++n) {
            Box& box = m_boxes[n - 1];
            if (!usable) {
                box.Enabled = false;
                continue;
            }
            for (const auto& sensor : group->NoiseSensors()) {
                if (!sensor || sensor->ID() != n)
                    continue;
                box.Caption = sensor->DisplayString();
                // A sensor that already serves another zone is locked and names that zone in
                // brackets; one that serves the edited zone stays open.
                if (const auto zone = sensor->SensorZone(); zone && zone->ID() != zoneId()) {
                    box.Enabled = false;
                    box.Caption += QStringLiteral(" [") + displayOf(zone.get()) + u']';
                }
                break;
            }
        }
        // A panel whose group does not exist has no owner to name and keeps its numbered header.
        if (!usable && owner)
            m_panels[g - 1].Header = QStringLiteral("Owned by: ") + owner->DisplayString();
    }
}

// Opens one whole group and locks the other boxes, then lets updateGoodGroups lock what is taken
// elsewhere. This also reopens boxes that turnOffCheckboxes had locked, so the limit of four has
// to be applied after this call.
void NoiseSensorPickerState::setCheckboxGroup(int group)
{
    for (int n = 1; n <= BoxCount; ++n)
        m_boxes[n - 1].Enabled = GroupOf(n) == group;
    updateGoodGroups();
}

void NoiseSensorPickerState::setAllTicked(bool ticked)
{
    for (Box& box : m_boxes)
        box.Ticked = ticked;
}

void NoiseSensorPickerState::turnOffCheckboxes()
{
    // Ticked boxes stay enabled, so the operator can still untick one to choose another.
    for (Box& box : m_boxes)
        if (!box.Ticked)
            box.Enabled = false;
}

void NoiseSensorPickerState::clear()
{
    for (Box& box : m_boxes) {
        box.Enabled = true;
        box.Ticked = false;
    }
    for (int g = 1; g <= GroupCount; ++g)
        m_panels[g - 1].Header = QStringLiteral("Noise Sensor Group %1").arg(g);
}

int NoiseSensorPickerState::tickedCount() const
{
    int count = 0;
    for (const Box& box : m_boxes)
        count += box.Ticked ? 1 : 0;
    return count;
}

void NoiseSensorPickerState::SetTicked(int number, bool ticked)
{
    // A tick that is already in the wanted state changes nothing either, so a widget that echoes
    // its state back causes no second pass.
    if (number < 1 || number > BoxCount || m_boxes[number - 1].Ticked == ticked)
        return;
    m_boxes[number - 1].Ticked = ticked;
    if (ticked) {
        setCheckboxGroup(GroupOf(number));
        if (tickedCount() == 4)
            turnOffCheckboxes();
        return;
    }
    // Without a tick the zone is bound to no group, so the boxes of the other groups open again;
    // the closing updateGoodGroups locks those that are taken.
    if (tickedCount() == 0) {
        for (Box& box : m_boxes)
            box.Enabled = true;
    } else {
        setCheckboxGroup(GroupOf(number));
    }
    updateGoodGroups();
}

// Releases first and assigns second, so a sensor that stays ticked is freed and then taken again.
// Nothing is written when the ambient leads to no system.
void NoiseSensorPickerState::WriteBack()
{
    auto* system = root();
    if (!system)
        return;
    DI::IAudioZoneOwner* ambientDevice = m_ambient->Owner();
    const qint32 deviceId = ambientDevice->ID();
    const qint32 zone = zoneId();
    // Release what this zone held; a group no other zone of the device uses is free again.
    for (const auto& device : system->DeviceList()) {
        auto* owner = dynamic_cast<IBrantisNoiseSensorGroupOwner*>(device.get());
        if (!owner)
            continue;
        for (const auto& group : owner->NoiseSensorGroups()) {
            const auto groupOwner = group ? group->OwnerDevice() : nullptr;
            // Groups that are free or held by another device are not touched.
            if (!groupOwner || groupOwner->ID() != deviceId)
                continue;
            // When zone 3 is edited and the group's sensors serve zones 3, 3 and 7, the first two
            // are released, one other remains, and the device keeps the group.
            int others = 0;
            for (const auto& sensor : group->NoiseSensors()) {
                const auto sensorZone = sensor ? sensor->SensorZone() : nullptr;
                if (!sensorZone)
                    continue;
                if (sensorZone->ID() == zone)
                    sensor->SetSensorZone(nullptr);
                else
                    ++others;
            }
            if (others == 0)
                group->SetOwnerDevice(nullptr);
        }
    }
    // With no device chosen the release above still counts, and the ambient ends with neither a
    // device nor sensor numbers.
    if (!m_device) {
        m_ambient->SetNoiseSensorDeviceID(std::nullopt);
        m_ambient->ClearNoiseSensorIds();
        return;
    }
    // The device is set before the numbers are added, since the ambient forgets its numbers when
    // it moves to another device.
    m_ambient->SetNoiseSensorDeviceID(m_device->ID());
    m_ambient->ClearNoiseSensorIds();
    DevicePtr zoneDevice;
    for (const auto& device : system->DeviceList())
        if (device && device->ID() == deviceId) {
            zoneDevice = device;
            break;
        }
    // Null when the device list holds no device with that ID; the ticked numbers are then still
    // stored below, but no group or sensor is assigned.
    auto* zoneOwner = dynamic_cast<DI::IAudioZoneOwner*>(zoneDevice.get());
    for (int n = 1; n <= BoxCount; ++n) {
        if (!m_boxes[n - 1].Ticked)
            continue;
        if (const auto group = groupOf(m_device, GroupOf(n)); group && zoneOwner) {
            group->SetOwnerDevice(zoneOwner);
            std::shared_ptr<DI::IAudioZone> target;
            for (const auto& candidate : zoneOwner->Zones())
                if (candidate && candidate->ID() == zone) {
                    target = std::dynamic_pointer_cast<DI::IAudioZone>(candidate);
                    break;
                }
            for (const auto& sensor : group->NoiseSensors())
                if (sensor && sensor->ID() == n) {
                    sensor->SetSensorZone(target);
                    break;
                }
        }
        m_ambient->AddNoiseSensorId(n);
    }
}

} // namespace Controls::Devices
