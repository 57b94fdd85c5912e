/*
 * Takes a snapshot of a device's mic numbers and child lists when an edit begins, puts it back on
 * cancel, and also copies a device or merges one into another. DeviceEditingParts does the list
 * work, and EditedParts hands its read and write to the view model base class as one std::any
 * value. Snapshots and copies mostly read the stored lists, while channel and zone merges go
 * through the device's getters, which may reshape a list as they return it. Actions created during
 * an edit are tracked separately in m_actionsAtBeginEdit and removed once the base class has
 * restored the old values.
 */
#include "config/devices/DeviceEditing.h"

#include "config/actions/MorvAction.h"
#include "config/devices/AmpSlot.h"
#include "config/devices/AudioZone.h"
#include "config/devices/BrantisNoiseSensorGroup.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceActionSlots.h"
#include "config/devices/DeviceChannels.h"
#include "config/devices/DeviceRecordSteps.h"
#include "config/devices/ExtM920Zone.h"
#include "config/devices/Level.h"
#include "config/devices/Zone.h"
#include "config/devices/endpoints/CobranetReceiver.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/SipExtension.h"
#include "core/IModelParser.h"
#include "core/Messages.h"
#include "model/records/AudioFeed.h"
#include "model/records/ExternalM920Zone.h"
#include "model/records/IntercomButtonAction.h"
#include "model/records/Receiver.h"
#include "model/records/Record.h"
#include "model/records/SipExtension.h"
#include "model/records/SubUnit.h"
#include "model/records/Transmitter.h"
#include "model/records/VisScreen.h"
#include "model/records/Zone.h"

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <functional>
#include <typeinfo>
#include <vector>

