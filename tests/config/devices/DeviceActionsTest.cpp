// A device's action slots, effective actions, logic inputs and logic settings.

#include "DeviceFixture.h"
#include "config/actions/MorvAction.h"
#include "config/devices/LogicInput.h"

#include <QCoreApplication>
#include <QHash>

namespace DeviceTests {
namespace {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::LogicInput;
using Types::ActionTypes;
using Types::LogicStates;
using ActionPtr = std::shared_ptr<MorvAction>;

/// Sets the process-wide refresh switch for one test.
class RefreshSwitch {
public:
    // The old value is saved in the initializer list, which runs before the body sets the new one;
    // saved afterwards, it would be the new value.
    explicit RefreshSwitch(bool value) : m_old(Device::RefreshActionList()) { Device::SetRefreshActionList(value); }
    // Restores the switch also when a failed ASSERT returns from the test early, so that the next
    // test in the process does not start with refresh turned off.
    ~RefreshSwitch() { Device::SetRefreshActionList(m_old); }

private:
    bool m_old;
};

// Actions are kept in the root's ActionStore. The helpers put devices and actions into the root,
// and the tests then read them back through Actions(), which lists what belongs to the device, and
// EffectiveActions(), which merges in what it inherits from the default device of its type.
class DeviceActionsTest : public DeviceFixture {
protected:
    std::shared_ptr<Device> addDefault(DeviceTypes type)
    {
        // The slots a device gets depend on its type and on whether it is a default: a default
        // LogicInputA gets no logic slots. So the flag is set first, and the device joins
        // DefaultDevices only when both are in place.
        auto device = std::make_shared<Device>(root.get());
        device->SetIsDefault(true);
        device->SetType(type);
        root->DefaultDevices.append(device);
        return device;
    }

    /// An action of `device` put straight into the root's list, as a load does.
    ActionPtr stored(Device& device, std::optional<qint32> entryCode, ActionTypes type = ActionTypes::Live)
    {
        auto action = std::make_shared<MorvAction>(root.get(), &device, entryCode);
        action->SetType(type);
        // Appending to the store goes past Device::AddAction; the device finds the action when its
        // actions are next read. With the default type Live the action counts as defined, with
        // Unused as an empty slot.
        root->ActionStore.Append(action);
        return action;
    }

    static ActionPtr withCode(const QList<ActionPtr>& actions, qint32 code)
    {
        // The first match wins, and an action without an entry code never matches. Without a match
        // the result is null, and several tests use it unchecked, so ask only for codes that the
        // slots hold.
        for (const auto& action : actions) {
            if (action->EntryCode() == code)
                return action;
        }
        return nullptr;
    }

    static QList<qint32> codes(const QList<ActionPtr>& actions)
    {
        QList<qint32> result;
        // The order is kept, and an action without a code becomes -99 instead of being skipped, so
        // the result has one entry per action and can be compared by position.
        for (const auto& action : actions)
            result.append(action->EntryCode().value_or(-99));
        return result;
    }

    static QList<qint32> logicIds(const QList<ActionPtr>& actions)
    {
        QList<qint32> result;
        for (const auto& action : actions) {
            if (action->LogicID())
                result.append(*action->LogicID());
        }
        // An input's ON and OFF actions share one logic ID, so the doubles are taken out.
        // std::unique drops only neighbouring equals, hence the sort before it: 10, 9, 10, 9
        // becomes 9, 10.
        std::sort(result.begin(), result.end());
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    }

