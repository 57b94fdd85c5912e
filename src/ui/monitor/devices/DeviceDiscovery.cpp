/*
 * Merges the controller's answers about online devices into a process-wide list of devices the
 * configuration lacks, and refreshes the configured devices they match. PollAsync awaits an answer
 * and hands it to Merge, which passes the records one by one to DeviceReceived_Handler and then
 * drops the entries no record named. Device keys, formed from the MAC or the address, tie records,
 * configured devices and listed entries together. During a merge the tests share one index, so
 * changes to the list go through appendEntry and removeEntry, which keep list and index in step.
 */
#include "ui/monitor/devices/DeviceDiscovery.h"

#include "config/devices/Device.h"
#include "config/devices/StubDevice.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/DanteReceiver.h"
#include "config/devices/endpoints/DanteTransmitter.h"
#include "config/devices/interfaces/IDanteModuleOwner.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/monitor/devices/DeviceMatching.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <exception>

namespace Views::ActivityMonitor {

using ConfigurationObjects::Devices::DanteModule;
using ConfigurationObjects::Devices::DanteReceiver;
using ConfigurationObjects::Devices::DanteTransmitter;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::StubDevice;
using ConfigurationObjects::Devices::Interfaces::IDanteModule;
using ConfigurationObjects::Devices::Interfaces::IDanteModuleOwner;
using DomainServices::DiscoveredDevice;
using Types::DeviceTypes;
using Use = DeviceMatching::AliasUse;

namespace {

// An absent list and an empty one give the same result, so callers need no separate test for
// either.
template <class T>
std::optional<T> first(const std::optional<QList<T>>& list)
{
    return list && !list->isEmpty() ? std::optional<T>(list->first()) : std::nullopt;
}

// Only the first module speaks for a record in the new and seen tests; names of further modules
// play no part there.
std::optional<QString> firstDanteName(const DiscoveredDevice& record)
{
    const auto module = first(record.DanteModules);
    return module ? module->Name : std::nullopt;
}

bool isBlank(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }

/// "Ignoring case" is the invariant culture's: case folding, no locale.
QString folded(const QString& text) { return text.toCaseFolded(); }

// An absent name matches nothing, not even an empty one.
bool sameIgnoringCase(const std::optional<QString>& a, const QString& b)
{
    return a && a->compare(b, Qt::CaseInsensitive) == 0;
}

// Turns a null string into "no address", the form GetDeviceKey and the comparison with a record's
// optional address work with.
std::optional<QString> entryIp(ConfigurationObjects::Devices::Interfaces::IDevice& entry)
{
    const QString ip = entry.IP();
    return ip.isNull() ? std::nullopt : std::optional<QString>(ip);
}

// Reads the names the device has now. The index may still file it under a name it has since lost,
// so a hit by name counts only once this confirms it.
bool hasDanteName(ConfigurationObjects::Devices::Interfaces::IDevice& device, const QString& name)
{
    for (const auto& module : device.DanteModules()) {
        if (module && sameIgnoringCase(module->Name(), name))
            return true;
    }
    return false;
}

// A device without a type matches no list.
bool typeIn(const std::optional<DeviceTypes>& type, const QList<DeviceTypes>& types) { return type && types.contains(*type); }

// The Dante bridges are known by their module's name alone.
constexpr std::array DanteBridges{DeviceTypes::AudioBridgeCobranetDante, DeviceTypes::AudioBridgeDante};

bool isDanteBridge(DeviceTypes type) { return std::find(DanteBridges.begin(), DanteBridges.end(), type) != DanteBridges.end(); }

// The orientation of these stations follows what the controller reports.
constexpr std::array OrientedStations{DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};

/// A module's name as the controller shortens it on a device: a long name loses its last six
/// characters (the interface suffix).
QString modulePrefix(const QString& name) { return name.size() > 10 ? name.left(name.size() - 6) : name; }

// Builds one channel per name in the order reported, each constructed with the owning module. With
// `numbered`, two names get the numbers 1 and 2; configured modules use that, while the modules of
// listed stubs leave the number unset.
template <class Channel, class Ptr>
QList<Ptr> channelsNamed(DanteModule& module, const QList<QString>& names, bool numbered)
{
    QList<Ptr> channels;
    channels.reserve(names.size());
    qint32 number = 1;
    for (const QString& name : names) {
        auto channel = std::make_shared<Channel>(&module);
        if (numbered)
            channel->SetNumber(number++);
        channel->SetName(name);
        channels.append(channel);
    }
    return channels;
}

} // namespace

// ---- the per-merge index ----

/// The configured devices and the listed entries by key, by address and by Dante name, taken once
/// per merge and kept in step with what the merge itself changes. A hit is checked against the
/// device itself, so a stale hit never matches.
class DeviceDiscovery::Index {
public:
    using Buckets = QHash<QString, QList<DevicePtr>>;

