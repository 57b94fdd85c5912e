/*
 * Drives ScheduledAction and DayNightEntry through their setters and checks the texts, validation
 * results and records that come out. The schedule tests share a fixture whose root holds both the
 * schedules and the actions that schedules bring with them, so most checks read the schedule and a
 * few read the root's stores. State is compared in two ways: a record is written with
 * ApplyToModel, read with ParseModel and written again, or an edit is opened with BeginEdit,
 * changed and undone with CancelEdit. The setters correct one another's values, so the order of
 * calls inside a test is part of what it checks.
 */
#include "config/actions/ScheduledAction.h"

#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include "core/annotations/AnnotationValidator.h"

#include <gtest/gtest.h>
#include <limits>

using ConfigurationObjects::DayNightEntry;
using ConfigurationObjects::ScheduledAction;
using Model::TimeSpan;
using Types::ScheduleMode;

namespace {

// GoogleTest builds this fixture anew for each test, so Create() runs again and a test has to add
// the schedules it needs itself.
class ScheduledActionTest : public ::testing::Test {
protected:
    // The root's clock is pinned to 4 May 2026, the year in which the default start and stop days
    // are expected to fall. The member initialiser of root has already run when this body
    // executes, so the pointer is set.
    ScheduledActionTest() { root->SystemTime = QDateTime(QDate(2026, 5, 4), QTime(10, 0)); }

