// The action editor's rules without a widget: the types it offers for each owner and device, and
// the rows each type shows for each owner.

#include "config/tools/enums/EnumHelper.h"
#include "ui/editors/actions/ActionEditorRows.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Controls::ActionEditorRows;
using A = Types::ActionTypes;
using D = Types::DeviceTypes;
using Owner = ActionEditorRows::OwnerKind;

// Taken from the enum itself, so a newly added type enters the inputs and the sets built by
// removal. Cases that should not offer it then fail until they are updated.
QList<A> allTypes() { return ConfigurationObjects::Tools::EnumHelper::GetValues<A>(); }

// Expected sets are mostly written as what is missing, which keeps each rule visible. An empty
// list of removals gives the full set.
std::set<A> allBut(std::initializer_list<A> removed)
{
    std::set<A> types;
    for (const A type : allTypes())
        types.insert(type);
    for (const A type : removed)
        types.erase(type);
    return types;
}

// Written out in full because a telephone interface is restricted to a short list of its own. Its
// cases do not follow from the sets built by removal.
const std::set<A> Telephone{A::Unused, A::AcknowledgeEvent, A::Live, A::Delayed, A::Prerecorded,
                            A::PrerecordedCustom, A::Event, A::Intercom, A::Monitor};
// The common list for owners that are neither a device nor a global action. Scheduled actions and
// the system use it whole, and an event uses it without the Event type.
const std::set<A> Others{A::Event,   A::AcknowledgeEvent, A::FaultClear,  A::FaultSet, A::Mute,
                         A::MuteAll, A::Prerecorded,      A::PrerecordedCustom, A::SMS, A::StopAnnc,
                         A::TTS,     A::VisualAlert,      A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                         A::DelayedFromAlternateSource};

// Takes the set by value, so the shared constants stay unchanged and the calls can be nested
// inside the case table. A type that is already present is not added twice.
std::set<A> plus(std::set<A> types, std::initializer_list<A> added)
{
    types.insert(added);
    return types;
}
std::set<A> minus(std::set<A> types, std::initializer_list<A> removed)
{
    // Erasing a type that is not in the set does nothing, so a removal may overlap an earlier one
    // without harm.
    for (const A type : removed)
        types.erase(type);
    return types;
}

// One line of the table: the name appears in failure messages, the input goes to the function, and
// the expected types are a set because order is checked separately.
struct TypesCase {
    const char* Name;
    ActionEditorRows::TypesInput Input;
    std::set<A> Expected;
};

// The flags follow the field order of the input: digital, picker button, logic state. The last
// field gets all types, so whatever is absent from the answer was removed by the rules and was not
// missing at the start.
ActionEditorRows::TypesInput device(std::optional<D> type, bool digital, bool picker = false, bool logic = false)
{
    return {Owner::Device, type, digital, picker, logic, allTypes()};
}
// For owners other than a device there is no device type and all three flags are off, so the owner
// alone decides the answer.
ActionEditorRows::TypesInput owner(Owner kind) { return {kind, std::nullopt, false, false, false, allTypes()}; }

// At namespace scope the array behind an initializer list lives as long as the program, so these
// lists can be passed to the helpers from a test.
constexpr std::initializer_list<A> Zones{A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones};
// The types taken away from a device that is not digital.
constexpr std::initializer_list<A> Digital{A::Delayed, A::Live, A::LiveOrDelayed, A::RecordTake};

