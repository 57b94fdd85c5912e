/*
 * Checks tone templates and their tones: how IDs are handed out, how texts and colours are formed,
 * and what survives records, clones and cancelled edits. Templates take their numbers from the
 * store in the root, and tones from the template that owns them, so tests must place objects there
 * before asking for an ID. References to takes, chimes and zone groups are held as IDs and looked
 * up in the root's stores. Tests of deletion and of error reports plug a scripted dialog host or a
 * handler into the application-wide messages.
 */
#include "config/schedules/ToneTemplate.h"

#include "core/Messages.h"
#include "support/FakeMorv.h"
#include "support/FakeTake.h"
#include "support/FakeZoneGroup.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include <QObject>

#include <gtest/gtest.h>

using ConfigurationObjects::ToneSchedules::Tone;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
using Model::TimeSpan;

namespace {

class ToneTemplateTest : public ::testing::Test {
protected:
    // The template is put in the root's store because its ID is worked out from the templates
    // already there.
    std::shared_ptr<ToneTemplate> make()
    {
        auto tmpl = std::make_shared<ToneTemplate>(root.get());
        root->ToneTemplateStore.Append(tmpl);
        return tmpl;
    }
    // Without an ID the tone stays unnumbered, which leaves the numbering to the template. A given
    // ID is set before the tone is added.
    static std::shared_ptr<Tone> addTone(ToneTemplate& tmpl, std::optional<qint32> id = std::nullopt)
    {
        auto tone = std::make_shared<Tone>(&tmpl);
        if (id)
            tone->SetID(*id);
        tmpl.AddTone(tone);
        return tone;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST(ToneTextTest, TwelveHourClock)
{
    // Hours 0 and 12 both read as 12, and later ones lose twelve: 13:30 becomes 1:30 PM. Seconds
    // are cut off, not rounded, so 9:05:59 stays 9:05 AM.
    const struct {
        TimeSpan time;
        const char* text;
    } cases[] = {
        {TimeSpan::fromHms(0, 0, 0), "12:00 AM"},   {TimeSpan::fromHms(0, 5, 0), "12:05 AM"},
        {TimeSpan::fromHms(12, 0, 0), "12:00 PM"},  {TimeSpan::fromHms(12, 30, 0), "12:30 PM"},
        {TimeSpan::fromHms(13, 30, 0), "1:30 PM"},  {TimeSpan::fromHms(23, 59, 0), "11:59 PM"},
        {TimeSpan::fromHms(9, 5, 59), "9:05 AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tone::TwelveHourText(c.time), QString::fromLatin1(c.text)) << c.text;
}

TEST(ToneTextTest, ColourTexts)
{
    // The text puts alpha first while QColor takes it last: 80 is hexadecimal for 128, followed by
    // red FF.
    EXPECT_EQ(ToneTemplate::ParseColorText(QStringLiteral("#80FF0000")), QColor(255, 0, 0, 128));
    EXPECT_EQ(ToneTemplate::ParseColorText(QStringLiteral("FF004B7F")), ToneTemplate::InitialColor);
    // The hash sign is optional, case does not matter, and digits after the eighth are ignored.
    // Fewer than eight, as in the three-digit form below, give no colour.
    EXPECT_EQ(ToneTemplate::ParseColorText(QStringLiteral("#ff004b7f99")), ToneTemplate::InitialColor);
    EXPECT_FALSE(ToneTemplate::ParseColorText(QStringLiteral("#ABC")));
    EXPECT_FALSE(ToneTemplate::ParseColorText(QStringLiteral("#GG004B7F")));
    EXPECT_EQ(ToneTemplate::ColorText(ToneTemplate::InitialColor), QStringLiteral("#FF004B7F"));
    EXPECT_EQ(ToneTemplate::ColorText(QColor(255, 0, 0, 128)), QStringLiteral("#80FF0000"));
}

TEST_F(ToneTemplateTest, DisplayTexts)
{
    auto tmpl = make();
    tmpl->SetID(3);
    EXPECT_EQ(tmpl->DisplayString(), QStringLiteral("Tone Template 3"));
    // The numbered text stands in just for a name that was never set. An empty name counts as set
    // and is shown as it is.
    tmpl->SetName(QString());
    EXPECT_EQ(tmpl->DisplayString(), QString());

    auto tone = addTone(*tmpl);
    tone->SetTime(TimeSpan::fromHms(7, 30, 0));
    EXPECT_EQ(tone->DisplayString(), QStringLiteral("07:30:00 - "));
    tone->SetTakeID(12);
    // Take 12 is not in the store, so its ID is shown in place of a name.
    EXPECT_EQ(tone->DisplayString(), QStringLiteral("07:30:00 - 12"));
}

TEST_F(ToneTemplateTest, NextToneIdIsOneMoreThanTheLargest)
{
    auto tmpl = make();
    EXPECT_EQ(tmpl->NextToneId(), 1);
    addTone(*tmpl, 2);
    addTone(*tmpl, 5);
    // The gap between 2 and 5 is not filled: the largest ID plus one gives 6.
    EXPECT_EQ(tmpl->NextToneId(), 6);

    auto negative = make();
    addTone(*negative, -4);
    // One more than -4 would be -3, but numbering never starts below 1.
    EXPECT_EQ(negative->NextToneId(), 1);
}

TEST_F(ToneTemplateTest, UnnumberedTonesAreNumberedInListOrder)
{
    auto tmpl = make();
    auto first = addTone(*tmpl);
    auto second = addTone(*tmpl);
    // The second tone is asked first on purpose. Numbers follow the list, so it must get 2 even
    // though the first tone has not been asked yet.
    EXPECT_EQ(second->ID(), 2);
    EXPECT_EQ(first->ID(), 1);
}

TEST_F(ToneTemplateTest, TemplateIdsComeFromTheRoot)
{
    auto first = make();
    first->SetID(4);
    EXPECT_EQ(make()->ID(), 5);
}

TEST_F(ToneTemplateTest, TagColourRule)
{
    auto tmpl = make();
    // Has a colour but an alpha of 0, so it is invisible without being equal to the transparent
    // colour.
    const QColor faint(10, 20, 30, 0);
    tmpl->SetTagColor(ToneTemplate::TransparentColor);
    EXPECT_EQ(tmpl->TagColor(), ToneTemplate::TransparentColor);
    // The same colour gives two results depending on what it replaces. Coming from the transparent
    // colour its alpha is raised from 0 to 255; coming from the now opaque colour it is taken
    // unchanged.
    tmpl->SetTagColor(faint);
    EXPECT_EQ(tmpl->TagColor(), QColor(10, 20, 30, 255));
    tmpl->SetTagColor(faint);
    EXPECT_EQ(tmpl->TagColor(), faint);
}

TEST_F(ToneTemplateTest, RecordRoundTrip)
{
    Model::ToneSchedules::ToneTemplate in;
    in.ID = 7;
    in.Name = QStringLiteral("School");
    in.TagColor = QStringLiteral("#80FF0000");
    Model::ToneSchedules::Tone bell;
    bell.ID = 3;
    bell.Name = QStringLiteral("First bell");
    bell.Time = TimeSpan::fromHms(8, 15, 0);
    bell.TakeID = 12;
    bell.ChimeID = 4;
    bell.ZoneGroupID = 2;
    bell.IsEnabled = true;
    in.Tones = QList<Model::ToneSchedules::Tone>{bell};

    auto tmpl = make();
    tmpl->ParseModel(in);
    Model::ToneSchedules::ToneTemplate out;
    tmpl->ApplyToModel(out);
    EXPECT_EQ(out.ID, 7);
    EXPECT_EQ(out.Name, in.Name);
    EXPECT_EQ(out.TagColor, in.TagColor);
    ASSERT_TRUE(out.Tones && out.Tones->size() == 1);
    const auto& back = out.Tones->front();
    EXPECT_EQ(back.ID, 3);
    EXPECT_EQ(back.Name, bell.Name);
    EXPECT_EQ(back.Time, bell.Time);
    EXPECT_EQ(back.TakeID, bell.TakeID);
    EXPECT_EQ(back.ChimeID, bell.ChimeID);
    EXPECT_EQ(back.ZoneGroupID, bell.ZoneGroupID);
    EXPECT_TRUE(back.IsEnabled);
    // Tones created while reading must point to the template that read them, since they get their
    // IDs and references through their owner.
    EXPECT_EQ(tmpl->Tones().at(0)->Owner(), tmpl.get());
}

TEST_F(ToneTemplateTest, AbsentToneListLeavesTheTones)
{
    auto tmpl = make();
    addTone(*tmpl, 1);
    Model::ToneSchedules::ToneTemplate in;
    in.ID = 2;
    tmpl->ParseModel(in);
    EXPECT_EQ(tmpl->Tones().size(), 1);
}

TEST_F(ToneTemplateTest, TransparentColourIsNotWrittenAndReadsBackAsTheInitialColour)
{
    auto tmpl = make();
    tmpl->SetTagColor(ToneTemplate::TransparentColor);
    Model::ToneSchedules::ToneTemplate out;
    tmpl->ApplyToModel(out);
    // Transparency has no form in the record: the colour is left out, so a reader cannot tell it
    // from one that was never given.
    EXPECT_FALSE(out.TagColor);
    auto read = make();
    read->ParseModel(out);
    EXPECT_EQ(read->TagColor(), ToneTemplate::InitialColor);
}

// A malformed colour used to fail the whole record with its bells unread.
TEST_F(ToneTemplateTest, MalformedColourKeepsTheColourReportsOnceAndReadsTheTones)
{
    QObject window;
    QStringList errors;
    GUI::Messages::RegisterErrorHandler(&window, [&](const QString& text) { errors.append(text); });
    for (const char* text : {"#ABC", "#GG004B7F"}) {
        // Emptied on each pass, so the count of one below belongs to the current text.
        errors.clear();
        Model::ToneSchedules::ToneTemplate in;
        in.Name = QStringLiteral("Bells");
        in.TagColor = QString::fromLatin1(text);
        // One tone with default values is enough to show that reading goes on past the bad colour.
        in.Tones = QList<Model::ToneSchedules::Tone>{Model::ToneSchedules::Tone{}};
        auto tmpl = make();
        ASSERT_NO_THROW(tmpl->ParseModel(in));
        EXPECT_EQ(tmpl->TagColor(), ToneTemplate::InitialColor) << text;
        EXPECT_EQ(tmpl->Tones().size(), 1) << text;
        ASSERT_EQ(errors.size(), 1) << text;
        EXPECT_TRUE(errors.front().contains(QStringLiteral("Bells"))) << errors.front().toStdString();
        EXPECT_TRUE(errors.front().contains(QString::fromLatin1(text))) << errors.front().toStdString();
    }
}

TEST_F(ToneTemplateTest, AddingATwiceChangesNothing)
{
    auto tmpl = make();
    auto tone = addTone(*tmpl);
    // The first addition changed the template. Clearing the flag here means the second addition
    // would be what sets it again.
    tmpl->MarkClean();
    tmpl->AddTone(tone);
    EXPECT_EQ(tmpl->Tones().size(), 1);
    EXPECT_FALSE(tmpl->IsDirty());
}

// Cancelling used to rebuild the tones without their IDs, so the changes of every day that named
// them lost their tones.
TEST_F(ToneTemplateTest, CancelGivesBackTheSameTonesWithTheirIdsAndValues)
{
    auto tmpl = make();
    tmpl->SetName(QStringLiteral("Before"));
    auto kept = addTone(*tmpl, 7);
    kept->SetTakeID(-3); // a reference that resolves to nothing stays as it is
    kept->SetTime(TimeSpan::fromHms(8, 0, 0));
    auto removed = addTone(*tmpl, 9);

    // The edit mixes changed values, a renumbered tone, a tone altered and then removed, and a new
    // tone. The cancel must drop the new tone and restore the values of the removed one too,
    // although it was no longer in the list.
    tmpl->BeginEdit();
    tmpl->SetName(QStringLiteral("After"));
    kept->SetTime(TimeSpan::fromHms(9, 0, 0));
    kept->SetID(70);
    removed->SetIsEnabled(false);
    tmpl->RemoveTone(removed);
    tmpl->AddToneCommand().Execute();
    tmpl->CancelEdit();

    EXPECT_EQ(tmpl->Name(), QStringLiteral("Before"));
    ASSERT_EQ(tmpl->Tones().size(), 2);
    EXPECT_EQ(tmpl->Tones().at(0), kept);
    EXPECT_EQ(tmpl->Tones().at(1), removed);
    EXPECT_EQ(kept->ID(), 7);
    EXPECT_EQ(kept->TakeID(), -3);
    EXPECT_EQ(kept->Time(), TimeSpan::fromHms(8, 0, 0));
    EXPECT_EQ(removed->ID(), 9);
    EXPECT_TRUE(removed->IsEnabled());
    // The template's edit takes its tones along, so ending it must end theirs as well.
    EXPECT_FALSE(kept->IsEditing());
}

TEST_F(ToneTemplateTest, CloneCopiesTheTonesUnderNewIds)
{
    auto tmpl = make();
    tmpl->SetID(1);
    tmpl->SetName(QStringLiteral("Weekday"));
    auto tone = addTone(*tmpl, 8);
    tone->SetTakeID(5);
    auto copy = tmpl->Clone();
    // The copy has to be in the store before its ID is read: the largest there is 1, so it becomes
    // 2.
    root->ToneTemplateStore.Append(copy);
    EXPECT_EQ(copy->Name(), tmpl->Name());
    EXPECT_EQ(copy->ID(), 2);
    ASSERT_EQ(copy->Tones().size(), 1);
    EXPECT_NE(copy->Tones().at(0), tone);
    EXPECT_EQ(copy->Tones().at(0)->TakeID(), 5);
    // The source tone had ID 8, but the copied tone is numbered afresh within its own template.
    EXPECT_EQ(copy->Tones().at(0)->ID(), 1);
    EXPECT_EQ(copy->Tones().at(0)->Owner(), copy.get());
}

TEST_F(ToneTemplateTest, Commands)
{
    auto tmpl = make();
    EXPECT_FALSE(tmpl->DeleteToneCommand().CanExecute());
    tmpl->AddToneCommand().Execute();
    ASSERT_EQ(tmpl->Tones().size(), 1);
    const auto added = tmpl->Tones().at(0);
    EXPECT_EQ(added->Name(), QStringLiteral("New Event"));
    EXPECT_TRUE(added->IsEnabled());
    EXPECT_EQ(tmpl->CurrentlySelectedTone(), added);
    // Adding a tone also selects it, and deletion is available while a tone is selected.
    EXPECT_TRUE(tmpl->DeleteToneCommand().CanExecute());

    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    GUI::Messages::SetDialogHost(host);
    // Each deletion asks for confirmation and takes the next scripted answer, so the answer must
    // be queued before the call. Secondary declines and leaves the tone, Primary removes it.
    host->Answers.push_back(Platform::ContentDialogResult::Secondary);
    TestSupport::awaitTask(tmpl->DeleteSelectedToneAsync());
    EXPECT_EQ(tmpl->Tones().size(), 1);
    host->Answers.push_back(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(tmpl->DeleteSelectedToneAsync());
    EXPECT_TRUE(tmpl->Tones().isEmpty());
    // The host is set globally, so it is taken out again to keep this script away from later
    // tests.
    GUI::Messages::SetDialogHost(nullptr);
}

// Adds nothing to the fixture; it groups the tests of single tones under a name of their own.
class ToneTest : public ToneTemplateTest {};

TEST_F(ToneTest, ReferencesAndDataErrors)
{
    auto tmpl = make();
    auto tone = addTone(*tmpl);
    EXPECT_EQ(tone->DataError(QStringLiteral("Take")), QStringLiteral("No Take or Chime selected"));
    EXPECT_EQ(tone->DataError(QStringLiteral("ZoneGroup")), QStringLiteral("No Zone Group selected"));
    // A property without a rule gives no error, even while other properties of the tone are
    // incomplete.
    EXPECT_FALSE(tone->DataError(QStringLiteral("Name")));

    tone->SetTakeID(12);
    EXPECT_FALSE(tone->Take()); // a miss is looked up again once the take exists
    auto take = std::make_shared<TestSupport::FakeTake>(12, QStringLiteral("Lunch"));
    root->TakeStore.Append(take);
    EXPECT_EQ(tone->Take(), take);
    EXPECT_EQ(tone->TakeString(), QStringLiteral("Lunch"));
    // Either a take or a chime will do, so the resolved take clears the error for the chime as
    // well.
    EXPECT_FALSE(tone->DataError(QStringLiteral("Chime")));

    auto group = std::make_shared<TestSupport::FakeZoneGroup>(3);
    root->ZoneGroupStore.Append(group);
    tone->SetZoneGroup(group);
    EXPECT_EQ(tone->ZoneGroupID(), 3);
    EXPECT_FALSE(tone->DataError(QStringLiteral("ZoneGroup")));
    // Setting a null group clears the stored ID instead of keeping the last one.
    tone->SetZoneGroup(nullptr);
    EXPECT_FALSE(tone->ZoneGroupID());
}

TEST_F(ToneTest, RefusedTakeIsSetAgainLater)
{
    // The accessor returns a reference to a value shared by all tones. It is shortened to keep the
    // wait brief and set to 500 ms at the end for the tests that follow.
    Tone::TakeRestoreDelay() = std::chrono::milliseconds(10);
    auto tmpl = make();
    auto tone = addTone(*tmpl);
    tone->SetTakeID(12);
    QStringList raised;
    QObject::connect(tone.get(), &Tone::PropertyChanged, [&](const QString& name) { raised.append(name); });
    // A take with ID 0 is refused and the tone keeps 12. The notification for Take arrives later,
    // so the test has to wait for it while events are processed.
    tone->SetTake(std::make_shared<TestSupport::FakeTake>(0));
    EXPECT_EQ(tone->TakeID(), 12);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return raised.contains(QStringLiteral("Take")); }));
    EXPECT_EQ(tone->TakeID(), 12);

    // A tone gone before the moment is skipped.
    auto gone = addTone(*tmpl);
    gone->SetTake(std::make_shared<TestSupport::FakeTake>(-1));
    // Both the template and the local pointer must let go of the tone before it is really gone.
    tmpl->RemoveTone(gone);
    gone.reset();
    QCoreApplication::processEvents();
    Tone::TakeRestoreDelay() = std::chrono::milliseconds(500);
}

TEST_F(ToneTest, CloneTakesANewIdAndTheResolvedChime)
{
    auto tmpl = make();
    auto chime = std::make_shared<TestSupport::FakeTake>(4);
    root->ChimeStore.Append(chime);
    auto tone = addTone(*tmpl, 6);
    tone->SetChimeID(4);
    tone->SetStatus(Types::BellStatus::Played);
    auto copy = tone->Clone();
    EXPECT_EQ(copy->ChimeID(), 4);
    // The source was already played, but the copy starts out as scheduled.
    EXPECT_EQ(copy->Status(), Types::BellStatus::Scheduled);
    EXPECT_FALSE(copy->HasID());
    tone->SetChimeID(99);
    // The copy gets its chime from the resolved object, so an ID such as 99 that resolves to
    // nothing is not carried over.
    EXPECT_FALSE(tone->Clone()->ChimeID());

    tone->SetDateAndTime(QDateTime(QDate(2026, 5, 1), QTime(14, 20)));
    // The tone keeps the time of day alone. Reading the full value back puts 14:20 on the first
    // day of year 1 in place of May 1.
    EXPECT_EQ(tone->Time(), TimeSpan::fromHms(14, 20, 0));
    EXPECT_EQ(tone->DateAndTime(), QDateTime(QDate(1, 1, 1), QTime(14, 20)));
}

} // namespace