    // The schedule gets a raw pointer to the root, which the fixture keeps alive for the whole
    // test. It is also appended to the root's store, as a schedule in use would be.
    std::shared_ptr<ScheduledAction> make()
    {
        auto schedule = std::make_shared<ScheduledAction>(root.get());
        root->ScheduledActionStore.Append(schedule);
        return schedule;
    }
    // Flattens a validation result to "message|name,name", so one comparison covers the text as
    // well as the reported properties and their order. No result gives a null string. A result
    // cannot be mistaken for that, because the bar is added even when message and names are empty.
    static QString failure(ScheduledAction& schedule)
    {
        const auto result = ScheduledAction::ValidateScheduledAction(schedule);
        return result ? result->ErrorMessage() + u'|' + result->MemberNames().join(u',') : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(ScheduledActionTest, ANewScheduleHasItsDefaultsAndAnUnusedActionOfTheRoot)
{
    auto schedule = make();
    // Cleaned before the first getter is called, so the IsDirty check further down sees only what
    // reading the defaults did.
    schedule->MarkClean();
    EXPECT_EQ(schedule->StartDay(), QDate(2026, 1, 1));
    EXPECT_EQ(schedule->StopDay(), QDate(2026, 12, 31));
    EXPECT_EQ(schedule->StartTimeOfDay(), TimeSpan());
    EXPECT_EQ(schedule->StopTimeOfDay(), TimeSpan::fromHms(23, 59, 0));
    EXPECT_EQ(schedule->Interval(), 5.0F);
    EXPECT_TRUE(schedule->Enabled());
    EXPECT_FALSE(schedule->IsDirty()) << "taking the defaults is no change";
    ASSERT_NE(schedule->Action(), nullptr);
    EXPECT_EQ(schedule->Action()->Type(), Types::ActionTypes::Unused);
    // The test appended just the schedule; its unused action must have reached the root's store by
    // itself.
    EXPECT_TRUE(root->ActionStore.contains(schedule->Action()));
    EXPECT_EQ(schedule->DisplayString(), QStringLiteral("Daily"));
}

TEST_F(ScheduledActionTest, SettersKeepTheirInvariants)
{
    auto schedule = make();
    schedule->SetStartTimeOfDay(TimeSpan::fromHms(8, 0, 0));
    // All-day stretches the visible times to 0:00 and 23:59, but the 8:00 set before is not lost.
    // Turning on one-time clears all-day, the 8:00 start counts again, and the stop becomes one
    // minute later: 8:00 + 0:01 = 8:01.
    schedule->SetAllDay(true);
    EXPECT_EQ(schedule->StartTimeOfDay(), TimeSpan());
    EXPECT_EQ(schedule->StopTimeOfDay(), TimeSpan::fromHms(23, 59, 0));
    schedule->SetOneTime(true);
    EXPECT_FALSE(schedule->AllDay());
    EXPECT_EQ(schedule->StopTimeOfDay(), TimeSpan::fromHms(8, 1, 0));
    schedule->SetOneTime(false);

    // The interval is held in minutes, so -30 is read as 30 seconds and stored as 30 / 60 = 0.5.
    schedule->SetInterval(-30.0F);
    EXPECT_EQ(schedule->Interval(), 0.5F) << "a negative interval is seconds";
    // An absent interval is ignored rather than stored, so the 0.5 from the step before must
    // survive.
    schedule->SetInterval(std::nullopt);
    EXPECT_EQ(schedule->Interval(), 0.5F);
    // Out-of-range numbers are pulled to the nearest limit instead of being refused: week 9
    // becomes 5, day 0 becomes 1, and a start of 25:00 becomes 23:59.
    schedule->SetMonthlyWeek(9);
    EXPECT_EQ(schedule->MonthlyWeek(), 5);
    schedule->SetMonthlyDayNumber(0);
    EXPECT_EQ(schedule->MonthlyDayNumber(), 1);
    schedule->SetStartTimeOfDay(TimeSpan::fromHms(25, 0, 0));
    EXPECT_EQ(schedule->StartTimeOfDay(), TimeSpan::fromHms(23, 59, 0));

    // A yearly schedule covers a single day, so setting the start day moves the stop day with it,
    // here from December 31 to July 4.
    schedule->SetMode(ScheduleMode::Yearly);
    schedule->SetStartDay(QDate(2026, 7, 4));
    EXPECT_EQ(schedule->StopDay(), QDate(2026, 7, 4));
    // An unknown mode throws and must leave the stored one alone, which the next line confirms.
    EXPECT_THROW(schedule->SetMode(static_cast<ScheduleMode>(9)), std::invalid_argument);
    EXPECT_EQ(schedule->Mode(), ScheduleMode::Yearly);
}

TEST_F(ScheduledActionTest, TheScheduleInWords)
{
    auto schedule = make();
    schedule->SetStartTimeOfDay(TimeSpan::fromHms(6, 30, 0));
    schedule->SetStopTimeOfDay(TimeSpan::fromHms(18, 0, 0));
    // 1.5 minutes has to be split into a whole part and a remainder: 1 minute and 0.5 * 60 = 30
    // seconds.
    schedule->SetInterval(1.5F);
    EXPECT_EQ(schedule->ScheduleDescription(),
              QStringLiteral("Every day between January 01 and December 31, starting at 6:30:00 AM and repeating every "
                             "1 minutes, 30 seconds until 6:00:00 PM"));

    schedule->SetMode(ScheduleMode::Relative);
    schedule->SetMonday(true);
    schedule->SetFriday(true);
    schedule->SetMonthlyWeek(2);
    // One-time drops the repeat interval and the stop time from the sentence, leaving "at" with
    // the start time. The selected weekdays are joined in week order after the ordinal of the
    // week.
    schedule->SetOneTime(true);
    EXPECT_EQ(schedule->ScheduleDescription(),
              QStringLiteral("Every 2nd Monday, Friday of the month between January 01 and December 31, at 6:30:00 AM"));

    schedule->SetMode(ScheduleMode::Weekly);
    schedule->SetOneTime(false);
    // A part that is zero is left out: 2.0 gives minutes without seconds, and 0.5 gives seconds
    // without minutes.
    schedule->SetInterval(2.0F);
    EXPECT_TRUE(schedule->ScheduleDescription().contains(QStringLiteral("repeating every 2 minutes until")));
    schedule->SetInterval(0.5F);
    EXPECT_TRUE(schedule->ScheduleDescription().contains(QStringLiteral("repeating every 30 seconds until")));

    schedule->SetMode(ScheduleMode::Monthly);
    schedule->SetOneTime(true);
    struct Case {
        qint32 day;
        const char* text;
    };
    // The ordinal ending cannot be taken from the last digit alone: 1, 21 and 31 take "st", but
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3.
    for (const auto& [day, text] : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"}, Case{12, "12th"},
                                    Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{23, "23rd"}, Case{31, "31st"}}) {
        schedule->SetMonthlyDayNumber(day);
        EXPECT_TRUE(schedule->ScheduleDescription().startsWith(QStringLiteral("Every %1 of the month").arg(QLatin1String(text))))
            << schedule->ScheduleDescription().toStdString();
    }

    schedule->SetMode(ScheduleMode::Yearly);
    // The yearly sentence names one day, the start day. One-time is still on from the monthly
    // cases, hence the plain "at" before the time.
    schedule->SetStartDay(QDate(2026, 3, 9));
    EXPECT_EQ(schedule->ScheduleDescription(), QStringLiteral("Once per year, on March 09, at 6:30:00 AM"));
}

TEST_F(ScheduledActionTest, MonthNamesAndTimesFollowTheCurrentCulture)
{
    auto schedule = make();
    schedule->SetMode(ScheduleMode::Yearly);
    schedule->SetOneTime(true);
    schedule->SetStartDay(QDate(2026, 3, 9));
    schedule->SetStartTimeOfDay(TimeSpan::fromHms(18, 5, 0));
    // A default-constructed QLocale copies the current default, so this remembers what to put
    // back.
    const QLocale pinned;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = schedule->ScheduleDescription();
    // The default locale is process-wide, so it is restored before the checks. The last
    // expectation depends on it, and so would tests that run later in the same process.
    QLocale::setDefault(pinned);
    EXPECT_TRUE(german.contains(QStringLiteral("M\u00e4rz 09"))) << german.toStdString();
    EXPECT_TRUE(german.contains(QStringLiteral("18:05:00"))) << german.toStdString();
    EXPECT_EQ(schedule->ScheduleDescription(), QStringLiteral("Once per year, on March 09, at 6:05:00 PM"));
}

// Starts from a valid schedule, breaks one rule at a time and repairs it before moving on, because
// the validator hands back a single result and a leftover fault could hide the next one.
TEST_F(ScheduledActionTest, ValidationRules)
{
    auto schedule = make();
    EXPECT_EQ(failure(*schedule), QString());
    schedule->SetStartTimeOfDay(TimeSpan::fromHms(10, 0, 0));
    schedule->SetStopTimeOfDay(TimeSpan::fromHms(9, 0, 0));
    EXPECT_EQ(failure(*schedule), QStringLiteral("Stop Time must not be before Start Time|StopTime,StartTime"));
    schedule->SetStopTimeOfDay(TimeSpan::fromHms(11, 0, 0));

    // A mode that picks weekdays needs at least one flag, and the result names all seven day
    // properties. The Tuesday set below satisfies the relative mode; the monthly mode then passes
    // without further input.
    schedule->SetMode(ScheduleMode::Weekly);
    EXPECT_EQ(failure(*schedule),
              QStringLiteral("Must supply at least one day of the week|Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday"));
    schedule->SetMode(ScheduleMode::Relative);
    EXPECT_EQ(failure(*schedule),
              QStringLiteral("Must supply at least one day of the week|Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday"));
    schedule->SetTuesday(true);
    EXPECT_EQ(failure(*schedule), QString()) << "the week defaults to 1";
    schedule->SetMode(ScheduleMode::Monthly);
    EXPECT_EQ(failure(*schedule), QString()) << "the day of the month defaults to 1";

    // An interval no document can write (no number, or past any count of minutes) is refused,
    // and its text does not convert what has no whole part.
    for (const float interval : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30F}) {
        schedule->SetInterval(interval);
        EXPECT_EQ(failure(*schedule), QStringLiteral("Interval must be a number of minutes|Interval")) << interval;
        EXPECT_FALSE(schedule->ScheduleDescription().isEmpty());
    }
}

// A date the documents cannot carry is refused before a save, naming the property.
TEST_F(ScheduledActionTest, ValidationRefusesADatePastTheYear9999)
{
    auto schedule = make();
    schedule->SetDescription(QStringLiteral("Bells"));
    schedule->SetStopDay(QDate(10000, 1, 1));
    // Runs the whole annotation validator instead of the single rule behind failure(), since the
    // date limit is reported per property. The reported name is StopDate, although the accessor is
    // called StopDay.
    const auto results = GUI::DataAnnotations::AnnotationValidator::Validate(*schedule);
    ASSERT_FALSE(results.isEmpty());
    EXPECT_EQ(results[0]->MemberNames(), QStringList{QStringLiteral("StopDate")});
    // The last day of the year 9999 is still accepted, so the limit lies exactly between this date
    // and the one above. The list must now be empty, so nothing else about the schedule may be at
    // fault either.
    schedule->SetStopDay(QDate(9999, 12, 31));
    EXPECT_TRUE(GUI::DataAnnotations::AnnotationValidator::Validate(*schedule).isEmpty());
}

// The values differ from the defaults checked above (interval 5, enabled, stop at 23:59), so a
// field that was dropped on the way would come back as its default and show up in the comparison.
TEST_F(ScheduledActionTest, ARecordRoundTrips)
{
    auto schedule = make();
    schedule->SetDescription(QStringLiteral("Bells"));
    schedule->SetMode(ScheduleMode::Weekly);
    schedule->SetWednesday(true);
    schedule->SetStartTimeOfDay(TimeSpan::fromHms(7, 45, 0));
    schedule->SetStopTimeOfDay(TimeSpan::fromHms(15, 0, 0));
    schedule->SetStartDay(QDate(2026, 9, 1));
    schedule->SetStopDay(QDate(2027, 6, 30));
    schedule->SetInterval(45.0F);
    schedule->SetEnabled(false);
    Model::ScheduledAction record;
    schedule->ApplyToModel(record);
    // A fatal check, because the lines below dereference the optional.
    ASSERT_TRUE(record.StartTime.has_value());
    // The record carries a time of day as a date-time in the year 1; only its time part means
    // anything to the schedule.
    EXPECT_EQ(record.StartTime->year(), 1);
    EXPECT_EQ(record.StartTime->timeOfDay(), TimeSpan::fromHms(7, 45, 0));

    auto parsed = make();
    parsed->ParseModel(record);
    Model::ScheduledAction again;
    parsed->ApplyToModel(again);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, again));
}

