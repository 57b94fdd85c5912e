/*
 * Checks how an action's type decides which of its settings can be read, stored or kept, and how
 * an action talks to the device or scheduled action that owns it. The tests build actions through
 * the fixture's rootAction and device helpers, change them through setters and read the result
 * back through getters. The central test is a table sweep that stores one setting under a whole
 * list of types and then reads it under the same list. The rest follow one rule at a time through
 * a short sequence, so within a test the order of calls matters: later expectations depend on the
 * state earlier lines left behind.
 */
#include "ActionFixture.h"

#include "core/types/EnumNames.h"

#include <QCoreApplication>

namespace ActionTests {
namespace {

using A = ActionTypes;

// The gate sweep walks this list twice. A type absent from it is never tried there, so a new type
// needs an entry here as well as in the gate lists it belongs to.
const QList<ActionTypes> allTypes{A::Unused, A::Delayed, A::Event, A::FaultSet, A::FaultClear, A::Intercom, A::Live,
                                  A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                                  A::DelayedFromAlternateSource, A::LiveOrDelayed, A::Monitor, A::Mute, A::MuteAll,
                                  A::Prerecorded, A::PrerecordedCustom, A::RecordTake, A::SMS, A::StopAnnc, A::TTS,
                                  A::VisualAlert, A::ActivateEntryCode, A::AcknowledgeEvent,
                                  A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones};

using TypeRulesTest = ActionFixture;

TEST_F(TypeRulesTest, ANewActionIsUnusedWithBothAvFlagAndPlayCountBehindItsGate)
{
    // The play count is never set in this test. It reads as absent under Unused because the gate
    // is closed, and as 1 once the type is Delayed, so the default belongs to the getter under an
    // open gate and not to the closed one.
    const auto action = rootAction();
    EXPECT_EQ(action->Type(), A::Unused);
    EXPECT_EQ(action->PlayCount(), std::nullopt);
    EXPECT_EQ(action->AvFlag(), Types::AudioVisual::Both);
    EXPECT_EQ(action->StartDelay(), 0);
    EXPECT_EQ(action->Ip(), QString());
    action->SetType(A::Delayed);
    EXPECT_EQ(action->PlayCount(), quint8(1));
}

// Each gated setting is stored under every type, and read back only under the types it belongs to.
TEST_F(TypeRulesTest, GatedSettingsShowOnlyUnderTheirTypes)
{
    // One row of the sweep. The two functions hide the differing value types of the settings, so a
    // single loop can drive them. The visible function compares with the exact value its store
    // function wrote, so a getter that falls back to a default counts as hidden.
    struct Gate {
        const char* property;
        std::function<void(MorvAction&)> store;
        std::function<bool(MorvAction&)> visible;
        QList<ActionTypes> types;
    };
    const QList<ActionTypes> anncTypes{A::Delayed, A::Intercom, A::Live, A::LiveFromAlternateSource,
                                       A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource,
                                       A::LiveOrDelayed, A::Monitor, A::Mute, A::MuteAll, A::Prerecorded,
                                       A::PrerecordedCustom, A::RecordTake, A::TTS};
    // LiveOrDelayed is missing here although the announcement, blanking and email lists hold it,
    // so sign text must stay hidden under that type. The visual duration row reuses this list and
    // adds VisualAlert.
    const QList<ActionTypes> signTypes{A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                                       A::DelayedFromAlternateSource, A::Mute, A::MuteAll, A::Prerecorded,
                                       A::PrerecordedCustom, A::TTS};
    const QList<ActionTypes> playTypes{A::Delayed, A::DelayedFromAlternateSource, A::Prerecorded, A::PrerecordedCustom, A::TTS};
    // A stored value has to differ from what the getter gives by default, or a setter that does
    // nothing would pass. The play count uses 3 for this reason, since an absent count already
    // reads as 1 under an open gate.
    const QList<Gate> gates{
        {"FaultNumber", [](MorvAction& a) { a.SetFaultNumber(5); }, [](MorvAction& a) { return a.FaultNumber() == 5; }, {A::FaultSet, A::FaultClear}},
        {"PlayCount", [](MorvAction& a) { a.SetPlayCount(quint8(3)); }, [](MorvAction& a) { return a.PlayCount() == quint8(3); }, playTypes},
        {"RepeatInterval", [](MorvAction& a) { a.SetRepeatInterval(9); }, [](MorvAction& a) { return a.RepeatInterval() == 9; }, playTypes},
        {"DelayAudioSeconds", [](MorvAction& a) { a.SetDelayAudioSeconds(1.5); }, [](MorvAction& a) { return a.DelayAudioSeconds() == 1.5; }, playTypes},
        {"ToneID", [](MorvAction& a) { a.SetToneID(21); }, [](MorvAction& a) { return a.ToneID() == 21; }, {A::Intercom, A::Monitor}},
        {"ToneInterval", [](MorvAction& a) { a.SetToneInterval(4); }, [](MorvAction& a) { return a.ToneIntervalString() == QStringLiteral("4"); }, {A::Intercom, A::Monitor}},
        {"AlternateMicNumber", [](MorvAction& a) { a.SetAlternateMicNumber(8); }, [](MorvAction& a) { return a.AlternateMicNumber() == 8; },
         {A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource}},
        {"EventID", [](MorvAction& a) { a.SetEventID(2); }, [](MorvAction& a) { return a.EventID() == 2; }, {A::Event}},
        {"SignText", [](MorvAction& a) { a.SetSignText(QStringLiteral("Hi")); }, [](MorvAction& a) { return a.SignText() == QStringLiteral("Hi"); }, signTypes},
        {"TTSText", [](MorvAction& a) { a.SetTTSText(QStringLiteral("Hi")); }, [](MorvAction& a) { return a.TTSText() == QStringLiteral("Hi"); }, {A::TTS}},
        {"BlankingZGID", [](MorvAction& a) { a.SetBlankingZGID(2); }, [](MorvAction& a) { return a.BlankingZGID() == 2; },
         {A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource,
          A::LiveOrDelayed, A::Prerecorded, A::PrerecordedCustom, A::TTS}},
        {"VisualDurationOverrideSeconds", [](MorvAction& a) { a.SetVisualDurationOverrideSeconds(6); },
         [](MorvAction& a) { return a.VisualDurationOverrideSeconds() == 6; }, signTypes + QList<ActionTypes>{A::VisualAlert}},
        {"EmailBody", [](MorvAction& a) { a.SetEmailBody(QStringLiteral("b")); }, [](MorvAction& a) { return a.EmailBody() == QStringLiteral("b"); },
         {A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource,
          A::LiveOrDelayed, A::Mute, A::MuteAll, A::Prerecorded, A::PrerecordedCustom, A::SMS, A::TTS}},
        {"StopActionID", [](MorvAction& a) { a.SetStopActionID(3); }, [](MorvAction& a) { return a.StopActionID() == 3; }, {A::StopAnnc}},
        {"AnncClassID", [](MorvAction& a) { a.SetAnncClassID(1); }, [](MorvAction& a) { return a.AnncClassID() == 1; }, anncTypes},
        {"RecordTakeID", [](MorvAction& a) { a.SetRecordTakeID(11); }, [](MorvAction& a) { return a.RecordTakeID() == 11; }, {A::RecordTake}},
        {"ActivatedEntryCode", [](MorvAction& a) { a.SetActivatedEntryCode(40); }, [](MorvAction& a) { return a.ActivatedEntryCode() == 40; }, {A::ActivateEntryCode}},
        {"GlobalActionID", [](MorvAction& a) { a.SetGlobalActionID(1); }, [](MorvAction& a) { return a.GlobalActionID() == 1; },
         {A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones}},
    };
    for (const auto& gate : gates) {
        // A new action per row keeps a value stored for one setting from influencing the next one.
        const auto action = rootAction();
        for (const auto type : allTypes) {
            action->SetType(type);
            gate.store(*action);
        }
        // Reading is a second pass, so the value must outlive the type changes in between. Fault
        // number 5, for example, is last stored under DeactivateGlobalActionZones, must be hidden
        // under Unused, Delayed and Event, and must come back as 5 under FaultSet. Closing a gate
        // hides these settings and does not erase them.
        for (const auto type : allTypes) {
            action->SetType(type);
            // Comparing two booleans tests both directions: a value missing under a type in its
            // list fails, and so does a value that shows under a type outside it.
            EXPECT_EQ(gate.visible(*action), gate.types.contains(type)) << gate.property << " under " << Types::EnumNames::toName(type).toStdString();
        }
    }
}

TEST_F(TypeRulesTest, PlayCountZeroMeansIndefinite)
{
    const auto action = rootAction(A::Delayed);
    action->SetPlayCount(quint8(0));
    EXPECT_EQ(action->PlayCount(), MorvAction::IndefinitePlayCount);
    EXPECT_TRUE(action->IsPlayCountIndefinite());
    // Switching the indefinite flag off must leave a usable number, so the count returns to 1 and
    // not to the 0 that was set above.
    action->SetIsPlayCountIndefinite(false);
    EXPECT_EQ(action->PlayCount(), quint8(1));

    struct Case {
        QString text;
        std::optional<quint8> expected;
    };
    // The rows run on one action, each replacing the count the row before it left. 300 does not
    // fit in a quint8 and would wrap to 44 (300 - 256) if it were simply cast; it must read as
    // 255, the same result as for text that is no number. The last row starts from 255, so reading
    // 1 shows that the old count was dropped.
    for (const auto& [text, expected] : {Case{"4", 4}, Case{"0", 255}, Case{"x", 255}, Case{"300", 255}, Case{"", 1}}) {
        action->SetPlayCountString(text);
        EXPECT_EQ(action->PlayCount(), expected) << text.toStdString(); // an absent count reads 1 under its gate
    }
}

TEST_F(TypeRulesTest, IntervalTextsParseOrLeaveTheValue)
{
    // The type comes first because the tone interval can be read only under Intercom and Monitor,
    // while the repeat interval further down needs Delayed or another type that plays.
    const auto action = rootAction(A::Intercom);
    action->SetToneIntervalString(QStringLiteral("12"));
    EXPECT_EQ(action->ToneInterval(), 12);
    action->SetToneIntervalString(QStringLiteral("twelve"));
    EXPECT_EQ(action->ToneInterval(), std::nullopt) << "an unparsable tone interval clears it";

    action->SetType(A::Delayed);
    action->SetRepeatIntervalString(QStringLiteral("30"));
    // Bad text is handled differently from the tone interval above: the earlier 30 stays. The
    // start delay does the same with its 5, but a blank text resets it to 0.
    action->SetRepeatIntervalString(QStringLiteral("thirty"));
    EXPECT_EQ(action->RepeatInterval(), 30);
    action->SetStartDelayString(QStringLiteral("5"));
    action->SetStartDelayString(QStringLiteral("later"));
    EXPECT_EQ(action->StartDelayString(), QStringLiteral("5"));
    action->SetStartDelayString(QString());
    EXPECT_EQ(action->StartDelayString(), QStringLiteral("0"));
}

TEST_F(TypeRulesTest, ChangingTheTypeClearsWhatTheNewTypeCannotUse)
{
    const auto action = rootAction(A::Live);
    action->AddZoneGroup(1);
    action->AddZone(7);
    // Intercom accepts zones but not zone groups, so group 1 goes and zone 7 stays. MuteAll then
    // takes the zone too. Unlike the gated settings, these lists are really emptied by the type
    // change.
    action->SetType(A::Intercom);
    EXPECT_TRUE(action->ZoneGroupIDs().isEmpty());
    EXPECT_EQ(action->ZoneNumbers().items(), (QList<qint32>{7}));
    action->SetType(A::MuteAll);
    EXPECT_TRUE(action->ZoneNumbers().isEmpty());

    action->SetType(A::Prerecorded);
    action->AddTakeId(11);
    // Both types play takes, yet the list does not carry over: take 11 must be gone, and no text
    // form of it may remain for the custom type to pick up.
    action->SetType(A::PrerecordedCustom);
    EXPECT_TRUE(action->TakeIDs().isEmpty());
    EXPECT_EQ(action->TakesText(), QString());
}

TEST_F(TypeRulesTest, TheChimeIsHeldInItsSlotAndDroppedByTypesWithoutChimes)
{
    const auto action = rootAction(A::Live);
    // Cleaning first means the dirty flag read below can come only from setting the chime.
    action->MarkClean();
    action->SetChimeId(21);
    EXPECT_TRUE(action->IsDirty());
    EXPECT_EQ(action->ChimeSlot()->ItemDisplayString(), QStringLiteral("Ding"));
    action->SetType(A::Intercom);
    EXPECT_EQ(action->ChimeSlot()->ItemID(), 21);
    // Intercom above kept chime 21, so a type change alone does not drop it; SMS does. The empty
    // state is read in two ways: the slot reports ID 0, while ChimeId reports no value at all.
    action->SetType(A::SMS);
    EXPECT_EQ(action->ChimeSlot()->ItemID(), 0);
    EXPECT_EQ(action->ChimeId(), std::nullopt);
}

TEST_F(TypeRulesTest, SingleZoneTypesKeepTheNewestZone)
{
    const auto action = rootAction(A::Intercom);
    action->AddZone(3);
    // Intercom holds one zone, and adding 5 replaces 3 instead of being refused. The list is
    // checked at once, before any event loop has run, so the replacement must be done when AddZone
    // returns.
    action->AddZone(5);
    EXPECT_EQ(action->ZoneNumbers().items(), (QList<qint32>{5}));
    action->AddZone(9);
    // Queued events are delivered before the second look, so work posted by the change must not
    // bring an old zone back or remove the new one.
    QCoreApplication::processEvents();
    EXPECT_EQ(action->ZoneNumbers().items(), (QList<qint32>{9}));
}

TEST_F(TypeRulesTest, TakeListsKeepRepeatsAndRemoveOneAtATime)
{
    const auto action = rootAction(A::Prerecorded);
    action->AddTakeId(11);
    action->AddTakeId(12);
    action->AddTakeId(11);
    // The list is 11, 12, 11 at this point. Removing 11 takes out the first match and leaves 12,
    // 11, so play order and repeats are preserved. Zone groups behave as a set: adding 2 twice
    // leaves one entry.
    action->RemoveTake(11);
    EXPECT_EQ(action->TakeIDs().items(), (QList<qint32>{12, 11}));
    action->AddZoneGroup(2);
    action->AddZoneGroup(2);
    EXPECT_EQ(action->ZoneGroupIDs().items(), (QList<qint32>{2}));
}

TEST_F(TypeRulesTest, LogicStateIsKeptInTheQueryCodeAsTheOwnerReadsIt)
{
    // The meaning of the query code depends on the owning device type. A default of 1 reads as Off
    // for BrantisLogicIo but as On for ExtM920, so a code cannot be interpreted without its owner.
    // StationM33 starts with neither a state nor a code, yet still stores 1 when set to On.
    struct Case {
        std::optional<DeviceTypes> owner;
        std::optional<qint32> defaultQc;
        std::optional<Types::LogicStates> defaultState;
        qint32 qcForOn;
    };
    using L = Types::LogicStates;
    for (const auto& [owner, defaultQc, defaultState, qcForOn] :
         {Case{DeviceTypes::BrantisLogicIo, 1, L::Off, 0}, Case{DeviceTypes::BrantisNoiseLogicRelay, 1, L::Off, 0},
          Case{DeviceTypes::LogicInputA, 0, L::Off, 1}, Case{DeviceTypes::ExtM920, 1, L::On, 1},
          Case{DeviceTypes::StationM33, std::nullopt, std::nullopt, 1}}) {
        const auto action = device(owner)->NewAction();
        EXPECT_EQ(action->LogicState(), defaultState);
        EXPECT_EQ(action->QC(), defaultQc);
        // Going to Off first makes the step to On a real change even for an owner that starts as
        // On, so the code read next must have been written by the setter.
        action->SetLogicState(L::Off);
        action->SetLogicState(L::On);
        EXPECT_EQ(action->QC(), qcForOn);
        EXPECT_EQ(action->LogicState(), L::On);
    }
}

TEST_F(TypeRulesTest, ATypeChangeIsAnnouncedOnTheOwningDeviceAndItsTypeMates)
{
    // The station made with the extra flag gives its actions no device ID, while an action made on
    // the other station of that type carries that station's ID; the last expectations show both.
    const auto defaults = device(DeviceTypes::StationM33, true);
    const auto mate = device(DeviceTypes::StationM33);
    const auto other = device(DeviceTypes::StationM19);
    const auto action = defaults->NewAction(1);
    // Creating the action may already have been announced, so the records are emptied here and the
    // counts below cover the type change alone: one entry on the owner, one on the station of the
    // same type, none on the station of another type.
    defaults->ActionStringChanges.clear();
    mate->ActionStringChanges.clear();
    action->SetType(A::Live);
    EXPECT_EQ(defaults->ActionStringChanges.size(), 1);
    EXPECT_EQ(mate->ActionStringChanges.size(), 1);
    EXPECT_TRUE(other->ActionStringChanges.isEmpty());
    EXPECT_EQ(action->InputType(), DeviceTypes::StationM33);
    EXPECT_EQ(action->DeviceID(), std::nullopt);
    EXPECT_EQ(mate->NewAction()->DeviceID(), mate->ID());
}

TEST_F(TypeRulesTest, IdsAreTheLowestFreeNumberAndTakenOnce)
{
    const auto first = rootAction();
    EXPECT_EQ(first->ID(), 1);
    const auto second = rootAction();
    EXPECT_EQ(second->ID(), 2);
    EXPECT_EQ(first->ID(), 1);
    // The ID is given up and the action leaves the store before the third one is made. With 2
    // still held by the second action, the lowest free number is 1 and not 3.
    first->SetID(0);
    root->ActionStore.Remove(first);
    const auto third = rootAction();
    EXPECT_EQ(third->ID(), 1);
}

TEST_F(TypeRulesTest, ADescriptionIsPassedToTheOwningScheduledActionUnlessBlank)
{
    // Declared before the action because the action keeps a pointer to it: locals are destroyed in
    // reverse order, so the owner outlives the action.
    TestSupport::FakeScheduledAction scheduled(root.get());
    MorvAction action(root.get(), &scheduled);
    action.SetDescription(QStringLiteral("Bells"));
    // A blank text is still stored on the action itself; it just does not overwrite the name the
    // owner already received.
    action.SetDescription(QStringLiteral("  "));
    EXPECT_EQ(scheduled.Text, QStringLiteral("Bells"));
    EXPECT_EQ(action.Description(), QStringLiteral("  "));
}

} // namespace
} // namespace ActionTests
