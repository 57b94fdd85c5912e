// The root's reference clean-up, the removal of many actions at once and the removal of a
// device with everything it owns.

#include "config/root/Morv.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/root/ReferenceCleanup.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace ConfigurationObjects {

namespace {

/// Up to this many runs of removed actions, each run goes with a Remove of its own.
constexpr qsizetype MaxRemoveRuns = 16;

} // namespace

void Morv::CleanupReferences() { ReferenceCleanup::Run(*this); }

void Morv::RemoveActions(const QList<Ptr<MorvAction>>& actions)
{
    // Each RemoveAction takes the first listed copy of its action: an action named n times loses
    // its first n copies.
    QHash<const MorvAction*, qsizetype> wanted;
    for (const auto& action : actions) {
        if (action)
            ++wanted[action.get()];
    }
    if (wanted.isEmpty())
        return;
    QList<Ptr<MorvAction>> kept;
    QSet<const MorvAction*> removed;
    // The removed actions as runs of neighbours: first position and length.
    QList<std::pair<qsizetype, qsizetype>> runs;
    const QList<Ptr<MorvAction>> listed = m_actionList.items();
    kept.reserve(listed.size());
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const auto it = wanted.find(listed.at(i).get());
        if (it == wanted.end() || *it == 0) {
            kept.append(listed.at(i));
            continue;
        }
        --*it;
        removed.insert(listed.at(i).get());
        if (!runs.isEmpty() && runs.last().first + runs.last().second == i)
            ++runs.last().second;
        else
            runs.append({i, 1});
    }
    // A few runs go as a Remove each, front to back, which the action index follows in place;
    // more as one Reset to what is left: each Remove shifts the rest of the list, and a clean-up
    // removing every other action of a large site shifted it once per action.
    if (runs.size() <= MaxRemoveRuns) {
        qsizetype gone = 0;
        for (const auto& [first, count] : runs) {
            m_actionList.Mutable().RemoveRange(first - gone, count);
            gone += count;
        }
    } else {
        m_actionList.Mutable().Reset(std::move(kept));
    }
    // Recorded in the order they were named, as one removal after the other records them.
    for (const auto& action : actions) {
        if (action && removed.contains(action.get()))
            AddDeletedObject(action);
    }
}

void Morv::RemoveDevice(const DevicePtr& device)
{
    if (!device)
        return;
    // Held here: the caller's reference may be an entry of the list that the removal shrinks.
    const DevicePtr held = device;
    QSet<const IDevice*> removing;
    removeDeviceTree(held, removing);
}

void Morv::removeDeviceTree(const DevicePtr& device, QSet<const IDevice*>& removing)
{
    // A device named as its own owner, or a ring of owners, would otherwise recurse for ever.
    if (removing.contains(device.get()))
        return;
    removing.insert(device.get());

    if (const auto* owner = dynamic_cast<const Interfaces::IActionOwner*>(device.get())) {
        // The index answers with the device's own actions: a card removed with its interface
        // does not walk every action of the site.
        auto kept = m_actionIndex.OfParent(owner);
        const QList<Ptr<MorvAction>> actions = kept ? std::move(*kept) : m_actionList.items();
        QList<Ptr<MorvAction>> own;
        for (const auto& action : actions) {
            if (action && action->Parent() == owner)
                own.append(action);
        }
        RemoveActions(own);
    }
    // Inside a DeviceListBatch the device may not have heard of its newest devices yet.
    if (auto* full = dynamic_cast<Devices::Device*>(device.get()))
        full->InvalidateDeviceList();
    const QList<DevicePtr> children = device->DeviceList();
    for (const auto& child : children) {
        if (child)
            removeDeviceTree(child, removing);
    }
    const bool listed = m_deviceList.Mutable().Remove(device);
    // Recorded also when the list did not hold it: the controller may still know the device.
    AddDeletedObject(std::dynamic_pointer_cast<GUI::QivViewModelBase>(device));
    if (!listed)
        return;
    // The owner shows its devices and their zones: its cached views are stale now.
    if (const auto owner = device->OwnerDevice()) {
        owner->TrackPropertyChanged(true, Devices::Interfaces::IZoneOwner::ZonesProperty);
        owner->TrackPropertyChanged(true, Devices::Interfaces::IDevice::DeviceListProperty);
    }
}

} // namespace ConfigurationObjects
