#pragma once
// How a device's CobraNet transmitters and receivers and its Dante modules follow from its type.
//
// The device's channel getters come here on every read: transmitters get their type's layout once
// per fill-out (the setters of the values the layout depends on start a new one), receivers are
// brought into shape on every read, and Dante modules are fitted to the type's definitions until
// something drops the device's cached "DanteModules" value. Every rule brings a list to length
// before it reads an element of it.
//
// The device holds one DeviceChannels and declares the three lists (their Add, Remove and Clear are
// the device's); the component works on them and keeps the state of their fill-out.
//
// UI thread only, like the device. The rules change the lists they return: a caller must not read
// a channel getter while it walks the same list.

#include "core/ChildList.h"
#include "core/ObservableList.h"

#include <QList>
#include <QMetaObject>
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
    using TransmitterPtr = std::shared_ptr<Interfaces::ICobranetTransmitter>;
    using ReceiverPtr = std::shared_ptr<Interfaces::ICobranetReceiver>;
    using ModulePtr = std::shared_ptr<Interfaces::IDanteModule>;
    using TransmitterView = GUI::ReadOnlyObservableList<TransmitterPtr>;
    using ReceiverView = GUI::ReadOnlyObservableList<ReceiverPtr>;
    using ModuleView = GUI::ReadOnlyObservableList<ModulePtr>;

    template <class T>
    using List = GUI::ChildList<T>;

    /// The channels of `device`, which holds the component and its lists and outlives both. Starts
    /// a new fill-out whenever a value the transmitter layout depends on changes, and refits the
    /// Dante modules when the type changes.
    DeviceChannels(Device& device, List<Interfaces::ICobranetTransmitter>& transmitters, List<Interfaces::ICobranetReceiver>& receivers,
                   List<Interfaces::IDanteModule>& danteModules);
    ~DeviceChannels();
    DeviceChannels(const DeviceChannels&) = delete;
    DeviceChannels& operator=(const DeviceChannels&) = delete;

    // ---- The lists by the type's rules ----
    const TransmitterView& Transmitters();
    const ReceiverView& Receivers();
    const ModuleView& DanteModules();

    /// The bundle the device's monitor audio travels on; none for types without one.
    std::optional<qint32> MonitorBundle();

    // Bundles from the system's free pool.
    /// Gives the device's `transmitter` a free bundle of its system while it has none. When none is
    /// left the transmitter keeps 0 and the device remembers it: the next fill-out asks again, and
    /// until one finds a bundle the device fails validation.
    void TakeFreeBundle(const TransmitterPtr& transmitter);
    /// Whether one of the device's transmitters still waits for a free bundle after a new fill-out.
    bool LacksFreeBundle();
    /// The next read of the transmitters applies the type's layout again.
    void RefillTransmitters() { m_txFilledOut = false; }

    // ---- The lists as they stand ----
    const TransmitterView& StoredTransmitters() const { return m_transmitters.view(); }
    const QList<ReceiverPtr>& StoredReceivers() const { return m_receivers.items(); }
    const QList<ModulePtr>& StoredDanteModules() const { return m_danteModules.items(); }

    // ---- What a record, a snapshot or a copy puts in place: no rule runs, nothing is marked ----
    void ReplaceDanteModules(const QList<ModulePtr>& modules) { m_danteModules.Mutable().Reset(modules); }
    /// Cleared, then each appended in order (a snapshot restored, a copy filled).
    void RefillReceivers(const QList<ReceiverPtr>& receivers);
    void RefillDanteModules(const QList<ModulePtr>& modules);

    // ---- What a change of the system's sound card refits, kept while the system is edited ----
    /// The modules as copies the device owns, and whether they had been fitted to the type and the
    /// card (a fitted list is not fitted again until the type changes).
    struct KeptModules {
        QList<ModulePtr> Modules;
        bool Fitted = false;
    };
    KeptModules KeepDanteModules();
    /// The kept modules back, as new copies, where the list no longer writes what they write (a
    /// list that does stays as it is), and the fit as it was; no rule runs, nothing is marked.
    void RestoreDanteModules(const KeptModules& kept);

private:
    /// The type rules of the receivers and the modules (DeviceChannels.cpp).
    struct Rules;

    Device& m_device;
    /// The device's notifications that start a new fill-out.
    QMetaObject::Connection m_watch;
    List<Interfaces::ICobranetTransmitter>& m_transmitters;
    List<Interfaces::ICobranetReceiver>& m_receivers;
    List<Interfaces::IDanteModule>& m_danteModules;
    /// The transmitter layout of the type has been applied; cleared to apply it again.
    bool m_txFilledOut = false;
    /// The sound card's receivers have been made.
    bool m_rxFilledOut = false;
    /// Transmitters that found no free bundle when they last asked.
    QList<std::weak_ptr<Interfaces::ICobranetTransmitter>> m_transmittersWithoutBundle;
};

} // namespace ConfigurationObjects::Devices
