// The root's reference clean-up and the removal of a device with everything it owns.

#include "config/root/Morv.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/root/ReferenceCleanup.h"

namespace ConfigurationObjects {

void Morv::CleanupReferences() { ReferenceCleanup::Run(*this); }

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
        for (const auto& action : actions) {
            if (action && action->Parent() == owner)
                RemoveAction(action);
        }
    }
    // Inside a DeviceListBatch the device may not have heard of its newest devices yet.
    if (auto* full = dynamic_cast<Devices::Device*>(device.get()))
        full->InvalidateDeviceList();
    const QList<DevicePtr> children = device->DeviceList();
    for (const auto& child : children) {
        if (child)
            removeDeviceTree(child, removing);
    }
    const bool listed = m_deviceList.Remove(device);
    // Recorded also when the list did not hold it: the controller may still know the device.
    AddDeletedObject(std::dynamic_pointer_cast<GUI::QivViewModelBase>(device));
    if (!listed)
        return;
    // The owner shows its devices and their zones: its cached views are stale now.
    if (const auto owner = device->OwnerDevice()) {
        owner->TrackPropertyChanged(true, QStringLiteral("Zones"));
        owner->TrackPropertyChanged(true, QStringLiteral("DeviceList"));
    }
}

} // namespace ConfigurationObjects