namespace ConfigurationObjects::Devices {

namespace {

using TransmitterPtr = std::shared_ptr<Interfaces::ICobranetTransmitter>;
using ReceiverPtr = std::shared_ptr<Interfaces::ICobranetReceiver>;
using ZonePtr = std::shared_ptr<Interfaces::IZone>;

// ---- Copies owned by a given device ----

/// A channel like `source`, owned by `owner`: its record carries everything it has.
template <class Concrete, class Record, class Channel>
std::shared_ptr<Channel> channelFor(Device& owner, const std::shared_ptr<Channel>& source)
{
    auto* concrete = dynamic_cast<Concrete*>(source.get());
    // Also taken for a null source, as the cast then yields null. A channel of another class is
    // handed back as it is, so the result can be the source itself and not a copy.
    if (!concrete)
        return source;
    Record record;
    concrete->ApplyToModel(record);
    auto copy = std::make_shared<Concrete>(&owner);
    copy->ParseModel(record);
    return copy;
}

TransmitterPtr transmitterFor(Device& owner, const TransmitterPtr& source)
{
    return channelFor<CobranetTransmitter, Model::Transmitter>(owner, source);
}

ReceiverPtr receiverFor(Device& owner, const ReceiverPtr& source) { return channelFor<CobranetReceiver, Model::Receiver>(owner, source); }

std::shared_ptr<Interfaces::IDanteModule> moduleFor(Device& owner, const std::shared_ptr<Interfaces::IDanteModule>& source)
{
    // Modules have a Clone of their own, so no record is written on the way. Null and foreign
    // modules come back unchanged, as with the channels.
    auto* concrete = dynamic_cast<DanteModule*>(source.get());
    return concrete ? std::shared_ptr<Interfaces::IDanteModule>(concrete->Clone(&owner)) : source;
}

std::shared_ptr<Interfaces::IVisScreen> screenFor(Device& owner, const std::shared_ptr<Interfaces::IVisScreen>& source)
{
    // A null source stays null, and a screen that offers no copy of itself is shared with the
    // source instead of being dropped.
    auto copy = source ? source->CloneFor(&owner) : nullptr;
    return copy ? copy : source;
}

/// An external zone like `source`, of `owner` (none: of the source's device).
std::shared_ptr<Interfaces::IExtM920Zone> extZoneCopy(const std::shared_ptr<Interfaces::IExtM920Zone>& source, Device* owner = nullptr)
{
    auto* concrete = dynamic_cast<ExtM920Zone*>(source.get());
    return concrete ? std::shared_ptr<Interfaces::IExtM920Zone>(concrete->Clone(owner)) : source;
}

std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup> groupFor(Device& owner, const std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>& source)
{
    auto* concrete = dynamic_cast<BrantisNoiseSensorGroup*>(source.get());
    return concrete ? std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>(concrete->CloneInto(&owner)) : source;
}

/// A zone like `source`, owned by `owner`; none for a zone of no kind the device knows.
ZonePtr zoneFor(Device& owner, const ZonePtr& source)
{
    auto* concrete = dynamic_cast<Zone*>(source.get());
    // Unlike the other helpers this one gives null instead of the source, so callers have to test
    // the result before they add it to a list.
    if (!concrete)
        return nullptr;
    ZonePtr copy = concrete->Clone();
    // Clone takes no owner, so the new zone is tied to its device here. The cast picks the zone
    // owner interface among the device's bases.
    copy->SetOwner(static_cast<Interfaces::IZoneOwner*>(&owner));
    return copy;
}

/// A level like `source` that belongs to `owner`.
Interfaces::LevelPtr levelFor(GUI::IQivViewModelBase* owner, const Interfaces::LevelPtr& source)
{
    auto* concrete = dynamic_cast<Level*>(source.get());
    if (!concrete)
        return source;
    // The limits go in through the constructor, so the current value below is set on a level that
    // already has its range.
    auto copy = std::make_shared<Level>(owner, concrete->Name(), concrete->Minimum(), concrete->Maximum());
    copy->SetCurrentBoost(concrete->CurrentBoost());
    copy->SetCurrentValue(concrete->CurrentValue());
    copy->SetIsEnabled(concrete->IsEnabled());
    copy->SetAvailableBoosts(concrete->AvailableBoosts());
    return copy;
}

/// Whether the children `now` write the records that `kept` write, one by one: a list that does
/// is left as it is by a cancel, where copies would be new objects, changed ones.
template <class RecordT, class T>
bool sameRecords(const QList<std::shared_ptr<T>>& now, const QList<std::shared_ptr<T>>& kept)
{
    // Two empty lists pass this test and the loop, and so count as the same.
    if (now.size() != kept.size())
        return false;
    for (qsizetype i = 0; i < now.size(); ++i) {
        auto* mine = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<RecordT>*>(now.at(i).get());
        auto* theirs = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<RecordT>*>(kept.at(i).get());
        // A null child or one without this record type makes the lists count as different, even
        // when both hold null at the same place. The caller then rebuilds the list.
        if (!mine || !theirs)
            return false;
        // Both records start from the same default values, so a field that neither child writes
        // compares equal.
        RecordT a{};
        RecordT b{};
        mine->ApplyToModel(a);
        theirs->ApplyToModel(b);
        // Children are compared by position: the same children in another order count as a change,
        // and a cancel brings the old order back.
        if (!Model::FieldsEqual(a, b))
            return false;
    }
    return true;
}

/// The device as its edit parts see it: its stored lists and values.
Interfaces::IDeviceRecordHost& stored(Device& device) { return device; }

/// The device's own description, without the one its getter derives.
const std::optional<QString>& storedDescription(Device& device) { return stored(device).StoredDescription(); }

// The first match in list order wins when several items fit, null items are passed over, and null
// is returned when nothing fits.
template <class T>
std::shared_ptr<T> findBy(const QList<std::shared_ptr<T>>& list, const std::function<bool(T&)>& matches)
{
    for (const auto& item : list) {
        if (item && matches(*item))
            return item;
    }
    return nullptr;
}

// ---- The edit snapshot's part ----

struct ZoneSnapshot {
    // ID and description are kept beside the record because GenerateZone needs them to make the
    // zone, before there is an object that could read the record.
    qint32 ID = 0;
    std::optional<QString> Description;
    Model::Zone Record;
};

// Plain values instead of a slot object: write makes a new AmpSlot from them each time, and
// slotsAsKept compares exactly these three.
struct SlotSnapshot {
    qint32 SlotNumber = 0;
    Types::AmpTypes AmpType{};
    bool BackupEnabled = false;
};

/// The device's mic numbers and child lists at BeginEdit, as copies the device owns (the
/// co-controllers excepted). Lists restored as the snapshot's own objects are restored once; the
/// others are copied again, so that a snapshot kept after a failed cancel can restore once more.
struct ChildSnapshot {
    // Inputs count from 1 and the array from 0, so input 1 is at index 0 and input 32 at index 31.
    std::array<std::optional<qint32>, 32> MicNumbers{};
    QList<TransmitterPtr> Transmitters;
    QList<ReceiverPtr> Receivers;
    QList<std::shared_ptr<Interfaces::IVisScreen>> Screens;
    QList<std::shared_ptr<Interfaces::IAudioSource>> Feeds;
    QList<ZoneSnapshot> Zones;
    QList<std::shared_ptr<Interfaces::IDanteModule>> DanteModules;
    QList<std::shared_ptr<Interfaces::IExtM920Zone>> ExtM920Zones;
    // The same objects the device holds, not copies: a cancel restores which co-controllers are
    // listed and in what order, but undoes nothing that was changed inside one of them.
    QList<std::shared_ptr<CoController>> CoControllers;
    QList<std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>> NoiseSensorGroups;
    /// The extensions as records: a record carries all an extension holds, a copy does not.
    QList<Model::SipExtension> SipExtensions;
    QList<SlotSnapshot> AmpSlots;
    QList<std::shared_ptr<Interfaces::IIntercomButtonAction>> ButtonActions;
    QString IP;
    QStringList IPAddresses;
    /// The name a device of one zone was known by, which it shares with the zone a cancel rebuilds.
    std::optional<QString> Description;
};

} // namespace

/// Reads and writes the device's stored lists through the device's IDeviceRecordHost.
struct DeviceEditingParts {
    static ChildSnapshot read(Device& d)
    {
        ChildSnapshot s;
        s.MicNumbers = d.StoredMicNumbers();
        // The stored list is read and not the getter, because the getter can apply the type's
        // transmitter layout. Beginning an edit would then change the device, and the snapshot
        // would hold the changed state.
        for (const auto& t : d.Channels().StoredTransmitters().items())
            s.Transmitters.append(transmitterFor(d, t));
        for (const auto& r : d.Channels().StoredReceivers())
            s.Receivers.append(receiverFor(d, r));
        for (const auto& screen : stored(d).StoredVisScreens().items())
            s.Screens.append(screenFor(d, screen));
        for (const auto& feed : stored(d).StoredAudioFeeds().items())
            s.Feeds.append(feed ? feed->Clone(&d) : feed);
        for (const auto& zone : stored(d).StoredZones().items()) {
            auto* concrete = dynamic_cast<Zone*>(zone.get());
            if (!concrete)
                continue;
            // The record starts empty and is filled by the zone itself on the next line, before
            // the whole snapshot is moved into the list.
            ZoneSnapshot kept{concrete->ID(), concrete->Description(), {}};
            concrete->ApplyToModel(kept.Record);
            s.Zones.append(std::move(kept));
        }
        for (const auto& module : d.Channels().StoredDanteModules())
            s.DanteModules.append(moduleFor(d, module));
        for (const auto& zone : stored(d).StoredExtM920Zones().items())
            s.ExtM920Zones.append(extZoneCopy(zone));
        // Copies the list but not its elements, so later adding or removing on the device leaves
        // the snapshot's list alone.
        s.CoControllers = stored(d).StoredCoControllers().items();
        for (const auto& group : stored(d).StoredNoiseSensorGroups().items())
            s.NoiseSensorGroups.append(groupFor(d, group));
        for (const auto& extension : stored(d).StoredSipExtensions().items())
            if (auto* parser = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<Model::SipExtension>*>(extension.get())) {
                Model::SipExtension record;
                parser->ApplyToModel(record);
                s.SipExtensions.append(std::move(record));
            }
        for (const auto& slot : stored(d).StoredAmpSlots().items()) {
            if (slot)
                s.AmpSlots.append({slot->SlotNumber(), slot->AmpType(), slot->BackupEnabled()});
        }
        for (const auto& button : stored(d).StoredButtonActions().items())
            s.ButtonActions.append(button ? button->Clone(&d) : button);
        s.IP = d.IP();
        s.IPAddresses = d.StoredIPAddresses();
        // The name the device is known by: a device of one zone by its zone's (read here, as the
        // device's getter would store a value on the way).
        if (stored(d).StoredZones().size() == 1 && stored(d).StoredZones().first())
            s.Description = stored(d).StoredZones().first()->Description();
        else
            s.Description = storedDescription(d);
        return s;
    }

