// Applying a template to a span of dates and taking it off, on a real root.

#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/ToneTemplate.h"
#include "support/RealRoot.h"
#include "ui/pages/schedule/ApplyTemplate.h"

#include <gtest/gtest.h>

namespace {

using ViewModels::Scheduling::ApplyTemplate;
using VM = Controls::Scheduling::IToneTemplateScheduleViewModel;
using ConfigurationObjects::ToneSchedules::DaySchedule;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
namespace SI = ConfigurationObjects::ToneSchedules::Interfaces;

// Runs ApplyTemplate on a root built afresh for each test and reads the outcome back from the
// root's own list of days. The fixture registers one template and fixes today, which is passed in
// as the last argument, so the expected dates follow from the calendar alone. The first test adds
// over three kinds of span, the second takes the refusals and then removal. An error comes back as
// text, and nullopt means the template was applied.
const QSet<Qt::DayOfWeek> everyDay{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday, Qt::Sunday};

struct ApplyTemplateTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    std::shared_ptr<ToneTemplate> school = std::make_shared<ToneTemplate>(site.Root.get());
    // A Wednesday.
    const QDate today{2026, 3, 11};

    ApplyTemplateTest()
    {
        school->SetID(7);
        site.Root->AddToneTemplate(school);
    }
    /// Each day of the root as "MM-dd:<template count>".
    QStringList days() const
    {
        // A day left without templates still shows, as "03-11:0", so an emptied day can be told
        // from one that is gone.
        QStringList shown;
        for (const auto& day : site.Root->ToneScheduleDays())
            shown.append(QStringLiteral("%1:%2").arg(day->Date().toString(QStringLiteral("MM-dd"))).arg(day->DayTemplates().size()));
        return shown;
    }
};

TEST_F(ApplyTemplateTest, AddWalksTheCheckedDaysFromToday)
{
    struct Case {
        const char* Name;
        VM::ScheduleModes Mode;
        QSet<Qt::DayOfWeek> Weekdays;
        QDate First, End;
        QStringList Days;
    };
    // In the week case the checked days are the 9th, 11th and 13th, and the 9th is past. In the
    // month case the Tuesdays are the 3rd, 10th, 17th, 24th and 31st, of which the first two are
    // past.
    const Case cases[] = {
        {"range yesterday to tomorrow: today and tomorrow", VM::ScheduleModes::Range, everyDay, today.addDays(-1), today.addDays(1),
         {QStringLiteral("03-11:1"), QStringLiteral("03-12:1")}},
        {"week: past days skipped, weekdays only", VM::ScheduleModes::Week, {Qt::Monday, Qt::Wednesday, Qt::Friday}, QDate(2026, 3, 8),
         QDate(2026, 3, 14), {QStringLiteral("03-11:1"), QStringLiteral("03-13:1")}},
        {"month: from today to the 31st, Tuesdays", VM::ScheduleModes::Month, {Qt::Tuesday}, QDate(2026, 3, 1), QDate(2026, 3, 31),
         {QStringLiteral("03-17:1"), QStringLiteral("03-24:1"), QStringLiteral("03-31:1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one root, so days left by one would show up in the next.
        site.Root->ClearToneScheduleDays();
        EXPECT_EQ(ApplyTemplate(*site.Root, school, VM::Mode::Add, c.Mode, c.Weekdays, c.First, c.End, today), std::nullopt);
        EXPECT_EQ(days(), c.Days);
        // Twice: one application a day.
        ApplyTemplate(*site.Root, school, VM::Mode::Add, c.Mode, c.Weekdays, c.First, c.End, today);
        EXPECT_EQ(days(), c.Days);
    }
}

TEST_F(ApplyTemplateTest, ErrorsChangeNothingAndDeleteKeepsEmptiedDays)
{
    EXPECT_EQ(ApplyTemplate(*site.Root, nullptr, VM::Mode::Add, VM::ScheduleModes::Day, everyDay, today, today, today),
              QStringLiteral("You must select a template"));
    // The 6th to the 9th is in order as given; it is refused because nothing of it is left from
    // the 11th on.
    EXPECT_EQ(ApplyTemplate(*site.Root, school, VM::Mode::Add, VM::ScheduleModes::Range, everyDay, today.addDays(-5), today.addDays(-2), today),
              QStringLiteral("START DATE must be before or equal to END DATE"));
    EXPECT_TRUE(days().isEmpty());

    ApplyTemplate(*site.Root, school, VM::Mode::Add, VM::ScheduleModes::Range, everyDay, today, today.addDays(1), today);
    // This template has another ID and never joins the root. Its span reaches the 16th, so the
    // check also shows that removal creates no days where there were none.
    auto other = std::make_shared<ToneTemplate>(site.Root.get());
    other->SetID(8);
    // Removing a template a day does not carry changes nothing.
    ApplyTemplate(*site.Root, other, VM::Mode::Delete, VM::ScheduleModes::Range, everyDay, today, today.addDays(5), today);
    EXPECT_EQ(days(), (QStringList{QStringLiteral("03-11:1"), QStringLiteral("03-12:1")}));
    ApplyTemplate(*site.Root, school, VM::Mode::Delete, VM::ScheduleModes::Day, everyDay, today, today, today);
    EXPECT_EQ(days(), (QStringList{QStringLiteral("03-11:0"), QStringLiteral("03-12:1")})) << "the emptied day stays";
}

} // namespace
