/*
 * Checks how a day builds its list of tone events from applied templates, per-date changes and
 * ad-hoc tones, and how edits made through an event travel back. The fixture supplies a root with
 * one stored template and a day that refers to it; tests alter those shared objects and then ask
 * the day for its events again, which builds a new list once the content has changed. Setting a
 * value on a template tone's event goes into a change held by the day template, while an ad-hoc
 * event writes straight to its tone. Other tests send the day through records, cloning and
 * cancelled edits, where references must survive as plain IDs even if nothing answers to them.
 */
#include "config/schedules/DaySchedule.h"

#include "config/schedules/ToneTemplate.h"
#include "support/FakeMorv.h"
#include "support/FakeTake.h"
#include "support/FakeZoneGroup.h"

#include <QLocale>

#include <gtest/gtest.h>

using ConfigurationObjects::ToneSchedules::DaySchedule;
using ConfigurationObjects::ToneSchedules::DayTemplate;
using ConfigurationObjects::ToneSchedules::Tone;
using ConfigurationObjects::ToneSchedules::ToneChange;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
using Model::TimeSpan;

namespace {

// GoogleTest constructs this fixture anew for each test, so tests may rename, disable or delete
// the shared tones without affecting one another.
class DayScheduleTest : public ::testing::Test {
protected:
    DayScheduleTest()
    {
        day->SetDate(QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
        school->SetID(4);
        // The stored template lets a day template that knows just the ID 4 find it through the
        // root. The day that is read back from a record depends on this.
        root->ToneTemplateStore.Append(school);
        // The three tones follow from their IDs: ID 1 rings at 9:00 with take 11, ID 2 at 10:00
        // with take 12, ID 3 at 11:00 with take 13. Expected times and takes throughout the tests
        // come from these numbers.
        for (qint32 id : {1, 2, 3}) {
            auto tone = std::make_shared<Tone>(school.get());
            tone->SetID(id);
            tone->SetTime(TimeSpan::fromHms(8 + id, 0, 0));
            tone->SetTakeID(10 + id);
            school->AddTone(tone);
        }
    }
    // Takes a position in the template, not an ID: tone(0) is the tone with ID 1.
    std::shared_ptr<Tone> tone(qint32 index) const { return school->Tones().at(index); }
    std::shared_ptr<DayTemplate> apply(const std::shared_ptr<ToneTemplate>& tmpl)
    {
        auto applied = std::make_shared<DayTemplate>(day.get(), tmpl);
        day->AddDayTemplate(applied);
        return applied;
    }
    // Takes a tone ID, unlike tone(), and accepts one that no tone has, so tests can build changes
    // that point nowhere. The returned change is the one held by the day template, so setting
    // values on it afterwards still alters the day's content.
    std::shared_ptr<ToneChange> change(DayTemplate& applied, qint32 toneId)
    {
        auto made = std::make_shared<ToneChange>(&applied);
        made->SetToneID(toneId);
        applied.AddToneChange(made);
        return made;
    }
    // The day is the owner here, where the template's tones have the template. No ID is set, so
    // tests that need a certain number must assign it themselves.
    std::shared_ptr<Tone> adHoc(qint32 hour)
    {
        auto made = std::make_shared<Tone>(day.get());
        made->SetTime(TimeSpan::fromHms(hour, 0, 0));
        day->AddTone(made);
        return made;
    }
    // Goes through ToneEvents(), so a call made after a content change also causes the new build.
    QList<std::optional<qint32>> toneIds()
    {
        QList<std::optional<qint32>> ids;
        for (const auto& event : day->ToneEvents())
            ids.append(event->ToneID());
        return ids;
    }

    // The root must stay declared first: the day and the template are constructed from its raw
    // pointer, and members are destroyed in reverse order, so it outlives both.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<DaySchedule> day = std::make_shared<DaySchedule>(root.get());
    std::shared_ptr<ToneTemplate> school = std::make_shared<ToneTemplate>(root.get());
};

TEST_F(DayScheduleTest, EventsOfTemplatesThenAdHocTones)
{
    apply(school);
    const auto late = adHoc(20);
    const auto early = adHoc(6);
    tone(1)->SetIsEnabled(false); // a disabled tone is left out
    const auto events = day->ToneEvents();
    // Three template tones less the disabled one, plus two ad-hoc tones, make four events.
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events.at(0)->ToneID(), 1);
    EXPECT_EQ(events.at(1)->ToneID(), 3);
    // Ad-hoc tones follow in list order, not sorted by time.
    EXPECT_EQ(events.at(2)->Tone(), late);
    EXPECT_EQ(events.at(3)->Tone(), early);
    // Neither tone was given an ID, so the numbers read here are assigned by the day and must
    // differ.
    EXPECT_NE(late->ID(), early->ID());
}

TEST_F(DayScheduleTest, ChangesEditDeleteOrNameMissingTones)
{
    auto applied = apply(school);
    change(*applied, 1)->SetTime(TimeSpan::fromHms(9, 30, 0));
    auto removal = change(*applied, 2);
    removal->SetAction(Types::ToneChangeActions::Delete);
    change(*applied, 99)->SetTakeID(5); // a change of a tone the template no longer has
    // Of tones 1, 2 and 3 the deletion takes out 2, and the change for 99 adds no event of its
    // own, which leaves 1 and 3.
    const QList<std::optional<qint32>> expected{1, 3};
    EXPECT_EQ(toneIds(), expected);
    const auto first = day->ToneEvents().at(0);
    // A change is identified by the ID of the tone it alters, so the change of tone 1 reports 1.
    EXPECT_EQ(first->ChangeID(), 1);
    EXPECT_EQ(first->Time(), TimeSpan::fromHms(9, 30, 0));
    EXPECT_EQ(first->TimeDisplayString(), QStringLiteral("9:30 AM"));
    // The change sets a time but no take, so the take still comes from the template tone: 10 + 1 =
    // 11.
    EXPECT_EQ(first->TakeID(), 11);
}

TEST_F(DayScheduleTest, OneTemplateAppliedTwice)
{
    apply(school);
    apply(school);
    // Each application contributes its own events, 2 x 3 = 6; nothing is merged because the
    // template or the tone IDs are the same.
    EXPECT_EQ(toneIds().size(), 6);
}

TEST_F(DayScheduleTest, EventsAreCachedUntilTheContentChanges)
{
    auto applied = apply(school);
    const auto built = day->ToneEvents();
    // The lists hold shared pointers, so equality means the very same event objects, not merely
    // events with equal values.
    EXPECT_EQ(day->ToneEvents(), built);
    applied->BeginEdit(); // starting an edit changes nothing
    EXPECT_EQ(day->ToneEvents(), built);
    applied->EndEdit();
    tone(0)->SetIsEnabled(false);
    // Disabling the first tone must reach the day through the template and drop the cached list,
    // leaving tones 2 and 3.
    EXPECT_EQ(day->ToneEvents().size(), 2);
    day->RebuildToneEvents();
    day->RebuildToneEvents();
    const auto rebuilt = day->ToneEvents();
    tone(0)->SetIsEnabled(true); // watched once: one drop, one new build
    EXPECT_NE(day->ToneEvents(), rebuilt);
    EXPECT_EQ(day->ToneEvents().size(), 3);
}

TEST_F(DayScheduleTest, StatusSurvivesARebuild)
{
    apply(school);
    // The status is set on an event object that the next build replaces. Adding the ad-hoc tone
    // forces that build, and the status must then turn up on the new event for the same tone,
    // while its neighbour still has none.
    day->ToneEvents().at(1)->SetStatus(Types::BellStatus::Played);
    adHoc(7);
    const auto rebuilt = day->ToneEvents();
    ASSERT_EQ(rebuilt.size(), 4);
    EXPECT_EQ(rebuilt.at(1)->Status(), Types::BellStatus::Played);
    EXPECT_FALSE(rebuilt.at(0)->Status());
}

// The take of a changed event followed flags that every rebuild forgot, so the date's override
// went back to the template's take after any change to the day.
TEST_F(DayScheduleTest, OverriddenTakeHoldsAfterARebuild)
{
    auto applied = apply(school);
    change(*applied, 1)->SetTakeID(50);
    // Reading the events here makes the list exist before the ad-hoc tone is added, so the second
    // check looks at a rebuilt list and not at a first build.
    EXPECT_EQ(day->ToneEvents().at(0)->TakeID(), 50);
    adHoc(7);
    EXPECT_EQ(day->ToneEvents().at(0)->TakeID(), 50);
    Model::ToneSchedules::DaySchedule record;
    day->ApplyToModel(record);
    // The day has four events at this point, but the record lists just the one that a change
    // altered. Unaltered template events and the ad-hoc event stay out of it.
    ASSERT_TRUE(record.ToneEvents && record.ToneEvents->size() == 1);
    EXPECT_EQ(record.ToneEvents->at(0).TakeID, 50);
}

TEST_F(DayScheduleTest, RecordCarriesEditedEventsAtTheirEffectiveTime)
{
    auto applied = apply(school);
    // Tone 2 moves from 10:00 to 13:05 and tone 3 is deleted for the date. The record should then
    // hold a single event: tone 1 is unaltered, tone 3 has no event, and the ad-hoc tone travels
    // in the separate list of tones.
    change(*applied, 2)->SetTime(TimeSpan::fromHms(13, 5, 0));
    change(*applied, 3)->SetAction(Types::ToneChangeActions::Delete);
    adHoc(7)->SetTakeID(8);

    Model::ToneSchedules::DaySchedule record;
    day->ApplyToModel(record);
    EXPECT_EQ(record.Date.toQDateTime().date(), QDate(2026, 3, 9));
    ASSERT_TRUE(record.ToneEvents && record.ToneEvents->size() == 1);
    // This reference points into the record's own list and is used again at the end of the test,
    // so the record must not be refilled before then.
    const auto& event = record.ToneEvents->at(0);
    EXPECT_EQ(event.ToneID, 2);
    EXPECT_EQ(event.TemplateID, 4);
    EXPECT_EQ(event.ChangeID, 2);
    // The change left the take alone, so the record carries the effective value from the template,
    // 10 + 2 = 12.
    EXPECT_EQ(event.TakeID, 12);
    EXPECT_EQ(event.DateAndTime.toQDateTime(), QDateTime(QDate(2026, 3, 9), QTime(13, 5)));
    ASSERT_TRUE(record.DayTemplates && record.Tones);

    // Read back into a new day, then written again: the same record.
    DaySchedule read(root.get());
    read.ParseModel(record);
    Model::ToneSchedules::DaySchedule again;
    read.ApplyToModel(again);
    ASSERT_TRUE(again.DayTemplates && again.Tones && again.ToneEvents);
    EXPECT_EQ(again.DayTemplates->size(), 1);
    // The deletion produces no event, yet it must be written as a change; without it tone 3 would
    // ring again after reading the record back.
    EXPECT_EQ(again.DayTemplates->at(0).ToneChanges->size(), 2);
    // The ad-hoc tone was never numbered by the test. Writing the record gave it an ID, and
    // reading must keep that ID instead of choosing another.
    EXPECT_EQ(again.Tones->at(0).ID, record.Tones->at(0).ID);
    EXPECT_EQ(again.Tones->at(0).TakeID, 8);
    EXPECT_EQ(again.ToneEvents->size(), 1);
    // The new day shares the root, so it finds template 4 in the store and arrives at 13:05 again
    // by applying the change it read.
    EXPECT_EQ(again.ToneEvents->at(0).DateAndTime, event.DateAndTime);
}

// The date goes back in the form it came: without a zone when it had none (not as local time
// with this machine's offset), in UTC when it was UTC.
TEST_F(DayScheduleTest, DateIsWrittenInTheFormItWasRead)
{
    // The second row shows that a day keeps the date alone: 14:45 is read and midnight is written.
    // The third keeps its Z, so dropping the time must not drop the zone form.
    const struct {
        const char* read;
        const char* written;
    } cases[] = {
        {"2024-09-02T00:00:00", "2024-09-02T00:00:00"},
        {"2024-09-02T14:45:00", "2024-09-02T00:00:00"},
        {"2024-09-02T00:00:00Z", "2024-09-02T00:00:00Z"},
    };
    for (const auto& c : cases) {
        Model::ToneSchedules::DaySchedule in;
        in.Date = *Model::DateTime::parseIso(QString::fromLatin1(c.read));
        DaySchedule read(root.get());
        read.ParseModel(in);
        Model::ToneSchedules::DaySchedule out;
        read.ApplyToModel(out);
        EXPECT_EQ(out.Date.toIsoString().toStdString(), c.written) << c.read;
    }
}

TEST_F(DayScheduleTest, RecordInput)
{
    Model::ToneSchedules::DaySchedule in;
    // The time of 14:45 is there to show that Date() reports the plain day.
    in.Date = *Model::DateTime::fromParts(2026, 3, 10, 14, 45);
    Model::ToneSchedules::ToneEvent stray;
    stray.ToneID = 77;
    in.ToneEvents = QList<Model::ToneSchedules::ToneEvent>{stray}; // events are never read
    auto applied = apply(school);
    adHoc(7);
    day->ParseModel(in);
    EXPECT_EQ(day->Date(), QDate(2026, 3, 10));
    EXPECT_EQ(day->DayTemplates().size(), 1); // absent lists leave the content
    EXPECT_EQ(day->Tones().size(), 1);
    // Three template events and one ad-hoc event remain from before the parse, and the stray event
    // for tone 77 adds nothing.
    EXPECT_EQ(toneIds().size(), 4);
}

TEST_F(DayScheduleTest, DisplayTextInTheCurrentCulture)
{
    // A default-constructed QLocale captures the current default, which is global to the process
    // and must be put back for later tests. The check in between is an EXPECT, which does not
    // leave the test on failure, so the restore is still reached.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(day->DisplayString(), QStringLiteral("Day Schedule for Monday, March 9, 2026"));
    QLocale::setDefault(saved);
}

// Cancelling a day edit used to drop day templates whose template does not resolve, renumber the
// ad-hoc tones and lose the tone IDs of changes of unresolved tones.
TEST_F(DayScheduleTest, CancelKeepsIdsAndUnresolvedDayTemplates)
{
    auto applied = apply(school);
    // Template 99 is not in the store, so this day template and its change for tone 12 exist
    // purely as IDs. A restore that went through resolved objects would have nothing to rebuild
    // them from.
    auto orphan = std::make_shared<DayTemplate>(day.get());
    orphan->SetTemplateID(99);
    day->AddDayTemplate(orphan);
    auto lost = change(*orphan, 12);
    lost->SetTakeID(5);
    auto own = adHoc(7);
    own->SetID(40);

    // The edit on the day has to cover what lies beneath it. The change is altered after its day
    // template has left the list, and the tone is renumbered before it is removed, so putting back
    // the lists alone would leave take 6 and ID 1 in place.
    day->BeginEdit();
    day->RemoveDayTemplate(orphan);
    lost->SetTakeID(6);
    own->SetID(1);
    day->RemoveTone(own);
    day->CancelEdit();

    ASSERT_EQ(day->DayTemplates().size(), 2);
    // Comparing pointers checks that the same object returns at its old position, not a copy with
    // equal values.
    EXPECT_EQ(day->DayTemplates().at(1), orphan);
    EXPECT_EQ(orphan->TemplateID(), 99);
    ASSERT_EQ(orphan->ToneChanges().size(), 1);
    EXPECT_EQ(lost->ToneID(), 12);
    EXPECT_EQ(lost->TakeID(), 5);
    ASSERT_EQ(day->Tones().size(), 1);
    EXPECT_EQ(own->ID(), 40);
}

} // namespace

