/*
 * Checks the passage of an action's settings to and from Model::MorvAction records, and the
 * copying done by clone, edit and merge. ApplyToModel writes a record and ParseModel reads one.
 * Several tests compare two written records, which cannot reveal a setting that the type writes as
 * none, so some read the getters as well. BeginEdit takes a snapshot, CancelEdit restores it and
 * EndEdit gives it up. The tests that go through the types fill an action with values first, so
 * that a lost setting becomes visible.
 */
#include "ActionFixture.h"

#include "core/types/EnumNames.h"
#include "support/RecordCompare.h"

namespace ActionTests {
namespace {

using A = ActionTypes;

using RecordTest = ActionFixture;

/// Every setting an action can hold, set on an action of the given type.
void fillEverything(MorvAction& action, ActionTypes type)
{
    // The type goes in first because later steps depend on it: takes are given as text or as ids
    // according to the type, and SingleZoneSelection is asked of the action itself. The other
    // values are set whatever the type, so hidden settings are filled too.
    action.SetType(type);
    action.SetDescription(QStringLiteral("Everything"));
    action.SetEntryCode(20);
    action.SetEndEntryCode(30);
    action.SetFaultNumber(2);
    action.SetFaultType(3);
    action.SetPlayCount(quint8(4));
    action.SetRepeatInterval(60);
    action.SetChimeId(21);
    action.SetActivatedEntryCode(44);
    action.SetToneID(21);
    action.SetDialoutToneID(21);
    action.SetAlternateMicNumber(8);
    action.SetEventID(2);
    action.SetSignText(QStringLiteral("Sign"));
    action.SetTTSText(QStringLiteral("Speak"));
    action.SetTTSGender(Types::Genders::Female);
    action.SetTTSLanguageCode(QStringLiteral("en-US"));
    action.SetBlankingZGID(5);
    action.SetToneInterval(7);
    action.SetDefaultZoneGroupID(2);
    action.SetQC(1);
    action.SetVisualDurationOverrideSeconds(9);
    action.SetDelayAudioSeconds(1.25);
    action.SetLogicID(6);
    action.SetAvFlag(Types::AudioVisual::Visual);
    action.SetStopMicNumber(3);
    action.SetStopActionID(1);
    action.SetLogin(5);
    action.SetLoginPromptID(6);
    action.SetIp(QStringLiteral("10.0.0.9"));
    action.SetStartDelay(2);
    action.SetAnncClassID(1);
    action.SetActionGroupID(3);
    action.SetAlertCategoryID(3);
    action.SetEmailBody(QStringLiteral("Body"));
    action.SetRecordTakeID(12);
    action.SetGlobalActionID(1);
    action.SetUseTakeText(false);
    action.AddEmailListId(4);
    action.AddZone(8);
    // A custom action keeps its takes as comma-separated text, so it is given text here. The other
    // types get the single take id 11.
    if (type == A::PrerecordedCustom)
        action.SetTakesText(QStringLiteral("11,49152,1"));
    else
        action.AddTakeId(11);
    // Zone 8 was added above, so a zone group joins it only where the action is not limited to a
    // single zone.
    if (!action.SingleZoneSelection())
        action.AddZoneGroup(1);
}

// The record is written, loaded into a fresh action and written again. Comparing the two records
// rather than the two actions leaves out the settings that the type hides, which the first write
// already turned into none.
TEST_F(RecordTest, EveryTypeRoundTripsThroughItsRecord)
{
    // The loop casts each number from 0 to DeactivateGlobalActionZones, so the enum has to stay
    // without gaps and keep that value last for the test to reach every type.
    for (int raw = 0; raw <= int(A::DeactivateGlobalActionZones); ++raw) {
        const auto type = static_cast<ActionTypes>(raw);
        const auto name = Types::EnumNames::toName(type).toStdString();
        const auto source = rootAction();
        fillEverything(*source, type);
        Model::MorvAction written;
        source->ApplyToModel(written);

        const auto loaded = rootAction();
        loaded->ParseModel(written);
        Model::MorvAction rewritten;
        loaded->ApplyToModel(rewritten);
        EXPECT_TRUE(TestSupport::RecordsEqual(written, rewritten)) << name;
        EXPECT_EQ(loaded->Type(), type) << name;
    }
}

// Filling everything and then writing as Live shows what the type lets through. Sign text, chime
// and announcement class are written, while play count, speech text, stop action, takes and tone
// come out as none although the action was given values for them.
TEST_F(RecordTest, SettingsOutsideTheTypeAreWrittenAsNone)
{
    const auto action = rootAction();
    fillEverything(*action, A::Live);
    Model::MorvAction record;
    action->ApplyToModel(record);
    EXPECT_EQ(record.PlayCount, std::nullopt);
    EXPECT_EQ(record.TTSText, std::nullopt);
    EXPECT_EQ(record.StopActionID, std::nullopt);
    EXPECT_EQ(record.TakeIDs, std::nullopt);
    EXPECT_EQ(record.ToneID, std::nullopt);
    EXPECT_EQ(record.SignText, QStringLiteral("Sign"));
    EXPECT_EQ(record.ChimeID, 21);
    EXPECT_EQ(record.AnncClassID, 1);
    EXPECT_EQ(record.DefaultZoneGroupID, 2) << "not gated";

    // An action with nothing but a type shows the defaults. The zone list is present but empty
    // while the chime is none, and the two are not the same: on loading, an empty list replaces
    // and none leaves things alone.
    const auto bare = rootAction(A::Monitor);
    Model::MorvAction empty;
    bare->ApplyToModel(empty);
    EXPECT_EQ(empty.StartDelay, 0);
    EXPECT_EQ(empty.IP, QString());
    EXPECT_EQ(empty.ChimeID, std::nullopt);
    EXPECT_EQ(empty.AVFlag, Types::AudioVisual::Both);
    EXPECT_EQ(empty.ZoneNumbers, QList<qint32>{});
}

// The record arrives as Prerecorded, and 49152 in its list switches the type to PrerecordedCustom.
// The text keeps all four numbers, while TakeIDs starts at 49152 and leaves out the 7. Writing has
// to give all four back, so the id list alone would not be enough to build the record from.
TEST_F(RecordTest, ALanguageNumberTurnsAPrerecordedRecordIntoACustomOne)
{
    Model::MorvAction record;
    record.Type = A::Prerecorded;
    record.TakeIDs = QList<qint32>{7, 49152, 1, 2};
    const auto action = rootAction();
    action->ParseModel(record);
    EXPECT_EQ(action->Type(), A::PrerecordedCustom);
    EXPECT_EQ(action->TakesText(), QStringLiteral("7,49152,1,2"));
    EXPECT_EQ(action->TakeIDs().items(), (QList<qint32>{49152, 1, 2}));

    Model::MorvAction written;
    action->ApplyToModel(written);
    EXPECT_EQ(written.TakeIDs, (QList<qint32>{7, 49152, 1, 2}));
}

// A list of none means leave alone, and a list that is present means replace. The first record
// carries only email lists, so zone 3 and zone group 2 survive the load.
TEST_F(RecordTest, ListsAreReplacedOnlyWhenTheRecordHoldsThem)
{
    const auto action = rootAction(A::Live);
    action->AddZone(3);
    action->AddZoneGroup(2);
    Model::MorvAction record;
    record.Type = A::Live;
    // The repeated id shows that duplicates collapse: 4, 4 is held as a single 4.
    record.EmailListIDs = QList<qint32>{4, 4};
    action->ParseModel(record);
    EXPECT_EQ(action->ZoneNumbers().items(), (QList<qint32>{3}));
    EXPECT_EQ(action->ZoneGroupIDs().items(), (QList<qint32>{2}));
    EXPECT_EQ(action->EmailListIDs().items(), (QList<qint32>{4}));

    record.Type = A::RecordTake;
    // A RecordTake action shows a single take id. A list that is present but empty gives 0.
    record.TakeIDs = QList<qint32>{};
    action->ParseModel(record);
    EXPECT_EQ(action->RecordTakeID(), 0);

    const auto withEmptyList = rootAction(A::SMS);
    // An id of 0 does not reach the record, so 0 and 4 are written as 4 alone.
    withEmptyList->AddEmailListId(0);
    withEmptyList->AddEmailListId(4);
    Model::MorvAction written;
    withEmptyList->ApplyToModel(written);
    EXPECT_EQ(written.EmailListIDs, (QList<qint32>{4}));
}

// Validation and saving treat the same bad text differently: ValidateAction returns a problem,
// while ApplyToModel and Clone must go through without throwing.
TEST_F(RecordTest, ABadlyWrittenCustomTakeListIsReportedBeforeASaveAndNeverStopsOne)
{
    const auto action = rootAction(A::PrerecordedCustom);
    // Announcement class and zone group are filled in so that the take text is what validation
    // complains about.
    action->SetAnncClassID(1);
    action->AddZoneGroup(1);
    action->SetTakesText(QStringLiteral("49152,x,3"));
    const auto problem = MorvAction::ValidateAction(*action);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->MemberNames(), QStringList{QStringLiteral("TakesText")});