TEST(ActionEditorRowsTest, ValidActionTypesByOwnerAndDevice)
{
    // The enum has 25 types according to the row table further down. Without the two zone switches
    // 23 remain, and without the four digital types 19.
    const std::set<A> noZones = allBut(Zones);
    const std::set<A> analogue = minus(noZones, Digital);
    // The cases build on each other. An amplifier starts from the 19 analogue types and loses
    // Intercom, leaving 18. A digital touch station keeps 23, but its picker button loses Monitor
    // and Intercom, leaving 21. A logic state gives the two zone switches back, so a digital M33
    // station reaches 25 and a telephone interface goes from 9 to 11. With no available types the
    // answer is empty.
    const std::vector<TypesCase> cases{
        {"station M33 keeps intercom", device(D::StationM33, true), noZones},
        {"CobraNet group keeps intercom", device(D::CobraNetGroup, false), analogue},
        {"amplifier: no station types, no intercom", device(D::CardAmpFrame, false), minus(analogue, {A::Intercom})},
        {"device without a type", device(std::nullopt, false), minus(analogue, {A::Intercom})},
        {"telephone interface", device(D::TelephoneInterface, false), Telephone},
        {"telephone interface with a logic state", device(D::TelephoneInterface, false, false, true), plus(Telephone, Zones)},
        {"touch M61", device(D::TouchStationM61, true), noZones},
        {"touch M61 picker button", device(D::TouchStationM61, true, true), minus(noZones, {A::Monitor, A::Intercom})},
        {"Nomra touch", device(D::NomraTouchStation, true), noZones},
        {"Nomra touch picker button", device(D::NomraTouchStation, true, true), minus(noZones, {A::Monitor, A::Intercom})},
        {"M36 CobraNet", device(D::StationM36Cobranet, true), noZones},
        {"M36 CobraNet picker button", device(D::StationM36Cobranet, true, true), minus(noZones, {A::Monitor, A::Intercom})},
        {"M36 Dante", device(D::StationM36Dante, true), noZones},
        {"M36 Dante picker button", device(D::StationM36Dante, true, true), minus(noZones, {A::Monitor, A::Intercom})},
        {"touch station not digital gets monitor and intercom back", device(D::TouchStationM61, false),
         minus(analogue, {})},
        {"logic state adds the zone switches", device(D::StationM33, true, false, true), allBut({})},
        {"device action without a system", {Owner::Device, D::StationM33, true, false, false, {}}, {}},
        {"global action", owner(Owner::GlobalAction),
         {A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::Prerecorded, A::PrerecordedCustom, A::TTS}},
        {"event: no event", owner(Owner::Event), minus(Others, {A::Event})},
        {"scheduled action", owner(Owner::ScheduledAction), Others},
        {"the system", owner(Owner::System), Others},
    };
    for (const TypesCase& c : cases) {
        const QList<A> types = ActionEditorRows::ValidActionTypes(c.Input);
        // Comparing as sets ignores the order, so a wrong type is reported apart from a wrong sort
        // order.
        EXPECT_EQ(std::set<A>(types.begin(), types.end()), c.Expected) << c.Name;
        // The set drops duplicates, so it is smaller than the list when a type was offered twice.
        // The comparison above cannot see that.
        EXPECT_EQ(std::set<A>(types.begin(), types.end()).size(), static_cast<std::size_t>(types.size())) << c.Name << ": twice";
        // Starts at 1 because each entry is compared with the one before it; a list with no entry
        // or one entry passes. Equal display texts are allowed next to each other.
        for (qsizetype i = 1; i < types.size(); ++i)
            EXPECT_LE(ConfigurationObjects::Tools::EnumHelper::GetDisplayName(types[i - 1]),
                      ConfigurationObjects::Tools::EnumHelper::GetDisplayName(types[i]))
                << c.Name << ": not sorted by display text at " << i;
    }
}

// Every type for an action of the system (the owner that adds and removes nothing), base rows and
// all rows, in panel order; the description and type rows show for every type and are left out.
struct RowsCase {
    // The rows are written as one string with single spaces, in the form that shown returns. An
    // empty string means that the type adds no rows of its own.
    A Type;
    const char* Base;
    const char* All;
};

// Turns the rows for an input into one line of names. The order is kept, so comparing two strings
// checks both which rows appear and where they stand.
QString shown(const ActionEditorRows::RowsInput& input)
{
    QStringList names = ActionEditorRows::Names(ActionEditorRows::ActionRows(input));
    // These two rows would otherwise open each expected string without telling the types apart.
    names.removeAll(QStringLiteral("StpDescription"));
    names.removeAll(QStringLiteral("StpActionType"));
    return names.join(u' ');
}