namespace {

// Reuses the day and template of the base fixture and adds zone group 6 to the root, so that
// events can be given a group that exists.
class ToneEventTest : public DayScheduleTest {
protected:
    ToneEventTest() { root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(6)); }
};

TEST_F(ToneEventTest, TimeEditMakesAChangeAndDefaultRemovesIt)
{
    auto applied = apply(school);
    // The event is held by shared pointer because the setters below alter the day's content, after
    // which the day may build new events. The held one must keep showing the current state.
    auto event = day->ToneEvents().at(0);
    // The event has no change yet, so setting the time creates one in the day template for tone 1.
    event->SetTime(TimeSpan::fromHms(10, 15, 0));
    ASSERT_EQ(applied->ToneChanges().size(), 1);
    EXPECT_EQ(applied->ToneChanges().at(0)->Time(), TimeSpan::fromHms(10, 15, 0));
    EXPECT_EQ(tone(0)->Time(), TimeSpan::fromHms(9, 0, 0)); // the template is never changed
    ASSERT_TRUE(event->DefaultTimeCommand().CanExecute());
    event->DefaultTimeCommand().Execute();
    // The time was the change's single override. Taking it away empties the change, which is then
    // removed, and the event no longer reports a change ID.
    EXPECT_TRUE(applied->ToneChanges().isEmpty());
    EXPECT_FALSE(event->ChangeID());
}

