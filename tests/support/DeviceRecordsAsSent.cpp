/*
 * Brings two site records into line so that a test can compare them field by field.
 * ClearDeviceFieldsNotSent edits a fixture site in place: each device goes through the rows of
 * `notSent`, which read owners and the local controller from a copy taken beforehand.
 * StripDeviceAdditions edits a written site against the one it was read from: it first clears the
 * fields named in `added` that the read device lacks, then runs the steps of that table in order.
 * A difference that no row covers stays in the record, so the comparison still shows it.
 */
#include "support/DeviceRecordsAsSent.h"

#include "support/RecordLookup.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace TestSupport {

namespace {

using Model::Devices::Device;
using Types::DeviceTypes;
using Kinds = std::initializer_list<DeviceTypes>;

bool isOneOf(std::optional<DeviceTypes> type, Kinds kinds)
{
    // A device without a type is in no list, so a negated test treats it like a kind outside the
    // list: it loses IsOutputDevice but keeps Start.
    return type && std::find(kinds.begin(), kinds.end(), *type) != kinds.end();
}

bool named(const char* name, std::initializer_list<const char*> names)
{
    // Compares the text, because equal names from different literals need not share a pointer.
    return std::any_of(names.begin(), names.end(), [name](const char* n) { return qstrcmp(n, name) == 0; });
}

/// Whether a record field holds something: an optional or nested part that is present; the
/// plain values always do.
template <class T>
bool holds(const T& field)
{
    // Presence is what counts, not the value: an optional that contains false, 0 or an empty list
    // still holds something.
    if constexpr (Model::IsOptional<T>::value || Model::IsNested<T>::value)
        return field.has_value();
    else
        return true;
}

/// Resets the named fields of a device record to absent (plain values to their default).
void clearFields(Device& device, std::initializer_list<const char*> names)
{
    // The visitor is generic because each field arrives with its own type; the empty value of that
    // type is nullopt for an optional and zero or empty for a plain value.
    auto visit = [&](const char* name, auto& field) {
        if (named(name, names))
            field = std::decay_t<decltype(field)>{};
    };
    device.Fields(visit);
}

/// The fields of a set of names that `read` lacks, cleared in `written`: one walk of each (a walk
/// per row of names, over the thousands of devices of a large site, took seconds).
void clearWhereAbsent(Device& written, const Device& read, const std::unordered_set<std::string_view>& names)
{
    // Both walks visit the same fields in the same order: the first notes by position what the second clears.
    std::vector<bool> absent;
    Device copy = read;
    // Notes one entry per field, true when the name is in the set and the read record has nothing
    // there. Plain values give false, so they are never cleared here, unlike in clearFields.
    auto note = [&](const char* name, auto& field) { absent.push_back(names.contains(name) && !holds(field)); };
    copy.Fields(note);
    std::size_t at = 0;
    auto clear = [&](const char*, auto& field) {
        // The position has to advance for kept fields too. If the third field visited is the one
        // that is absent, absent[2] is true and the third call here clears it; a skipped step
        // would shift the clearing to another field.
        if (absent[at++])
            field = std::decay_t<decltype(field)>{};
    };
    written.Fields(clear);
}

/// What the site around a device says of it: its owner and the local controller.
struct Site {
    // A reference, and `Local` points into the same record, so that record must outlive the Site
    // and its controller list must not change meanwhile.
    const Model::Morv& Record;
    const Model::MorvController* Local = nullptr;

