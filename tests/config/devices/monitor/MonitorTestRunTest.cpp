// A monitor-test run: the family rules for tone, level and schedule as the getters read them, the
// text and day setters, and what a merge takes over.
#include "MonitorFixture.h"

#include <QLocale>
#include <QSignalSpy>

namespace MonitorTests {
namespace {

using Model::TimeSpan;

// Keeps the frame and the test in members while a run is in use, because a run is built on a plain
// pointer to its test.
class MonitorTestRunRules : public MonitorFixture {
public:
    // Builds a one-run test on a frame of the given type and casts the run from the interface to
    // the concrete class. A second call replaces owner and test, so a run from an earlier call
    // must not be used after it.
    std::shared_ptr<MonitorTestRun> runOf(std::optional<DeviceTypes> type, quint8 sequence)
    {
        owner = frame(type);
        test = testOf(*owner, {sequence});
        return std::dynamic_pointer_cast<MonitorTestRun>(test->TestRuns().at(0));
    }

    std::shared_ptr<Frame> owner;
    std::shared_ptr<MonitorTest> test;
};

TEST_F(MonitorTestRunRules, ABrantisRunReadsItsToneAndWritesWhatItReads)
{
    const auto run = runOf(DeviceTypes::BrantisAmpFrame, 2);
    EXPECT_EQ(run->Frequency(), 1000u);
    EXPECT_EQ(run->FrequencyString(), QStringLiteral("1000"));
    EXPECT_EQ(run->TestLevel(), -20) << "a missing level reads the frame's default";
    Model::Devices::MonitorTestRun record;
    // ApplyToModel writes the values as the getters read them, so the record gets 1000, -20 and 5
    // although none of them was set. The default day ends at 23:59:00, not at midnight.
    run->ApplyToModel(record);
    EXPECT_EQ(record.Frequency, 1000u);
    EXPECT_EQ(record.TestLevel, -20);
    EXPECT_EQ(record.Interval, 5u);
    EXPECT_EQ(record.StartTime, TimeSpan());
    EXPECT_EQ(record.EndTime, TimeSpan::fromHms(23, 59, 0));
    EXPECT_EQ(record.DaysOfWeek, QStringLiteral("1234567"));

    EXPECT_EQ(runOf(DeviceTypes::AudioOutputA, 1)->TestLevel(), std::nullopt) << "other owners keep no level";
}

TEST_F(MonitorTestRunRules, PelkoSchedulesOnlyTheInaudibleRunAllDayEveryDay)
{
    // Run 2 is the audible one. The setters take the values, but the getters answer with fixed
    // ones: no schedule, 00:00:00 and the seven days.
    const auto audible = runOf(DeviceTypes::PelkoAmpA, 2);
    audible->SetScheduleEnabled(true);
    audible->SetDaysOfWeek(QStringLiteral("2"));
    audible->SetStartTime(TimeSpan::fromHms(8, 0, 0));
    EXPECT_FALSE(audible->ScheduleEnabled());
    EXPECT_FALSE(audible->CanHaveSchedule());
    EXPECT_FALSE(audible->ShowStartEndTime());
    EXPECT_EQ(audible->DaysOfWeek(), QStringLiteral("1234567"));
    EXPECT_EQ(audible->StartTimeString(), QStringLiteral("00:00:00"));
    Model::Devices::MonitorTestRun record;
    audible->ApplyToModel(record);
    EXPECT_FALSE(record.ScheduleEnabled);

    const auto inaudible = runOf(DeviceTypes::PelkoAmpA, 1);
    inaudible->SetScheduleEnabled(true);
    EXPECT_TRUE(inaudible->ScheduleEnabled());
    EXPECT_TRUE(inaudible->CanHaveSchedule());
    EXPECT_TRUE(inaudible->ShowInterval());
}

TEST_F(MonitorTestRunRules, ADuskoRunShowsOnlyItsInterval)
{
    const auto run = runOf(DeviceTypes::DuskoDante, 1);
    run->SetScheduleEnabled(true);
    EXPECT_TRUE(run->ShowInterval());
    EXPECT_FALSE(run->ShowStartEndTime());
    EXPECT_FALSE(run->ShowDaysOfWeek());
    EXPECT_FALSE(runOf(DeviceTypes::BrantisAmpFrame, 1)->ShowInterval()) << "no schedule, no interval";
}

TEST_F(MonitorTestRunRules, TimesOutsideTheDayAreCorrectedOnRead)
{
    const auto run = runOf(DeviceTypes::BrantisAmpFrame, 1);
    run->SetStartTime(TimeSpan::fromHms(25, 0, 0));
    run->SetEndTime(TimeSpan(-1));
    // Marked clean after the setters and before the first read, so a dirty flag further down could
    // come only from reading. 25:00 reads as 23:59:00 and the negative span as 00:00:00.
    run->MarkClean();
    EXPECT_EQ(run->StartTime(), TimeSpan::fromHms(23, 59, 0));
    EXPECT_EQ(run->EndTimeString(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(run->IsDirty()) << "a corrected read is no change";
    // A missing time is not corrected to a bound: its text is empty, not 00:00:00.
    run->SetEndTime(std::nullopt);
    EXPECT_EQ(run->EndTimeString(), QString());
}

TEST_F(MonitorTestRunRules, TextSettersFallBackOnWhatTheyCannotRead)
{
    // The default locale belongs to the whole process, so the last line sets it back to C. An
    // ASSERT in between could return early and leave it set for later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto brantis = runOf(DeviceTypes::BrantisAmpFrame, 1);
    brantis->SetStartTimeString(QStringLiteral("20:30"));
    EXPECT_EQ(brantis->StartTime(), TimeSpan::fromHms(20, 30, 0));
    EXPECT_EQ(brantis->StartTimeString(), QStringLiteral("20:30:00"));
    brantis->SetEndTimeString(QStringLiteral("8:15 PM"));
    EXPECT_EQ(brantis->EndTimeString(), QStringLiteral("20:15:00"));
    brantis->SetEndTimeString(QStringLiteral("late"));
    EXPECT_EQ(brantis->EndTimeString(), QStringLiteral("20:15:00")) << "text that names no time changes nothing";

    const auto pelko = runOf(DeviceTypes::PelkoAmpB, 1);
    pelko->SetFrequencyString(QStringLiteral("1200"));
    EXPECT_EQ(pelko->Frequency(), 1200u);
    // 30000 lies above the family's bound of 20 kHz and reads as 20000. Text that is no number
    // then stores that reading, not the 30000.
    pelko->SetFrequency(30000);
    pelko->SetFrequencyString(QStringLiteral("loud"));
    EXPECT_EQ(pelko->FrequencyString(), QStringLiteral("20000")) << "the value as it reads is stored";
    pelko->SetTestLevelString(QStringLiteral("-12"));
    EXPECT_EQ(pelko->TestLevel(), -12);
    pelko->SetTestLevelString(QString());
    EXPECT_EQ(pelko->TestLevel(), -12);

    pelko->SetInterval(0);
    EXPECT_EQ(pelko->Interval(), 5u);
    pelko->SetIntervalString(QStringLiteral("often"));
    EXPECT_EQ(pelko->IntervalString(), QStringLiteral("5"));
    pelko->SetIntervalString(QStringLiteral("15"));
    EXPECT_EQ(pelko->Interval(), 15u);
    QLocale::setDefault(QLocale::c());
}

TEST_F(MonitorTestRunRules, DaySettersAppendOrRemoveTheirDigit)
{
    // The digits run from 1 for Sunday to 7 for Saturday, so Monday is 2.
    const auto run = runOf(DeviceTypes::BrantisAmpFrame, 1);
    QSignalSpy raised(run.get(), &GUI::QivViewModelBase::PropertyChanged);
    run->SetMonday(false);
    EXPECT_EQ(run->DaysOfWeek(), QStringLiteral("134567"));
    EXPECT_FALSE(run->Monday());
    EXPECT_EQ(raised.size(), 8) << "DaysOfWeek and the seven days";
    // Switching a day on appends its digit without sorting: 134567 becomes 1345672.
    run->SetMonday(true);
    EXPECT_EQ(run->DaysOfWeek(), QStringLiteral("1345672"));
    // Removing a day takes out each occurrence of its digit: 1161 without its 1s leaves 6.
    run->SetDaysOfWeek(QStringLiteral("1161"));
    run->SetSunday(false);
    EXPECT_EQ(run->DaysOfWeek(), QStringLiteral("6"));
    run->SetSaturday(true);
    EXPECT_EQ(run->DaysOfWeek(), QStringLiteral("67"));
}

TEST_F(MonitorTestRunRules, AMergeTakesTheScheduleAndMergesEntriesByPoint)
{
    const auto run = runOf(DeviceTypes::BrantisAmpFrame, 1);
    // This entry has a measured value but no set value, so the merge shows both cases: one kept,
    // one filled in.
    const auto mine = addEntry(*run, 1, MonitorTest::PointTypeAmpIn);
    mine->SetTestValue(-12.5);
    const auto external = addEntry(*run, 1, MonitorTest::PointTypeExternal, 2);

    MonitorTestRun other(test.get(), QStringLiteral("Other"), 1);
    other.SetShow(false);
    other.SetInterval(20);
    other.SetDaysOfWeek(QStringLiteral("7"));
    const auto theirs = addEntry(other, 1, MonitorTest::PointTypeAmpIn);
    theirs->SetTestValue(-30.0);
    theirs->SetSetValue(-10.0);
    theirs->SetIsEnabled(false);
    addEntry(other, 1, MonitorTest::PointTypeExternal, 3)->SetTestValue(-1.0);

    run->MergeFrom(static_cast<IMonitorTestRun&>(other));
    EXPECT_EQ(run->Name(), QStringLiteral("Run 1"));
    EXPECT_TRUE(run->Show());
    EXPECT_EQ(run->Interval(), 20u);
    EXPECT_EQ(run->DaysOfWeek(), QStringLiteral("7"));
    // Its own -12.5 wins over -30.0, the missing set value becomes -10.0, and the enabled flag is
    // taken over regardless.
    EXPECT_EQ(mine->TestValue(), -12.5);
    EXPECT_EQ(mine->SetValue(), -10.0);
    EXPECT_FALSE(mine->IsEnabled());
    // External entries match by point id as well as by zone and type. Id 3 finds no partner and is
    // appended, so -1.0 lands there and the entry of point 2 still has no value.
    EXPECT_EQ(entriesOf(*run), QStringList({"1:AmpIn", "1:External#2", "1:External#3"})) << "point 3 is another point";
    EXPECT_EQ(run->SubEntries().at(2)->TestValue(), -1.0);
    EXPECT_EQ(external->TestValue(), std::nullopt);
}

} // namespace
} // namespace MonitorTests