TEST_F(ToneEventTest, TakeSetToTheShownTakeChangesNothing)
{
    auto applied = apply(school);
    auto event = day->ToneEvents().at(0);
    // The event already shows take 11 from its template tone, so the setter must not create a
    // change that overrides nothing.
    event->SetTakeID(11);
    EXPECT_TRUE(applied->ToneChanges().isEmpty());
    event->SetZoneGroupID(std::nullopt); // already none
    EXPECT_TRUE(applied->ToneChanges().isEmpty());
    event->SetZoneGroupID(6);
    ASSERT_EQ(applied->ToneChanges().size(), 1);
    // The group was all this change held, so clearing it leaves an empty change, which the setter
    // removes.
    event->SetZoneGroupID(std::nullopt);
    EXPECT_TRUE(applied->ToneChanges().isEmpty());
}

TEST_F(ToneEventTest, EnabledOnlyChangeSurvivesTheNextSetter)
{
    auto applied = apply(school);
    auto event = day->ToneEvents().at(1);
    event->SetIsEnabled(false);
    event->SetZoneGroupID(6);
    event->SetZoneGroupID(std::nullopt); // the next setter asks whether the change is empty
    ASSERT_EQ(applied->ToneChanges().size(), 1);
    // Clearing the group leaves the enabled state of false as the last override, and that is
    // enough to keep the change.
    EXPECT_EQ(applied->ToneChanges().at(0)->IsEnabled(), false);
}