TEST(ActionEditorRowsTest, RowsOfEveryTypeInBothModes)
{
    // For each type the base rows come back in the same order among all rows, with the extra ones
    // placed between or after them. Live, for example, goes from two rows to eight. Similar types
    // still differ: LiveOrDelayed has no StpEmailLists row, although Live and Delayed both have
    // one.
    const std::vector<RowsCase> cases{
        {A::Unused, "", ""},
        {A::Delayed, "StpAnncId StpDestination StpPlayCount StpRepeatInterval",
         "StpAnncId StpDestination StpBlankingZgid StpEmailLists DfAudioDelay StpChime StpVisualAlert StpSignText "
         "DfVisualDurationOverride StpPlayCount StpRepeatInterval"},
        {A::Event, "StpEventId", "StpEventId"},
        {A::FaultSet, "StpFaultType StpFaultNumber", "StpFaultType StpFaultNumber"},
        {A::FaultClear, "StpFaultType StpFaultNumber", "StpFaultType StpFaultNumber"},
        {A::Intercom, "StpAnncId StpDestination", "StpAnncId StpDestination StpChime StpTone StpToneInterval"},
        {A::Monitor, "StpAnncId StpDestination", "StpAnncId StpDestination StpChime StpTone StpToneInterval"},
        {A::Live, "StpAnncId StpDestination",
         "StpAnncId StpDestination StpBlankingZgid StpEmailLists StpChime StpVisualAlert StpSignText DfVisualDurationOverride"},
        {A::LiveFromAlternateSource, "StpAnncId StpAlternateSource StpDestination",
         "StpAnncId StpAlternateSource StpDestination StpBlankingZgid StpEmailLists StpChime StpVisualAlert StpSignText "
         "DfVisualDurationOverride"},
        {A::LiveOrDelayedFromAlternateSource, "StpAnncId StpAlternateSource StpDestination",
         "StpAnncId StpAlternateSource StpDestination StpBlankingZgid StpEmailLists StpChime StpVisualAlert StpSignText "
         "DfVisualDurationOverride"},
        {A::DelayedFromAlternateSource, "StpAnncId StpAlternateSource StpDestination StpPlayCount StpRepeatInterval",
         "StpAnncId StpAlternateSource StpDestination StpBlankingZgid StpEmailLists DfAudioDelay StpChime StpVisualAlert "
         "StpSignText DfVisualDurationOverride StpPlayCount StpRepeatInterval"},
        {A::LiveOrDelayed, "StpAnncId StpDestination",
         "StpAnncId StpDestination StpBlankingZgid StpChime StpVisualAlert StpSignText DfVisualDurationOverride"},
        {A::Mute, "StpAnncId StpDestination", "StpAnncId StpDestination StpEmailLists StpVisualAlert StpSignText DfVisualDurationOverride"},
        {A::MuteAll, "StpAnncId", "StpAnncId StpEmailLists StpVisualAlert StpSignText DfVisualDurationOverride"},
        {A::Prerecorded, "StpAnncId StpDestination StpTakeList StpPlayCount StpRepeatInterval",
         "StpAnncId StpDestination StpBlankingZgid StpEmailLists DfAudioDelay StpChime StpTakeList StpVisualAlert StpSignText "
         "DfVisualDurationOverride StpPlayCount StpRepeatInterval StpAvFlag"},
        {A::PrerecordedCustom, "StpAnncId StpDestination StpCustomTakes StpPlayCount StpRepeatInterval",
         "StpAnncId StpDestination StpBlankingZgid StpEmailLists DfAudioDelay StpChime StpCustomTakes StpVisualAlert "
         "StpSignText DfVisualDurationOverride StpPlayCount StpRepeatInterval StpAvFlag"},
        {A::RecordTake, "StpAnncId StpRecordTake", "StpAnncId StpRecordTake"},
        {A::SMS, "StpEmailLists", "StpEmailLists"},
        {A::StopAnnc, "StpStopMic StpStopAction", "StpStopMic StpStopAction"},
        {A::TTS, "StpAnncId StpDestination StpTtsText StpPlayCount StpRepeatInterval",
         "StpAnncId StpDestination StpBlankingZgid StpEmailLists DfAudioDelay StpChime StpVisualAlert StpSignText "
         "DfVisualDurationOverride StpTtsText StpPlayCount StpRepeatInterval StpAvFlag"},
        {A::VisualAlert, "StpDestination StpVisualAlert StpSignText DfVisualDurationOverride",
         "StpDestination StpVisualAlert StpSignText DfVisualDurationOverride"},
        {A::ActivateEntryCode, "StpActivatedEntryCode", "StpActivatedEntryCode"},
        {A::AcknowledgeEvent, "StpDestination", "StpDestination"},
        {A::ActivateGlobalActionZones, "StpGlobalAction StpDestination", "StpGlobalAction StpDestination"},
        {A::DeactivateGlobalActionZones, "StpGlobalAction StpDestination", "StpGlobalAction StpDestination"},
    };
    // Fails when the enum grows and this table does not, so a new type cannot go without its
    // expected rows.
    EXPECT_EQ(cases.size(), static_cast<std::size_t>(allTypes().size()));
    for (const RowsCase& c : cases) {
        // A fresh input for each type, so the ShowAll flag set for the previous one is not carried
        // over. The remaining fields keep their defaults, which stand for an action of the system.
        ActionEditorRows::RowsInput input;
        input.Type = c.Type;
        EXPECT_EQ(shown(input), QString::fromLatin1(c.Base)) << static_cast<int>(c.Type) << " base";
        // Only this flag changes between the two checks, so any difference in the rows comes from
        // it.
        input.ShowAll = true;
        EXPECT_EQ(shown(input), QString::fromLatin1(c.All)) << static_cast<int>(c.Type) << " all";
    }
    // A default input has no type, so once the two common rows are removed nothing is left.
    EXPECT_EQ(shown({}), QString()) << "no type: no type rows";
}

