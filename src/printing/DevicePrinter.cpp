#include "printing/DevicePrinter.h"

#include "config/actions/MorvAction.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/CoController.h"
#include "config/devices/endpoints/ICobranetReceiver.h"
#include "config/devices/endpoints/ICobranetTransmitter.h"
#include "config/devices/endpoints/IVisScreen.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDeviceAlertImageEntry.h"
#include "config/devices/interfaces/IDisplayZone.h"
#include "config/devices/interfaces/ILevel.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/devices/interfaces/ISipExtension.h"
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "config/devices/zones/IBrantisNoiseSensorGroup.h"
#include "config/devices/zones/IExtM920Zone.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/IMorv.h"
#include "printing/PrinterRows.h"

#include <QList>

#include <array>
#include <vector>
#include <utility>

namespace Printing {

namespace {

using ConfigurationObjects::Devices::Device;
namespace DI = ConfigurationObjects::Devices::Interfaces;
using D = Device;
using Types::DeviceTypes;
using Row = PairRow<D>;

// Row kinds: each reads one getter and is printed while the value is there.
template <auto Get>
constexpr Row whole(Html::Markup label)
{
    return {label, [](QString& sb, D& d) { Values::appendWhole(sb, *(d.*Get)()); }, [](D& d) { return (d.*Get)().has_value(); }};
}
template <auto Get>
constexpr Row flag(Html::Markup label)
{
    return {label, [](QString& sb, D& d) { Values::appendBool(sb, *(d.*Get)()); }, [](D& d) { return (d.*Get)().has_value(); }};
}
template <auto Get>
constexpr Row member(Html::Markup label)
{
    return {label, [](QString& sb, D& d) { Values::appendMemberName(sb, *(d.*Get)()); }, [](D& d) { return (d.*Get)().has_value(); }};
}
template <auto Get>
constexpr Row text(Html::Markup label)
{
    return {label, [](QString& sb, D& d) { Values::appendText(sb, (d.*Get)()); }, [](D& d) { return (d.*Get)().has_value(); }};
}
template <auto Get>
constexpr Row reference(Html::Markup label)
{
    return {label, [](QString& sb, D& d) { appendDisplayStringOf(sb, (d.*Get)()); }, [](D& d) { return (d.*Get)() != nullptr; }};
}

bool isExtBrantis(D& d) { return d.Type() == DeviceTypes::ExtBrantisZone || d.Type() == DeviceTypes::ExtBrantisSource; }
bool emergencyPaging(D& d) { return d.EmergencyPagingEnabled().value_or(false); }

template <auto Get>
constexpr Row emergency(Html::Markup label)
{
    return {label, [](QString& sb, D& d) { Values::appendWhole(sb, *(d.*Get)()); },
            [](D& d) { return emergencyPaging(d) && (d.*Get)().has_value(); }};
}
template <auto Get>
constexpr Row micLocal(Html::Markup label)
{
    return {label, [](QString& sb, D& d) { Values::appendWhole(sb, *(d.*Get)()); },
            [](D& d) { return d.IsDigitalMicStation() && (d.*Get)().has_value(); }};
}

qint64 systemNumber(D& d)
{
    auto* root = d.ParentSystem();
    const auto local = root ? root->LocalSystem() : nullptr;
    return local ? local->SystemNumber() : 1;
}

template <class List, class Text>
void appendJoined(QString& sb, const List& items, Text&& textOf)
{
    bool first = true;
    for (const auto& item : items) {
        if (!item)
            continue;
        if (!first)
            sb.append(u',');
        first = false;
        textOf(sb, *item);
    }
}

// Rows 1 to 42, before the numbered mic rows.
constexpr Row headRows[] = {
    {u"IP Address", [](QString& sb, D& d) { Values::appendText(sb, Html::Text(d.IP())); }},
    whole<&D::FrameNumber>(u"Frame Number"),
    {u"System Number", [](QString& sb, D& d) { Values::appendWhole(sb, systemNumber(d)); }},
    text<&D::MACAddress>(u"MAC Address"),
    whole<&D::OwnerDeviceID>(u"Owner Device ID"),
    member<&D::Type>(u"Type"),
    whole<&D::BGMDeviceID>(u"BGM Device ID"),
    whole<&D::Bus>(u"Bus"),
    {u"Bus Manager IP", [](QString& sb, D& d) { Values::appendText(sb, Html::Text(d.BusManagerIP().value_or(QStringLiteral("0.0.0.0")))); },
     [](D& d) { return d.Type() == DeviceTypes::ExtBrantisZone; }},
    whole<&D::MicTemplateID>(u"Button Template ID"),
    member<&D::Codec>(u"Codec"),
    whole<&D::CommandPort>(u"Command Port"),
    flag<&D::HasExpansion>(u"Has Expansion"),
    reference<&D::BackupPelkoDevice>(u"Backup PELKO"),
    reference<&D::TovekDevice>(u"TOVEK Device"),
    whole<&D::DefaultChannelLevel>(u"Default Channel Level"),
    whole<&D::DeviceHandle>(u"Device Handle"),
    emergency<&D::EmergencyPagingBundle>(u"Emergency Paging Bundle"),
    emergency<&D::EmergencyPagingButtonNumber>(u"Emergency Paging Button Number"),
    flag<&D::EmergencyPagingEnabled>(u"Emergency Paging Enabled"),
    emergency<&D::EmergencyPagingEntryCode>(u"Emergency Paging Entry Code"),
    text<&D::ExternalSource>(u"External Source"),
    text<&D::ExternalSourceBus>(u"External Source Bus"),
    whole<&D::ExternalSourceID>(u"External Source ID"),
    reference<&D::ExternalBrantisSource>(u"External Brantis"),
    whole<&D::FirstBGMInput>(u"First BGM Input"),
    {u"Input/Output Channel", [](QString& sb, D& d) { Values::appendMemberName(sb, *d.InputOutputChannel()); },
     [](D& d) { return isExtBrantis(d) && d.InputOutputChannel().has_value(); }},
    whole<&D::InputTransmitter>(u"Input Transmitter"),
    flag<&D::IsBGMSource>(u"Is BGM Source"),
    member<&D::Language>(u"Language"),
    whole<&D::LocalReceivePort>(u"Local Receive Port"),
    {u"Location", [](QString& sb, D& d) { Values::appendText(sb, d.Location()); }},
    flag<&D::LockEnabled>(u"Lock Enabled"),
    flag<&D::TestMicCapsule>(u"Test Mic Capsule"),
    whole<&D::LogicInputSlotCount>(u"Logic Input Slot Count"),
    whole<&D::LoginTimeout>(u"Login Timeout"),
    {u"Master Device ID", [](QString& sb, D& d) { Values::appendWhole(sb, *d.MasterDeviceID()); },
     [](D& d) { return isExtBrantis(d) && d.MasterDeviceID().has_value(); }},
    micLocal<&D::MicLocal1ID>(u"Mic Local 1 ZoneGroup ID"),
    micLocal<&D::MicLocal2ID>(u"Mic Local 2 ZoneGroup ID"),
    micLocal<&D::MicLocal3ID>(u"Mic Local 3 ZoneGroup ID"),
    micLocal<&D::MicLocal4ID>(u"Mic Local 4 ZoneGroup ID"),
    text<&D::Model>(u"Model"),
};

// "Mic Number", then "Mic Number 2" to "Mic Number 24": one row kind over the input's number.
constexpr Html::Markup micLabels[] = {u"Mic Number", u"Mic Number 2", u"Mic Number 3", u"Mic Number 4", u"Mic Number 5", u"Mic Number 6", u"Mic Number 7", u"Mic Number 8", u"Mic Number 9", u"Mic Number 10", u"Mic Number 11", u"Mic Number 12", u"Mic Number 13", u"Mic Number 14", u"Mic Number 15", u"Mic Number 16", u"Mic Number 17", u"Mic Number 18", u"Mic Number 19", u"Mic Number 20", u"Mic Number 21", u"Mic Number 22", u"Mic Number 23", u"Mic Number 24"};
constexpr int MicInputs = int(std::size(micLabels));

template <int N>
constexpr Row micNumber()
{
    return {micLabels[N - 1], [](QString& sb, D& d) { Values::appendWhole(sb, *d.GetMicNumber(N)); },
            [](D& d) { return d.GetMicNumber(N).has_value(); }};
}
template <int... I>
constexpr std::array<Row, sizeof...(I)> micRows(std::integer_sequence<int, I...>)
{
    return {micNumber<I + 1>()...};
}
constexpr auto micNumberRows = micRows(std::make_integer_sequence<int, MicInputs>{});

// Rows 45 to 66.
constexpr Row tailRows[] = {
    whole<&D::MonitorBundle>(u"Monitor Bundle"),
    flag<&D::MonitorEnabled>(u"Monitor Enabled"),
    whole<&D::NodeID>(u"Node ID"),
    whole<&D::NodeIDOffset>(u"Node ID Offset"),
    whole<&D::NumChannels>(u"BGM Channel Count"),
    whole<&D::VoskelBus>(u"VOSKEL Bus"),
    whole<&D::PollRate>(u"Poll Rate"),
    flag<&D::PullUpResistor>(u"Pullup Resistor"),
    whole<&D::RecordZone>(u"Record Zone"),
    whole<&D::RemoteReceivePort>(u"Remote Receive Port"),
    whole<&D::ReportPort>(u"Report Port"),
    flag<&D::RtpMode>(u"QIVNet+ Mode"),
    whole<&D::SampleRate>(u"Sample Rate"),
    member<&D::PalloType1>(u"Pallo 1 Type"),
    member<&D::PalloType2>(u"Pallo 2 Type"),
    member<&D::PalloType3>(u"Pallo 3 Type"),
    whole<&D::Start>(u"Start"),
    whole<&D::SubUnit>(u"Subunit"),
    whole<&D::TimeSlice>(u"Time Slice"),
    whole<&D::UserGroupID>(u"User Group ID"),
    {u"Channel Descriptions",
     [](QString& sb, D& d) { appendJoined(sb, d.AudioFeeds(), [](QString& out, auto& feed) { appendDisplayStringOf(out, &feed); }); },
     [](D& d) { return !d.AudioFeeds().isEmpty(); }},
    {u"CoController IPs",
     [](QString& sb, D& d) { appendJoined(sb, d.CoControllers(), [](QString& out, auto& c) { Values::appendText(out, c.IpAddress()); }); },
     [](D& d) { return !d.CoControllers().isEmpty(); }},
};

template <class O>
void optionalWhole(QString& sb, const std::optional<O>& value)
{
    Values::appendOptional(sb, value, [](QString& out, O v) { Values::appendWhole(out, qint64(v)); });
}

constexpr Column<DI::IExtM920Zone> extZoneColumns[] = {
    {u"ID", [](QString& sb, DI::IExtM920Zone& z) { Values::appendWhole(sb, z.ID()); }},
    {u"Description", [](QString& sb, DI::IExtM920Zone& z) { appendDisplayStringOf(sb, &z); }},
    {u"Entry Code", [](QString& sb, DI::IExtM920Zone& z) { optionalWhole(sb, z.EntryCode()); }},
    {u"Node ID", [](QString& sb, DI::IExtM920Zone& z) { optionalWhole(sb, z.NodeID()); }},
    {u"Number", [](QString& sb, DI::IExtM920Zone& z) { Values::appendWhole(sb, z.Number()); }},
};
constexpr Column<DI::ISipExtension> sipColumns[] = {
    {u"Ext", [](QString& sb, DI::ISipExtension& e) { optionalWhole(sb, e.Extension()); }},
    {u"Locked", [](QString& sb, DI::ISipExtension& e) { Values::appendBool(sb, e.IsLocked()); }},
    {u"Template", [](QString& sb, DI::ISipExtension& e) { appendDisplayStringOf(sb, e.Template()); }},
    {u"Action", [](QString& sb, DI::ISipExtension& e) { appendDisplayStringOf(sb, e.DefinedAction()); }},
};
using GroupSensor = std::pair<qint32, std::shared_ptr<DI::IBrantisNoiseSensor>>;
constexpr Column<GroupSensor> groupSensorColumns[] = {
    {u"Group Number", [](QString& sb, GroupSensor& s) { Values::appendWhole(sb, s.first); }},
    {u"ID", [](QString& sb, GroupSensor& s) { Values::appendWhole(sb, s.second->ID()); }},
    {u"Description", [](QString& sb, GroupSensor& s) { Values::appendText(sb, s.second->Description()); }},
    {u"Assigned Device",
     [](QString& sb, GroupSensor& s) {
         if (const auto zone = s.second->SensorZone())
             appendDisplayStringOf(sb, zone->AudioOwner());
     }},
    {u"Assigned Zone", [](QString& sb, GroupSensor& s) { appendDisplayStringOf(sb, s.second->SensorZone()); }},
};
template <class E>
constexpr Column<E> channelColumns[] = {
    {u"ID", [](QString& sb, E& e) { Values::appendWhole(sb, e.ID()); }},
    {u"Type", [](QString& sb, E& e) { Values::appendMemberName(sb, e.Type()); }},
    {u"# Channels", [](QString& sb, E& e) { Values::appendWhole(sb, e.NumberOfChannels()); }},
    {u"Bundle", [](QString& sb, E& e) { Values::appendWhole(sb, e.Bundle()); }},
};
constexpr Column<DI::IBrantisNoiseSensor> sensorColumns[] = {
    {u"ID", [](QString& sb, DI::IBrantisNoiseSensor& s) { Values::appendWhole(sb, s.ID()); }},
    {u"Description", [](QString& sb, DI::IBrantisNoiseSensor& s) { Values::appendText(sb, s.Description()); }},
};
constexpr Column<DI::IVisScreen> screenColumns[] = {
    {u"Sign ID", [](QString& sb, DI::IVisScreen& s) { optionalWhole(sb, s.SignID()); }},
    {u"Zone ID", [](QString& sb, DI::IVisScreen& s) { optionalWhole(sb, s.ZoneID()); }},
    {u"Display ID", [](QString& sb, DI::IVisScreen& s) { optionalWhole(sb, s.DisplayID()); }},
    {u"Alert Images",
     [](QString& sb, DI::IVisScreen& s) {
         appendJoined(sb, s.AlertImageEntries(), [](QString& out, DI::IDeviceAlertImageEntry& e) {
             Values::appendWhole(out, e.CategoryID());
             out.append(u':');
             optionalWhole(out, e.AlertImageID());
         });
     }},
    {u"Vis Messages", [](QString& sb, DI::IVisScreen& s) { Values::appendText(sb, Html::Text(s.VisScreenMessageString())); }},
};

/// An audio zone with its level dictionary, read once for the zone's three level cells: reading it
/// fits the levels to the zone again each time.
struct AudioZoneRow {
    DI::IAudioZone& zone;
    const DI::LevelDictionary& levels;
};

void levelCell(QString& sb, const AudioZoneRow& row, const QString& key)
{
    if (const auto level = row.levels.value(key))
        Values::appendWhole(sb, level->CurrentValue());
}

constexpr Column<AudioZoneRow> audioZoneColumns[] = {
    {u"Number", [](QString& sb, AudioZoneRow& r) { Values::appendWhole(sb, r.zone.ZoneNumber()); }},
    {u"Description", [](QString& sb, AudioZoneRow& r) { appendDisplayStringOf(sb, &r.zone); }},
    {u"BGM Channel", [](QString& sb, AudioZoneRow& r) { appendDisplayStringOf(sb, r.zone.BGMChannel()); }},
    {u"BGM Enable", [](QString& sb, AudioZoneRow& r) { Values::appendOptional(sb, r.zone.BGMEnable(), Values::appendBool); }},
    {u"BGM Lvl", [](QString& sb, AudioZoneRow& r) { levelCell(sb, r, QStringLiteral("BGMLevel")); }},
    {u"Duck Lvl", [](QString& sb, AudioZoneRow& r) { levelCell(sb, r, QStringLiteral("DuckLevel")); }},
    {u"Overall Lvl", [](QString& sb, AudioZoneRow& r) { levelCell(sb, r, QStringLiteral("OverallLevel")); }},
    {u"Delay", [](QString& sb, AudioZoneRow& r) { optionalWhole(sb, r.zone.DelayMS()); }},
};
constexpr Column<DI::IRelayZone> relayZoneColumns[] = {
    {u"Number", [](QString& sb, DI::IRelayZone& z) { Values::appendWhole(sb, z.ZoneNumber()); }},
    {u"Description", [](QString& sb, DI::IRelayZone& z) { appendDisplayStringOf(sb, &z); }},
    {u"Activation Type",
     [](QString& sb, DI::IRelayZone& z) {
         Values::appendOptional(sb, z.ActivationType(), [](QString& out, Types::RelayTypes t) { Values::appendMemberName(out, t); });
     }},
    {u"Triggers", [](QString& sb, DI::IRelayZone& z) { Values::appendText(sb, Html::Text(z.TriggerString())); }},
};
constexpr Column<DI::IDisplayZone> displayZoneColumns[] = {
    {u"Number", [](QString& sb, DI::IDisplayZone& z) { Values::appendWhole(sb, z.ZoneNumber()); }},
    {u"Description", [](QString& sb, DI::IDisplayZone& z) { appendDisplayStringOf(sb, &z); }},
};

template <class T, class Range>
void table(QString& sb, Html::Markup title, const Range& objects, std::span<const Column<T>> columns)
{
    BuildObjectsTable<T>(sb, 3, title, &objects, columns);
}

// The sub-tables, in order; each writes nothing when the device has no such object.
using SubTable = void (*)(QString& sb, D& d);
constexpr SubTable subTables[] = {
    [](QString& sb, D& d) { table<DI::IExtM920Zone>(sb, u"External M920 Zones", d.ExtM920Zones(), extZoneColumns); },
    [](QString& sb, D& d) {
        QList<std::shared_ptr<DI::ISipExtension>> numbered;
        for (const auto& extension : d.SIPExtensions())
            if (extension && extension->Extension())
                numbered.append(extension);
        table<DI::ISipExtension>(sb, u"SIP Extensions", numbered, sipColumns);
    },
    [](QString& sb, D& d) {
        QList<std::shared_ptr<GroupSensor>> sensors;
        for (const auto& group : d.NoiseSensorGroups())
            if (group)
                for (const auto& sensor : group->NoiseSensors())
                    if (sensor)
                        sensors.append(std::make_shared<GroupSensor>(group->GroupNumber(), sensor));
        table<GroupSensor>(sb, u"Noise Sensors", sensors, groupSensorColumns);
    },
    [](QString& sb, D& d) { table<DI::ICobranetReceiver>(sb, u"Receivers", d.Receivers(), channelColumns<DI::ICobranetReceiver>); },
    [](QString& sb, D& d) {
        table<DI::ICobranetTransmitter>(sb, u"Transmitters", d.Transmitters(), channelColumns<DI::ICobranetTransmitter>);
    },
    [](QString& sb, D& d) { table<DI::IBrantisNoiseSensor>(sb, u"Noise Sensors", d.NoiseSensorsDescriptionCollection(), sensorColumns); },
    [](QString& sb, D& d) { table<DI::IVisScreen>(sb, u"Vis Screens", d.VisScreens(), screenColumns); },
};

/// The three zone tables, after the other sub-tables: the zones sorted by kind in one pass, each
/// kind in list order.
void zoneTables(QString& sb, D& d)
{
    const QList<D::ZonePtr> zones = d.Zones();
    std::vector<std::shared_ptr<DI::IAudioZone>> audio;
    std::vector<std::shared_ptr<DI::IRelayZone>> relay;
    std::vector<std::shared_ptr<DI::IDisplayZone>> display;
    for (const auto& zone : zones) {
        if (auto typed = std::dynamic_pointer_cast<DI::IAudioZone>(zone))
            audio.push_back(std::move(typed));
        else if (auto typed = std::dynamic_pointer_cast<DI::IRelayZone>(zone))
            relay.push_back(std::move(typed));
        else if (auto typed = std::dynamic_pointer_cast<DI::IDisplayZone>(zone))
            display.push_back(std::move(typed));
    }
    std::vector<AudioZoneRow> audioRows;
    audioRows.reserve(audio.size());
    for (const auto& zone : audio)
        audioRows.push_back({*zone, zone->LevelsDictionary()});
    std::vector<AudioZoneRow*> audioRowPointers;
    for (AudioZoneRow& row : audioRows)
        audioRowPointers.push_back(&row);
    table<AudioZoneRow>(sb, u"Audio Zones", audioRowPointers, audioZoneColumns);
    table<DI::IRelayZone>(sb, u"Relay Zones", relay, relayZoneColumns);
    table<DI::IDisplayZone>(sb, u"Display Zones", display, displayZoneColumns);
}

} // namespace

void DevicePrinter::PrintHtmlString(QString& sb)
{
    D& device = Model();
    ObjectHeading(sb, device);
    {
        PrintableHtmlExtensions::PairsTableWriter pairs(sb);
        for (const std::span<const Row> rows : {std::span<const Row>(headRows), std::span<const Row>(micNumberRows),
                                                 std::span<const Row>(tailRows)})
            for (const Row& row : rows)
                if (row.printed == nullptr || row.printed(device))
                    pairs.pair(row.label, [&](QString& out) { row.value(out, device); });
        pairs.finish();
    }
    for (const SubTable write : subTables)
        write(sb, device);
    zoneTables(sb, device);
}

} // namespace Printing