// The chime's default did nothing on an event without a change while its override flag was set.
TEST_F(ToneEventTest, DefaultChimeClearsTheFlagWithoutAChange)
{
    apply(school);
    auto event = day->ToneEvents().at(0);
    // The chime is set on the template tone after the event was fetched, and the event must read
    // it through. The flag set next overrides the chime without creating a change.
    tone(0)->SetChimeID(3);
    event->SetOverridesChime(true);
    ASSERT_TRUE(event->DefaultChimeCommand().CanExecute());
    // Connected after the flag is set, so the names collected here come from the default command
    // and not from the preparation.
    QStringList raised;
    QObject::connect(event.get(), &ConfigurationObjects::ToneSchedules::ToneEvent::PropertyChanged,
                     [&](const QString& name) { raised.append(name); });
    event->DefaultChimeCommand().Execute();
    EXPECT_FALSE(event->OverridesChime());
    EXPECT_TRUE(raised.contains(QStringLiteral("Chime")));
    EXPECT_EQ(event->ChimeID(), 3);
}

TEST_F(ToneEventTest, AdHocEventsWriteTheirToneAndReportDataErrors)
{
    const auto own = adHoc(7);
    // No template is applied, so the ad-hoc event comes first in the list.
    auto event = day->ToneEvents().at(0);
    EXPECT_TRUE(event->IsOwnedByDay());
    event->SetTakeID(8);
    event->SetName(QStringLiteral("Assembly"));
    EXPECT_EQ(own->TakeID(), 8);
    EXPECT_EQ(own->Name(), QStringLiteral("Assembly"));
    // The tone names take 8, but the store has no such take and no chime is set, so the error
    // remains: an ID alone does not count as a selection.
    EXPECT_EQ(event->DataError(QStringLiteral("Take")), QStringLiteral("No Take or Chime selected"));
    EXPECT_EQ(event->ErrorText(), QStringLiteral("Is not fully defined"));
}