// Left behind, the constructor's action would be saved as an action of nobody, dropped as an orphan
// at the next load and made again under a new number: no save would ever be the last.
TEST_F(ScheduledActionTest, AScheduleReadFromARecordLeavesNoActionOfItsOwnBehind)
{
    // The one action that belongs to the root before a schedule is made. It must be the sole
    // survivor of each pass of the loop.
    const auto stored = std::make_shared<ConfigurationObjects::MorvAction>(root.get(), root.get());
    stored->SetID(40);
    root->AddAction(stored);
    // 1 is the first free number, which the new schedule's own action takes.
    for (const std::optional<qint32> named : {std::optional<qint32>(40), std::optional<qint32>(), std::optional<qint32>(1)}) {
        SCOPED_TRACE(named.value_or(-1));
        Model::ScheduledAction record;
        record.ID = 7;
        record.ActionID = named;
        auto schedule = make();
        // Holds in each pass only because the pass before removed its extra action: the stored one
        // plus the new one makes 2.
        ASSERT_EQ(root->ActionStore.size(), 2) << "a new schedule has an action of its own";
        ASSERT_EQ(schedule->Action()->ID(), 1);
        schedule->ParseModel(record);
        EXPECT_EQ(root->ActionStore.items(), QList{stored}) << "even when its number is the one the record names";
        // The number from the record is kept even when no action carries it. With 1, ActionID()
        // gives 1 while Action() gives null.
        EXPECT_EQ(schedule->ActionID(), named);
        EXPECT_EQ(schedule->Action(), named == 40 ? stored : nullptr);
        EXPECT_TRUE(root->MyDeletedObjects().isEmpty()) << "it was never saved: nothing to delete";
    }
}

