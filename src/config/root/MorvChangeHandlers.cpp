// What the root does when its device, fault and take lists change, and the batch that lets the
// record reader fill the device list with one round of follow-up work.

#include "config/root/Morv.h"
#include "config/root/SaveIndex.h"

#include "config/actions/ZoneGroup.h"
#include "config/controllers/ControllerRules.h"
#include "config/devices/Device.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IZoneGroup.h"
#include "core/Messages.h"
#include "logging/LocatedException.h"

namespace ConfigurationObjects {

namespace {

constexpr qint32 AllCallZoneGroupID = 12345;

const QString DuplicateTakeText = QStringLiteral("Cannot add duplicate Take IDs");

} // namespace

// ---- Takes ----

void Morv::refuseRepeatedTakeID(IMorvTake& take)
{
    const qint32 id = take.ID();
    if (!m_takeIdsCurrent || m_takeIDs.Incomplete())
        countTakes();
    if (m_takeIdCounts.contains(id))
        throw Logging::LocatedException(DuplicateTakeText);
}

void Morv::onTakeListChanged(const GUI::ListChange<Ptr<IMorvTake>>& change)
{
    if (change.Phase != GUI::ListChangePhase::After)
        return;
    const bool entering = change.Action == GUI::ListChangeAction::Insert || change.Action == GUI::ListChangeAction::Replace;
    for (const auto& take : entering ? change.Items : change.Action == GUI::ListChangeAction::Reset ? m_takes.items() : QList<Ptr<IMorvTake>>())
        m_takeIDs.Watch(take.get());
    if (!m_takeIdsCurrent || m_takeIDs.Incomplete() || change.Action == GUI::ListChangeAction::Reset) {
        countTakes();
    } else {
        for (const auto& take : change.OldItems)
            countTake(take, -1);
        if (change.Action != GUI::ListChangeAction::Move) {
            for (const auto& take : change.Items)
                countTake(take, change.Action == GUI::ListChangeAction::Remove ? -1 : 1);
        }
    }
    // AddTake refuses duplicates; this catches any other way a duplicate could come in. It reports
    // rather than throws, so that every other listener of the list still hears of the change.
    if (m_takesRepeated > 0)
        GUI::Messages::SendError(DuplicateTakeText);
}

void Morv::countTakes()
{
    m_takeIdCounts.clear();
    m_takesRepeated = 0;
    for (const auto& take : m_takes)
        countTake(take, 1);
    m_takeIdsCurrent = true;
}

void Morv::countTake(const Ptr<IMorvTake>& take, int delta)
{
    // An empty entry counts as a repeat: it has no ID of its own.
    if (!take) {
        m_takesRepeated += delta;
        return;
    }
    const qint32 id = take->ID();
    auto it = m_takeIdCounts.find(id);
    if (delta > 0) {
        if (it == m_takeIdCounts.end())
            m_takeIdCounts.insert(id, 1);
        else if (++*it > 1)
            ++m_takesRepeated;
        return;
    }
    if (it == m_takeIdCounts.end())
        return;
    if (*it > 1)
        --m_takesRepeated;
    if (--*it == 0)
        m_takeIdCounts.erase(it);
}

// ---- Scheduled actions ----

void Morv::onScheduledActionsChanged(const GUI::ListChange<Ptr<IScheduledAction>>& change)
{
    if (change.Phase != GUI::ListChangePhase::After)
        return;
    const bool entering = change.Action == GUI::ListChangeAction::Insert || change.Action == GUI::ListChangeAction::Replace;
    for (const auto& action : entering ? change.Items : change.Action == GUI::ListChangeAction::Reset ? m_scheduledActions.items() : QList<Ptr<IScheduledAction>>())
        m_scheduledActionIDs.Watch(action.get());
    if (!m_scheduledActionIdsCurrent || change.Action == GUI::ListChangeAction::Reset) {
        m_scheduledActionIdsCurrent = false;
        return;
    }
    for (const auto& action : change.OldItems)
        countScheduledActionID(action, -1);
    if (change.Action != GUI::ListChangeAction::Move) {
        for (const auto& action : change.Items)
            countScheduledActionID(action, change.Action == GUI::ListChangeAction::Remove ? -1 : 1);
    }
}

void Morv::countScheduledActionID(const Ptr<IScheduledAction>& action, int delta)
{
    const auto id = action ? action->ActionID() : std::nullopt;
    if (!id)
        return;
    auto it = m_scheduledActionIdCounts.find(*id);
    if (delta > 0) {
        if (it == m_scheduledActionIdCounts.end())
            m_scheduledActionIdCounts.insert(*id, 1);
        else
            ++*it;
    } else if (it != m_scheduledActionIdCounts.end() && --*it == 0) {
        m_scheduledActionIdCounts.erase(it);
    }
}

const QHash<qint32, qsizetype>* Morv::ScheduledActionIDsInUse()
{
    if (m_scheduledActionIDs.Incomplete())
        return nullptr;
    if (!m_scheduledActionIdsCurrent) {
        m_scheduledActionIdCounts.clear();
        for (const auto& action : m_scheduledActions)
            countScheduledActionID(action, 1);
        m_scheduledActionIdsCurrent = true;
    }
    return &m_scheduledActionIdCounts;
}

// ---- Zone groups ----

void Morv::watchZoneGroups(const GUI::ListChange<Ptr<IZoneGroup>>& change)
{
    if (change.Phase != GUI::ListChangePhase::After)
        return;
    ++m_zoneGroupsGeneration;
    if (change.Action == GUI::ListChangeAction::Insert || change.Action == GUI::ListChangeAction::Replace) {
        for (const auto& group : change.Items)
            m_zoneGroupIDs.Watch(group.get());
    } else if (change.Action == GUI::ListChangeAction::Reset) {
        for (const auto& group : m_zoneGroups)
            m_zoneGroupIDs.Watch(group.get());
    }
}

// ---- Faults ----

void Morv::onFaultListChanged(const GUI::ListChange<Ptr<DisplayFault>>& change)
{
    if (change.Phase != GUI::ListChangePhase::After)
        return;
    const QList<DevicePtr> devices = m_deviceList.items();
    for (const auto& device : devices) {
        if (auto* full = dynamic_cast<Devices::Device*>(device.get()))
            full->FaultChanged();
    }
}

// ---- Devices ----

void Morv::onDeviceListChanged(const GUI::ListChange<DevicePtr>& change)
{
    if (change.Phase != GUI::ListChangePhase::After)
        return;
    // Devices appended at the end join the index on the next lookup; any other change rebuilds it.
    const bool appended = change.Action == GUI::ListChangeAction::Insert && change.Index + change.Items.size() == m_deviceList.size();
    if (!appended) {
        forgetCountedDeviceIDs();
        m_devicesByIDCurrent = false;
        m_lookupsSinceDeviceChange = 0;
        dropDevicesByOwner();
        m_nodeIdOffsets = {};
    }
    // An appended member may change the type of a group listed before it.
    dropTypedDeviceViews();
    m_numbersInUse.reset();
    switch (change.Action) {
    case GUI::ListChangeAction::Insert:
        for (const auto& device : change.Items)
            watchDevice(device);
        break;
    case GUI::ListChangeAction::Remove:
        for (const auto& device : change.Items)
            unwatchDevice(device);
        break;
    case GUI::ListChangeAction::Replace:
        for (const auto& device : change.OldItems)
            unwatchDevice(device);
        for (const auto& device : change.Items)
            watchDevice(device);
        break;
    case GUI::ListChangeAction::Reset:
        for (const auto& connection : std::as_const(m_deviceWatches))
            disconnect(connection);
        m_deviceWatches.clear();
        for (const auto& device : m_deviceList)
            watchDevice(device);
        break;
    case GUI::ListChangeAction::Move:
        break;
    }
    if (m_deviceBatchDepth > 0) {
        m_deviceBatchPending = true;
        return;
    }
    followDeviceList();
}

void Morv::followDeviceList()
{
    // Every device caches what it found in the list (its own devices, its owner, its partners).
    const QList<DevicePtr> devices = m_deviceList.items();
    for (const auto& device : devices) {
        if (auto* full = dynamic_cast<Devices::Device*>(device.get()))
            full->InvalidateDeviceList();
    }
    // The all-call group offers every zone of every device. The stored list is asked, not
    // ZoneGroups: reading that would add the built-in groups in the middle of a load.
    const QList<Ptr<IZoneGroup>> groups = m_zoneGroups.items();
    for (const auto& group : groups) {
        if (group && group->ID() == AllCallZoneGroupID) {
            group->TrackPropertyChanged(true, ZoneGroup::ZoneNumbersProperty);
            break;
        }
    }
    InvalidateInputs();
    TrackPropertyChanged(false, GroupedOutputsListProperty);
}

Morv::DevicePtr Morv::DeviceByID(qint32 id)
{
    const auto walk = [this](qint32 wanted) -> DevicePtr {
        for (const auto& listed : m_deviceList) {
            if (listed && listed->ID() == wanted)
                return listed;
        }
        return nullptr;
    };
    if (!m_devicesByIDCurrent) {
        // While the list keeps changing other than at its end, a walk costs less than an index
        // rebuilt for every lookup: the index is built once lookups outrun the changes.
        if (++m_lookupsSinceDeviceChange <= 4)
            return walk(id);
        m_devicesByID.clear();
        m_devicesByID.reserve(m_deviceList.size());
        m_devicesIndexed = 0;
        m_devicesByIDCurrent = true;
    }
    // The devices appended since the last lookup (a load adds device after device).
    while (m_devicesIndexed < m_deviceList.size()) {
        const DevicePtr device = m_deviceList.at(m_devicesIndexed++);
        if (!device)
            continue;
        const qint32 key = device->ID();
        if (!m_devicesByID.contains(key))
            m_devicesByID.insert(key, device);
    }
    const auto found = m_devicesByID.constFind(id);
    if (found == m_devicesByID.constEnd())
        return nullptr;
    DevicePtr device = found->lock();
    if (device && device->ID() == id)
        return device;
    // Renumbered without a word to the list: look again the long way.
    m_devicesByIDCurrent = false;
    return walk(id);
}

QList<Morv::DevicePtr> Morv::DevicesOfOwner(qint32 owner)
{
    if (m_unwatchedDevices) {
        QList<DevicePtr> owned;
        for (const auto& device : m_deviceList) {
            if (device && device->OwnerDeviceID().value_or(0) == owner)
                owned.append(device);
        }
        return owned;
    }
    if (!m_devicesByOwnerCurrent) {
        m_devicesByOwner.clear();
        m_devicesByOwnerIndexed = 0;
        m_devicesByOwnerCurrent = true;
    }
    while (m_devicesByOwnerIndexed < m_deviceList.size()) {
        const DevicePtr device = m_deviceList.at(m_devicesByOwnerIndexed++);
        if (device)
            m_devicesByOwner[device->OwnerDeviceID().value_or(0)].append(device);
    }
    return m_devicesByOwner.value(owner);
}

void Morv::dropDevicesByOwner()
{
    // The index holds the devices: one that leaves the list must not live on in it.
    m_devicesByOwner.clear();
    m_devicesByOwnerCurrent = false;
}

std::optional<QList<Morv::DevicePtr>> Morv::DevicesOfOwnerByType(qint32 owner)
{
    if (m_unwatchedDevices)
        return std::nullopt;
    if (const auto kept = m_devicesByOwnerByType.constFind(owner); kept != m_devicesByOwnerByType.constEnd())
        return *kept;
    // Sorting asks the devices' types: an answer made while a change came is not kept.
    const quint64 generation = m_typedDeviceViewsGeneration;
    QList<DevicePtr> sorted = Controllers::ControllerRules::SortedByType(DevicesOfOwner(owner));
    if (generation == m_typedDeviceViewsGeneration && !m_unwatchedDevices)
        m_devicesByOwnerByType.insert(owner, sorted);
    return sorted;
}

const QHash<const Morv::IDevice*, Morv::GroupPosition>* Morv::GroupPositions()
{
    if (m_unwatchedDevices)
        return nullptr;
    if (m_groupPositionsCurrent)
        return &m_groupPositions;
    const quint64 generation = m_typedDeviceViewsGeneration;
    QHash<const IDevice*, GroupPosition> positions;
    qint64 signGroups = 0;
    qint64 intercomGroups = 0;
    const QList<DevicePtr> devices = m_deviceList.items();
    for (const auto& device : devices) {
        if (!device)
            continue;
        const auto type = device->Type();
        qint64* count = type == Types::DeviceTypes::SignGroup ? &signGroups
                        : type == Types::DeviceTypes::CobraNetGroup || type == Types::DeviceTypes::IPEndpointGroup ? &intercomGroups
                                                                                                                  : nullptr;
        if (!count)
            continue;
        if (!positions.contains(device.get()))
            positions.insert(device.get(), GroupPosition{*type, *count});
        ++*count;
    }
    m_groupPositions = std::move(positions);
    // Made while a change came, the positions answer this question only.
    m_groupPositionsCurrent = generation == m_typedDeviceViewsGeneration && !m_unwatchedDevices;
    return &m_groupPositions;
}

void Morv::dropTypedDeviceViews()
{
    ++m_typedDeviceViewsGeneration;
    m_devicesByOwnerByType.clear();
    m_groupPositions.clear();
    m_groupPositionsCurrent = false;
}

void Morv::watchDevice(const DevicePtr& device)
{
    // A device that changes its type or becomes an output device moves within GroupedOutputsList.
    auto* object = dynamic_cast<GUI::QivViewModelBase*>(device.get());
    if (!object) {
        m_unwatchedDevices = m_unwatchedDevices || device;
        return;
    }
    if (m_deviceWatches.contains(device.get()))
        return;
    m_deviceWatches.insert(device.get(), connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        using Devices::Device;
        if (name == Device::IDProperty) {
            forgetCountedDeviceIDs();
            m_devicesByIDCurrent = false;
            m_lookupsSinceDeviceChange = 0;
        }
        if (name == Device::OwnerDeviceIDProperty)
            dropDevicesByOwner();
        if (name == Device::IDProperty || name == Device::TypeProperty || name == Device::OwnerDeviceIDProperty)
            dropTypedDeviceViews();
        if (name == Device::NodeIDOffsetProperty)
            m_nodeIdOffsets = {};
        // The numbers in use name their holders by ID and count frames by kind.
        if (name == Device::IDProperty || name == Device::TypeProperty || name == Device::FrameNumberProperty
            || name == Device::MicNumberProperty)
            m_numbersInUse.reset();
        if (name == Device::TypeProperty || name == Device::IsOutputDeviceProperty)
            TrackPropertyChanged(false, GroupedOutputsListProperty);
    }));
}