// Clearing the take of a template event overrides it to none, also once the emptied change is gone.
TEST_F(ToneEventTest, ClearedTakeStaysNoneUntilDefaulted)
{
    auto applied = apply(school);
    auto event = day->ToneEvents().at(0);
    // Its ID matches the take of tone 1, so the event can resolve to this object before it is
    // cleared.
    auto lunch = std::make_shared<TestSupport::FakeTake>(11);
    root->TakeStore.Append(lunch);
    ASSERT_EQ(event->Take(), lunch);
    ASSERT_TRUE(event->ClearTakeCommand().CanExecute());
    event->ClearTakeCommand().Execute();
    EXPECT_TRUE(applied->ToneChanges().isEmpty());
    EXPECT_FALSE(event->TakeID());
    EXPECT_FALSE(event->Take());
    // With the change gone, the override lives in the event itself. That is why it counts as
    // changed and why the default command is available until it gives the template's take back.
    EXPECT_TRUE(event->IsChanged());
    ASSERT_TRUE(event->DefaultTakeCommand().CanExecute());
    event->DefaultTakeCommand().Execute();
    EXPECT_EQ(event->Take(), lunch);
    EXPECT_FALSE(event->IsChanged());

    // Choosing a take object writes the date's change.
    auto bell = std::make_shared<TestSupport::FakeTake>(30);
    root->TakeStore.Append(bell);
    event->SetTake(bell);
    ASSERT_EQ(applied->ToneChanges().size(), 1);
    EXPECT_EQ(applied->ToneChanges().at(0)->TakeID(), 30);
    EXPECT_EQ(event->Take(), bell);
}

