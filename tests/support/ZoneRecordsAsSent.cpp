#include "support/ZoneRecordsAsSent.h"

#include "support/RecordLookup.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace TestSupport {

namespace {

using Model::Devices::Device;
using Model::Level;
using Model::Zone;
using Types::DeviceTypes;

using Levels = Model::OrderedMap<QString, Level>;

/// What the zones of a kind carry. `zones` is how many the kind has (nothing when the record's
/// zones decide); the flags say which of an audio zone's settings the kind has at all.
struct ZoneKind {
    QList<DeviceTypes> types;
    std::function<std::optional<qsizetype>(const Device&)> zones;
    bool delay = false;
    bool nightTimeOffset = false;
    bool emergencyOffset = false;
    QStringList levels;
};

std::optional<qsizetype> fixed(qsizetype n) { return n; }

// The kinds of the fixture site, each with the zones and settings its type gives it. All of them
// have audio zones.
const std::vector<ZoneKind>& zoneKinds()
{
    static const QStringList bgmOverall{QStringLiteral("BGMLevel"), QStringLiteral("OverallLevel")};
    const auto count = [](qsizetype n) { return [n](const Device&) { return fixed(n); }; };
    const auto oneWhenOutput = [](const Device& d) { return fixed(d.IsOutputDevice.value_or(false) ? 1 : 0); };
    static const std::vector<ZoneKind> kinds{
        // Amplifiers with a delay of 1 to 40 ms, an overall level and a duck level, two zones.
        {.types = {DeviceTypes::NetAmpA}, .zones = count(2), .delay = true, .nightTimeOffset = true, .emergencyOffset = true,
         .levels = bgmOverall + QStringList{QStringLiteral("DuckLevel")}},
        // Card amplifier frames: twelve zones, a delay up to 4000 ms, BGM and overall levels.
        {.types = {DeviceTypes::CardAmpFrame}, .zones = count(12), .delay = true, .nightTimeOffset = true, .emergencyOffset = true,
         .levels = bgmOverall},
        // Single-module Dante devices have no delay, no offsets and no levels of their own.
        {.types = {DeviceTypes::AudioIoDante}, .zones = count(2), .levels = {}},
        {.types = {DeviceTypes::NetAmpBDante}, .zones = count(1), .levels = {}},
        // A paging station has one zone only while it is an output device, and no delay.
        {.types = {DeviceTypes::StationM33, DeviceTypes::TouchStationM61}, .zones = oneWhenOutput, .nightTimeOffset = true,
         .emergencyOffset = true, .levels = bgmOverall},
        {.types = {DeviceTypes::StationM36Dante}, .zones = oneWhenOutput, .levels = {QStringLiteral("BGMLevel")}},
        // Input-only devices have no zones.
        {.types = {DeviceTypes::AudioInputA, DeviceTypes::LogicInputA}, .zones = count(0), .levels = {}},
        // An IP loudspeaker borrows a zone of its owner; without an owner it has none.
        {.types = {DeviceTypes::QivIPSpeaker},
         .zones = [](const Device& d) { return d.OwnerDeviceID ? std::nullopt : fixed(0); },
         .levels = {QStringLiteral("BGMLevel"), QStringLiteral("PagingLevel"), QStringLiteral("EmergencyLevel"), QStringLiteral("ToneLevel")}},
    };
    return kinds;
}

const ZoneKind* kindOf(const Device& device)
{
    for (const auto& kind : zoneKinds())
        if (device.Type && kind.types.contains(*device.Type))
            return &kind;
    return nullptr;
}

/// The value a zone gives a level it makes for itself.
double initialLevel(std::optional<DeviceTypes> type, const QString& key)
{
    const auto is = [&](std::initializer_list<DeviceTypes> types) {
        return type && std::find(types.begin(), types.end(), *type) != types.end();
    };
    if (key == QStringLiteral("DuckLevel"))
        return -20;
    if (is({DeviceTypes::AudioIoRelay}))
        return 0;
    if (is({DeviceTypes::QivIPSpeaker, DeviceTypes::IPEndpointGroup, DeviceTypes::NetSpeaker}))
        return 7;
    if (is({DeviceTypes::Glimsy}))
        return 5;
    if (is({DeviceTypes::WEMBO}))
        return -10;
    return key == QStringLiteral("EmergencyLevel") ? 6 : -20;
}

/// Channels of the card in an amplifier slot, or nothing when the slot does not name its card.
std::optional<qint32> cardChannels(const Model::AmpSlot& slot)
{
    if (!slot.AmpType)
        return std::nullopt;
    switch (*slot.AmpType) {
    case Types::AmpTypes::None:
        return 0;
    case Types::AmpTypes::SingleChannel:
        return 1;
    default:
        return 2;
    }
}

/// Clears what a kind's zones do not carry, and gives the values the objects derive (in use,
/// BGM flag and channel) as the controller holds them after a save.
void clearZone(Zone& zone, qsizetype position, const Device& device, const ZoneKind& kind)
{
    // Trigger keys, polarity and the activation type are settings of relay zones.
    zone.FaultTriggerKeys.reset();
    zone.IsReversedPolarity.reset();
    zone.ActivationType.reset();
    // Only some amplifier families have an output delay; night-time and emergency offsets go with
    // an overall level (the emergency one only without an emergency level).
    static constexpr std::pair<bool ZoneKind::*, std::optional<qint32> Zone::*> gated[] = {
        {&ZoneKind::delay, &Zone::DelayMS},
        {&ZoneKind::nightTimeOffset, &Zone::NightTimeOffset},
        {&ZoneKind::emergencyOffset, &Zone::EmergencyOffset},
    };
    for (const auto& [has, setting] : gated)
        if (!(kind.*has))
            (zone.*setting).reset();
    // A zone keeps the levels its kind has; any other key in a record is ignored.
    if (zone.LevelsDictionary) {
        Levels kept;
        for (const auto& [key, level] : zone.LevelsDictionary->entries())
            if (kind.levels.contains(key))
                kept.insert(key, level);
        zone.LevelsDictionary = std::move(kept);
    }
    // While a frame has amplifier slots, a zone is in use exactly when the card of its slot (two
    // zones a slot) has its channel; the stored flag plays no part.
    if (device.AmpSlots && !device.AmpSlots->isEmpty()) {
        const qsizetype slot = position / 2;
        const qint32 need = position % 2 == 0 ? 1 : 2;
        if (slot >= device.AmpSlots->size())
            zone.IsEnabled = false;
        else if (const auto channels = cardChannels(device.AmpSlots->at(slot)))
            zone.IsEnabled = *channels >= need;
    }
    // The BGM flag is the in-use flag; it is written for the controller and never read.
    zone.BGMEnable = zone.IsEnabled;
    // A zone not in use, or on a device without a BGM device, plays channel 0.
    if (!zone.IsEnabled || device.BGMDeviceID.value_or(0) == 0)
        zone.BGMChannelIndex = 0;
}

/// The zone numbers the site's devices have once their types have fitted their zone lists: the
/// first zone number of the owner device (else the device's own) plus the zone ID less one.
QSet<qint32> zoneNumbersOf(const QList<Device>& devices)
{
    QSet<qint32> numbers;
    for (const auto& device : devices) {
        const Device* owner = withID(devices, device.OwnerDeviceID);
        const std::optional<qint32> start = owner && owner->Start ? owner->Start : device.Start;
        const auto number = [&](qint32 id) { return start ? *start + id - 1 : id; };
        for (const auto& zone : device.Zones.value_or(QList<Zone>{}))
            numbers.insert(number(zone.ID));
        const ZoneKind* kind = kindOf(device);
        if (const auto count = kind ? kind->zones(device) : std::nullopt)
            for (qint32 id = 1; id <= *count; ++id)
                numbers.insert(number(id));
    }
    return numbers;
}

void dropMissing(std::optional<QList<qint32>>& zoneNumbers, const QSet<qint32>& numbers)
{
    if (zoneNumbers)
        zoneNumbers->removeIf([&](qint32 n) { return !numbers.contains(n); });
}

} // namespace