    // Both ends are included: range(9, 32) has 24 entries. A last below the first gives an empty
    // list.
    static QList<qint32> range(qint32 first, qint32 last)
    {
        QList<qint32> result;
        for (qint32 i = first; i <= last; ++i)
            result.append(i);
        return result;
    }
};

TEST_F(DeviceActionsTest, ButtonStationsGetPushToTalkAndFourButtons)
{
    struct Case {
        DeviceTypes Type;
        QStringList Buttons;
    };
    for (const auto& c : {Case{DeviceTypes::StationM19, {"A", "B", "C", "D"}}, Case{DeviceTypes::StationM26, {"1", "2", "3", "4"}}}) {
        const auto station = add(c.Type);
        const auto actions = station->Actions().items();
        ASSERT_EQ(codes(actions), (QList<qint32>{0, 1, 2, 3, 4})) << int(c.Type);
        EXPECT_EQ(actions.at(0)->Description(), QStringLiteral("Push To Talk"));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(actions.at(i + 1)->Description(), QStringLiteral("Button ") + c.Buttons.at(i));
            EXPECT_EQ(actions.at(i + 1)->Type(), ActionTypes::Unused);
        }
        // The slots already exist when they are built again, so the build has to recognise them;
        // adding blindly would leave ten.
        station->ResetActionStatus();
        station->BuildActionSlots();
        EXPECT_EQ(station->Actions().size(), 5) << "a second build adds nothing";
    }
}

TEST_F(DeviceActionsTest, AStationM19ThatArrivesWithSevenActionsKeepsItsFirstFive)
{
    const auto station = add(DeviceTypes::StationM19);
    // None of the codes 10 to 16 is one the station gives its own slots. The five slots count as
    // filled all the same, so no new ones are added, and the two surplus actions leave the root's
    // store as well.
    QList<ActionPtr> arrived;
    for (qint32 code = 10; code < 17; ++code)
        arrived.append(stored(*station, code));
    EXPECT_EQ(station->Actions().items(), arrived.first(5));
    EXPECT_EQ(root->ActionStore.size(), 5);
}

TEST_F(DeviceActionsTest, AnAccessoryPortAddsItsKeysWhichStayOutOfTheEffectiveActions)
{
    const auto station = add(DeviceTypes::StationM33);
    // The port adds four keys with codes from 32760 upwards behind push-to-talk. They count as the
    // station's actions but not as effective ones.
    station->SetPalloType2(Types::PalloType::Pallo);
    EXPECT_EQ(codes(station->Actions().items()), (QList<qint32>{0, 32760, 32761, 32762, 32763}));
    EXPECT_EQ(codes(station->EffectiveActions()), (QList<qint32>{0}));

    // Turning the port to another kind leaves its keys in place.
    station->SetPalloType2(Types::PalloType::JENO);
    EXPECT_EQ(station->Actions().size(), 5);
}

TEST_F(DeviceActionsTest, LogicUnitsGetAnOnAndAnOffSlotPerInput)
{
    struct Case {
        DeviceTypes Type;
        std::optional<qint32> Total;
        qint32 Inputs;
        qint32 FirstLogicId;
    };
    // For BrantisLogicIo the total decides where the inputs begin, while the last ID stays 32: a
    // total of 8 gives 9 + 24 - 1 = 32 and a total of 12 gives 17 + 16 - 1 = 32.
    const Case cases[] = {
        {DeviceTypes::BrantisLogicIo, 8, 24, 9},
        {DeviceTypes::BrantisLogicIo, 12, 16, 17},
        {DeviceTypes::BrantisNoiseLogicRelay, std::nullopt, 16, 17},
        {DeviceTypes::Barionet50, std::nullopt, 4, 1},
        {DeviceTypes::DuskoDante, std::nullopt, 8, 1},
    };
    for (const auto& c : cases) {
        const auto unit = add(c.Type);
        if (c.Total)
            unit->SetTotal(c.Total);
        const auto actions = unit->Actions().items();
        const std::string where = QStringLiteral("type %1 total %2").arg(int(c.Type)).arg(c.Total.value_or(-1)).toStdString();
        EXPECT_EQ(actions.size(), 2 * c.Inputs) << where;
        EXPECT_EQ(logicIds(actions), range(c.FirstLogicId, c.FirstLogicId + c.Inputs - 1)) << where;
        const auto& inputs = unit->LogicInputs();
        ASSERT_EQ(inputs.size(), c.Inputs) << where;
        auto* first = dynamic_cast<LogicInput*>(inputs.at(0).get());
        ASSERT_TRUE(first);
        // The offset turns a place in the list into an ID: the first input of a unit that starts
        // at 9 has offset 8, and 8 + 1 = 9.
        EXPECT_EQ(first->InputOffset(), c.FirstLogicId - 1) << where;
        ASSERT_TRUE(first->OnAction()) << where;
        ASSERT_TRUE(first->OffAction()) << where;
        const QString id = QString::number(c.FirstLogicId);
        EXPECT_EQ(first->OnAction()->Description(), QStringLiteral("Logic Input %1 ON").arg(id)) << where;
        EXPECT_EQ(first->OffAction()->Description(), QStringLiteral("Logic Input %1 OFF").arg(id)) << where;
        EXPECT_EQ(first->OnAction()->LogicState(), LogicStates::On);
        EXPECT_EQ(first->OffAction()->LogicState(), LogicStates::Off);
    }
}

TEST_F(DeviceActionsTest, LogicSlotsOutsideTheRangeGoAndTheExpansionBoardDoublesThem)
{
    const auto relay = add(DeviceTypes::BrantisNoiseLogicRelay);
    auto stray = std::make_shared<MorvAction>(root.get(), relay.get());
    // This type's IDs run from 17 to 32, so 5 lies outside them. The stray is in the store before
    // the first read, which has to leave it out and still come to 2 * 16 = 32 slots.
    stray->SetLogicID(5);
    root->ActionStore.Append(stray);
    EXPECT_EQ(relay->Actions().size(), 32);
    EXPECT_FALSE(relay->Actions().contains(stray));

    const auto unit = add(DeviceTypes::LogicInputA);
    unit->SetHasExpansion(false);
    EXPECT_EQ(unit->Actions().size(), 32);
    // The expansion raises the inputs from 16 to 32 and so the actions from 32 to 64. Unlike the
    // accessory port's keys, the slots for inputs 17 to 32 go again when it is turned off.
    unit->SetHasExpansion(true);
    EXPECT_EQ(logicIds(unit->Actions().items()), range(1, 32));
    EXPECT_EQ(unit->Actions().size(), 64);
    EXPECT_EQ(unit->LogicInputs().size(), 32);
    unit->SetHasExpansion(false);
    EXPECT_EQ(logicIds(unit->Actions().items()), range(1, 16));
    EXPECT_EQ(unit->LogicInputs().size(), 16);
}

TEST_F(DeviceActionsTest, DefaultDevicesGetStationSlotsButNoLogicSlots)
{
    EXPECT_EQ(codes(addDefault(DeviceTypes::StationM19)->Actions().items()), (QList<qint32>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(addDefault(DeviceTypes::LogicInputA)->Actions().isEmpty());
    // A default device's actions are those of its type.
    const auto m33 = addDefault(DeviceTypes::StationM33);
    // This action names no device. The default device claims it through the input type alone.
    const auto typed = std::make_shared<MorvAction>(root.get());
    typed->SetInputType(DeviceTypes::StationM33);
    typed->SetEntryCode(40);
    root->ActionStore.Append(typed);
    EXPECT_TRUE(m33->Actions().contains(typed));
}

TEST_F(DeviceActionsTest, OwnDefinedActionsOverrideTheDefaultsAndEmptySlotsInheritThem)
{
    const auto defaults = addDefault(DeviceTypes::StationM19);
    const auto station = add(DeviceTypes::StationM19);
    const auto defaultActions = defaults->Actions().items();
    withCode(defaultActions, 2)->SetType(ActionTypes::Live);
    withCode(defaultActions, 3)->SetType(ActionTypes::Delayed);
    const auto own = station->Actions().items();
    withCode(own, 2)->SetType(ActionTypes::Intercom);

    // One action per code comes out. Code 2 is defined on both sides, so the station's own stays;
    // code 3 is empty on the station, so the default's Delayed takes its place; code 1 is empty on
    // both and the own slot remains. Five codes therefore give five actions, not ten.
    const auto effective = station->EffectiveActions();
    EXPECT_TRUE(effective.contains(withCode(own, 2))) << "own defined action";
    EXPECT_FALSE(effective.contains(withCode(defaultActions, 2)));
    EXPECT_TRUE(effective.contains(withCode(defaultActions, 3))) << "inherited into an own empty slot";
    EXPECT_FALSE(effective.contains(withCode(own, 3)));
    EXPECT_TRUE(effective.contains(withCode(own, 1)));
    EXPECT_EQ(effective.size(), 5);

    const auto rebuilt = station->EffectiveActions();
    EXPECT_EQ(QSet<ActionPtr>(rebuilt.begin(), rebuilt.end()), QSet<ActionPtr>(effective.begin(), effective.end()))
        << "a second build holds the same actions";

    // An own defined push-to-talk beats the default one.
    withCode(own, 0)->SetType(ActionTypes::Live);
    station->ResetActionStatus();
    const auto again = station->EffectiveActions();
    EXPECT_TRUE(again.contains(withCode(own, 0)));
    EXPECT_FALSE(again.contains(withCode(defaultActions, 0)));
}

TEST_F(DeviceActionsTest, TouchStationsInheritOnlyThePushToTalk)
{
    const auto defaults = addDefault(DeviceTypes::TouchStationM61);
    const auto defaultPushToTalk = withCode(defaults->Actions().items(), 0);
    ASSERT_TRUE(defaultPushToTalk);
    const auto other = stored(*defaults, 50);
    const auto station = add(DeviceTypes::TouchStationM61);
    const auto effective = station->EffectiveActions();
    EXPECT_TRUE(effective.contains(defaultPushToTalk));
    EXPECT_FALSE(effective.contains(other));
}

TEST_F(DeviceActionsTest, ABuildAnnouncesItsNewEffectiveActionsOnceInOrder)
{
    // Each announcement is a job queued on the device: one per action grew the event queue with
    // every action of a large site.
    const auto defaults = addDefault(DeviceTypes::NetAmpA);
    const auto amplifier = add(DeviceTypes::NetAmpA);
    const auto own = stored(*amplifier, 10);
    EXPECT_EQ(amplifier->EffectiveActions(), (QList<ActionPtr>{own}));
    // Empties the queue, so that notices left from the set-up are not counted by the spy below.
    QCoreApplication::processEvents();

    // These arrive after the amplifier's first build, so the next read has to add them: own
    // actions stay in front, and the inherited ones follow in the default device's order. Three
    // additions give one notice, counted after the event queue has run.
    const QList<ActionPtr> inherited{stored(*defaults, 21), stored(*defaults, 22), stored(*defaults, 23)};
    QSignalSpy changes(amplifier.get(), &GUI::QivViewModelBase::PropertyChanged);
    EXPECT_EQ(amplifier->EffectiveActions(), (QList<ActionPtr>{own}) + inherited);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.value(0).value(0).toString(), QStringLiteral("ActionString"));
}

// What stations of a kind inherit is worked out once for all of them; a default action that changes
// its code or its type since is weighed as it is now by the next station that builds, also within a
// load's rebuild of the devices' actions, where the default device checks its plan only once.
class InheritedActionsTest : public DeviceActionsTest, public ::testing::WithParamInterface<quint64> {};
INSTANTIATE_TEST_SUITE_P(OutsideAndWithinARebuild, InheritedActionsTest, ::testing::Values(quint64(0), quint64(7)));

TEST_P(InheritedActionsTest, EveryStationWeighsTheInheritedActionsAsTheyAreNow)
{
    root->RebuildPass = GetParam();
    const auto defaults = addDefault(DeviceTypes::NetAmpA);
    const QList<ActionPtr> inherited{stored(*defaults, 21), stored(*defaults, 22), stored(*defaults, 23)};
    // Each step asks a station made just then. It has no list of its own yet, so its answer shows
    // whether what is shared between stations of the kind follows the change made to the default
    // actions.
    EXPECT_EQ(add(DeviceTypes::NetAmpA)->EffectiveActions(), inherited);

    // The third action moves from code 23 to 21 and now clashes with the first, which stands
    // earlier in the list and wins.
    inherited[2]->SetEntryCode(21);
    EXPECT_EQ(add(DeviceTypes::NetAmpA)->EffectiveActions(), (QList<ActionPtr>{inherited[0], inherited[1]}))
        << "of two default actions of one code the first is inherited";

    inherited[1]->SetType(ActionTypes::Unused);
    EXPECT_EQ(add(DeviceTypes::NetAmpA)->EffectiveActions(), QList<ActionPtr>{inherited[0]}) << "an empty default slot is not";

    const auto amplifier = add(DeviceTypes::NetAmpA);
    const auto own = stored(*amplifier, 21);
    EXPECT_EQ(amplifier->EffectiveActions(), QList<ActionPtr>{own}) << "an own defined action keeps its code";
}

// A device's first build (every build at a load) leaves the plain inherited actions out of its
// draft and takes them by their places in the default device's list; a build over a list weighs
// every inherited action in turn. Both come to the same list, for every kind of inheritance.
TEST_F(DeviceActionsTest, AFirstBuildComesToWhatABuildOverAListComesTo)
{
    struct Action {
        qint32 code;
        ActionTypes type = ActionTypes::Live;
    };
    struct Case {
        const char* what;
        DeviceTypes type;
        QList<Action> inherited;
        QList<Action> own;
        QList<qint32> expected; // the codes of the effective actions
    };
    // Apart from the paging and touch stations, the result is the device's own actions, then the
    // inherited ones in the default device's order, less the codes already held. Own 22 and 5 with
    // inherited 21, 22, 23 give 22, 5, 21, 23. An own empty slot gives way: with own 22 empty and
    // 23 defined, 23 leads and the inherited 22 stands between 21 and 24. Of a code given twice
    // the first is kept.
    const Case cases[] = {
        {"all plain", DeviceTypes::NetAmpA, {{21}, {22}, {23}}, {}, {21, 22, 23}},
        {"own codes first, a held code not inherited", DeviceTypes::NetAmpA, {{21}, {22}, {23}}, {{22}, {5}}, {22, 5, 21, 23}},
        {"a code given twice and push-to-talk weighed among the plain", DeviceTypes::NetAmpA,
         {{21}, {0}, {24}, {22}, {24}, {23}}, {}, {21, 0, 24, 22, 23}},
        {"an empty default slot is left out, an own empty slot gives way", DeviceTypes::NetAmpA,
         {{21, ActionTypes::Unused}, {22}, {23}}, {{22, ActionTypes::Unused}}, {22, 23}},
        {"of two held codes the first gives way", DeviceTypes::NetAmpA, {{21}, {22}, {23}, {24}},
         {{22, ActionTypes::Unused}, {23}}, {23, 21, 22, 24}},
        {"a paging station weighs empty default slots too", DeviceTypes::StationM33,
         {{31, ActionTypes::Unused}, {32}, {33}}, {}, {31, 32, 33, 0}}, // the default device's own push-to-talk slot last
        {"a touch station takes push-to-talk alone", DeviceTypes::TouchStationM61, {{21}, {0}, {22}}, {}, {0}},
        {"own push-to-talk beats the default one", DeviceTypes::NetAmpA, {{21}, {0}, {22}}, {{0}}, {0, 21, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new root for each row, or the default device and stored actions of the row before
        // would be found too.
        root = TestSupport::FakeMorv::Create();
        const auto defaults = addDefault(c.type);
        for (const Action& a : c.inherited)
            stored(*defaults, a.code, a.type);
        const auto device = add(c.type);
        for (const Action& a : c.own)
            stored(*device, a.code, a.type);

        device->SetEffectiveActions({});
        const auto first = device->EffectiveActions();
        EXPECT_EQ(codes(first), c.expected);
        const auto stranger = std::make_shared<MorvAction>(root.get(), root.get(), 9999);
        // The list now holds one action that belongs to the root and not to the device, so the
        // read builds over a list. The stranger must be gone afterwards, and the comparison is by
        // position, so both ways must also agree on the order.
        device->SetEffectiveActions({stranger});
        EXPECT_EQ(device->EffectiveActions(), first);
    }
}

TEST_F(DeviceActionsTest, AFirstBuildIsAnnouncedAndReadingItAnnouncesNothingMore)
{
    const auto defaults = addDefault(DeviceTypes::NetAmpA);
    const QList<ActionPtr> inherited{stored(*defaults, 21), stored(*defaults, 22), stored(*defaults, 23)};
    const auto amplifier = add(DeviceTypes::NetAmpA);
    QCoreApplication::processEvents();
    EXPECT_TRUE(announced(*amplifier, [&] {
                    amplifier->BuildEffectiveActions();
                    QCoreApplication::processEvents();
                }).contains(QStringLiteral("ActionString")));
    EXPECT_EQ(announced(*amplifier, [&] {
                  EXPECT_EQ(amplifier->EffectiveActions(), inherited);
                  QCoreApplication::processEvents();
              }),
              QStringList{});
}

TEST_F(DeviceActionsTest, WhileRefreshIsOffAddingLeavesTheEffectiveActionsAlone)
{
    const auto phone = add(DeviceTypes::TelephoneInterface);
    phone->BuildEffectiveActions();
    {
        // The block limits the switch: its destructor runs at the closing brace, before the second
        // switch below saves the value it will restore.
        RefreshSwitch off(false);
        auto action = std::make_shared<MorvAction>(root.get(), phone.get(), 7);
        EXPECT_FALSE(announced(*phone, [&] { phone->AddAction(action); }).contains(QStringLiteral("ActionString")));
        EXPECT_TRUE(phone->Actions().contains(action));
        EXPECT_EQ(codes(phone->EffectiveActions()), (QList<qint32>{7})) << "a read brings them up to date";
    }
    RefreshSwitch on(true);
    auto late = std::make_shared<MorvAction>(root.get(), phone.get(), 8);
    EXPECT_TRUE(announced(*phone, [&] { phone->AddAction(late); }).contains(QStringLiteral("ActionString")));
    // Removing takes the action out of the root's store and clears its device ID. The test still
    // holds the object through its own pointer, which is what lets the check on DeviceID read it.
    EXPECT_TRUE(announced(*phone, [&] { phone->RemoveAction(late); }).contains(QStringLiteral("ActionString")));
    EXPECT_FALSE(root->ActionStore.contains(late));
    EXPECT_EQ(late->DeviceID(), std::nullopt);
    EXPECT_EQ(codes(phone->EffectiveActions()), (QList<qint32>{7}));
}

TEST_F(DeviceActionsTest, TheFirstReadOfAnyDevicesActionsFindsThem)
{
    // Every enumeration yields the device's actions, the first one included.
    for (const auto type : {DeviceTypes::BrantisAmpFrame, DeviceTypes::QivIPSpeaker, DeviceTypes::StationM33}) {
        const auto device = add(type);
        // The action is in the store before the device's actions are read for the first time. For
        // a StationM33 that read also yields the slots built for it, and it must include the
        // stored action in the same result.
        const auto action = stored(*device, 9);
        EXPECT_TRUE(device->Actions().contains(action)) << int(type);
    }
    const auto defaultAmp = addDefault(DeviceTypes::BrantisAmpFrame);
    const auto typed = std::make_shared<MorvAction>(root.get());
    typed->SetInputType(DeviceTypes::BrantisAmpFrame);
    root->ActionStore.Append(typed);
    EXPECT_TRUE(defaultAmp->Actions().contains(typed));
}

TEST_F(DeviceActionsTest, AnInputFindsItsOffActionByLogicIdWhateverItsEntryCode)
{
    const auto unit = add(DeviceTypes::LIR);
    auto* input = dynamic_cast<LogicInput*>(unit->LogicInputs().at(2).get());
    ASSERT_TRUE(input);
    const auto on = input->OnAction();
    const auto off = input->OffAction();
    ASSERT_TRUE(on && off);
    EXPECT_NE(on, off);
    // The OFF slot's entry code drifts; another input's OFF slot takes the old code.
    off->SetEntryCode(99);
    const auto otherOff = dynamic_cast<LogicInput*>(unit->LogicInputs().at(4).get())->OffAction();
    otherOff->SetEntryCode(3);
    // A lookup by entry code 3 would now return the fifth input's OFF action. The logic ID has not
    // changed, so it still leads to the right one.
    EXPECT_EQ(input->OffAction(), off);
    EXPECT_EQ(input->OnAction(), on);
}

TEST_F(DeviceActionsTest, ActionStringCountsTheDefinedEffectiveActions)
{
    EXPECT_EQ(add(DeviceTypes::TelephoneInterface)->ActionString(), QStringLiteral("---"));
    EXPECT_EQ(add(DeviceTypes::BrantisAmpFrame)->ActionString(), QStringLiteral("---"));
    const auto station = add(DeviceTypes::StationM19);
    EXPECT_EQ(station->ActionString(), QStringLiteral("---"));
    const auto actions = station->Actions().items();
    for (const qint32 code : {1, 2, 3})
        withCode(actions, code)->SetType(ActionTypes::Live);
    // The text was read above and may be held, so the station is told that it changed before it is
    // read again.
    station->TrackPropertyChanged(false, QStringLiteral("ActionString"));
    EXPECT_EQ(station->ActionString(), QStringLiteral("Actions: 3"));
}

TEST_F(DeviceActionsTest, LogicInputsDisplayLatchAndSupervision)
{
    const auto dusko = add(DeviceTypes::DuskoDante);
    dusko->SetDescription(QStringLiteral("Rack"));
    const auto& inputs = dusko->LogicInputs();
    ASSERT_EQ(inputs.size(), 8);
    auto* second = dynamic_cast<LogicInput*>(inputs.at(1).get());
    auto* sixth = dynamic_cast<LogicInput*>(inputs.at(5).get());
    ASSERT_TRUE(second && sixth);
    // nullopt says the input has no supervision setting, false says it has one that is off. On
    // this type the second input is of the first sort and the sixth of the second.
    EXPECT_EQ(second->IsSupervised(), std::nullopt);
    EXPECT_EQ(sixth->IsSupervised(), false);

    auto* third = dynamic_cast<LogicInput*>(inputs.at(2).get());
    EXPECT_EQ(third->DisplayString(), QStringLiteral("%1: Logic Input 3").arg(dusko->DisplayString()));
    third->SetDescription(QStringLiteral("Door"));
    EXPECT_EQ(third->DisplayString(), dusko->DisplayString() + QStringLiteral(": Door"));

    // A negative time is raised to 0, and 0 means no latch, so the record leaves the field empty
    // rather than storing 0.
    third->SetLatchSeconds(-5);
    EXPECT_EQ(third->LatchSeconds(), 0.0);
    Model::Devices::LogicInput record;
    third->ApplyToModel(record);
    EXPECT_EQ(record.ID, 3);
    EXPECT_EQ(record.Description, QStringLiteral("Door"));
    EXPECT_EQ(record.LatchSeconds, std::nullopt) << "no latch is written as absent";
    EXPECT_EQ(record.IsSupervised, std::nullopt);
    third->SetLatchSeconds(1.5);
    third->ApplyToModel(record);
    EXPECT_EQ(record.LatchSeconds, 1.5);

    LogicInput read(dusko.get(), true);
    read.ParseModel(record);
    EXPECT_EQ(read.ID(), 3);
    EXPECT_EQ(read.LatchSeconds(), 1.5);
    EXPECT_EQ(read.IsSupervised(), false);

    // A type without logic inputs loses them.
    dusko->SetType(DeviceTypes::StationM19);
    // The pointers to single inputs above are borrowed from this list, so they must not be used
    // once the type has changed.
    EXPECT_TRUE(dusko->LogicInputs().isEmpty());
}

TEST_F(DeviceActionsTest, LogicSettingsAndIntercomButtonsByType)
{
    EXPECT_EQ(add(DeviceTypes::LIR)->PollRate(), 30);
    EXPECT_EQ(add(DeviceTypes::BrantisLogicIo)->PollRate(), std::nullopt);
    EXPECT_EQ(add(DeviceTypes::BrantisLogicIo)->PullUpResistor(), true);
    EXPECT_EQ(add(DeviceTypes::BrantisNoiseLogicRelay)->PullUpResistor(), true);
    const auto relay = add(DeviceTypes::AudioIoRelay);
    // The setter has no effect on what this type reports: it reads false even after true was set.
    // nullopt, as for LIR, says the type has no such setting.
    relay->SetPullUpResistor(true);
    EXPECT_EQ(relay->PullUpResistor(), false);
    EXPECT_EQ(add(DeviceTypes::LIR)->PullUpResistor(), std::nullopt);

    const auto group = add(DeviceTypes::CobraNetGroup);
    const auto& buttons = group->ButtonActions();
    ASSERT_EQ(buttons.size(), 4);
    for (qint32 i = 0; i < 4; ++i)
        EXPECT_EQ(buttons.at(i)->ButtonNumber(), i + 1);
    EXPECT_TRUE(add(DeviceTypes::StationM19)->ButtonActions().isEmpty());
}

// A station watches the types of its own actions; the actions it inherits are watched once, by
// their default device, which tells every station that inherits them. Watching each inherited action
// from each station cost millions of connections on a large site, and the watches outlived the
// inheritance.
TEST_F(DeviceActionsTest, AStationHearsOfTypeChangesOfWhatItOwnsAndInheritsWhileItInherits)
{
    const auto defaults = addDefault(DeviceTypes::NetAmpA);
    const auto inherited = stored(*defaults, 21);
    const auto first = add(DeviceTypes::NetAmpA);
    const auto second = add(DeviceTypes::NetAmpA);
    const auto own = stored(*first, 30);
    const auto other = add(DeviceTypes::LogicRelayA);
    // The read builds the effective actions, which settles what each device inherits; the notices
    // it queues are cleared before listening starts.
    for (const auto& device : {first, second, other})
        device->EffectiveActions();
    QCoreApplication::processEvents();
    // The spy lives for one type change, and no events are processed in between, so only a notice
    // raised within SetType itself counts as heard.
    const auto hears = [](Device& device, const ActionPtr& action, ActionTypes type) {
        QSignalSpy changes(&device, &GUI::QivViewModelBase::PropertyChanged);
        action->SetType(type);
        for (const auto& change : changes) {
            if (change.value(0).toString() == QStringLiteral("ActionString"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hears(*first, inherited, ActionTypes::Delayed));
    EXPECT_TRUE(hears(*second, inherited, ActionTypes::Live));
    EXPECT_FALSE(hears(*other, inherited, ActionTypes::Delayed)) << "a device of another kind";
    EXPECT_TRUE(hears(*first, own, ActionTypes::Delayed));
    EXPECT_FALSE(hears(*second, own, ActionTypes::Live)) << "another station's own action";

    // A station that changes its kind no longer inherits the amplifiers' defaults, nor hears of them.
    second->SetType(DeviceTypes::LogicRelayA);
    second->EffectiveActions();
    QCoreApplication::processEvents();
    EXPECT_FALSE(hears(*second, inherited, ActionTypes::Delayed));
    EXPECT_TRUE(hears(*first, inherited, ActionTypes::Live));
}

// A type change is told once to each device that shows the action, and what the device then
// reads is its text with the new type: the notice clears the text it held. Twice before, once by
// the watch (while the old text still stood) and once by the action itself.
TEST_F(DeviceActionsTest, ATypeChangeIsToldOnceToEachDeviceThatShowsItWithTheNewText)
{
    const auto defaults = addDefault(DeviceTypes::LogicInputA);
    const auto inherited = stored(*defaults, 21);
    const auto station = add(DeviceTypes::LogicInputA);
    const auto own = stored(*station, 30);
    const auto other = add(DeviceTypes::LogicRelayA);
    for (const auto& device : {defaults, station, other})
        device->ActionString();
    QCoreApplication::processEvents();
    struct Case {
        const char* name;
        std::shared_ptr<Device> device;
        ActionPtr action;
        int notices;
    };
    const Case cases[] = {
        {"the default device, of its own action", defaults, inherited, 1},
        {"a station, of an action it inherits", station, inherited, 1},
        {"a station, of its own action", station, own, 1},
        {"a device of another kind", other, inherited, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each step alters the number of defined actions, so the text has to change: the station
        // goes from 2 to 1 and back to 2. Ending on Live leaves the action as the next row expects
        // it.
        for (const ActionTypes type : {ActionTypes::Unused, ActionTypes::Live}) {
            const QString before = c.device->ActionString();
            QStringList heard;
            const auto watch = QObject::connect(c.device.get(), &GUI::QivViewModelBase::PropertyChanged, c.device.get(),
                                                [&heard, &c](const QString& name) {
                                                    if (name == QStringLiteral("ActionString"))
                                                        heard.append(c.device->ActionString());
                                                });
            c.action->SetType(type);
            // The listener writes to heard, which ends with this pass, so the connection has to be
            // cut here. The device lives on and would otherwise call it.
            QObject::disconnect(watch);
            EXPECT_EQ(heard.size(), c.notices);
            if (c.notices > 0) {
                EXPECT_NE(c.device->ActionString(), before) << "the text counts the actions in use";
                EXPECT_EQ(heard.first(), c.device->ActionString()) << "the first notice reads the new text";
            }
        }
    }
}

TEST_F(DeviceActionsTest, AnInheritedActionArrivingIsToldWithTheNewText)
{
    const auto defaults = addDefault(DeviceTypes::LogicInputA);
    stored(*defaults, 21);
    const auto station = add(DeviceTypes::LogicInputA);
    // The first read builds the effective actions; the notice it queues drops the text it held.
    const QString before = station->ActionString();
    QCoreApplication::processEvents();
    QStringList heard;
    const auto watch = QObject::connect(station.get(), &GUI::QivViewModelBase::PropertyChanged, station.get(), [&](const QString& name) {
        if (name == QStringLiteral("ActionString"))
            heard.append(station->ActionString());
    });
    // The read that follows brings the new action into the station's list, and processing the
    // events delivers the notice.
    stored(*defaults, 22);
    station->ActionString();
    QCoreApplication::processEvents();
    QObject::disconnect(watch);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_NE(heard.last(), before) << "the text counts the inherited action that arrived";
    EXPECT_EQ(heard.last(), station->ActionString());
}

// A station's text counts what its default device holds. A change of the default device's list
// reaches every station that inherits from it, once per turn of the event loop however often the
// list changed.
TEST_F(DeviceActionsTest, AChangeOfTheDefaultDevicesListReachesItsStationsOncePerTurn)
{
    const auto defaults = addDefault(DeviceTypes::LogicInputA);
    stored(*defaults, 21);
    const auto first = add(DeviceTypes::LogicInputA);
    const auto second = add(DeviceTypes::LogicInputA);
    const auto other = add(DeviceTypes::LogicRelayA);
    for (const auto& device : {first, second, other})
        device->ActionString();
    QCoreApplication::processEvents();
    const QString before = first->ActionString();
    ASSERT_EQ(second->ActionString(), before);
    const QString otherBefore = other->ActionString();

    QHash<Device*, int> notices;
    QList<QMetaObject::Connection> watches;
    for (const auto& device : {first, second, other}) {
        // The device pointer is copied into d, since the loop variable is gone by the time a
        // notice arrives. The notices are counted per device.
        watches.append(QObject::connect(device.get(), &GUI::QivViewModelBase::PropertyChanged, device.get(), [&notices, d = device.get()](const QString& name) {
            if (name == QStringLiteral("ActionString"))
                ++notices[d];
        }));
    }
    // A page shows the default device's list after each action it adds.
    stored(*defaults, 22);
    // Each read makes the default device take in the action just stored, so its list changes twice
    // in this turn. The stations still get one notice, not two.
    defaults->Actions();
    stored(*defaults, 23);
    defaults->Actions();
    EXPECT_TRUE(notices.isEmpty()) << "told after the turn, not inside the change";
    QCoreApplication::processEvents();
    // The listeners refer to notices, which is destroyed before the devices at the end of the
    // test, and the reads below must not add to the counts.
    for (const auto& watch : watches)
        QObject::disconnect(watch);
    EXPECT_EQ(notices.value(first.get()), 1);
    EXPECT_EQ(notices.value(second.get()), 1);
    EXPECT_EQ(notices.value(other.get()), 0) << "a device of another kind";
    EXPECT_NE(first->ActionString(), before) << "the text counts the inherited actions that arrived";
    EXPECT_EQ(second->ActionString(), first->ActionString());
    EXPECT_EQ(other->ActionString(), otherBefore);
}

} // namespace
} // namespace DeviceTests