TEST_F(ToneEventTest, SourceTagAndOwnership)
{
    auto lunch = std::make_shared<TestSupport::FakeTake>(11);
    root->TakeStore.Append(lunch);
    school->SetName(QStringLiteral("School"));
    school->SetTagColor(QColor(10, 20, 30));
    apply(school);
    tone(0)->SetName(QStringLiteral("First bell"));
    tone(1)->SetTakeID(std::nullopt);
    tone(1)->SetChimeID(3);
    adHoc(7)->SetName(QStringLiteral("Assembly"));
    // The events are fetched once all names, takes and chimes are set, so each row below is judged
    // on the finished content.
    const auto events = day->ToneEvents();
    ASSERT_EQ(events.size(), 4);

    // Index 3 is the ad-hoc event, as the template's three events come first. It has no template
    // to take a colour from, so its tag is absent and its brush is expected to be empty.
    struct Row {
        qint32 index;
        QString source;
        bool ownedByTemplate;
        std::optional<QColor> tag;
    };
    const QList<Row> rows{
        {0, QStringLiteral("School - First bell"), true, QColor(10, 20, 30)},
        {1, QString(), true, QColor(10, 20, 30)}, // a chime only: no source
        {3, QStringLiteral("Ad-hoc - Assembly"), false, std::nullopt},
    };
    for (const auto& row : rows) {
        // Adds the row's index to a failure message, since the rows share the same checks.
        SCOPED_TRACE(row.index);
        const auto& event = events.at(row.index);
        EXPECT_EQ(event->SourceString(), row.source);
        EXPECT_EQ(event->IsOwnedByTemplate(), row.ownedByTemplate);
        if (row.tag)
            EXPECT_EQ(event->TagBrush().color(), *row.tag);
        else
            EXPECT_EQ(event->TagBrush().style(), Qt::NoBrush);
        EXPECT_FALSE(event->IsChanged());
    }
}

TEST_F(ToneEventTest, DeleteRemovesOnlyAdHocTones)
{
    auto applied = apply(school);
    const auto own = adHoc(7);
    QStringList raised;
    QObject::connect(day.get(), &DaySchedule::PropertyChanged, [&](const QString& name) { raised.append(name); });
    day->ToneEvents().at(0)->DeleteCommand().Execute(); // a template tone: nothing
    EXPECT_EQ(school->Tones().size(), 3);
    EXPECT_TRUE(raised.isEmpty());

    // Clears whatever the setup left behind, so that the dirty flag below can be put down to the
    // deletion.
    day->MarkClean();
    day->ToneEvents().at(3)->DeleteCommand().Execute();
    EXPECT_TRUE(day->Tones().isEmpty());
    EXPECT_TRUE(raised.contains(QStringLiteral("ToneEvents")));
    EXPECT_TRUE(day->IsDirty());
    EXPECT_EQ(day->ToneEvents().size(), 3);
}