TEST_F(ScheduledActionTest, CancelRestoresEveryEditedPropertyWithoutANewAction)
{
    auto schedule = make();
    schedule->SetDescription(QStringLiteral("Bells"));
    schedule->SetStartTimeOfDay(TimeSpan::fromHms(7, 0, 0));
    Model::ScheduledAction before;
    schedule->ApplyToModel(before);
    // Taken after make(), so the schedule's own action is already counted and a rise would come
    // from BeginEdit itself.
    const auto actionsBefore = root->ActionStore.size();

    schedule->BeginEdit();
    EXPECT_EQ(root->ActionStore.size(), actionsBefore) << "an edit brings no action into the root";
    schedule->SetDescription(QStringLiteral("Other"));
    // All-day hides the 7:00 start behind 0:00. Restoring the flag alone is not enough; the time
    // beneath it must come back too.
    schedule->SetAllDay(true);
    schedule->SetActionID(99);
    schedule->SetMode(ScheduleMode::Relative);
    schedule->SetSaturday(true);
    schedule->SetInterval(9.0F);
    schedule->SetStopDay(QDate(2026, 2, 2));
    // The number is part of the edit as well, so the cancel has to restore it along with the other
    // properties.
    schedule->SetID(42);
    schedule->CancelEdit();

    Model::ScheduledAction after;
    schedule->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after));
    EXPECT_EQ(schedule->StartTimeOfDay(), TimeSpan::fromHms(7, 0, 0)) << "the stored start time, not the whole-day one";

    // One-time gets an edit of its own, because setting it in the one above would have switched
    // all-day off again.
    schedule->BeginEdit();
    schedule->SetOneTime(true);
    schedule->CancelEdit();
    EXPECT_FALSE(schedule->OneTime());
}