    static void write(Device& d, const ChildSnapshot& s)
    {
        // Every input's mic number: a number is held once per device, so restoring them in order
        // gives each input its own back.
        for (qint32 i = 1; i <= qint32(s.MicNumbers.size()); ++i) {
            // The stored number is read anew at each step, since setting an earlier input may have
            // changed this one. If inputs 1 and 2 held 5 and 6 and the edit swapped them, the
            // first step gives input 1 its 5 back, and the second looks at input 2 as it stands by
            // then and gives it 6.
            if (d.StoredMicNumbers()[std::size_t(i - 1)] != s.MicNumbers[std::size_t(i - 1)])
                d.SetMicNumber(i, s.MicNumbers[std::size_t(i - 1)]);
        }
        // A list whose children still write what the kept ones write stays as it is.
        if (!sameRecords<Model::Transmitter>(d.Channels().StoredTransmitters().items(), s.Transmitters)) {
            // The snapshot's own transmitters go into the device here, so from then on the list
            // and the snapshot share them and a later edit changes both. Receivers and screens
            // below are put back in the same way.
            d.ClearTransmitters();
            for (const auto& t : s.Transmitters)
                d.AddTransmitter(t);
        }
        if (!sameRecords<Model::Receiver>(d.Channels().StoredReceivers(), s.Receivers)) {
            d.ClearReceivers();
            for (const auto& r : s.Receivers)
                d.AddReceiver(r);
        }
        if (!sameRecords<Model::VisScreen>(stored(d).StoredVisScreens().items(), s.Screens)) {
            d.ClearVisScreens();
            for (const auto& screen : s.Screens)
                d.AddVisScreen(screen);
        }
        if (!sameRecords<Model::AudioFeed>(stored(d).StoredAudioFeeds().items(), s.Feeds)) {
            d.ClearAudioFeeds();
            // A fresh clone for each restore, so the snapshot's feed stays out of the device and
            // can serve again.
            for (const auto& feed : s.Feeds)
                d.AddAudioFeed(feed ? feed->Clone(&d) : feed);
            d.InvalidateCache(Device::AudioFeedsProperty);
        }
        restoreZones(d, s.Zones, s.Description);
        // The device's own description, restored above, passes to its one zone; the zone's name
        // at the start comes back after it.
        if (stored(d).StoredZones().size() == 1 && stored(d).StoredZones().first()) {
            // Only a name that was present is put back, and only when the zone now has another
            // one, so an unchanged zone sees no set call.
            if (s.Description && stored(d).StoredZones().first()->Description() != s.Description)
                stored(d).StoredZones().first()->SetDescription(s.Description);
        } else if (storedDescription(d) != s.Description) {
            // Zones rebuilt one by one pass through a single zone, which names the device.
            d.SetDescription(s.Description);
        }
        if (!sameRecords<Model::Devices::SubUnit>(d.Channels().StoredDanteModules(), s.DanteModules)) {
            QList<std::shared_ptr<Interfaces::IDanteModule>> modules;
            for (const auto& module : s.DanteModules)
                modules.append(moduleFor(d, module));
            // Refilling runs none of the type's rules. Dropping the cached value afterwards makes
            // the next read of the modules fit them to the type again, which by then is the
            // restored one.
            d.Channels().RefillDanteModules(modules);
            d.InvalidateCache(QStringLiteral("DanteModules"));
        }
        if (!sameRecords<Model::ExternalM920Zone>(stored(d).StoredExtM920Zones().items(), s.ExtM920Zones)) {
            stored(d).StoredExtM920Zones().Mutable().Clear();
            // Copied once more instead of handing over the kept zone, so the snapshot remains
            // usable for another restore.
            for (const auto& zone : s.ExtM920Zones)
                stored(d).StoredExtM920Zones().Mutable().Append(extZoneCopy(zone));
        }
        // Compares the objects themselves, in order. That is enough here because the snapshot
        // holds the very co-controllers the device had.
        if (stored(d).StoredCoControllers().items() != s.CoControllers) {
            d.ClearCoControllers();
            for (const auto& coController : s.CoControllers)
                d.AddCoController(coController);
        }
        if (stored(d).StoredNoiseSensorGroups().items() != s.NoiseSensorGroups) {
            stored(d).StoredNoiseSensorGroups().Mutable().Clear();
            for (const auto& group : s.NoiseSensorGroups)
                stored(d).StoredNoiseSensorGroups().Mutable().Append(group);
        }
        if (!extensionsAsKept(d, s.SipExtensions)) {
            d.ClearSipExtensions();
            for (const auto& record : s.SipExtensions) {
                // Built from the record on every restore, so no extension object is shared between
                // the snapshot and the device.
                auto extension = std::make_shared<SipExtension>(&d);
                extension->ParseModel(record);
                d.AddSipExtension(extension);
            }
        }
        if (!slotsAsKept(d, s.AmpSlots)) {
            stored(d).StoredAmpSlots().Mutable().Clear();
            // The new slot takes all its values through the constructor, so no setter runs on a
            // slot that is already in the list.
            for (const auto& slot : s.AmpSlots)
                stored(d).StoredAmpSlots().Mutable().Append(std::make_shared<AmpSlot>(&d, slot.SlotNumber, slot.AmpType, slot.BackupEnabled));
            d.InvalidateCache(Device::AmpSlotsProperty);
        }
        if (!sameRecords<Model::IntercomButtonAction>(stored(d).StoredButtonActions().items(), s.ButtonActions)) {
            stored(d).StoredButtonActions().Mutable().Clear();
            for (const auto& button : s.ButtonActions) {
                if (!button)
                    continue;
                // The kept button itself goes into the list, not a new clone, and is given the
                // device as its parent before it is added.
                button->SetParent(&d);
                stored(d).StoredButtonActions().Mutable().Append(button);
            }
        }
        // The first address once more: the lists above may have moved it.
        if (d.IP() != s.IP)
            d.SetIP(s.IP);
        // And the further addresses, which an edited type or line length padded or cut.
        if (d.StoredIPAddresses() != s.IPAddresses)
            d.StoreIPAddresses(s.IPAddresses);
    }

