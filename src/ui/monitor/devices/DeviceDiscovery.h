#pragma once
// What the discovered devices page knows of the network, without a widget: the devices found and
// not configured (NewDeviceList, filed by key in NewDeviceLookup; one pair for the whole process,
// kept while pages come and go), the configured devices by key (one lookup per page, rebuilt at
// every refresh), and the merge of one discovery answer into all of them.
//
// Keys and MACs follow DeviceMatching: one normalised form everywhere. A device without a MAC is
// found again by its address. Each merge indexes the configured devices and the listed entries by
// key and by Dante name once, so that an answer of a thousand records against a site of thousands
// of devices is not a scan per record.
//
// A record that cannot be merged is reported ("Error getting devices") and skipped; the others of
// the answer are still merged and the list is still pruned, so one bad record never stops
// discovery. UI thread only; nothing here takes a lock.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "core/types/DeviceEnumerations.h"
#include "services/Forward.h"
#include "services/soap/contracts/DiscoveredDevice.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Views::ActivityMonitor {

class DeviceDiscovery {
public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
    using DeviceLookup = QHash<QString, DevicePtr>;
    using RootPtr = std::shared_ptr<ConfigurationObjects::Morv>;

    DeviceDiscovery();
    ~DeviceDiscovery();
    DeviceDiscovery(const DeviceDiscovery&) = delete;
    DeviceDiscovery& operator=(const DeviceDiscovery&) = delete;

    /// The devices found and not configured yet, for the whole process; every entry a StubDevice.
    static GUI::ObservableList<DevicePtr>& NewDeviceList();
    /// Entries of NewDeviceList by key.
    static DeviceLookup& NewDeviceLookup();

    /// The configuration merged into; none: merges do nothing.
    const RootPtr& Configuration() const { return m_configuration; }
    void SetConfiguration(RootPtr configuration) { m_configuration = std::move(configuration); }
    /// The configured devices by key, as the last FillDeviceLookup found them.
    const DeviceLookup& MyDeviceLookup() const { return m_myDeviceLookup; }

    /// Empties both lookups and files every configured device under its key (a later device
    /// with the same key replaces the earlier one). A device whose key cannot be had is reported
    /// ("Error filling device lookup: " and why) and the others are still filed.
    void FillDeviceLookup(ConfigurationObjects::Morv& configuration);
    /// One discovery answer: every record in order, then the entries no record names are dropped
    /// from the list (their keys stay in the lookup).
    void Merge(const QList<DomainServices::DiscoveredDevice>& records);
    /// One poll: asks the context's controller for what it finds and merges the answer into
    /// `discovery`, unless that has gone meanwhile (its page closed). A failed question is
    /// reported ("Error getting devices") and changes nothing. Nothing for an offline context.
    static QCoro::Task<> PollAsync(std::weak_ptr<DeviceDiscovery> discovery, std::shared_ptr<Repositories::IMorvContext> context);
    /// One record, as Merge does it; throws when the record cannot be merged.
    void DeviceReceived_Handler(const DomainServices::DiscoveredDevice& record);
    /// A new entry for `record`: its values, its address list, its first MAC and one module per
    /// reported Dante module (the module's address from the address list by position; a module
    /// beyond the list has none).
    static std::shared_ptr<ConfigurationObjects::Devices::StubDevice> CreateNewStubDevice(const DomainServices::DiscoveredDevice& record);

    // ---- the matching tests (DeviceMatching gives the key and MAC forms) ----
    /// No configured device matches: by Dante name for the bridges and generic Dante devices, by
    /// key otherwise (the MAC, or the address of a device without one).
    bool DeviceIsNew(const std::optional<QString>& ip, Types::DeviceTypes type, const std::optional<QString>& mac,
                     const std::optional<QString>& danteName);
    /// A configured device or a listed entry matches.
    bool DeviceHasBeenSeen(const std::optional<QString>& ip, Types::DeviceTypes type, const std::optional<QString>& mac,
                           const std::optional<QString>& danteName);
    /// The listed entry of `record` differs from it in a value the list shows (the device name
    /// ignoring case).
    bool DeviceHasUpdatedValues(const DomainServices::DiscoveredDevice& record);

    /// The key `device` is filed under: its MAC, or its address without a real MAC.
    static QString KeyOf(ConfigurationObjects::Devices::Interfaces::IDevice& device);

    // ---- what adding, linking and resolving do to the lookups ----
    /// Files `device` under `key` among the configured devices unless the key is taken.
    void RememberConfigured(const QString& key, const DevicePtr& device);
    /// Takes `entry` off the list and `key` out of NewDeviceLookup.
    static void Forget(const QString& key, const DevicePtr& entry);

    /// The configured device a listed entry becomes: a new device of the entry's type in
    /// `configuration` with its address, MAC, version, description, mic number, frame number,
    /// WEMBO type and device name, the second address as CobraNet address where the type has one,
    /// and the entry's Dante modules matched onto the device's by position.
    static std::shared_ptr<ConfigurationObjects::Devices::Device> ConvertEntry(ConfigurationObjects::Morv* configuration,
                                                                              ConfigurationObjects::Devices::StubDevice& entry);

private:
    class Index;

    bool passesFamily(Types::DeviceTypes type) const;
    bool convertNetSpeaker(const DomainServices::DiscoveredDevice& record);
    void refreshConfigured(const DomainServices::DiscoveredDevice& record);
    void replaceEntry(const DomainServices::DiscoveredDevice& record);
    void removeOffline(const DomainServices::DiscoveredDevice& record);
    void appendEntry(const DevicePtr& entry);
    void removeEntry(const DevicePtr& entry);
    Index& index();

    RootPtr m_configuration;
    DeviceLookup m_myDeviceLookup;
    std::unique_ptr<Index> m_index;
    bool m_merging = false;
};

} // namespace Views::ActivityMonitor