void Morv::unwatchDevice(const DevicePtr& device)
{
    // The same device may stand in the list twice only through a Replace; it keeps its watch then.
    if (m_deviceList.contains(device))
        return;
    const auto watch = m_deviceWatches.constFind(device.get());
    if (watch == m_deviceWatches.constEnd())
        return;
    disconnect(*watch);
    m_deviceWatches.erase(watch);
}

Morv::DeviceListBatch::DeviceListBatch(Morv& root) : m_root(root) { ++m_root.m_deviceBatchDepth; }

Morv::DeviceListBatch::~DeviceListBatch()
{
    if (--m_root.m_deviceBatchDepth > 0)
        return;
    m_root.forgetCountedDeviceIDs();
    if (!m_root.m_deviceBatchPending)
        return;
    m_root.m_deviceBatchPending = false;
    // A destructor must not throw; a failure of the follow-up is reported instead.
    try {
        m_root.followDeviceList();
    } catch (const std::exception& e) {
        GUI::Messages::SendError(QStringLiteral("Error refreshing the device list: ") + QString::fromUtf8(e.what()));
    }
}

bool Morv::DeferDeviceListFollowUp()
{
    if (m_deviceBatchDepth == 0)
        return false;
    m_deviceBatchPending = true;
    return true;
}

void Morv::AddDevices(const QList<DevicePtr>& devices)
{
    const DeviceListBatch batch(*this);
    for (const auto& device : devices)
        AddDevice(device);
}

} // namespace ConfigurationObjects