    static bool extensionsAsKept(Device& d, const QList<Model::SipExtension>& kept)
    {
        const auto current = stored(d).StoredSipExtensions().items();
        if (current.size() != kept.size())
            return false;
        // Position matters: extension i must write the same record as kept record i, so a changed
        // order leads to a rebuild.
        for (qsizetype i = 0; i < kept.size(); ++i) {
            auto* parser = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<Model::SipExtension>*>(current.at(i).get());
            if (!parser)
                return false;
            Model::SipExtension now;
            parser->ApplyToModel(now);
            if (!Model::FieldsEqual(now, kept.at(i)))
                return false;
        }
        return true;
    }

    static bool slotsAsKept(Device& d, const QList<SlotSnapshot>& kept)
    {
        const auto current = stored(d).StoredAmpSlots().items();
        if (current.size() != kept.size())
            return false;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            // A null slot never matches, because null slots were left out when the snapshot was
            // taken.
            const auto& slot = current.at(i);
            if (!slot || slot->SlotNumber() != kept.at(i).SlotNumber || slot->AmpType() != kept.at(i).AmpType
                || slot->BackupEnabled() != kept.at(i).BackupEnabled)
                return false;
        }
        return true;
    }

    /// Zones come back through their records, each as a new zone of the device's kind. Zones that
    /// still write the kept records stay: new ones would be changed objects, and a device of one
    /// zone would take its zone's name for its own.
    static void restoreZones(Device& d, const QList<ZoneSnapshot>& zones, const std::optional<QString>& description)
    {
        if (zonesAsKept(d, zones))
            return;
        // All zones are rebuilt as soon as one differs. Code that still holds a zone from before
        // the cancel then holds one that is no longer in the device's list.
        stored(d).StoredZones().Mutable().Clear();
        for (const auto& kept : zones) {
            const auto zone = d.GenerateZone(kept.ID, kept.Description);
            // A zone the device cannot generate for its present type is left out, and the others
            // are still restored.
            if (!zone)
                continue;
            // AddZone, so that a device with one zone goes on following its description.
            d.AddZone(zone);
            if (auto* concrete = dynamic_cast<Zone*>(zone.get()))
                concrete->ParseModel(kept.Record);
        }
        // While zones are added one at a time the list passes through a length of one, so the name
        // is settled only after the loop. With a single zone the kept name is used, or the zone's
        // own when none was kept.
        if (stored(d).StoredZones().size() == 1)
            d.SetDescription(description ? description : stored(d).StoredZones().at(0)->Description());
    }

