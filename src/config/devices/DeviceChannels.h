#pragma once
// How a device's CobraNet transmitters and receivers and its Dante modules follow from its type.
//
// The device's channel getters come here on every read: transmitters get their type's layout once
// per fill-out (the setters of the values the layout depends on start a new one), receivers are
// brought into shape on every read, and Dante modules are fitted to the type's definitions until
// something drops the device's cached "DanteModules" value. Every rule brings a list to length
// before it reads an element of it.
//
// UI thread only, like the device. The rules change the lists they return: a caller must not read
// a channel getter while it walks the same list.

#include "core/ObservableList.h"

#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class Device;

namespace Interfaces {
class ICobranetTransmitter;
class ICobranetReceiver;
class IDanteModule;
} // namespace Interfaces

class DeviceChannels {
public:
    DeviceChannels() = delete;

    using TransmitterView = GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>>;
    using ReceiverView = GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>>;
    using ModuleView = GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IDanteModule>>;

    /// Starts a new fill-out whenever a value the transmitter layout depends on changes, and
    /// refits the Dante modules when the type changes.
    static void Watch(Device& device);

    static const TransmitterView& Transmitters(Device& device);
    static const ReceiverView& Receivers(Device& device);
    static const ModuleView& DanteModules(Device& device);

    /// The bundle the device's monitor audio travels on; none for types without one.
    static std::optional<qint32> MonitorBundle(Device& device);

    // Bundles from the system's free pool.
    /// Gives the device's `transmitter` a free bundle of its system while it has none. When none is
    /// left the transmitter keeps 0 and the device remembers it: the next fill-out asks again, and
    /// until one finds a bundle the device fails validation.
    static void TakeFreeBundle(Device& device, const std::shared_ptr<Interfaces::ICobranetTransmitter>& transmitter);
    /// Whether one of the device's transmitters still waits for a free bundle after a new fill-out.
    static bool LacksFreeBundle(Device& device);
};

} // namespace ConfigurationObjects::Devices