void ClearZoneFieldsNotSent(Model::Morv& site)
{
    if (!site.Devices)
        return;
    for (auto& device : *site.Devices) {
        const ZoneKind* kind = kindOf(device);
        if (!kind || !device.Zones)
            continue;
        if (const auto count = kind->zones(device)) {
            // A device writes no zones when its type has none, and the first read drops the zones
            // beyond its type's count.
            if (*count == 0) {
                device.Zones.reset();
                continue;
            }
            if (device.Zones->size() > *count)
                device.Zones->resize(*count);
        }
        // A device of one zone shares its description with that zone; the device's own text wins.
        if (device.Zones->size() == 1 && !device.Description.value_or(QString()).trimmed().isEmpty())
            device.Zones->first().Description = device.Description;
        for (qsizetype i = 0; i < device.Zones->size(); ++i)
            clearZone((*device.Zones)[i], i, device, *kind);
    }
    // Every save first removes from actions and zone groups the zone numbers no zone has.
    const QSet<qint32> numbers = zoneNumbersOf(*site.Devices);
    if (site.Actions)
        for (auto& action : *site.Actions)
            dropMissing(action.ZoneNumbers, numbers);
    if (site.ZoneGroups)
        for (auto& group : *site.ZoneGroups)
            dropMissing(group.ZoneNumbers, numbers);
}