    static bool zonesAsKept(Device& d, const QList<ZoneSnapshot>& zones)
    {
        const QList<ZonePtr> current = stored(d).StoredZones().items();
        if (current.size() != zones.size())
            return false;
        for (qsizetype i = 0; i < zones.size(); ++i) {
            auto* concrete = dynamic_cast<Zone*>(current.at(i).get());
            // The ID is tested on its own before the records, since the zone would be regenerated
            // from it.
            if (!concrete || concrete->ID() != zones.at(i).ID)
                return false;
            Model::Zone now;
            concrete->ApplyToModel(now);
            if (!Model::FieldsEqual(now, zones.at(i).Record))
                return false;
        }
        return true;
    }

    /// Each of `theirs` updates the one of `mine` with its ID, or is added when there is none.
    template <class T, class Add, class Update>
    static void mergeByID(QList<std::shared_ptr<T>> theirs, Device& d, const QList<std::shared_ptr<T>>& (*mine)(Device&), Add add,
                          Update update)
    {
        // The source list is taken by value, so the loop walks a fixed list even if reading or
        // adding to the device changes the lists behind the getters.
        for (const auto& other : theirs) {
            if (!other)
                continue;
            const qint32 id = other->ID();
            // The device's list is fetched again for each item, so an item added earlier in the
            // loop is found too. If the source holds ID 3 twice and the device has none, the first
            // is added and the second updates it, provided the added copy kept its ID.
            if (const auto match = findBy<T>(mine(d), [id](T& item) { return item.ID() == id; }))
                update(*match, *other);
            else
                add(other);
        }
    }

    static const QList<TransmitterPtr>& transmittersOf(Device& d) { return d.Transmitters().items(); }
    static const QList<ReceiverPtr>& receiversOf(Device& d) { return d.Receivers().items(); }

    static void mergeChannels(Device& d, Device& other)
    {
        // Both sides are read through the getters, so the type's rules have shaped the lists
        // before IDs are compared. Transmitters that only this device has are left as they are.
        mergeByID<Interfaces::ICobranetTransmitter>(
            other.Transmitters().items(), d, &transmittersOf, [&d](const TransmitterPtr& t) { d.AddTransmitter(transmitterFor(d, t)); },
            [](Interfaces::ICobranetTransmitter& mine, Interfaces::ICobranetTransmitter& theirs) {
                // Only these three values are taken over. The ID is what matched the pair, so it
                // is not written.
                mine.SetNumberOfChannels(theirs.NumberOfChannels());
                mine.SetBundle(theirs.Bundle());
                mine.SetType(theirs.Type());
            });
        mergeByID<Interfaces::ICobranetReceiver>(
            other.Receivers().items(), d, &receiversOf, [&d](const ReceiverPtr& r) { d.AddReceiver(receiverFor(d, r)); },
            [](Interfaces::ICobranetReceiver& mine, Interfaces::ICobranetReceiver& theirs) {
                mine.SetNumberOfChannels(theirs.NumberOfChannels());
                mine.SetType(theirs.Type());
                mine.SetBundle(theirs.Bundle());
            });
    }