    // Without a configuration the two configured tables stay empty and only the listed entries are
    // indexed.
    Index(ConfigurationObjects::Morv* configuration, const GUI::ObservableList<DevicePtr>& entries)
    {
        if (configuration) {
            for (const DevicePtr& device : configuration->DeviceList()) {
                if (!device)
                    continue;
                // The key is the one the device has at this moment. A later change of its MAC or
                // address does not move it to another bucket, which is why DeviceIsNew compares
                // the key again.
                ConfiguredByKey[KeyOf(*device)].append(device);
                for (const auto& module : device->DanteModules())
                    addName(ConfiguredByName, module ? module->Name() : std::nullopt, device);
            }
        }
        for (const DevicePtr& entry : entries)
            add(entry);
    }

    void add(const DevicePtr& entry)
    {
        if (!entry)
            return;
        EntriesByKey[KeyOf(*entry)].append(entry);
        // This table is searched with a device key. For a record without a real MAC the key is its
        // address, so it also finds an entry at that address that is filed under its own MAC in
        // EntriesByKey.
        if (const auto ip = entryIp(*entry))
            EntriesByIp[ip->toUpper()].append(entry);
        for (const auto& module : entry->DanteModules())
            addName(EntriesByName, module ? module->Name() : std::nullopt, entry);
        Listed.insert(entry.get());
    }
    // Only the membership mark goes; the buckets still return the entry, so whoever reads them
    // must ask listed() before acting on a hit. Because the buckets keep owning it, its address
    // cannot be reused by a new entry while the index lives.
    void remove(const DevicePtr& entry) { Listed.remove(entry.get()); }
    bool listed(const DevicePtr& entry) const { return entry && Listed.contains(entry.get()); }

    // Blank names are left out, as they would throw unrelated devices into one bucket. A device
    // with two modules whose names differ only in case is filed once.
    static void addName(Buckets& buckets, const std::optional<QString>& name, const DevicePtr& device)
    {
        if (isBlank(name))
            return;
        QList<DevicePtr>& bucket = buckets[folded(*name)];
        if (!bucket.contains(device))
            bucket.append(device);
    }