TEST_F(ToneEventTest, CancelGivesBackTheChangeAsItWas)
{
    auto applied = apply(school);
    // This change exists before either edit starts, so cancelling the first edit must leave it
    // alone and cancelling the second must bring it back.
    auto moved = change(*applied, 2);
    moved->SetTime(TimeSpan::fromHms(10, 30, 0));

    // An edit that made a change: the cancel removes it and the flag.
    auto first = day->ToneEvents().at(0);
    first->BeginEdit();
    first->SetTakeID(50);
    // The pre-existing change of tone 2 plus the new one for tone 1.
    ASSERT_EQ(applied->ToneChanges().size(), 2);
    first->CancelEdit();
    EXPECT_EQ(applied->ToneChanges().size(), 1);
    EXPECT_FALSE(first->OverridesTake());
    EXPECT_EQ(first->TakeID(), 11);

    // An edit that altered, then reverted, an existing change: it comes back with its values.
    auto second = day->ToneEvents().at(1);
    second->BeginEdit();
    second->SetTime(TimeSpan::fromHms(11, 0, 0));
    // Reverting removes the whole change from the day template, not just the time of 11:00. The
    // cancel therefore has to put the object back in the list as well as restore its 10:30.
    second->RevertCommand().Execute();
    ASSERT_TRUE(applied->ToneChanges().isEmpty());
    second->CancelEdit();
    ASSERT_EQ(applied->ToneChanges().size(), 1);
    // The lookup goes by tone ID and must find the original object, so that holders of the old
    // pointer still see the live change.
    EXPECT_EQ(applied->ChangeOf(2), moved);
    EXPECT_EQ(moved->Time(), TimeSpan::fromHms(10, 30, 0));
    EXPECT_EQ(second->ChangeID(), 2);
    EXPECT_EQ(second->Time(), TimeSpan::fromHms(10, 30, 0));
}

} // namespace

namespace {

// Duplicating keeps every reference as its ID; only the ad-hoc tones are numbered anew.
TEST_F(DayScheduleTest, CloneCopiesTheContentWithItsReferences)
{
    auto applied = apply(school);
    change(*applied, 2)->SetTakeID(50);
    // Cloning must copy this day template from its IDs, as neither template 99 nor its tone 12 can
    // be resolved.
    auto orphan = std::make_shared<DayTemplate>(day.get());
    orphan->SetTemplateID(99);
    day->AddDayTemplate(orphan);
    change(*orphan, 12)->SetTime(TimeSpan::fromHms(6, 0, 0));
    adHoc(7)->SetID(40);

    const auto copy = day->Clone();
    EXPECT_EQ(copy->Date(), day->Date());
    ASSERT_EQ(copy->DayTemplates().size(), 2);
    EXPECT_EQ(copy->DayTemplates().at(1)->TemplateID(), 99);
    ASSERT_EQ(copy->DayTemplates().at(1)->ToneChanges().size(), 1);
    EXPECT_EQ(copy->DayTemplates().at(1)->ToneChanges().at(0)->ToneID(), 12);
    EXPECT_EQ(copy->DayTemplates().at(0)->ToneChanges().at(0)->TakeID(), 50);
    EXPECT_NE(copy->DayTemplates().at(0), applied);
    ASSERT_EQ(copy->Tones().size(), 1);
    // The source tone has ID 40, but the copy starts its own numbering at 1.
    EXPECT_EQ(copy->Tones().at(0)->ID(), 1);
    EXPECT_EQ(copy->Tones().at(0)->Owner(), copy.get());
    // The copied change works in the clone's own build: tone 2, at index 1, shows take 50 and not
    // the template's 12.
    EXPECT_EQ(copy->ToneEvents().at(1)->TakeID(), 50);
}

TEST_F(DayScheduleTest, NewAdHocToneFiveMinutesAfterTheControllerClock)
{
    // Five minutes after 23:57 passes midnight, so the time wraps to 00:02 and stays within a
    // day's range.
    root->SystemTime = QDateTime(QDate(2026, 3, 9), QTime(23, 57));
    day->AddToneCommand().Execute();
    ASSERT_EQ(day->Tones().size(), 1);
    const auto added = day->Tones().at(0);
    EXPECT_EQ(added->Time(), TimeSpan::fromHms(0, 2, 0));
    EXPECT_EQ(added->Name(), QStringLiteral("New Event"));
    // The command selects the new tone's event, and that selection is what the delete command
    // needs.
    ASSERT_TRUE(day->CurrentlySelectedToneEvent());
    EXPECT_EQ(day->CurrentlySelectedToneEvent()->Tone(), added);
    EXPECT_TRUE(day->DeleteToneCommand().CanExecute());

    // The counter is connected after the tone was added and selected, so it counts the status
    // change alone.
    int classChanges = 0;
    QObject::connect(day.get(), &DaySchedule::ToneEventClassChanged, [&] { ++classChanges; });
    day->CurrentlySelectedToneEvent()->SetStatus(Types::BellStatus::Skipped);
    EXPECT_EQ(classChanges, 1);
}

} // namespace