// Covers the default times, the date-time setter, a record round trip and a cancelled edit. An
// absent start or end falls back to 06:00 and 18:00.
TEST(DayNightEntryTest, TextsRecordAndCancel)
{
    DayNightEntry monday(Model::DayOfWeek::Monday, std::nullopt, std::nullopt, false);
    EXPECT_EQ(monday.DisplayString(), QStringLiteral("Monday: 06:00:00-18:00:00"));
    // The setter takes a full date-time but keeps the time of day; the date in 2020 has no effect
    // on the entry.
    monday.SetDayStartTime(QDateTime(QDate(2020, 2, 3), QTime(7, 30)));
    EXPECT_EQ(monday.DayStart(), TimeSpan::fromHms(7, 30, 0));

    Model::DayNightEntry record;
    record.WeekDay = Model::DayOfWeek::Friday;
    record.DayStart = TimeSpan::fromHms(5, 0, 0);
    record.NightStart = TimeSpan::fromHms(20, 15, 0);
    record.Enabled = true;
    // Built with no arguments, so weekday, times and flag must come from the record.
    DayNightEntry parsed;
    parsed.ParseModel(record);
    Model::DayNightEntry written;
    parsed.ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));

    parsed.BeginEdit();
    parsed.SetDayStart(TimeSpan::fromHms(9, 0, 0));
    parsed.SetNightStart(TimeSpan::fromHms(21, 0, 0));
    parsed.SetEnabled(false);
    parsed.CancelEdit();
    parsed.ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

} // namespace