    static void mergeSlots(Device& d, Device& other)
    {
        for (const auto& theirs : stored(other).StoredAmpSlots().items()) {
            if (!theirs)
                continue;
            const qint32 number = theirs->SlotNumber();
            // Matched by slot number and not by position, so gaps or another order in either list
            // do no harm.
            auto mine = findBy<Interfaces::IAmpSlot>(stored(d).StoredAmpSlots().items(), [number](auto& s) { return s.SlotNumber() == number; });
            if (!mine) {
                // A missing slot starts with its number alone and gets its remaining values from
                // the two setters below, the same ones that update an existing slot.
                mine = std::make_shared<AmpSlot>(&d, number);
                stored(d).StoredAmpSlots().Mutable().Append(mine);
            }
            mine->SetBackupEnabled(theirs->BackupEnabled());
            mine->SetAmpType(theirs->AmpType());
        }
    }

    static void mergeZones(Device& d, Device& other)
    {
        const QList<ZonePtr> zones = other.Zones();
        for (const auto& theirs : zones) {
            if (!theirs)
                continue;
            const qint32 id = theirs->ID();
            // Looked up anew for each zone, so one added earlier in this loop can be found by a
            // later one with the same ID.
            auto mine = findBy<Interfaces::IZone>(d.Zones(), [id](auto& z) { return z.ID() == id; });
            if (!mine) {
                mine = zoneFor(d, theirs);
                // No copy could be made for a zone of an unknown kind; it is skipped and the rest
                // are still merged.
                if (!mine)
                    continue;
                d.AddZone(mine);
            }
            auto* myAudio = dynamic_cast<AudioZone*>(mine.get());
            auto* theirAudio = dynamic_cast<AudioZone*>(theirs.get());
            // Background music channel and levels are carried over only when both zones are audio
            // zones. For a pair of different kinds only the description is taken.
            if (myAudio && theirAudio) {
                myAudio->SetBGMChannel(theirAudio->BGMChannel());
                // Copies that belong to this device's zone, not the other's level objects.
                Interfaces::LevelDictionary levels = myAudio->LevelsDictionary();
                for (const auto& [key, level] : theirAudio->LevelsDictionary().entries())
                    levels.insert(key, levelFor(myAudio, level));
                // Changes are gathered in a local dictionary and set once, so the zone gets the
                // finished set in a single call and not one per level.
                myAudio->SetLevelsDictionary(levels);
            }
            // Set for found and for new zones alike, after the levels.
            mine->SetDescription(theirs->Description());
        }
    }

    static void mergeAddresses(Device& d, Device& other)
    {
        const QStringList theirs = other.IPAddresses();
        if (theirs.contains(QString::fromLatin1(Device::EmptyIP)))
            d.StoreIPAddresses(theirs);
    }

    static void mergeFeeds(Device& d, Device& other)
    {
        const auto feeds = other.AudioFeeds().items();
        // An empty list on the other side means nothing to take over, so the device keeps its own
        // feeds.
        if (feeds.isEmpty())
            return;
        // Feeds are replaced as a whole and not matched by ID: with three feeds here and two
        // there, the device ends up with clones of those two.
        stored(d).StoredAudioFeeds().Mutable().Clear();
        for (const auto& feed : feeds) {
            if (feed)
                stored(d).StoredAudioFeeds().Mutable().Append(feed->Clone(&d));
        }
        // The stored list was changed directly, so the change is reported here, once for the whole
        // list.
        d.TrackPropertyChanged(false, Device::AudioFeedsProperty);
    }

