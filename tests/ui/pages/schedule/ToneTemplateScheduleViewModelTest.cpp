// The schedule view model over a real root: the span of each mode at local midnight under a pinned
// time zone, the weekday presets, when the commit is available, and the queued commit itself.

#include "ui/pages/schedule/ToneTemplateScheduleViewModel.h"

#include "ui/editors/scheduling/DayBellsView.h"
#include "ui/pages/forms/DayBellsForm.h"

#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/ToneTemplate.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "support/Settle.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using ViewModels::Scheduling::ToneTemplateScheduleViewModel;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
using Modes = ToneTemplateScheduleViewModel::ScheduleModes;
using Mode = ToneTemplateScheduleViewModel::Mode;

// Exercises the schedule view model without a dialog, on a real root and with a clock that returns
// the fixture's date. The model works out dates, titles and command states as its properties are
// set, so these are read back directly. An executed commit waits in the event loop until settle()
// turns it, which lets a test look at the root before and after; calling Commit() applies at once.
// Errors arrive through the message handler and are collected in a list.
void settle() { TestSupport::turnEventLoop(); }

/// Local time is `zone`'s while the object lives (New York's clocks go forward on 2026-03-08).
class PinnedZone {
public:
    // Both members are filled in the initialiser list, so the old value is saved before the body
    // overwrites it.
    explicit PinnedZone(const char* zone = "America/New_York") : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library take up the changed variable; the environment alone does not update
        // a zone it has already read.
        tzset();
    }
    ~PinnedZone()
    {
        // qgetenv returns an empty array both for a variable that is empty and for one that is not
        // set, so the flag decides whether to write the old value back or remove the variable.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

struct ScheduleViewModel : ::testing::Test {
    // First of the members, so it is built before the others and destroyed after them, and
    // everything in the fixture lives in the pinned zone.
    PinnedZone zone;
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    Repositories::InMemoryMorvContext context{site.Root};
    // Not const: some tests assign another date, and the clock made in model() reads it at each
    // call.
    QDate today{2026, 3, 11}; // a Wednesday
    std::shared_ptr<ToneTemplate> school = std::make_shared<ToneTemplate>(site.Root.get());
    QStringList errors;
    // Declared after the list, so it is destroyed first and the list outlives the object the
    // handler is registered with.
    QObject receiver;

    ScheduleViewModel()
    {
        school->SetID(7);
        school->SetName(QStringLiteral("School"));
        site.Root->AddToneTemplate(school);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
    }
    std::shared_ptr<ToneTemplateScheduleViewModel> model()
    {
        // Half past nine, not midnight, so a start date at 00:00 shows that the model drops the
        // time of day.
        return std::make_shared<ToneTemplateScheduleViewModel>(&context, [this] { return QDateTime(today, QTime(9, 30)); });
    }
    /// The days of the root that carry the template, as "MM-dd".
    QStringList daysWithSchool() const
    {
        // A day is listed once per application, so a template applied twice to one day would show
        // the date twice. Days that exist without the template are left out.
        QStringList days;
        for (const auto& day : site.Root->ToneScheduleDays()) {
            auto* schedule = dynamic_cast<ConfigurationObjects::ToneSchedules::DaySchedule*>(day.get());
            for (const auto& applied : schedule->DayTemplates()) {
                if (applied->TemplateID() == school->ID())
                    days.append(schedule->Date().toString(QStringLiteral("MM-dd")));
            }
        }
        // The result does not depend on the order of the root's days; within one year "MM-dd"
        // sorts by date.
        days.sort();
        return days;
    }
    static QString checked(const ToneTemplateScheduleViewModel& vm)
    {
        // Two characters a day from Monday to Sunday, with dots for a day that is unchecked or
        // unset: Tuesday and Thursday give "..Tu..Th......".
        QString days;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            days += vm.Weekday(Qt::DayOfWeek(day)).value_or(false) ? QLocale::c().dayName(day, QLocale::ShortFormat).left(2) : QStringLiteral("..");
        return days;
    }
};

TEST_F(ScheduleViewModel, SpansStartAndEndAtLocalMidnight)
{
    struct Case {
        const char* Name;
        QDate Today;
        Modes Mode;
        QDate First, Last;
    };
    // A week runs from Sunday to Saturday, so the 14th reaches back to the 8th. The range ends six
    // calendar months on: from 31 August that would be 31 February, which becomes the 28th.
    const Case cases[] = {
        {"week on the Sunday the clocks go forward", QDate(2026, 3, 8), Modes::Week, QDate(2026, 3, 8), QDate(2026, 3, 14)},
        {"week on a Saturday", QDate(2026, 3, 14), Modes::Week, QDate(2026, 3, 8), QDate(2026, 3, 14)},
        {"month of a leap-year February", QDate(2028, 2, 10), Modes::Month, QDate(2028, 2, 1), QDate(2028, 2, 29)},
        {"month of 31 days holding the change", QDate(2026, 3, 20), Modes::Month, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"day", QDate(2026, 3, 8), Modes::Day, QDate(2026, 3, 8), QDate(2026, 3, 8)},
        {"range from a month's 31st", QDate(2026, 8, 31), Modes::Range, QDate(2026, 8, 31), QDate(2027, 2, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the model is made, as a new model already spans the day its clock gives.
        today = c.Today;
        auto vm = model();
        EXPECT_EQ(vm->StartDate(), QDateTime(c.Today, QTime(0, 0))) << "a new model spans today";
        vm->SetScheduleMode(c.Mode);
        ASSERT_TRUE(vm->StartDate() && vm->EndDate());
        EXPECT_EQ(vm->StartDate()->date(), c.First);
        EXPECT_EQ(vm->EndDate()->date(), c.Last);
        // Counting hours would fail here: 6 times 24 hours from midnight on 8 March, when the
        // clocks go forward, ends at 01:00 on the 14th.
        EXPECT_EQ(vm->StartDate()->time(), QTime(0, 0));
        EXPECT_EQ(vm->EndDate()->time(), QTime(0, 0));
        EXPECT_EQ(vm->StartEnabled(), c.Mode == Modes::Range);
    }
}

TEST_F(ScheduleViewModel, TodayIsTheControllersDateOnline)
{
    TestSupport::FakeConnectedMorvContext online(site.Root);
    // The two clocks are 20 minutes apart but on either side of midnight, 00:10 on the 12th
    // against 23:50 on the 11th, so the date tells which one was used.
    site.Root->SetCurrentSystemTime(QDateTime(today.addDays(1), QTime(0, 10)));
    ToneTemplateScheduleViewModel vm(&online, [this] { return QDateTime(today, QTime(23, 50)); });
    EXPECT_EQ(vm.Today(), today.addDays(1));
    EXPECT_EQ(vm.StartDate()->date(), today.addDays(1));
    EXPECT_EQ(vm.Title(), QStringLiteral("Add Template to Calendar"));
    vm.SetEditMode(Mode::Delete);
    EXPECT_EQ(vm.Title(), QStringLiteral("Remove Template from Calendar"));
}

TEST_F(ScheduleViewModel, PresetsSetExactlyTheirDaysAndNotifyOnlyChanges)
{
    auto vm = model();
    QStringList changes;
    QObject::connect(vm.get(), &GUI::QivViewModelBase::PropertyChanged, vm.get(), [&](const QString& name) { changes.append(name); });
    struct Case {
        GUI::RelayCommand& Command;
        const char* Days;
    };
    // Each preset follows a different one, so it must clear days as well as set them: after
    // Tuesday and Thursday, the weekend preset has to leave both unchecked.
    const Case cases[] = {{vm->MThruNCommand(), "MoTuWeThFrSaSu"}, {vm->TRCommand(), "..Tu..Th......"},
                          {vm->SSCommand(), "..........SaSu"}, {vm->MWFCommand(), "Mo..We..Fr...."},
                          {vm->MThruFCommand(), "MoTuWeThFr...."}};
    for (const Case& c : cases) {
        c.Command.Execute();
        EXPECT_EQ(checked(*vm), QString::fromLatin1(c.Days));
    }
    // The last case left Monday to Friday checked, so the same preset again changes nothing, and
    // neither does setting the mode the model already has.
    changes.clear();
    vm->MThruFCommand().Execute();
    vm->SetScheduleMode(Modes::Day);
    EXPECT_TRUE(changes.isEmpty()) << changes.join(u',').toStdString();
    vm->MThruNCommand().Execute();
    // Only the two days that were still unchecked are announced.
    EXPECT_EQ(changes, (QStringList{QStringLiteral("Saturday"), QStringLiteral("Sunday")})) << "set Monday first";
}

TEST_F(ScheduleViewModel, CommitIsAvailableWithATemplateADayAndAnOrderedRange)
{
    auto vm = model();
    int signalled = 0;
    QObject::connect(&vm->CommitCommand(), &GUI::RelayCommand::CanExecuteChanged, vm.get(), [&] { ++signalled; });
    EXPECT_FALSE(vm->CommitCommand().CanExecute()) << "no template, no day";
    vm->SetSelectedToneTemplate(school);
    EXPECT_FALSE(vm->CommitCommand().CanExecute()) << "no day";
    vm->SetWeekday(Qt::Tuesday, true);
    EXPECT_TRUE(vm->CommitCommand().CanExecute());
    vm->SetScheduleMode(Modes::Range);
    EXPECT_TRUE(vm->CommitCommand().CanExecute());
    vm->SetEndDate(QDateTime(today.addDays(-1), QTime(0, 0)));
    EXPECT_FALSE(vm->CommitCommand().CanExecute()) << "start after end";
    vm->SetEndDate(std::nullopt);
    EXPECT_FALSE(vm->CommitCommand().CanExecute()) << "no end";
    // The end date was just cleared; leaving Range fills both dates from the mode again, so the
    // commit becomes available without setting an end.
    vm->SetScheduleMode(Modes::Week);
    EXPECT_TRUE(vm->CommitCommand().CanExecute()) << "outside Range the dates follow the mode";
    vm->SetWeekday(Qt::Tuesday, std::nullopt);
    EXPECT_FALSE(vm->CommitCommand().CanExecute()) << "an unset day counts as unchecked";
    // Seven setter calls were made since the signal was connected. The count is a lower bound, as
    // one call may signal more than once.
    EXPECT_GE(signalled, 7);

    vm->SetSelectedToneTemplate(nullptr);
    // Called directly, past the command that is now unavailable, to show that Commit checks the
    // template itself and changes nothing without one.
    vm->Commit();
    EXPECT_EQ(errors, QStringList{QStringLiteral("You must select a template")});
    EXPECT_TRUE(site.Root->ToneScheduleDays().isEmpty());
}

TEST_F(ScheduleViewModel, QueuedCommitAppliesFromTodayOnAndOutlivesTheDialog)
{
    struct Case {
        const char* Name;
        Modes ScheduleMode;
        std::optional<QDate> Start, End;
        QStringList Days;
        std::optional<QString> Error;
    };
    // The past range is in order, the 6th to the 9th, so the command is available and the refusal
    // comes only when the commit runs. The month's days are left empty here and filled in by the
    // loop below.
    const Case cases[] = {
        {"range from yesterday: today and tomorrow", Modes::Range, today.addDays(-1), today.addDays(1),
         {QStringLiteral("03-11"), QStringLiteral("03-12")}, std::nullopt},
        {"range in the past", Modes::Range, today.addDays(-5), today.addDays(-2), {},
         QStringLiteral("START DATE must be before or equal to END DATE")},
        {"week: the past days skipped", Modes::Week, std::nullopt, std::nullopt,
         {QStringLiteral("03-11"), QStringLiteral("03-12"), QStringLiteral("03-13"), QStringLiteral("03-14")}, std::nullopt},
        {"month: the past days skipped", Modes::Month, std::nullopt, std::nullopt, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        site.Root->ClearToneScheduleDays();
        errors.clear();
        auto vm = model();
        vm->SetSelectedToneTemplate(school);
        vm->MThruNCommand().Execute();
        // The mode comes before the dates, because setting it puts its own start and end in place
        // of what was there.
        vm->SetScheduleMode(c.ScheduleMode);
        if (c.Start)
            vm->SetStartDate(QDateTime(*c.Start, QTime(0, 0)));
        if (c.End)
            vm->SetEndDate(QDateTime(*c.End, QTime(0, 0)));
        ASSERT_TRUE(vm->CommitCommand().CanExecute());
        vm->CommitCommand().Execute();
        EXPECT_TRUE(site.Root->ToneScheduleDays().isEmpty()) << "queued, not run at once";
        // The dialog drops its model as it closes: the commit still runs.
        vm.reset();
        settle();
        QStringList expected = c.Days;
        // From today to the end of March: 21 days, the 11th to the 31st.
        if (c.ScheduleMode == Modes::Month)
            for (int day = 11; day <= 31; ++day)
                expected.append(QStringLiteral("03-%1").arg(day));
        EXPECT_EQ(daysWithSchool(), expected);
        EXPECT_EQ(errors, c.Error ? QStringList{*c.Error} : QStringList{});
    }
}

TEST_F(ScheduleViewModel, ADayWhoseMidnightTheClocksSkipIsStillScheduled)
{
    // Sao Paulo's clocks went from 00:00 to 01:00 on 2018-11-04: that local midnight never was.
    PinnedZone saoPaulo("America/Sao_Paulo");
    // A second pin inside the fixture's own; it ends first, so New York is back before the fixture
    // restores the original zone.
    today = QDate(2018, 11, 4);
    // Makes sure the installed zone data really has the gap; without it the rest would pass
    // without testing anything.
    ASSERT_FALSE(QDateTime(today, QTime(0, 0)).isValid()) << "the zone has no gap at midnight here";
    auto vm = model();
    ASSERT_TRUE(vm->StartDate() && vm->StartDate()->isValid());
    EXPECT_EQ(vm->StartDate()->date(), today);
    vm->SetSelectedToneTemplate(school);
    // 4 November 2018 is a Sunday, and the checked weekdays count in Day mode too.
    vm->SetWeekday(Qt::Sunday, true);
    ASSERT_TRUE(vm->CommitCommand().CanExecute());
    vm->Commit();
    EXPECT_EQ(daysWithSchool(), QStringList{QStringLiteral("11-04")});
    EXPECT_TRUE(errors.isEmpty());

    // The day form's parameter and the day view name the day as well.
    const QString parameter = Views::Common::DayBellsForm::DateParameter(today);
    // The text names a midnight that did not exist in this zone, yet it must read back as the same
    // date.
    EXPECT_EQ(parameter, QStringLiteral("11/04/2018 00:00:00"));
    EXPECT_EQ(Views::Common::DayBellsForm::EditDateOf(QVariantList{parameter}), today);
    Controls::Scheduling::DayBellsView view(nullptr, [this] { return QDateTime(today, QTime(12, 0)); });
    // startOfDay gives the first moment the day really has, 01:00 here, where a QDateTime built
    // from 00:00 would be invalid.
    view.SetEditDate(today.startOfDay());
    EXPECT_EQ(view.EditDate().date(), today);
    view.SetContext(&context);
    settle();
    ASSERT_TRUE(view.CurrentSchedule());
    EXPECT_EQ(view.CurrentSchedule()->Date(), today);
    // The view has found the day that the commit put in the root, not made a separate one for the
    // date.
    EXPECT_TRUE(site.Root->ToneScheduleDays().contains(
        std::static_pointer_cast<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>(view.CurrentSchedule())));
}

} // namespace