    Model::MorvAction record;
    EXPECT_NO_THROW(action->ApplyToModel(record));
    // The x is not a number and is skipped, so 49152,x,3 is saved as 49152 and 3.
    EXPECT_EQ(record.TakeIDs, (QList<qint32>{49152, 3}));
    EXPECT_NO_THROW(action->Clone());
}

// The stop entry code is never set on the stop action. It comes from the target, so 77 must appear
// in the record although only SetStopAction was called.
TEST_F(RecordTest, TheStopEntryCodeIsThatOfTheResolvedStopAction)
{
    const auto target = rootAction(A::Live);
    target->SetEntryCode(77);
    const auto stop = rootAction(A::StopAnnc);
    stop->SetStopAction(target);
    Model::MorvAction record;
    stop->ApplyToModel(record);
    EXPECT_EQ(record.StopActionID, target->ID());
    EXPECT_EQ(record.StopEntryCode, 77);
}

// A clone carries the settings and the device id, but gets its own ID and no entry code, so it
// does not compete with the original for code 12. It is in neither the station's list nor the
// root's store, so a caller who wants it listed has to add it.
TEST_F(RecordTest, CloneIsANewUnsavedCopyWithoutEntryCode)
{
    const auto station = device(DeviceTypes::StationM19);
    const auto action = station->NewAction(12);
    action->SetType(A::PrerecordedCustom);
    action->SetDescription(QStringLiteral("Fire"));
    action->SetTakesText(QStringLiteral("49152,1,2"));
    action->AddZoneGroup(3);
    action->SetChimeId(21);
    const auto originalId = action->ID();

    const auto copy = action->Clone();
    EXPECT_EQ(copy->EntryCode(), std::nullopt);
    EXPECT_NE(copy->ID(), originalId);
    EXPECT_EQ(copy->Type(), A::PrerecordedCustom);
    EXPECT_EQ(copy->TakesText(), QStringLiteral("49152,1,2"));
    EXPECT_EQ(copy->TakeIDs().items(), (QList<qint32>{49152, 1, 2}));
    EXPECT_EQ(copy->ZoneGroupIDs().items(), (QList<qint32>{3}));
    EXPECT_EQ(copy->ChimeId(), 21);
    EXPECT_EQ(copy->Description(), QStringLiteral("Fire"));
    EXPECT_EQ(copy->DeviceID(), action->DeviceID());
    EXPECT_FALSE(station->Actions().contains(copy));
    EXPECT_FALSE(root->ActionStore.contains(copy));
}

// Cancel has to restore the action in place, with the same ID and no change to the store. The edit
// touches a text, the type and a list, because a snapshot that shared its list with the action
// would still show group 4.
TEST_F(RecordTest, CancellingAnEditRestoresTheActionAndEndingKeepsTheChanges)
{
    const auto action = rootAction(A::Live);
    action->SetDescription(QStringLiteral("Before"));
    action->AddZoneGroup(2);
    const auto id = action->ID();
    // Counted before the edit, so that a snapshot entering the store would show as a larger
    // number.
    const auto listed = root->ActionStore.size();

    action->BeginEdit();
    EXPECT_TRUE(action->IsEditing());
    action->SetDescription(QStringLiteral("After"));
    action->SetType(A::Prerecorded);
    action->AddZoneGroup(4);
    // A second snapshot taken here would hold After, Prerecorded and group 4, and the cancel would
    // restore those.
    action->BeginEdit(); // keeps the first snapshot
    action->CancelEdit();
    EXPECT_FALSE(action->IsEditing());
    EXPECT_EQ(action->Description(), QStringLiteral("Before"));
    EXPECT_EQ(action->Type(), A::Live);
    EXPECT_EQ(action->ZoneGroupIDs().items(), (QList<qint32>{2}));
    EXPECT_EQ(action->ID(), id);
    EXPECT_EQ(root->ActionStore.size(), listed) << "the snapshot is never listed";
    for (const auto& listedAction : root->ActionStore)
        EXPECT_NE(listedAction->ID(), 123456);

    action->BeginEdit();
    action->SetDescription(QStringLiteral("Kept"));
    action->EndEdit();
    // EndEdit gave up the snapshot, so this cancel has nothing to restore.
    action->CancelEdit();
    EXPECT_EQ(action->Description(), QStringLiteral("Kept"));
}

TEST_F(RecordTest, CancellingAnEditWithoutChangesKeepsEveryStoredSetting)
{
    // References that resolve to nothing, and settings the type hides, are kept as stored: a
    // cancel with nothing edited changes nothing, and a hidden setting comes back with its type.
    struct Case {
        ActionTypes type;
        const char* property;
        qint32 value;
        // The type under which the value must be readable after the cancel. Where it differs from
        // the first type, the setting stays hidden during the edit.
        ActionTypes shownUnder;
    };
    const Case cases[] = {
        {A::Live, "AnncClassID", 99, A::Live},
        {A::Live, "DefaultZoneGroupID", 3, A::Live},
        {A::Live, "BlankingZGID", 99, A::Live},
        {A::Event, "EventID", 99, A::Event},
        {A::StopAnnc, "StopActionID", 99, A::StopAnnc},
        {A::StopAnnc, "StopMicNumber", 99, A::StopAnnc},
        {A::Live, "EventID", 5, A::Event},
        {A::Live, "FaultNumber", 2, A::FaultSet},
        {A::Live, "GlobalActionID", 1, A::ActivateGlobalActionZones},
        {A::Live, "TTSText", 0, A::TTS},
    };
    // Each round compares the records around an untouched edit, then switches type and reads the
    // property. The second check is needed because a hidden setting is written as none both times,
    // so the records would match even if the value had been lost.
    for (const auto& c : cases) {
        const auto action = rootAction(c.type);
        // The variant has to hold the exact optional type of the property. TTSText takes a string,
        // which is why the 0 in its row is not used.
        const QVariant value = QByteArray(c.property) == "TTSText" ? QVariant::fromValue(std::optional<QString>(QStringLiteral("Hello")))
                                                                   : QVariant::fromValue(std::optional<qint32>(c.value));
        // Qt's setProperty returns false when the name is not a declared property, so a misspelt
        // name in the table stops the test instead of going unnoticed.
        ASSERT_TRUE(action->setProperty(c.property, value)) << c.property;
        Model::MorvAction before;
        action->ApplyToModel(before);
        action->BeginEdit();
        action->CancelEdit();
        Model::MorvAction after;
        action->ApplyToModel(after);
        EXPECT_TRUE(TestSupport::RecordsEqual(after, before)) << c.property;
        action->SetType(c.shownUnder);
        EXPECT_TRUE(action->property(c.property) == value) << c.property << " under " << Types::EnumNames::toName(c.shownUnder).toStdString();
    }
}

TEST_F(RecordTest, CancellingAnEditRestoresEverySettingTheEditChanged)
{
    // Every setting changed during the edit comes back, the logic settings of a logic input included.
    const auto logic = device(DeviceTypes::LogicInputA)->NewAction(5);
    logic->SetType(A::Live);
    logic->SetLogicID(4);
    logic->SetLogicState(Types::LogicStates::Off);
    logic->SetAvFlag(Types::AudioVisual::Audio);
    Model::MorvAction logicBefore;
    logic->ApplyToModel(logicBefore);
    logic->BeginEdit();
    logic->SetLogicID(9);
    logic->SetLogicState(Types::LogicStates::On);
    logic->SetAvFlag(Types::AudioVisual::Visual);
    logic->CancelEdit();
    Model::MorvAction logicAfter;
    logic->ApplyToModel(logicAfter);
    EXPECT_TRUE(TestSupport::RecordsEqual(logicAfter, logicBefore));
    // The getters are read as well, since a value written as none in both records could not show
    // up in the comparison.
    EXPECT_EQ(logic->LogicID(), 4);
    EXPECT_EQ(logic->LogicState(), Types::LogicStates::Off);
    EXPECT_EQ(logic->AvFlag(), Types::AudioVisual::Audio);

    // A prompting destination renumbers a button station's entry code: the cancel gives the code
    // back as it was, even one that did not match its destination.
    const auto button = device(DeviceTypes::StationM33)->NewAction(12);
    // Loaded through a record because the setter would hand out a new code, as it does on this
    // station type when it turns 12 into 1701. ParseModel leaves 12 beside a prompting
    // destination, and that mismatch is what the cancel has to preserve.
    Model::MorvAction prompting;
    prompting.Type = A::Live;
    prompting.EntryCode = 12;
    prompting.DestinationType = ActionDestinationTypes::PromptForZoneGroup;
    button->ParseModel(prompting);
    ASSERT_EQ(button->DestinationType(), ActionDestinationTypes::PromptForZoneGroup);
    button->BeginEdit();
    // A cancel that merely called the destination setter again would hand out a fresh code on the
    // way back, and 12 would be lost.
    button->SetDestinationType(ActionDestinationTypes::ZoneGroup);
    button->CancelEdit();
    EXPECT_EQ(button->DestinationType(), ActionDestinationTypes::PromptForZoneGroup);
    EXPECT_EQ(button->EntryCode(), 12);

    // Under every type: fill everything, edit through another type's record, cancel.
    for (int raw = 0; raw <= int(A::DeactivateGlobalActionZones); ++raw) {
        const auto type = static_cast<ActionTypes>(raw);
        const auto name = Types::EnumNames::toName(type).toStdString();
        const auto action = rootAction();
        fillEverything(*action, type);
        Model::MorvAction before;
        action->ApplyToModel(before);

        Model::MorvAction other;
        // The edit passes through two other types, 7 and 3 places further on. The remainder wraps
        // at the end of the enum so that the cast stays in range: raw 0 uses types 7 and 3, and
        // the last type uses 6 and 2.
        other.Type = static_cast<ActionTypes>((raw + 7) % (int(A::DeactivateGlobalActionZones) + 1));
        other.QueryCode = 0;
        other.LogicID = 8;
        other.AVFlag = Types::AudioVisual::Audio;
        other.GlobalActionID = 2;
        other.AnncClassID = 98;
        other.DefaultZoneGroupID = 4;
        other.Description = QStringLiteral("Edited");
        other.ZoneNumbers = QList<qint32>{9};
        action->BeginEdit();
        action->ParseModel(other);
        action->SetType(static_cast<ActionTypes>((raw + 3) % (int(A::DeactivateGlobalActionZones) + 1)));
        action->CancelEdit();
        Model::MorvAction after;
        action->ApplyToModel(after);
        EXPECT_TRUE(TestSupport::RecordsEqual(after, before)) << name;
        // The fill sets 1 and the other record brings 0, so the value is also read from the action
        // itself.
        EXPECT_EQ(action->QC(), 1) << name;
    }
}

// MergeFrom takes type, settings, lists and entry code from the source, but leaves the target's ID
// and device id alone.
TEST_F(RecordTest, MergeCopiesSettingsAndKeepsReferencesThatDoNotResolve)
{
    const auto source = rootAction(A::Prerecorded);
    source->SetAnncClassID(1);
    // The id 99 resolves to no zone group, so a merge that copied the resolved object rather than
    // the number would lose it.
    source->SetBlankingZGID(99);
    source->SetDescription(QStringLiteral("Source"));
    source->AddTakeId(11);
    source->AddZone(5);
    source->SetEntryCode(40);
    const auto target = rootAction(A::Live);
    // The target gets a device id of its own, so that a merge overwriting it would be noticed.
    target->SetDeviceID(3);
    const auto targetId = target->ID();
    target->MergeFrom(*source);
    EXPECT_EQ(target->Type(), A::Prerecorded);
    EXPECT_EQ(target->AnncClassID(), 1);
    EXPECT_EQ(target->BlankingZGID(), 99) << "a blanking group that does not resolve arrives as it is";
    EXPECT_EQ(target->TakeIDs().items(), (QList<qint32>{11}));
    EXPECT_EQ(target->ZoneNumbers().items(), (QList<qint32>{5}));
    EXPECT_EQ(target->EntryCode(), 40);
    EXPECT_EQ(target->ID(), targetId);
    EXPECT_EQ(target->DeviceID(), 3);
}

} // namespace
} // namespace ActionTests