    static std::shared_ptr<Device> clone(Device& d)
    {
        IMorv* system = d.ParentSystem();
        // A device without a type is created as Unknown, because the constructor needs a definite
        // value.
        const auto type = d.Type().value_or(Types::DeviceTypes::Unknown);
        auto copy = d.DeepCopy<Device>([system, type] { return std::make_shared<Device>(system, type); });
        Device& c = *copy;
        // The copied none would undo the factory's type.
        if (!d.Type())
            c.SetType(Types::DeviceTypes::Unknown);
        c.StoreIPAddresses(d.StoredIPAddresses());
        QList<std::shared_ptr<Interfaces::IDanteModule>> modules;
        for (const auto& module : d.Channels().StoredDanteModules())
            modules.append(moduleFor(c, module));
        // Puts the modules in without running the type's rules, so the copy starts with what the
        // source had stored.
        c.Channels().RefillDanteModules(modules);
        // Each list of the copy is emptied before it is filled, so nothing the constructor or the
        // deep copy put there stays beside the copied children.
        c.ClearTransmitters();
        for (const auto& t : d.Channels().StoredTransmitters().items())
            c.AddTransmitter(transmitterFor(c, t));
        stored(c).StoredAudioFeeds().Mutable().Clear();
        for (const auto& feed : stored(d).StoredAudioFeeds().items()) {
            if (feed)
                stored(c).StoredAudioFeeds().Mutable().Append(feed->Clone(&c));
        }
        c.ClearVisScreens();
        for (const auto& screen : stored(d).StoredVisScreens().items())
            c.AddVisScreen(screenFor(c, screen));
        QList<std::shared_ptr<Interfaces::ICobranetReceiver>> receivers;
        for (const auto& r : d.Channels().StoredReceivers())
            receivers.append(receiverFor(c, r));
        // The receivers are gathered first and put in together, in their order and with no rule
        // applied in between.
        c.Channels().RefillReceivers(receivers);
        stored(c).StoredZones().Mutable().Clear();
        for (const auto& zone : stored(d).StoredZones().items()) {
            // Zones that cannot be copied are left out, so the copy may hold fewer than the
            // source.
            if (auto copied = zoneFor(c, zone))
                stored(c).StoredZones().Mutable().Append(copied);
        }
        c.ClearExtM920Zones();
        for (const auto& zone : stored(d).StoredExtM920Zones().items())
            c.AddExtM920Zone(extZoneCopy(zone, &c));
        c.ClearCoControllers();
        for (const auto& coController : stored(d).StoredCoControllers().items())
            c.AddCoController(coController);
        c.CopyNoiseSensorGroupsFrom(d);
        c.ClearSipExtensions();
        for (const auto& extension : stored(d).StoredSipExtensions().items())
            c.AddSipExtension(extension ? extension->Clone(&c) : extension);
        // Slots, and the buttons below, come through the source's getters and not its stored
        // lists, so the copy gets what a reader of the source would see. The list is held by value
        // while the copy's own is refilled.
        const QList<std::shared_ptr<Interfaces::IAmpSlot>> ampSlots = d.AmpSlots().items();
        stored(c).StoredAmpSlots().Mutable().Clear();
        for (const auto& slot : ampSlots) {
            auto* concrete = dynamic_cast<AmpSlot*>(slot.get());
            // A slot of another class cannot be cloned here and is shared with the source; a null
            // entry stays null.
            stored(c).StoredAmpSlots().Mutable().Append(concrete ? std::shared_ptr<Interfaces::IAmpSlot>(concrete->Clone(&c)) : slot);
        }
        const QList<std::shared_ptr<Interfaces::IIntercomButtonAction>> buttons = d.ButtonActions().items();
        stored(c).StoredButtonActions().Mutable().Clear();
        for (const auto& button : buttons) {
            if (button)
                stored(c).StoredButtonActions().Mutable().Append(button->Clone(&c));
        }
        // The name is carried over by hand for this type alone, after all the lists are in place.
        if (type == Types::DeviceTypes::WEMBO)
            c.SetDeviceName(d.DeviceName());
        return copy;
    }
};

QList<QMetaProperty> DeviceEditing::EditedProperties(QList<QMetaProperty> properties)
{
    // The names are gathered once, on the first call. MergedProperties starts from the filtered
    // list, so a property named here is left out of a merge's property list as well.
    static const QList<QByteArray> left{Device::VersionProperty.Latin1(), Device::OwnerDeviceIDProperty.Latin1(), Device::OwnerDeviceProperty.Latin1(),
                                         Device::NodeIDProperty.Latin1(), Device::NodeIDOffsetProperty.Latin1()};
    properties.removeIf([](const QMetaProperty& property) { return left.contains(property.name()); });
    return properties;
}

const QList<GUI::EditedPart>& DeviceEditing::EditedParts()
{
    // One list serves all devices: it is built once and its two functions capture nothing, so the
    // device to read or write always comes in as the argument.
    static const QList<GUI::EditedPart> parts{GUI::EditedPart{
        [](GUI::QivViewModelBase& object) -> std::any {
            auto* device = dynamic_cast<Device*>(&object);
            // An empty value stands for an object that is no device, and the write function below
            // then finds no snapshot in it.
            return device ? std::any(DeviceEditingParts::read(*device)) : std::any();
        },
        [](GUI::QivViewModelBase& object, const std::any& value) {
            auto* device = dynamic_cast<Device*>(&object);
            // The pointer form of any_cast gives null instead of throwing when the value is empty
            // or holds another type, so the write then does nothing.
            if (const auto* snapshot = std::any_cast<ChildSnapshot>(&value); device && snapshot)
                DeviceEditingParts::write(*device, *snapshot);
        }}};
    return parts;
}

std::shared_ptr<Device> DeviceEditing::Clone(Device& device) { return DeviceEditingParts::clone(device); }