void StripZoneAdditions(Model::Morv& written, const Model::Morv& read)
{
    if (written.Devices && read.Devices) {
        for (auto& device : *written.Devices) {
            const Device* stored = withID(*read.Devices, device.ID);
            const ZoneKind* kind = stored ? kindOf(*stored) : nullptr;
            if (!stored || !device.Zones)
                continue;
            // The zones a type fills its list up to, where the record had fewer.
            if (const auto count = kind ? kind->zones(*stored) : std::nullopt)
                dropAdded(device.Zones, stored->Zones, byID, [&](const Zone& z) { return z.ID <= *count; });
            if (!device.Zones)
                continue;
            for (auto& zone : *device.Zones) {
                const Zone* before = withID(stored->Zones, zone.ID);
                if (!before || !zone.LevelsDictionary)
                    continue;
                // A zone makes each level its kind has and the record lacks, at its initial value;
                // an audio zone writes its levels, an empty table when it has none.
                Levels kept;
                for (const auto& [key, level] : zone.LevelsDictionary->entries()) {
                    const bool made = !(before->LevelsDictionary && before->LevelsDictionary->contains(key))
                                      && level.CurrentValue == initialLevel(stored->Type, key) && level.CurrentBoost == 0;
                    if (!made)
                        kept.insert(key, level);
                }
                if (kept.isEmpty() && !before->LevelsDictionary)
                    zone.LevelsDictionary.reset();
                else
                    zone.LevelsDictionary = std::move(kept);
            }
        }
    }
    // A zone group always writes its zones and remote zone groups, an empty list when it has none
    // (a document carries an empty list as none).
    const auto dropEmpty = [](auto& shown, const auto& stored) {
        if (!stored && shown && shown->isEmpty())
            shown.reset();
    };
    eachWithStored(written.ZoneGroups, read.ZoneGroups, byID, [&](Model::ZoneGroup& group, const Model::ZoneGroup& before) {
        dropEmpty(group.RemoteZoneGroups, before.RemoteZoneGroups);
        dropEmpty(group.ZoneNumbers, before.ZoneNumbers);
    });
}

} // namespace TestSupport
