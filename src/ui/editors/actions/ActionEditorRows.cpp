/*
 * Decides which action types an action may have and which editor rows apply to it, working from
 * plain input structs without touching a widget. PanelRows fixes the order of the rows, and a
 * row's position there is its bit number in a RowSet. TypeTable maps a type to two such sets, and
 * ActionRows combines them and then applies rules for the owner, device and destination, where
 * later steps override earlier ones. ValidActionTypes takes a list chosen by owner, adjusts it for
 * a device through deviceTypes, and sorts the result by display name. Nothing here changes after
 * start-up, so the results depend on the input and these tables.
 */
#include "ui/editors/actions/ActionEditorRows.h"

#include "config/tools/enums/EnumHelper.h"

#include <algorithm>
#include <initializer_list>

namespace Controls {

namespace {

using Row = ActionEditorRows::Row;
using RowSet = ActionEditorRows::RowSet;
using Kind = ActionEditorRows::RowKind;
using Owner = ActionEditorRows::OwnerKind;
using A = Types::ActionTypes;
using D = Types::DeviceTypes;

// The panel, top to bottom: row name, the action property it edits, what it holds, its label.
constexpr std::array<Row, ActionEditorRows::RowCount> PanelRows{{
    {"StpActionType", "Type", Kind::Custom, "TypeC"},
    {"StpDescription", "Description", Kind::Field, "DescriptionC"},
    {"StpActivatedEntryCode", "ActivatedEntryCode", Kind::Custom, "ActivatedEntryCodeC"},
    {"StpLogicId", "LogicID", Kind::Field, "LogicIDC"},
    {"StpLogicState", "LogicState", Kind::Field, "LogicStateC"},
    {"StpAnncId", "AnncClass", Kind::Choice, "AnncClassC"},
    {"StpAlternateSource", "AlternateSource", Kind::Choice, "AlternateSourceC"},
    {"StpStopMic", "StopMic", Kind::Choice, "StopMicC"},
    {"StpStopAction", "StopAction", Kind::Custom, "StopActionC"},
    {"StpGlobalAction", "GlobalAction", Kind::Choice, "GlobalActionC"},
    {"StpDestination", "DestinationType", Kind::Custom, "DestinationC"},
    {"StpDefaultZoneGroupId", "DefaultZoneGroup", Kind::Choice, "DefaultZoneGroupC"},
    {"StpBlankingZgid", "BlankingZG", Kind::Choice, "BlankingZoneGroupC"},
    {"StpEmailLists", "EmailLists", Kind::Custom, "EmailListsC"},
    {"StpEventId", "Event", Kind::Choice, "EventC"},
    {"StpLogin", "Login", Kind::Field, "LoginC"},
    {"StpRecordTake", "RecordTake", Kind::Choice, "RecordTakeC"},
    {"DfAudioDelay", "DelayAudioSeconds", Kind::Field, "Audio Delay (secs):"},
    {"StpChime", "ChimeSlot", Kind::Choice, "ChimeC"},
    {"StpTakeList", "Takes", Kind::Custom, "TakeListC"},
    {"StpCustomTakes", "TakesText", Kind::Field, "TakeListCustomC", "UseTakeText", "UseTakeText"},
    {"StpVisualAlert", "AlertCategory", Kind::Choice, "VisualAlertC"},
    {"StpSignText", "SignText", Kind::Field, "SignTextC"},
    {"DfVisualDurationOverride", "VisualDurationOverrideSeconds", Kind::Field, "Visual Duration Override (secs):"},
    {"StpTtsText", "TTSText", Kind::Field, "TTSTextC", "TTSGender", "GenderC"},
    {"StpPlayCount", "PlayCount", Kind::Field, "PlayCountC"},
    {"StpRepeatInterval", "RepeatInterval", Kind::Field, "RepeatIntervalC"},
    {"StpTone", "Tone", Kind::Choice, "ToneC"},
    {"StpToneInterval", "ToneInterval", Kind::Field, "ToneIntervalC"},
    {"StpAvFlag", "AvFlag", Kind::Field, "AudioVisualC"},
    {"StpIp", "Ip", Kind::Field, "IPAddressC"},
    {"StpFaultType", "FaultType", Kind::Field, "FaultTypeC"},
    {"StpFaultNumber", "FaultNumber", Kind::Field, "FaultNumberC"},
}};

// Turns a row name into its bit number, for example "StpPlayCount" into 25. Inserting or moving a
// row in PanelRows therefore renumbers the sets below without further edits.
constexpr std::size_t at(std::string_view name)
{
    for (std::size_t i = 0; i < PanelRows.size(); ++i)
        if (PanelRows[i].Name == name)
            return i;
    // The compiler meets this throw only while evaluating a constant. The calls in ActionRows are
    // ordinary ones, so a wrong name there would throw a const char* at run time instead.
    throw "no such row"; // a misspelt name in a table below fails the build
}

// Builds a set with one bit per name: rows({"StpPlayCount", "StpRepeatInterval"}) sets bits 25 and
// 26. The order of the names has no effect and a repeated name does no harm; what the user sees
// follows PanelRows.
constexpr RowSet rows(std::initializer_list<std::string_view> names)
{
    RowSet set;
    for (const std::string_view name : names)
        set.Insert(at(name));
    return set;
}

// Base holds the rows a type shows at once, Extra those that join them when ShowAll is set. Rows
// common to all actions, such as the description, are left to ActionRows.
struct TypeRows {
    A Type;
    RowSet Base;
    RowSet Extra;
};

// The delayed set plus StpAvFlag. TTS lists the same eight rows in its own entry, so a change here
// does not reach it.
constexpr RowSet PrerecordedExtra = rows({"StpVisualAlert", "DfAudioDelay", "DfVisualDurationOverride", "StpChime", "StpSignText",
                                          "StpAvFlag", "StpBlankingZgid", "StpEmailLists"});
// Has no DfAudioDelay, which is the one difference from DelayedExtra.
constexpr RowSet LiveExtra = rows({"StpSignText", "StpVisualAlert", "DfVisualDurationOverride", "StpChime", "StpBlankingZgid",
                                   "StpEmailLists"});
constexpr RowSet DelayedExtra = rows({"StpSignText", "StpVisualAlert", "DfAudioDelay", "DfVisualDurationOverride", "StpChime",
                                      "StpBlankingZgid", "StpEmailLists"});
// The live set without StpChime and StpBlankingZgid.
constexpr RowSet MuteExtra = rows({"StpVisualAlert", "DfVisualDurationOverride", "StpSignText", "StpEmailLists"});

// ActionRows takes the first entry whose type matches, so a type belongs here once. A type without
// an entry, such as Unused, gets no rows of its own. The array size has to grow with the list: too
// small a size does not compile, and too large a one adds entries holding the enumeration's zero
// value and empty sets.
constexpr std::array<TypeRows, 24> TypeTable{{
    {A::Delayed, rows({"StpAnncId", "StpDestination", "StpPlayCount", "StpRepeatInterval"}), DelayedExtra},
    {A::Event, rows({"StpEventId"}), {}},
    {A::FaultSet, rows({"StpFaultNumber", "StpFaultType"}), {}},
    {A::FaultClear, rows({"StpFaultNumber", "StpFaultType"}), {}},
    {A::Intercom, rows({"StpAnncId", "StpDestination"}), rows({"StpChime", "StpToneInterval", "StpTone"})},
    {A::Monitor, rows({"StpAnncId", "StpDestination"}), rows({"StpChime", "StpToneInterval", "StpTone"})},
    {A::Live, rows({"StpAnncId", "StpDestination"}), LiveExtra},
    {A::LiveFromAlternateSource, rows({"StpAnncId", "StpDestination", "StpAlternateSource"}), LiveExtra},
    {A::LiveOrDelayedFromAlternateSource, rows({"StpAnncId", "StpDestination", "StpAlternateSource"}), LiveExtra},
    {A::DelayedFromAlternateSource,
     rows({"StpAnncId", "StpDestination", "StpAlternateSource", "StpPlayCount", "StpRepeatInterval"}), DelayedExtra},
    {A::LiveOrDelayed, rows({"StpAnncId", "StpDestination"}),
     rows({"StpSignText", "StpVisualAlert", "DfVisualDurationOverride", "StpChime", "StpBlankingZgid"})},
    {A::Mute, rows({"StpAnncId", "StpDestination"}), MuteExtra},
    {A::MuteAll, rows({"StpAnncId"}), MuteExtra},
    {A::Prerecorded, rows({"StpAnncId", "StpDestination", "StpTakeList", "StpPlayCount", "StpRepeatInterval"}), PrerecordedExtra},
    {A::PrerecordedCustom, rows({"StpAnncId", "StpDestination", "StpCustomTakes", "StpPlayCount", "StpRepeatInterval"}),
     PrerecordedExtra},
    {A::RecordTake, rows({"StpAnncId", "StpRecordTake"}), {}},
    {A::SMS, rows({"StpEmailLists"}), {}},
    {A::StopAnnc, rows({"StpStopAction", "StpStopMic"}), {}},
    {A::TTS, rows({"StpAnncId", "StpDestination", "StpTtsText", "StpPlayCount", "StpRepeatInterval"}),
     rows({"StpSignText", "StpChime", "StpBlankingZgid", "StpVisualAlert", "DfAudioDelay", "DfVisualDurationOverride",
           "StpEmailLists", "StpAvFlag"})},
    {A::VisualAlert, rows({"StpDestination", "StpVisualAlert", "StpSignText", "DfVisualDurationOverride"}), {}},
    {A::ActivateEntryCode, rows({"StpActivatedEntryCode"}), {}},
    {A::AcknowledgeEvent, rows({"StpDestination"}), {}},
    {A::ActivateGlobalActionZones, rows({"StpDestination", "StpGlobalAction"}), {}},
    {A::DeactivateGlobalActionZones, rows({"StpDestination", "StpGlobalAction"}), {}},
}};

// Serves two purposes: ActionRows takes these rows away from a scheduled action, and ScheduleRows
// hands them to callers. A change to the set affects both.
constexpr RowSet Scheduling = rows({"StpPlayCount", "StpRepeatInterval", "StpLogin", "StpToneInterval", "StpIp"});

// Replaces the system's list for a telephone interface instead of filtering it, so these types are
// offered whatever the system lists.
const QList<A> TelephoneTypes{A::Unused, A::AcknowledgeEvent, A::Live,  A::Delayed, A::Prerecorded,
                              A::PrerecordedCustom, A::Event, A::Intercom, A::Monitor};
const QList<A> GlobalActionTypes{A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::Prerecorded,
                                 A::PrerecordedCustom, A::TTS};
// Shared by events, scheduled actions and the system. ValidActionTypes takes Event out again when
// the owner is itself an event.
const QList<A> OtherOwnerTypes{A::Event,      A::AcknowledgeEvent,  A::FaultClear, A::FaultSet,
                               A::Mute,       A::MuteAll,           A::Prerecorded, A::PrerecordedCustom,
                               A::SMS,        A::StopAnnc,          A::TTS,        A::VisualAlert,
                               A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource};

// Adds a type only when it is absent, because the system's list may already hold it and the
// chooser would otherwise offer it twice.
void appendMissing(QList<A>& list, std::initializer_list<A> types)
{
    for (const A type : types)
        if (!list.contains(type))
            list.append(type);
}
void removeAll(QList<A>& list, std::initializer_list<A> types)
{
    for (const A type : types)
        list.removeAll(type);
}
// An empty optional compares unequal to each of these values, so a device without a type is no
// touch station.
bool isTouchStation(std::optional<D> type)
{
    return type == D::TouchStationM61 || type == D::NomraTouchStation || type == D::StationM36Cobranet || type == D::StationM36Dante;
}

// Narrows or extends the system's types for one device. For example, a device without a type that
// is no digital mic station, has no logic state and gets {Live, Intercom, Event} from its system
// loses Live in the first step and Intercom in the last branch, which leaves {Event}.
QList<A> deviceTypes(const ActionEditorRows::TypesInput& input)
{
    QList<A> list = input.SystemTypes;
    // Runs before the device type is looked at. For a telephone interface the list is replaced
    // afterwards, so Live and Delayed are offered there even though this step removes them.
    if (!input.IsDigitalMicStation)
        removeAll(list, {A::Delayed, A::Live, A::LiveOrDelayed, A::RecordTake});
    if (input.DeviceType == D::TelephoneInterface) {
        list = TelephoneTypes;
    } else if (isTouchStation(input.DeviceType)) {
        // A picker button loses both types even if the system lists them; any other button of a
        // touch station gains both even if the system does not.
        if (input.OwnedByPickerButton)
            removeAll(list, {A::Monitor, A::Intercom});
        else
            appendMissing(list, {A::Monitor, A::Intercom});
    } else if (input.DeviceType != D::CobraNetGroup && input.DeviceType != D::IPEndpointGroup && input.DeviceType != D::StationM33) {
        // Reached for an empty device type too, since it differs from all three values tested.
        // Those three keep Intercom if the system lists it, but do not gain it.
        list.removeAll(A::Intercom);
    }
    // Stands last so that it applies to every device, including a telephone interface whose list
    // was replaced above. The two types are present exactly when a logic state is set.
    if (input.LogicStateSet)
        appendMissing(list, {A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones});
    else
        removeAll(list, {A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones});
    return list;
}

} // namespace

std::span<const Row> ActionEditorRows::Rows() { return PanelRows; }

// The run-time counterpart of at(), for names that come from outside: an unknown name gives an
// empty result instead of a throw.
std::optional<std::size_t> ActionEditorRows::IndexOf(std::string_view name)
{
    for (std::size_t i = 0; i < PanelRows.size(); ++i)
        if (PanelRows[i].Name == name)
            return i;
    return std::nullopt;
}

QStringList ActionEditorRows::Names(const RowSet& set)
{
    QStringList names;
    // Walks the panel instead of the bits, which gives panel order and ignores any bit beyond the
    // last row. The length is passed along because a string_view promises no terminating zero.
    for (std::size_t i = 0; i < PanelRows.size(); ++i)
        if (set.Contains(i))
            names.append(QString::fromLatin1(PanelRows[i].Name.data(), static_cast<qsizetype>(PanelRows[i].Name.size())));
    return names;
}

// With 33 rows this sets bits 0 to 32. The shift is valid only while RowCount stays below 64, the
// width of Bits.
ActionEditorRows::RowSet ActionEditorRows::All() { return RowSet{(std::uint64_t{1} << RowCount) - 1}; }

ActionEditorRows::RowSet ActionEditorRows::ScheduleRows() { return Scheduling; }

// Picks the list by owner, then sorts it. Only a device owner reads the fields other than Owner,
// so an empty SystemTypes matters to devices alone.
QList<A> ActionEditorRows::ValidActionTypes(const TypesInput& input)
{
    QList<A> list;
    switch (input.Owner) {
    case Owner::Device:
        list = deviceTypes(input);
        break;
    case Owner::GlobalAction:
        list = GlobalActionTypes;
        break;
    case Owner::Event:
        list = OtherOwnerTypes;
        list.removeAll(A::Event);
        break;
    case Owner::ScheduledAction:
    case Owner::System:
        list = OtherOwnerTypes;
        break;
    }
    // The display names are fetched once per type up front, so the comparison does not look them
    // up again and again.
    QList<QPair<QString, A>> named;
    named.reserve(list.size());
    for (const A type : list)
        named.append({ConfigurationObjects::Tools::EnumHelper::GetDisplayName(type), type});
    // QString's operator< compares character codes, not by the rules of a language, so upper case
    // sorts before lower case. Types with equal names keep the order of their source list.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<A> sorted;
    sorted.reserve(named.size());
    for (const auto& entry : named)
        sorted.append(entry.second);
    return sorted;
}

bool ActionEditorRows::ShowsDefaultZoneGroup(std::optional<A> type, std::optional<D> deviceTypeInEffect,
                                             std::optional<Types::ActionDestinationTypes> destination)
{
    // An empty optional equals none of these values, so the row stays hidden while the type,
    // device type or destination is unknown.
    return (type == A::Prerecorded || type == A::PrerecordedCustom) && deviceTypeInEffect == D::StationM33
        && destination == Types::ActionDestinationTypes::PromptForZoneGroup;
}

// Starts from the type's rows, adds rows, then removes some; an erase has to come after the
// inserts it overrides. For example, a Prerecorded action of an event, without ShowAll, starts
// with StpAnncId, StpDestination, StpTakeList, StpPlayCount and StpRepeatInterval. It gains the
// description and type rows and loses the last two of the five.
ActionEditorRows::RowSet ActionEditorRows::ActionRows(const RowsInput& input)
{
    RowSet shown;
    if (input.Type) {
        const auto entry = std::find_if(TypeTable.begin(), TypeTable.end(), [&](const TypeRows& r) { return r.Type == *input.Type; });
        if (entry != TypeTable.end()) {
            // ShowAll only adds rows, so expanding never hides a base row.
            shown.Bits = entry->Base.Bits | (input.ShowAll ? entry->Extra.Bits : 0);
        }
    }
    if (ShowsDefaultZoneGroup(input.Type, input.DeviceTypeInEffect, input.DestinationType))
        shown.Insert(at("StpDefaultZoneGroupId"));

    // What every action shows, then what its owner adds or takes away.
    shown.Insert(at("StpDescription"));
    shown.Insert(at("StpActionType"));
    if (input.Owner == Owner::Device && input.OwnerHasZones) {
        shown.Insert(at("StpLogicId"));
        shown.Insert(at("StpLogicState"));
    }
    if (input.Owner == Owner::GlobalAction)
        shown.Erase(at("StpDestination"));
    // This device type gets the logic state row even without zones, but not StpLogicId. With zones
    // the row is already in the set, and inserting it again changes nothing.
    if (input.Owner == Owner::Device && input.OwnerDeviceType == D::ExtM920)
        shown.Insert(at("StpLogicState"));
    // Clears the whole group at once. Bits that are not set stay clear, so it does not matter
    // which of the rows the type had.
    if (input.Owner == Owner::ScheduledAction)
        shown.Bits &= ~(Scheduling.Bits);
    if (input.Owner == Owner::Event) {
        shown.Erase(at("StpPlayCount"));
        shown.Erase(at("StpRepeatInterval"));
    }
    // Comes after the inserts, so a fixed destination hides the row even for a type that has it
    // among its base rows.
    if (!input.CanChangeDestination)
        shown.Erase(at("StpDestination"));
    return shown;
}

} // namespace Controls