void DeviceEditing::MergeFrom(Device& device, Device& other)
{
    // Merging a device into itself would have the steps read the lists they are changing, so it
    // ends here.
    if (&device == &other)
        return;
    // The ID is taken over before the merge steps run, so they work on a device that already
    // carries the other's ID.
    device.SetID(other.ID());
    DeviceRecordSteps::Merge(device, other);
}

QList<QMetaProperty> DeviceEditing::MergedProperties(const QList<QMetaProperty>& edited)
{
    QList<QMetaProperty> merged;
    for (const QMetaProperty& property : edited) {
        // Keeps the order of the edited properties and drops those for which DeviceRecordSteps has
        // no merge.
        if (DeviceRecordSteps::Merges(property.name()))
            merged.append(property);
    }
    return merged;
}

void DeviceEditing::MergeFeeds(Device& device, Device& other) { DeviceEditingParts::mergeFeeds(device, other); }
void DeviceEditing::MergeChannels(Device& device, Device& other) { DeviceEditingParts::mergeChannels(device, other); }
void DeviceEditing::MergeSlots(Device& device, Device& other) { DeviceEditingParts::mergeSlots(device, other); }
void DeviceEditing::MergeZones(Device& device, Device& other) { DeviceEditingParts::mergeZones(device, other); }
void DeviceEditing::MergeAddresses(Device& device, Device& other) { DeviceEditingParts::mergeAddresses(device, other); }

// ---- The device's members ----

void Device::BeginEdit()
{
    // Taken only when no set is held, so a repeated BeginEdit during an edit keeps the first one.
    // An empty set still counts as held. A device without a system keeps none, and its cancel
    // removes no actions.
    if (!m_actionsAtBeginEdit && m_parentSystem) {
        QSet<const MorvAction*> actions;
        for (const auto& action : m_parentSystem->ActionList())
            actions.insert(action.get());
        m_actionsAtBeginEdit = std::move(actions);
    }
    GUI::QivViewModelBase::BeginEdit();
}

void Device::CancelEdit()
{
    // The edit may have renumbered the device: what it made carries the edited ID or type.
    const qint32 editedID = m_ID;
    const auto editedType = m_type;
    try {
        GUI::QivViewModelBase::CancelEdit();
    } catch (const std::exception& error) {
        GUI::Messages::SendError(QStringLiteral("Error cancelling device edit: ") + QString::fromUtf8(error.what()));
        // Leaves before the action set is given up, so after a failed cancel a further CancelEdit
        // can still find and remove the actions made since the edit began.
        return;
    }
    // Takes the set and clears the member in one step, so the next BeginEdit records a new one.
    const auto kept = std::exchange(m_actionsAtBeginEdit, std::nullopt);
    if (!kept || !m_parentSystem)
        return;
    const bool isDefault = IsDefault();
    QList<ActionPtr> made;
    for (const auto& action : m_parentSystem->ActionList()) {
        // An action that was there when the edit began stays, even if the edit changed it.
        if (!action || kept->contains(action.get()))
            continue;
        const auto device = action->DeviceID();
        const auto input = action->InputType();
        // A default device's actions are known by input type, those of other devices by device ID.
        // Both the edited and the restored value count: if device 5 was renumbered to 9, an action
        // made before that carries 5 and one made after it carries 9, and both are removed.
        if ((!isDefault && device && (*device == editedID || *device == m_ID)) ||
            (isDefault && input && (*input == editedType || *input == m_type)))
            made.append(action);
    }
    // Removal waits until the walk is over, so the system's action list is not changed while it is
    // being iterated.
    for (const auto& action : made)
        m_actionSlots->RemoveAction(action);
}

void Device::EndEdit()
{
    GUI::QivViewModelBase::EndEdit();
    // Actions made during the edit are now there to stay. Without the set, a later CancelEdit
    // returns before it looks for any.
    m_actionsAtBeginEdit.reset();
}

QList<QMetaProperty> Device::EditedProperties() const { return DeviceEditing::EditedProperties(GUI::QivViewModelBase::EditedProperties()); }

QList<QMetaProperty> Device::MergedProperties() const { return DeviceEditing::MergedProperties(EditedProperties()); }

const QList<GUI::EditedPart>& Device::EditedParts() const { return DeviceEditing::EditedParts(); }

std::shared_ptr<Device> Device::Clone() { return DeviceEditing::Clone(*this); }

// The cast to a reference throws std::bad_cast when the other object is not a Device, so a wrong
// argument stops the merge before anything has changed.
void Device::MergeFrom(GUI::QivViewModelBase& other) { DeviceEditing::MergeFrom(*this, dynamic_cast<Device&>(other)); }

void Device::MergeFrom(Interfaces::IDevice& other) { DeviceEditing::MergeFrom(*this, dynamic_cast<Device&>(other)); }

void Device::MergeFrom(Device& other) { DeviceEditing::MergeFrom(*this, other); }

} // namespace ConfigurationObjects::Devices
