#pragma once
// What a device's edit snapshot keeps besides its properties, how a device copies itself, and how
// it takes over what another device has (a device found on the network merged into the configured
// one).
//
// Copies are owned by the device that receives them: a merged or restored input, level, zone or
// channel never stays bound to the device it came from. Co-controllers are the one list shared
// between a device and its copy.
//
// UI thread only, like the device.

#include "core/QivViewModelBase.h"

#include <QList>
#include <QMetaProperty>

#include <memory>

namespace ConfigurationObjects::Devices {

class Device;

class DeviceEditing {
public:
    DeviceEditing() = delete;

    /// The edited properties of a device: every read-write property but what the device reports
    /// (Version) and what its owner or group decides (the owner and the node IDs).
    static QList<QMetaProperty> EditedProperties(QList<QMetaProperty> properties);
    /// The mic numbers of all 32 inputs, then the child lists, restored in that order.
    static const QList<GUI::EditedPart>& EditedParts();

    static std::shared_ptr<Device> Clone(Device& device);
    /// Takes over the values `other` has; what it lacks stays as it is. `other` changes only in that
    /// reading its ID may allocate one.
    static void MergeFrom(Device& device, Device& other);
    /// The edited properties a merge copies as they are (the rest it takes in parts, or not at all):
    /// the merge columns of the record rows (DeviceRecordSteps) say which, and in which order.
    static QList<QMetaProperty> MergedProperties(const QList<QMetaProperty>& edited);

    // The merge's parts that are no single property, each run at its row's merge rank.
    /// The other's inputs in place of the device's, as copies, when it has any.
    static void MergeFeeds(Device& device, Device& other);
    /// Transmitters and receivers matched by ID; the others added as copies.
    static void MergeChannels(Device& device, Device& other);
    /// Amplifier slots matched by number.
    static void MergeSlots(Device& device, Device& other);
    /// Zones matched by ID, with their music channel, levels and description.
    static void MergeZones(Device& device, Device& other);
    /// The other's address list when it has an empty slot.
    static void MergeAddresses(Device& device, Device& other);
};

} // namespace ConfigurationObjects::Devices