    // Callers test the result for null, which stands for a device without an owner in the record.
    const Device* deviceWithID(std::optional<qint32> id) const { return withID(Record.Devices, id); }
};

constexpr Kinds pagingStations{DeviceTypes::StationM33, DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                               DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};
constexpr Kinds ipSpeakers{DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker};
// The kinds whose first zone number is never chosen or kept: they have no zones of their own.
constexpr Kinds withoutStart{
    DeviceTypes::Unknown,          DeviceTypes::PCI_1,          DeviceTypes::USB_1,
    DeviceTypes::MSG,              DeviceTypes::StationM19,     DeviceTypes::BrantisNoiseFrame,
    DeviceTypes::AudioInputA,      DeviceTypes::ExtBrantisSource, DeviceTypes::BrantisMonitorFrame,
    DeviceTypes::TelephoneInterface, DeviceTypes::AudioInputB,  DeviceTypes::AudioBridgeCobranet,
    DeviceTypes::ExternalSupervisedDevice, DeviceTypes::LogicInputA, DeviceTypes::BackupPelkoAmpA,
    DeviceTypes::TovekSwitcher,    DeviceTypes::AudioBridgeCobranetDante, DeviceTypes::NomraButtonStation,
    DeviceTypes::NomraPttStation,  DeviceTypes::BackupPelkoAmpB, DeviceTypes::QuilloBaseStation,
    DeviceTypes::QuilloButton,     DeviceTypes::QuilloRepeater, DeviceTypes::AudioBridgeDante,
    DeviceTypes::ZoneMixerA,       DeviceTypes::ZoneMixerB,     DeviceTypes::StationM26,
    DeviceTypes::BroadcastGroup,   DeviceTypes::Display,        DeviceTypes::GenericCobraNetAudioSource,
    DeviceTypes::TEBRO,            DeviceTypes::YAVIK,          DeviceTypes::QivIPSpeaker,
    DeviceTypes::NetSpeaker,
};
// The kinds that keep a MAC address of their own while another device owns them.
constexpr Kinds ownMacWhenOwned{DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::TEBRO, DeviceTypes::YAVIK,
                                DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker, DeviceTypes::WEMBO};
// The kinds with an address of their own; every other owned device takes its owner's.
constexpr Kinds ownAddress{DeviceTypes::LIR, DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::Display,
                           DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker, DeviceTypes::TEBRO, DeviceTypes::YAVIK};
// Decides which kinds keep the InputLevel of their feeds; phantom power and EQ have narrower tests
// of their own in the feed step.
constexpr Kinds withInputLevels{DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::InternalAudioDevice,
                                DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::AudioIoRelay,
                                DeviceTypes::CardAmpFrameB, DeviceTypes::DuskoCobranet};

/// Fields a kind does not carry (`Carries` false: they are cleared), or a clearing step where a
/// field's value follows from the site rather than from the kind.
struct NotSent {
    // Used together with `Carries`; a row that has just a `Clear` step leaves this list empty and
    // `Carries` null.
    std::initializer_list<const char*> Fields;
    bool (*Carries)(const Device&, const Site&);
    void (*Clear)(Device&, const Site&);
    const char* Why;
};

// The rows run from top to bottom for each device, and later steps see what earlier ones changed
// in that device. None of them changes Type, so the kind tests give the same answer in every row.
const NotSent notSent[] = {
    {{"IsOutputDevice"}, [](const Device& d, const Site&) { return isOneOf(d.Type, pagingStations); }, nullptr,
     "Only the paging stations can be an output."},
    {{"Start"},
     [](const Device& d, const Site&) {
         // A paging station is decided here by its output flag alone. A StationM33 with Start 5
         // keeps the 5 if IsOutputDevice is true and loses it otherwise.
         if (isOneOf(d.Type, pagingStations))
             return d.IsOutputDevice == true;
         return !isOneOf(d.Type, withoutStart);
     },
     nullptr, "A kind without zones of its own, or a paging station that is not an output, has no first zone number."},
    {{"NodeIDOffset"}, [](const Device& d, const Site&) { return isOneOf(d.Type, {DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup}); },
     nullptr, "Only the two group kinds number their members from an offset."},
    {{"NodeID"},
     [](const Device& d, const Site& site) {
         // The owner has to be found in the record: a loudspeaker whose OwnerDeviceID matches no
         // device loses its NodeID just like one without an owner.
         return d.Type == DeviceTypes::ExtM920 || (isOneOf(d.Type, ipSpeakers) && site.deviceWithID(d.OwnerDeviceID));
     },
     nullptr, "A node ID is an external zone's, or a loudspeaker's inside the group that owns it."},
    {{"AccessCode"}, [](const Device& d, const Site&) { return isOneOf(d.Type, ipSpeakers); }, nullptr,
     "Only the IP loudspeakers have a room number."},
    {{}, nullptr,
     [](Device& d, const Site& site) {
         if (d.Network)
             d.Network->Name.reset();
         // A device writes its system's number, netmask and gateway, not settings of its own.
         d.SystemNumber = site.Local ? site.Local->SystemNumber : 1;
         // Without a local controller the system number becomes 1, while the gateway and netmask
         // keep the values they had. A device without a Network part does not get one.
         if (d.Network && site.Local) {
             d.Network->Gateway = site.Local->Gateway;
             d.Network->SubnetMask = site.Local->Netmask;
         }
     },
     "A device's network name is not a setting of the device; its system number, netmask and gateway are its system's."},
    {{}, nullptr,
     [](Device& d, const Site& site) {
         // Main and backup units follow the same rule, and either list may be absent.
         for (auto* units : {&d.SubUnits, &d.BackupSubUnits}) {
             if (!*units)
                 continue;
             for (auto& unit : **units) {
                 if (unit.SubUnitType != QStringLiteral("dante") || !unit.Network)
                     continue;
                 // Unlike the device's own network above, a module loses its gateway and netmask
                 // when there is no local controller, because nullopt is assigned.
                 unit.Network->Gateway = site.Local ? site.Local->Gateway : std::nullopt;
                 unit.Network->SubnetMask = site.Local ? site.Local->Netmask : std::nullopt;
                 unit.Network->IsDynamicIp = false;
             }
         }
     },
     "A Dante module is on its system's subnet, behind its system's gateway, and never takes its address by DHCP."},
    {{}, nullptr,
     [](Device& d, const Site&) {
         if (!d.Network)
             return;
         // Three outcomes: this kind is forced to true, the three kinds named below keep their own
         // setting, and the rest, a device without a type included, are forced to false.
         if (d.Type == DeviceTypes::QivIPSpeaker)
             d.Network->IsDynamicIp = true;
         else if (!isOneOf(d.Type, {DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::NetSpeaker}))
             d.Network->IsDynamicIp = false;
     },
     "An IP loudspeaker of the built-in kind always takes its address by DHCP; kinds without the choice never do."},
    {{}, nullptr,
     [](Device& d, const Site& site) {
         // The owner comes from the copy of the site, so the order of the devices does not matter.
         // In a chain of owners a device gets the address its direct owner had in that copy, not
         // the one of the outermost device.
         const Device* owner = site.deviceWithID(d.OwnerDeviceID);
         if (!owner || !d.Network)
             return;
         // Address and MAC are decided separately. An owned WEMBO takes its owner's address but
         // keeps its MAC; an owned LIR keeps its address and gets "Virtual" as its MAC. If the
         // owner has no Network part, the address stays and the MAC rule still applies.
         if (!isOneOf(d.Type, ownAddress) && owner->Network)
             d.Network->IpAddress = owner->Network->IpAddress;
         if (!isOneOf(d.Type, ownMacWhenOwned))
             d.Network->MacAddress = QStringLiteral("Virtual");
     },
     "A device inside another is reached at its owner's address and has no MAC address of its own."},
    {{}, nullptr,
     [](Device& d, const Site&) {
         if (!d.AmpSlots)
             return;
         for (auto& slot : *d.AmpSlots) {
             // A slot without a card type counts as None, so both its line-driver flag and its
             // backup end up false.
             const auto card = slot.AmpType.value_or(Types::AmpTypes::None);
             slot.IsLineDriver = card == Types::AmpTypes::DualChannelLineDriver || card == Types::AmpTypes::AmpCardLine;
             // Backup is switched off here but never on. A DualChannelLineDriver card in a frame
             // without a backup amplifier ends with IsLineDriver true and BackupEnabled false;
             // with the amplifier installed, BackupEnabled keeps its value.
             if (d.BackupAmpInstalled != true || card == Types::AmpTypes::None)
                 slot.BackupEnabled = false;
         }
     },
     "A slot's line-driver flag is its card's, and its backup shows only while the frame has a backup amplifier."},
    {{}, nullptr,
     [](Device& d, const Site&) {
         if (!d.AudioFeeds)
             return;
         for (auto& feed : *d.AudioFeeds) {
             // The three tests are independent. A DuskoDante input keeps its level and EQ and
             // loses phantom power; an AudioIoRelay input keeps its level and phantom power and
             // loses its EQ.
             if (!isOneOf(d.Type, withInputLevels))
                 feed.InputLevel.reset();
             if (d.Type != DeviceTypes::AudioIoRelay)
                 feed.EnablePhantomPower.reset();
             if (!isOneOf(d.Type, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
                 feed.EQ.reset();
         }
     },
     "Inputs have a level only on the kinds with input levels, phantom power only on the audio I/O relay, and an "
     "equaliser only on the two Dusko kinds."},
    {{}, nullptr,
     [](Device& d, const Site&) {
         const bool oneZone = isOneOf(d.Type, {DeviceTypes::NetAmpB, DeviceTypes::NetAmpBDante, DeviceTypes::ExtBrantisZone,
                                               DeviceTypes::Glimsy, DeviceTypes::WEMBO})
                              || (isOneOf(d.Type, pagingStations) && d.IsOutputDevice == true);
         // A description of nothing but spaces counts as missing, while one with text is never
         // overwritten.
         if (!oneZone || !d.Zones || !d.Description.value_or(QString()).trimmed().isEmpty())
             return;
         // The zone has to have ID 1 and a description with text in it. That text is copied
         // untrimmed, and the zone itself does not change.
         for (const auto& zone : *d.Zones)
             if (zone.ID == 1 && zone.Description && !zone.Description->trimmed().isEmpty())
                 d.Description = zone.Description;
     },
     "A device with one zone and its zone share one description: a device without one takes its zone's."},
};

/// What the objects add on a first read: the named fields written where the read record had
/// none, or a step for a normalised form.
struct Added {
    // Names from all rows are pooled before use, so the grouping into rows has no effect on what
    // is cleared.
    std::initializer_list<const char*> Fields;
    void (*Strip)(Device& written, const Device& read);
    const char* Why;
};

// "0A-1B" and "0a:1b" both become "0a1b". Spaces are removed at the ends, not in the middle.
QString macSpelling(const QString& mac)
{
    QString spelled = mac;
    spelled.remove(u':');
    spelled.remove(u'-');
    return spelled.trimmed().toLower();
}

// The order of the steps matters for the inputs: surplus ones are removed before the flags are
// compared by position.
const Added added[] = {
    {{"Total", "NumChannels", "IsBGMSource", "BGMDeviceID", "HasExpansion", "IsHorizontal", "PalloType1", "PalloType2", "PalloType3", "Model", "BackupAmpInstalled"},
     nullptr, "Settings with a default by kind store it when first read."},
    {{"LockEnabled", "TestMicCapsule", "Language", "EmergencyPagingEnabled", "Version"}, nullptr,
     "A station's lock, capsule test, language and emergency paging, and the version text, store their default (off, "
     "English, the empty text) when first read."},
    {{"MicNumbers", "DeviceHandle", "FrameNumber", "AccessCode"}, nullptr,
     "Mic numbers, the device handle and the frame number are given out when first read; a loudspeaker without a room "
     "number stores 0."},
    {{"MulticastGroup"}, nullptr, "The multicast group is worked out for the controller and never read back."},
    {{"SubUnits", "AudioFeeds", "CoControllerIPs"}, nullptr,
     "The sub-units, inputs and co-controller addresses are always written: empty, or with what the kind creates (its "
     "inputs, the card frame's Dante address slot)."},
    {{"LogicInputs", "LevelsDictionary"}, nullptr, "A kind with logic inputs or levels creates them when first read."},
    {{"AlertImageToPlaylistID", "AlertImageToDirection"}, nullptr,
     "Every device has a mapping for each alert-image category; mappings without a playlist or direction write empty maps."},
    {{}, [](Device& written, const Device& read) {
         // The spelling of the read record is restored only if the written address is its exact
         // normalised form, so a changed address still shows as a difference.
         if (!written.Network || !read.Network || !written.Network->MacAddress || !read.Network->MacAddress)
             return;
         if (*written.Network->MacAddress == macSpelling(*read.Network->MacAddress))
             written.Network->MacAddress = read.Network->MacAddress;
     },
     "A MAC address is stored without separators, in lower case."},
    {{}, [](Device& written, const Device& read) {
         // Restores this one name; the loss of any other interface name stays visible.
         if (written.Network && read.Network && !written.Network->Name && read.Network->Name == QStringLiteral("primary"))
             written.Network->Name = read.Network->Name;
     },
     "The device element names every network interface (\"primary\" when it has no name) and a device keeps none."},
    {{}, [](Device& written, const Device& read) {
         if (!written.AudioFeeds || !read.AudioFeeds)
             return;
         // With indices 1 and 3 read and 1, 2 and 3 written, input 2 is removed, which puts input
         // 3 at the same position in both lists for the next step. An input that the written list
         // lost is not put back.
         QSet<qint32> indices;
         for (const auto& feed : *read.AudioFeeds)
             indices.insert(feed.DeviceIndex);
         written.AudioFeeds->removeIf([&](const Model::AudioFeed& feed) { return !indices.contains(feed.DeviceIndex); });
     },
     "A kind creates the inputs it has that the read list lacks."},
    {{}, [](Device& written, const Device& read) {
         if (!written.AudioFeeds || !read.AudioFeeds)
             return;
         using Types::AudioFeedType;
         // The flags that may differ without counting as a loss.
         const Types::AudioFeedTypes followed = Types::AudioFeedTypes(AudioFeedType::BGM) | AudioFeedType::CobranetOut
                                                | AudioFeedType::DanteOut | AudioFeedType::VoipOut;
         for (qsizetype i = 0; i < written.AudioFeeds->size() && i < read.AudioFeeds->size(); ++i) {
             auto& feed = (*written.AudioFeeds)[i];
             const auto& before = read.AudioFeeds->at(i);
             // Takes over the read flags when both sides agree outside `followed`. BGM plus
             // another flag read, and that other flag plus DanteOut written, agree after masking;
             // if the other flag is gone, the difference remains. The index test skips inputs that
             // stand in a different order.
             if (feed.DeviceIndex == before.DeviceIndex && (feed.FeedType & ~followed) == (before.FeedType & ~followed))
                 feed.FeedType = before.FeedType;
         }
     },
     "An input's BGM flag and outgoing transport follow the device's BGM channels."},
};

} // namespace

void ClearDeviceFieldsNotSent(Model::Morv& site)
{
    if (!site.Devices)
        return;
    // The loop below changes devices while other devices look them up as owners, so the lookups go
    // to this unchanged copy. It also keeps `around.Local` valid until the end of the function.
    const Model::Morv before = site;
    Site around{before};
    if (before.Controllers) {
        // The first controller marked IsMe counts. With none marked, `Local` stays null and the
        // steps use their fallbacks.
        const auto local = std::find_if(before.Controllers->begin(), before.Controllers->end(), [](const Model::MorvController& c) { return c.IsMe; });
        if (local != before.Controllers->end())
            around.Local = &*local;
    }
    for (auto& device : *site.Devices) {
        for (const auto& row : notSent) {
            // Step rows have no `Carries`, hence the null test; without it the first of them would
            // call through a null pointer.
            if (row.Carries && !row.Carries(device, around))
                clearFields(device, row.Fields);
            if (row.Clear)
                row.Clear(device, around);
        }
    }
}

void StripDeviceAdditions(Model::Morv& written, const Model::Morv& read)
{
    // The named rows come first and each clears only what the read record lacks, so their fields
    // are cleared together before the steps run.
    std::unordered_set<std::string_view> fields;
    for (const auto& row : added)
        fields.insert(row.Fields.begin(), row.Fields.end());
    eachWithStored(written.Devices, read.Devices, byID, [&](Device& device, const Device& stored) {
        // Clearing first lets the steps assume that a field the read record lacks is gone from the
        // written one too, so their early returns cover it.
        clearWhereAbsent(device, stored, fields);
        for (const auto& row : added)
            if (row.Strip)
                row.Strip(device, stored);
    });
}

// Lists the names in table order; rows that are pure steps add nothing. A name given in two rows
// would appear twice here, whereas the set in StripDeviceAdditions would merge it.
QStringList DeviceFieldsAddedOnFirstRead()
{
    QStringList fields;
    for (const auto& row : added)
        for (const char* field : row.Fields)
            fields.append(QString::fromLatin1(field));
    return fields;
}

} // namespace TestSupport