    Buckets ConfiguredByKey;
    Buckets ConfiguredByName;
    Buckets EntriesByKey;
    Buckets EntriesByIp;
    Buckets EntriesByName;

private:
    // Bare pointers, used for identity alone and never dereferenced.
    QSet<const void*> Listed;
};

// ---- the process-wide list ----

DeviceDiscovery::DeviceDiscovery() = default;
// Defined here because destroying m_index needs the complete Index type, which exists only in this
// source file.
DeviceDiscovery::~DeviceDiscovery() = default;

// One list for all instances, created on the first call; a second DeviceDiscovery sees and changes
// the same entries.
GUI::ObservableList<DeviceDiscovery::DevicePtr>& DeviceDiscovery::NewDeviceList()
{
    static GUI::ObservableList<DevicePtr> list;
    return list;
}

// Key to listed entry, shared by all instances like the list, whereas m_myDeviceLookup holds
// configured devices and belongs to one instance.
DeviceDiscovery::DeviceLookup& DeviceDiscovery::NewDeviceLookup()
{
    static DeviceLookup lookup;
    return lookup;
}

// Outside a merge each call replaces the index, and a reference from an earlier call dangles. A
// method must therefore fetch it after calling any other method that uses index().
DeviceDiscovery::Index& DeviceDiscovery::index()
{
    // Outside a merge every test sees the configuration and the list as they are now.
    if (!m_index || !m_merging)
        m_index = std::make_unique<Index>(m_configuration.get(), NewDeviceList());
    return *m_index;
}

// Starts both lookups afresh but leaves the list itself alone. The try block sits inside the loop
// so that a missing device is reported and the devices after it are still entered.
void DeviceDiscovery::FillDeviceLookup(ConfigurationObjects::Morv& configuration)
{
    NewDeviceLookup().clear();
    m_myDeviceLookup.clear();
    for (const DevicePtr& device : configuration.DeviceList()) {
        try {
            if (!device)
                throw std::invalid_argument("a device of the list is missing");
            m_myDeviceLookup.insert(KeyOf(*device), device);
        } catch (const std::exception& e) {
            GUI::Messages::SendError(QStringLiteral("Error filling device lookup: ") + QString::fromUtf8(e.what()));
        }
    }
}

QString DeviceDiscovery::KeyOf(ConfigurationObjects::Devices::Interfaces::IDevice& device)
{
    return DeviceMatching::GetDeviceKey(device.MACAddress(), entryIp(device));
}

// The first device remembered under a key stays; a later one with the same key is ignored.
void DeviceDiscovery::RememberConfigured(const QString& key, const DevicePtr& device)
{
    if (!m_myDeviceLookup.contains(key))
        m_myDeviceLookup.insert(key, device);
}

// Unlike removeEntry this does not tell the index; outside a merge the next index() call rebuilds
// it from the list anyway.
void DeviceDiscovery::Forget(const QString& key, const DevicePtr& entry)
{
    NewDeviceLookup().remove(key);
    NewDeviceList().Remove(entry);
}

// The index is updated only within a merge, so a later record of the same answer finds this entry.
// Outside one, the next index() call reads the list anew.
void DeviceDiscovery::appendEntry(const DevicePtr& entry)
{
    NewDeviceList().Append(entry);
    if (m_merging && m_index)
        m_index->add(entry);
}

void DeviceDiscovery::removeEntry(const DevicePtr& entry)
{
    NewDeviceList().Remove(entry);
    if (m_merging && m_index)
        m_index->remove(entry);
}

// ---- one answer ----

void DeviceDiscovery::Merge(const QList<DiscoveredDevice>& records)
{
    if (!m_configuration)
        return;
    // Both members belong together: index() reuses m_index only while m_merging is set.
    m_merging = true;
    m_index = std::make_unique<Index>(m_configuration.get(), NewDeviceList());
    // Ends the merge on every way out, exceptions included. Otherwise index() would go on serving
    // this snapshot after the list or the configuration had changed.
    const struct Done {
        DeviceDiscovery& self;
        ~Done()
        {
            self.m_merging = false;
            self.m_index.reset();
        }
    } done{*this};

    // Limits the message to one per answer, however many records fail.
    bool reported = false;
    QSet<QString> reportedKeys;
    reportedKeys.reserve(records.size());
    for (const DiscoveredDevice& record : records) {
        // The key is noted before the record is handled, so a record that throws still protects
        // its entry from the pruning below.
        reportedKeys.insert(DeviceMatching::RecordKey(record));
        try {
            DeviceReceived_Handler(record);
        } catch (...) {
            // The rest of the answer still counts: a record the controller reports wrongly at every
            // poll must not keep the others from being listed or pruned.
            if (!reported)
                GUI::Messages::SendError(QStringLiteral("Error getting devices"));
            reported = true;
        }
    }

    // Collected first and removed afterwards, because removal would change the list while it is
    // being iterated. An answer with no records empties the list; a failed request never gets here
    // and leaves it as it was.
    QList<DevicePtr> gone;
    for (const DevicePtr& entry : NewDeviceList()) {
        if (!entry || !reportedKeys.contains(KeyOf(*entry)))
            gone.append(entry);
    }
    for (const DevicePtr& entry : gone)
        removeEntry(entry);
}

// The coroutine keeps its own copies of both arguments. The weak one lets the discovery be
// destroyed during the wait, while the shared one keeps the context alive until the request has
// finished.
QCoro::Task<> DeviceDiscovery::PollAsync(std::weak_ptr<DeviceDiscovery> discovery, std::shared_ptr<Repositories::IMorvContext> context)
{
    Repositories::IConnectedMorvContext* online = context ? context->Connected() : nullptr;
    if (!online)
        co_return;
    QList<DiscoveredDevice> records;
    try {
        auto asked = online->GetOnlineDevicesAsync();
        records = co_await std::move(asked);
    } catch (...) {
        // Once the discovery is gone, a failure concerns nobody and stays silent.
        if (!discovery.expired())
            GUI::Messages::SendError(QStringLiteral("Error getting devices"));
        co_return;
    }
    // The lock is taken only after the wait and holds the discovery for the whole merge.
    if (const auto alive = discovery.lock())
        alive->Merge(records);
}

// Devices that need only IP pass in every system. With no sound card nothing else does; a CobraNet
// or Dante system adds its own family, and any other system takes all types. The caller must have
// checked m_configuration.
bool DeviceDiscovery::passesFamily(DeviceTypes type) const
{
    const bool ipOnly = Device::IPOnlyDeviceTypes().contains(type);
    if (m_configuration->SoundcardType() == Types::SoundcardTypes::None)
        return ipOnly;
    if (m_configuration->IsCobranet())
        return ipOnly || Device::CobranetDeviceTypes().contains(type);
    if (m_configuration->IsDante())
        return ipOnly || Device::DanteDeviceTypes().contains(type);
    return true;
}

// The order of the steps matters: foreign types go first, then speaker conversion, then offline
// records, and only online ones reach the list. It also works outside a merge, where index()
// builds what each test needs.
void DeviceDiscovery::DeviceReceived_Handler(const DiscoveredDevice& record)
{
    if (!m_configuration)
        return;
    if (!passesFamily(record.Type) || record.Type == DeviceTypes::PCI_1)
        return;
    // Comes before the online test, so an offline report converts a speaker too. The conversion
    // uses up the record; the next report finds no QivIPSpeaker with that MAC and takes the normal
    // path.
    if (record.Type == DeviceTypes::NetSpeaker && convertNetSpeaker(record))
        return;
    if (!record.IsOnline) {
        removeOffline(record);
        return;
    }
    // An unseen device with unresolved subunits is not listed yet; it falls through to the refresh
    // below and is tested again with the next report.
    if (!DeviceHasBeenSeen(first(record.IpAddresses), record.Type, first(record.Macs), firstDanteName(record))
        && !DeviceMatching::DeviceHasUnresolvedSubunits(record)) {
        const DevicePtr entry = CreateNewStubDevice(record);
        const QString key = DeviceMatching::RecordKey(record);
        // Devices of different types can share a key. Each may be listed, but the lookup keeps the
        // first.
        if (!NewDeviceLookup().contains(key))
            NewDeviceLookup().insert(key, entry);
        appendEntry(entry);
        return;
    }
    refreshConfigured(record);
    if (DeviceHasUpdatedValues(record))
        replaceEntry(record);
}

bool DeviceDiscovery::convertNetSpeaker(const DiscoveredDevice& record)
{
    // Only a real MAC names the speaker: a record without one must not convert an arbitrary
    // speaker that has none either.
    const auto mac = first(record.Macs);
    if (DeviceMatching::IsPlaceholderMac(mac))
        return false;
    // Changes the first match and stops. Values the record lacks leave the configured ones in
    // place.
    for (const DevicePtr& device : m_configuration->DeviceList()) {
        if (!device || device->Type() != DeviceTypes::QivIPSpeaker || !DeviceMatching::SameMac(device->MACAddress(), mac))
            continue;
        device->SetType(DeviceTypes::NetSpeaker);
        if (record.Location)
            device->SetLocation(record.Location);
        if (record.Model)
            device->SetModel(record.Model);
        if (record.Version)
            device->SetVersion(record.Version);
        if (const auto ip = first(record.IpAddresses))
            device->SetIP(*ip);
        return true;
    }
    return false;
}

// Brings configured devices up to date with what the controller reports. It needs an address list
// and a real MAC, since a placeholder MAC could match several devices.
void DeviceDiscovery::refreshConfigured(const DiscoveredDevice& record)
{
    const auto mac = first(record.Macs);
    if (!record.IpAddresses || DeviceMatching::IsPlaceholderMac(mac))
        return;
    Index& found = index();
    const QList<DevicePtr> candidates = found.ConfiguredByKey.value(DeviceMatching::RecordKey(record));
    for (const DevicePtr& device : candidates) {
        // The bucket was filled from keys taken earlier, so type and MAC are compared with the
        // device as it is now.
        if (device->Type() != record.Type || !DeviceMatching::SameMac(device->MACAddress(), mac))
            continue;
        device->SetVersion(record.Version);
        device->SetDeviceName(record.DeviceName);
        if (std::find(OrientedStations.begin(), OrientedStations.end(), record.Type) != OrientedStations.end())
            device->SetIsHorizontal(record.IsHorizontal);
        // Only a device that owns Dante modules can take module data; for the others the record is
        // finished here.
        if (!record.DanteModules || !dynamic_cast<IDanteModuleOwner*>(device.get()))
            continue;
        for (const DomainServices::DanteModule& reported : *record.DanteModules) {
            if (!reported.Name)
                continue;
            // A reported name of 17 characters is cut to its first 11, so an own module matches
            // even if its last six differ. A name of up to 10 characters is used whole.
            const QString prefix = modulePrefix(*reported.Name);
            std::shared_ptr<DanteModule> module;
            for (const auto& own : device->DanteModules()) {
                const auto name = own ? own->Name() : std::nullopt;
                // This comparison is case-sensitive, unlike the other name tests, and the first
                // own module that fits is taken.
                if (name && name->startsWith(prefix)) {
                    module = std::dynamic_pointer_cast<DanteModule>(own);
                    break;
                }
            }
            if (!module)
                continue;
            // The new name goes into the index at once, so later records of this answer find the
            // device by it. The old bucket keeps the device too, but hasDanteName turns such hits
            // down. Renaming precedes the reading of wasDirty, so a change flagged by the rename
            // is not cleared below.
            if (module->Name() != reported.Name) {
                module->SetName(reported.Name);
                Index::addName(found.ConfiguredByName, reported.Name, device);
            }
            // The channels are the controller's to report: replacing them alone leaves the
            // configuration as clean as it was.
            const bool wasDirty = module->GetIsDirty();
            if (reported.Transmitters)
                module->SetTransmitters(channelsNamed<DanteTransmitter, DanteModule::TransmitterPtr>(*module, *reported.Transmitters, true));
            if (reported.Receivers)
                module->SetReceivers(channelsNamed<DanteReceiver, DanteModule::ReceiverPtr>(*module, *reported.Receivers, true));
            // Cleared only if the module was clean before its channels were replaced; otherwise a
            // pending user change would lose its mark.
            if (!wasDirty)
                module->MarkClean();
        }
    }
}

// Swaps the outdated entries of a record for one new stub, which goes to the end of the list.
void DeviceDiscovery::replaceEntry(const DiscoveredDevice& record)
{
    const QString key = DeviceMatching::RecordKey(record);
    NewDeviceLookup().remove(key);
    Index& found = index();
    QList<DevicePtr> stale = found.EntriesByKey.value(key);
    // Entries at the record's address are added, since an entry filed under a MAC is not found by
    // an address key. The contains test keeps an entry present in both tables from being taken
    // twice.
    for (const DevicePtr& entry : found.EntriesByIp.value(key)) {
        if (!stale.contains(entry))
            stale.append(entry);
    }
    for (const DevicePtr& entry : stale) {
        if (found.listed(entry))
            removeEntry(entry);
    }
    appendEntry(CreateNewStubDevice(record));
}

// Removes only entries of the record's own type, as another type may share the key.
void DeviceDiscovery::removeOffline(const DiscoveredDevice& record)
{
    const QString key = DeviceMatching::RecordKey(record);
    Index& found = index();
    for (const DevicePtr& entry : found.EntriesByKey.value(key)) {
        if (entry->Type() == record.Type && found.listed(entry))
            removeEntry(entry);
    }
    // With the key gone too, a device that is not configured counts as unseen when it comes back
    // online, and is listed again.
    NewDeviceLookup().remove(key);
}

// Copies a record into a stub that is not tied to a configuration. The caller decides whether to
// list it.
std::shared_ptr<StubDevice> DeviceDiscovery::CreateNewStubDevice(const DiscoveredDevice& record)
{
    auto stub = std::make_shared<StubDevice>();
    stub->SetType(record.Type);
    stub->SetWEMBOType(record.WEMBOType);
    stub->SetDeviceName(record.DeviceName);
    stub->SetLocation(record.Location);
    stub->SetDescription(record.Description);
    stub->SetFrameNumber(record.FrameNumber);
    stub->SetMicNumber(1, record.MicNumber);
    stub->SetModel(record.Model);
    stub->SetVersion(record.Version);
    stub->SetIsHorizontal(record.IsHorizontal);
    const QStringList addresses = record.IpAddresses ? QStringList(*record.IpAddresses) : QStringList();
    stub->SetIPAddresses(addresses);
    stub->SetMACAddress(first(record.Macs));
    if (record.GroupNumber)
        stub->SetSystemNumber(*record.GroupNumber);
    if (!record.DanteModules)
        return stub;
    const auto& reported = *record.DanteModules;
    // With one address A, module 0 takes A, the device's own, and module 1 gets none. With A and
    // B, module 0 takes B.
    for (qsizetype i = 0; i < reported.size(); ++i) {
        // The stub may already have a module at this position; one is added only where it is
        // missing, so that at(i) below is in range.
        if (stub->DanteModules().size() <= i)
            stub->AddDanteModule(std::make_shared<DanteModule>(stub.get()));
        auto module = std::dynamic_pointer_cast<DanteModule>(stub->DanteModules().at(i));
        module->SetName(reported[i].Name);
        if (reported[i].Transmitters)
            module->SetTransmitters(channelsNamed<DanteTransmitter, DanteModule::TransmitterPtr>(*module, *reported[i].Transmitters, false));
        if (reported[i].Receivers)
            module->SetReceivers(channelsNamed<DanteReceiver, DanteModule::ReceiverPtr>(*module, *reported[i].Receivers, false));
        // The first address is the device's; the modules follow it. A module beyond the list keeps
        // no address.
        if (addresses.size() > i + 1)
            module->SetIpAddress(addresses.at(i + 1));
        else if (addresses.size() > i)
            module->SetIpAddress(addresses.at(i));
    }
    return stub;
}

// ---- the tests ----

bool DeviceDiscovery::DeviceIsNew(const std::optional<QString>& ip, DeviceTypes type, const std::optional<QString>& mac,
                                  const std::optional<QString>& danteName)
{
    // With no configuration to compare against, every device is new.
    if (!m_configuration)
        return true;
    const QList<DeviceTypes> types = DeviceMatching::TypeList(type, Use::New);
    Index& found = index();
    const bool named = !isBlank(danteName);
    // The bucket only proposes devices; hasDanteName confirms that one still bears the name.
    const auto configuredNamed = [&] {
        for (const DevicePtr& device : found.ConfiguredByName.value(folded(*danteName))) {
            if (hasDanteName(*device, *danteName))
                return true;
        }
        return false;
    };
    // For a named bridge the name decides alone, and MAC and address are not looked at. A bridge
    // without a name goes on to the key tests.
    if (isDanteBridge(type) && named)
        return !configuredNamed();
    // Here a matching name settles that the device is known, but a missing match does not prove it
    // new, so the key tests still follow.
    if (type == DeviceTypes::GenericDanteDevice && named && configuredNamed())
        return false;
    const QString key = DeviceMatching::GetDeviceKey(mac, ip);
    // The key alone is not enough: the type must be one that counts as the reported type in this
    // test.
    if (const DevicePtr known = m_myDeviceLookup.value(key); known && typeIn(known->Type(), types))
        return false;
    // The key holds the MAC in its one form, or the address of a device without a real MAC.
    for (const DevicePtr& device : found.ConfiguredByKey.value(key)) {
        if (typeIn(device->Type(), types) && KeyOf(*device) == key)
            return false;
    }
    return true;
}

bool DeviceDiscovery::DeviceHasBeenSeen(const std::optional<QString>& ip, DeviceTypes type, const std::optional<QString>& mac,
                                        const std::optional<QString>& danteName)
{
    // A configured device counts as seen, so the handler refreshes it instead of listing it.
    if (!DeviceIsNew(ip, type, mac, danteName))
        return true;
    // The alias list for listed entries is requested separately from the one DeviceIsNew uses, so
    // a type may count as equal in one test and not in the other.
    const QList<DeviceTypes> types = DeviceMatching::TypeList(type, Use::Seen);
    const QString key = DeviceMatching::GetDeviceKey(mac, ip);
    if (const DevicePtr listed = NewDeviceLookup().value(key); listed && typeIn(listed->Type(), types))
        return true;
    // Fetched only now because DeviceIsNew also calls index(), which outside a merge would have
    // invalidated an earlier reference.
    Index& found = index();
    const auto live = [&](const DevicePtr& entry) { return entry && typeIn(entry->Type(), types) && found.listed(entry); };
    if (!isBlank(danteName)) {
        for (const DevicePtr& entry : found.EntriesByName.value(folded(*danteName))) {
            if (live(entry) && hasDanteName(*entry, *danteName))
                return true;
        }
    }
    for (const DevicePtr& entry : found.EntriesByKey.value(key)) {
        if (live(entry))
            return true;
    }
    return false;
}

// True as soon as one listed candidate differs from the record. Candidates are gathered by key and
// address just as in replaceEntry, so the entries found outdated here are among those replaced
// there.
bool DeviceDiscovery::DeviceHasUpdatedValues(const DiscoveredDevice& record)
{
    const QString key = DeviceMatching::RecordKey(record);
    Index& found = index();
    QList<DevicePtr> candidates = found.EntriesByKey.value(key);
    for (const DevicePtr& entry : found.EntriesByIp.value(key)) {
        if (!candidates.contains(entry))
            candidates.append(entry);
    }
    const auto ip = first(record.IpAddresses);
    // Device names are compared without regard to case, but an absent name still differs from an
    // empty one.
    const auto upper = [](const std::optional<QString>& text) { return text ? std::optional<QString>(text->toUpper()) : std::nullopt; };
    for (const DevicePtr& entry : candidates) {
        if (!found.listed(entry))
            continue;
        // Only these values count. A change in the description, model, frame number or Dante
        // modules alone leaves the entry as it is.
        if (entryIp(*entry) != ip || entry->WEMBOType() != record.WEMBOType || upper(entry->DeviceName()) != upper(record.DeviceName)
            || entry->Location() != record.Location || entry->Version() != record.Version || entry->MicNumber() != record.MicNumber
            || entry->IsHorizontal() != record.IsHorizontal)
            return true;
    }
    return false;
}

// ---- adding a listed device ----

std::shared_ptr<Device> DeviceDiscovery::ConvertEntry(ConfigurationObjects::Morv* configuration, StubDevice& entry)
{
    // An entry without a type becomes a device of type Unknown. The method itself does not add the
    // result to any list.
    auto device = std::make_shared<Device>(configuration, entry.Type().value_or(DeviceTypes::Unknown));
    device->SetIP(entry.IP());
    device->SetMACAddress(entry.MACAddress());
    device->SetVersion(entry.Version());
    device->SetDescription(entry.Description());
    device->SetMicNumber(1, entry.MicNumber());
    device->SetFrameNumber(entry.FrameNumber());
    device->SetWEMBOType(entry.WEMBOType());
    device->SetDeviceName(entry.DeviceName());
    const QStringList addresses = entry.IPAddresses();
    // The second address is used only if the new device already has a CobraNet address to replace.
    if (device->CobraNetIP() && addresses.size() > 1)
        device->SetCobraNetIP(addresses.at(1));
    const auto& own = device->DanteModules();
    const auto& found = entry.DanteModules();
    // Modules are paired by position, up to the shorter list: with three found and two of its own,
    // the device matches the first two and the third is dropped.
    for (qsizetype i = 0; i < found.size() && i < own.size(); ++i) {
        if (const auto module = std::dynamic_pointer_cast<DanteModule>(own.at(i)); module && found.at(i))
            module->Match(*found.at(i));
    }
    return device;
}

} // namespace Views::ActivityMonitor