TEST(ActionEditorRowsTest, OwnersAddAndTakeAwayRows)
{
    struct Case {
        const char* Name;
        ActionEditorRows::RowsInput Input;
        const char* Expected;
    };
    // Fills an input from left to right, with defaults for what a case does not care about: no
    // device, no device in effect, no zones, no destination type, and a destination that may be
    // changed. A case names just the values up to the one it tests.
    const auto R = [](std::optional<A> type, bool all, Owner owner, std::optional<D> device = {}, std::optional<D> inEffect = {},
                      bool zones = false, std::optional<Types::ActionDestinationTypes> destination = {}, bool canChange = true) {
        // The values are assigned by position, so their order must follow the fields of RowsInput.
        // The two device types lie side by side and have the same type, so swapping them would
        // still compile.
        return ActionEditorRows::RowsInput{type, all, owner, device, inEffect, zones, destination, canChange};
    };
    // Most cases can be read against the base rows above. Prerecorded has five; an event owner
    // drops the play count and the interval, leaving three. StpDefaultZoneGroupId needs three
    // things at once: a prerecorded type, an M33 station in effect and a prompt for a zone group.
    // The near misses change one of them, with a fixed zone group or with TTS, and lose the row.
    // The default action has no device type, yet gets the row through the type in effect.
    const std::vector<Case> cases{
        {"scheduled, all rows: no play count or interval",
         R(A::DelayedFromAlternateSource, true, Owner::ScheduledAction),
         "StpAnncId StpAlternateSource StpDestination StpBlankingZgid StpEmailLists DfAudioDelay StpChime StpVisualAlert "
         "StpSignText DfVisualDurationOverride"},
        {"event owner: no play count or interval", R(A::Prerecorded, false, Owner::Event), "StpAnncId StpDestination StpTakeList"},
        {"global action: no destination", R(A::TTS, false, Owner::GlobalAction), "StpAnncId StpTtsText StpPlayCount StpRepeatInterval"},
        {"fixed destination", R(A::Live, false, Owner::System, {}, {}, false, {}, false), "StpAnncId"},
        {"device with zones gets its logic input", R(A::Live, false, Owner::Device, D::CardAmpFrame, D::CardAmpFrame, true),
         "StpLogicId StpLogicState StpAnncId StpDestination"},
        {"device without zones", R(A::Live, false, Owner::Device, D::CardAmpFrame, D::CardAmpFrame, false), "StpAnncId StpDestination"},
        {"older-series expansion gets its logic state", R(A::Event, false, Owner::Device, D::ExtM920, D::ExtM920), "StpLogicState StpEventId"},
        {"prompting prerecorded of a station M33", R(A::Prerecorded, false, Owner::Device, D::StationM33, D::StationM33, false,
                                                     Types::ActionDestinationTypes::PromptForZoneGroup),
         "StpAnncId StpDestination StpDefaultZoneGroupId StpTakeList StpPlayCount StpRepeatInterval"},
        {"fixed zone group of a station M33", R(A::Prerecorded, false, Owner::Device, D::StationM33, D::StationM33, false,
                                               Types::ActionDestinationTypes::ZoneGroup),
         "StpAnncId StpDestination StpTakeList StpPlayCount StpRepeatInterval"},
        {"input type counts for a default action", R(A::PrerecordedCustom, false, Owner::System, {}, D::StationM33, false,
                                                      Types::ActionDestinationTypes::PromptForZoneGroup),
         "StpAnncId StpDestination StpDefaultZoneGroupId StpCustomTakes StpPlayCount StpRepeatInterval"},
        {"prompting TTS shows no default zone group", R(A::TTS, false, Owner::Device, D::StationM33, D::StationM33, false,
                                                        Types::ActionDestinationTypes::PromptForZoneGroup),
         "StpAnncId StpDestination StpTtsText StpPlayCount StpRepeatInterval"},
    };
    // The name is added to each failure, since the compared strings alone do not tell which owner
    // or device was tested.
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.Input), QString::fromLatin1(c.Expected)) << c.Name;
}

} // namespace
