// The schedule pages in a system window: the calendar's tags, browsing that changes nothing, the
// day form, today's bells followed through the test controller's tone messages, the day/night
// times and the scheduled actions.

#include "ui/pages/PageFixture.h"

#include "LiveFeed/LiveDataFeed.h"
#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/actions/ScheduledAction.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneTemplate.h"
#include "services/http/ControllerAddress.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/FakeController.h"
#include "support/FakeHubs.h"
#include "support/Screenshots.h"
#include "ui/editors/scheduling/DayBellsView.h"
#include "ui/editors/scheduling/ToneTemplateScheduleDialog.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/forms/DayBellsForm.h"
#include "ui/pages/schedule/Calendar.h"
#include "ui/pages/schedule/CalendarTags.h"
#include "ui/pages/schedule/DayNightSchedule.h"
#include "ui/pages/schedule/ScheduleToday.h"
#include "ui/pages/schedule/ScheduledActions.h"
#include "ui/pages/schedule/TaggedCalendarView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::ToneSchedules::DaySchedule;
using ConfigurationObjects::ToneSchedules::DayTemplate;
using ConfigurationObjects::ToneSchedules::Tone;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
using Controls::Scheduling::ToneTemplateScheduleDialog;
using Views::Schedule::CalendarTag;
using IDay = ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule;
using Platform::ContentDialogResult;

// Opens the schedule pages in the fixture's frame, drives them by clicks, dialogs and hub
// messages, and checks what they show against what the root holds. The fixture gives each test one
// root with two templates, a signed-in context over it and a dialog host whose answers the test
// scripts. Much of the pages' work is queued, so a test settles or waits for a condition before it
// reads a result. Where a page must not edit, the test marks the root clean or counts its days
// first and compares afterwards.
QString S(const char* text) { return QString::fromUtf8(text); }

/// Answers the dialogs with content of their own; unset: closed without a choice.
struct ScheduleDialogHost : TestSupport::ScriptedDialogHost {
    // Called from inside the coroutine, so it works on the dialog while the page is still awaiting
    // the answer, and an exception it throws reaches the page at its co_await.
    std::function<ContentDialogResult(Platform::IContentDialog&)> OnDialog;
    QCoro::Task<ContentDialogResult> ShowDialogAsync(Platform::IContentDialog& dialog) override
    {
        co_return OnDialog ? OnDialog(dialog) : ContentDialogResult::None;
    }
};

/// An online context whose live feed talks to the test controller (none until Feed is set).
struct FeedContext : TestSupport::FakeConnectedMorvContext {
    using FakeConnectedMorvContext::FakeConnectedMorvContext;
    // A test sets this before it opens the page that subscribes, since the override hands out
    // whatever is here at the time of the call.
    std::shared_ptr<LiveFeed::LiveDataFeed> Feed;
    std::shared_ptr<LiveFeed::LiveDataFeed> LiveDataFeed() override { return Feed; }
};

class SchedulePages : public PagesTest::PageFixture {
protected:
    SchedulePages()
    {
        // Each test builds a new fixture, so this puts a fresh host in place and no callback of an
        // earlier test stays in use.
        GUI::Messages::SetDialogHost(host);
        school->SetID(4);
        school->SetName(S("School"));
        school->SetTagColor(QColor(200, 30, 30));
        exams->SetID(5);
        exams->SetName(S("Exams"));
        exams->SetTagColor(QColor(30, 150, 60));
        for (const auto& tmpl : {school, exams}) {
            // Both templates get a single tone at 08:00 with ID 1, so a tone ID alone is ambiguous
            // here; the hub messages below name the template as well, such as tone 1 of template
            // 4.
            auto tone = std::make_shared<Tone>(tmpl.get());
            tone->SetID(1);
            tone->SetName(tmpl->Name().value_or(QString()) + S(" bell"));
            tone->SetTime(Model::TimeSpan::fromHms(8, 0, 0));
            tmpl->AddTone(tone);
            root->AddToneTemplate(tmpl);
        }
        // This is the controller's clock. The calendar's end date and the "Today's" titles are
        // checked against it, so the tests do not depend on the date they run on.
        root->SetCurrentSystemTime(QDateTime(today, QTime(9, 0)));
        context->SignIn(S("operator"), {S("WQR Users"), S("WQR Installers")});
        add(context);
    }

    // Puts a day straight into the root without going through the dialog or its rules, so past
    // days and days without templates are possible. The day is filled before it joins, and it is
    // returned so that a test can check that a form shows this very object.
    std::shared_ptr<DaySchedule> addDay(QDate date, QList<std::shared_ptr<ToneTemplate>> templates)
    {
        auto day = std::make_shared<DaySchedule>(root.get());
        day->SetDate(QDateTime(date, QTime(0, 0)));
        for (const auto& tmpl : templates)
            day->AddDayTemplate(std::make_shared<DayTemplate>(day.get(), tmpl));
        root->AddToneScheduleDay(std::static_pointer_cast<IDay>(day));
        return day;
    }
    /// Clicks `click` and waits for the page's queued command.
    template <class Page>
    void run(Page& page, void (Page::*click)())
    {
        // ASSERT_TRUE needs a function returning void and leaves only this helper on failure; the
        // calling test carries on with its next line.
        ASSERT_TRUE(finished(page, [&] { (page.*click)(); }));
        settle();
    }
    // Declared ahead of the context and the templates: members are initialised in declaration
    // order, and each of those takes the root in its initialiser.
    std::shared_ptr<ConfigurationObjects::Morv> root = newRoot();
    std::shared_ptr<FeedContext> context = std::make_shared<FeedContext>(root);
    std::shared_ptr<ScheduleDialogHost> host = std::make_shared<ScheduleDialogHost>();
    std::shared_ptr<ToneTemplate> school = std::make_shared<ToneTemplate>(root.get());
    std::shared_ptr<ToneTemplate> exams = std::make_shared<ToneTemplate>(root.get());
    const QDate today{2026, 3, 11}; // a Wednesday
};

TEST_F(SchedulePages, TagsOfADateAndTheIndexOfASpan)
{
    const auto both = addDay(today, {school, exams});
    // Neither this day nor its template joins the root. With no template 77 to look up, the tag
    // falls back to grey and the ID, and the tone placed directly on the day brings the second
    // tag, Ad-hoc.
    auto orphan = std::make_shared<DaySchedule>(root.get());
    orphan->SetDate(QDateTime(today.addDays(1), QTime(0, 0)));
    auto missing = std::make_shared<ToneTemplate>(root.get());
    missing->SetID(77);
    orphan->AddDayTemplate(std::make_shared<DayTemplate>(orphan.get(), missing));
    orphan->AddTone(std::make_shared<Tone>(orphan.get()));
    // Neither of these two days may reach the index: 40 days ahead lies beyond the 30-day span,
    // and the day two ahead lies inside it but has nothing to tag.
    addDay(today.addDays(40), {school});
    addDay(today.addDays(2), {});

    // The lists are compared in order, so the tags must follow the order in which the templates
    // were put on the day.
    EXPECT_EQ(Views::Schedule::DayTags(*both),
              (QList<CalendarTag>{{QColor(200, 30, 30), S("School")}, {QColor(30, 150, 60), S("Exams")}}));
    EXPECT_EQ(Views::Schedule::DayTags(*orphan),
              (QList<CalendarTag>{{QColor(Qt::gray), S("Template 77")}, {QColor(0x42, 0x85, 0xF4), S("Ad-hoc")}}));
    const auto index = Views::Schedule::CalendarDateIndex(root->ToneScheduleDays().items(), today, today.addDays(30));
    EXPECT_EQ(index.keys().size(), 1) << "the span's days with tags only";
    EXPECT_EQ(index.value(today).size(), 2);
}

TEST_F(SchedulePages, BrowsingTheCalendarChangesNothingAndADoubleTapOpensAnyDate)
{
    const auto day = addDay(today, {school, exams});
    addDay(today.addDays(2), {exams});
    // Adding the days has changed the root, so the flag is reset here, before the page opens;
    // opening it is thus part of what must leave the root clean.
    root->MarkClean();
    auto* page = open<Views::Schedule::Calendar>(S("Schedule.Calendar"), *context);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isEnabled()) << "open to WQR Users";
    EXPECT_EQ(page->EndDate(), QDateTime(today, QTime(9, 0)));
    auto& calendar = page->CalendarView();
    // Ends on March again, because the tags read below belong to days of that month.
    for (int month : {4, 5, 6, 3}) {
        calendar.setCurrentPage(2026, month);
        settle();
    }
    EXPECT_EQ(root->ToneScheduleDays().size(), 2) << "browsing added days";
    EXPECT_FALSE(root->GetIsDirty()) << "browsing marked the system unsaved";
    EXPECT_EQ(calendar.Tags().value(today).size(), 2);
    EXPECT_EQ(calendar.Tags().value(today.addDays(2)).size(), 1);
    calendar.setSelectedDate(today);
    calendar.resize(720, 520);
    TestSupport::saveScreenshot(*page, S("calendar"));

    struct Case {
        const char* Name;
        QDate Date;
        std::shared_ptr<DaySchedule> Expected;
    };
    for (const Case& c : {Case{"a date with a day", today, day}, Case{"a date without one", today.addDays(9), nullptr}}) {
        SCOPED_TRACE(c.Name);
        page->CalendarView_OnDoubleTapped(c.Date);
        auto* form = startedPage<Views::Common::DayBellsForm>();
        ASSERT_TRUE(form);
        // The form finds its schedule only after it has opened, so the checks wait for it.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->CurrentSchedule() != nullptr; }));
        EXPECT_EQ(form->EditDate(), QDateTime(c.Date, QTime(0, 0)));
        // For a date that has a day the form must hold the root's own object, not an equal copy.
        // For the 20th it shows a schedule that the root does not contain, and the root's count
        // stays at 2.
        if (c.Expected)
            EXPECT_EQ(form->CurrentSchedule(), c.Expected);
        else
            EXPECT_FALSE(root->ToneScheduleDays().contains(std::static_pointer_cast<IDay>(form->CurrentSchedule())));
        EXPECT_EQ(root->ToneScheduleDays().size(), 2);
        form->CancelButton_Click();
        // Cancel leads back to the calendar, and the next round taps on whichever page is current
        // now, so the pointer is fetched again.
        page = startedPage<Views::Schedule::Calendar>();
        ASSERT_TRUE(page);
    }
    EXPECT_FALSE(root->GetIsDirty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(SchedulePages, ApplyAndDeleteRunTheDialogAndReloadTheTags)
{
    addDay(today, {school});
    auto* page = open<Views::Schedule::Calendar>(S("Schedule.Calendar"), *context);
    ASSERT_TRUE(page);
    page->CalendarView().setCurrentPage(2026, 3);
    QStringList titles;
    // Apply: Exams over this week's working days from today (Wednesday to Friday).
    host->OnDialog = [&](Platform::IContentDialog& shown) {
        // A cast to a reference throws if the page shows some other kind of dialog, so a wrong
        // dialog cannot pass unnoticed as a null pointer would.
        auto& dialog = dynamic_cast<ToneTemplateScheduleDialog&>(shown);
        titles.append(dialog.DialogTitle());
        // The picker lists the templates in the order they joined the root: 0 is School, 1 is
        // Exams.
        dialog.TemplatePicker().setCurrentIndex(1);
        dialog.ModeButton(S("Week"))->setChecked(true);
        TestSupport::saveScreenshot(dialog, S("schedule-dialog"));
        // The commit runs from the queue and not within this call, so the page has to load its
        // tags after it. The checks follow only once run() has waited for the whole command.
        dialog.ViewModel()->CommitCommand().Execute();
        return ContentDialogResult::Primary;
    };
    run(*page, &Views::Schedule::Calendar::btnEditSchedule_Click);
    // The offsets -3 and 3 are Sunday the 8th and Saturday the 14th, the ends of the week, which
    // are not working days. The offset -1 is Tuesday the 10th, a working day left out because it
    // is past.
    for (int offset : {-3, -1, 3})
        EXPECT_FALSE(page->CalendarView().Tags().contains(today.addDays(offset))) << offset;
    // The 11th carries School as well, so the tag is looked for in the list instead of comparing
    // the whole list.
    for (int offset : {0, 1, 2})
        EXPECT_TRUE(page->CalendarView().Tags().value(today.addDays(offset)).contains(CalendarTag{exams->TagColor(), S("Exams")}))
            << offset;

    // Delete: School off today (the dialog opens on the day).
    host->OnDialog = [&](Platform::IContentDialog& shown) {
        auto& dialog = dynamic_cast<ToneTemplateScheduleDialog&>(shown);
        titles.append(dialog.DialogTitle());
        // No mode is picked this time, so the removal covers the 11th alone.
        dialog.TemplatePicker().setCurrentIndex(0);
        dialog.ViewModel()->CommitCommand().Execute();
        return ContentDialogResult::Primary;
    };
    run(*page, &Views::Schedule::Calendar::btnDeleteSchedule_Click);
    EXPECT_EQ(page->CalendarView().Tags().value(today), (QList<CalendarTag>{{exams->TagColor(), S("Exams")}}));
    EXPECT_EQ(titles, (QStringList{S("Add Template to Calendar"), S("Remove Template from Calendar")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    // A failing dialog road reports its fixed text and changes nothing.
    const auto days = root->ToneScheduleDays().size();
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which the host's std::function cannot hold.
    host->OnDialog = [](Platform::IContentDialog&) -> ContentDialogResult { throw std::runtime_error("no display"); };
    run(*page, &Views::Schedule::Calendar::btnEditSchedule_Click);
    run(*page, &Views::Schedule::Calendar::btnDeleteSchedule_Click);
    // Holds exactly these two texts, one for each click, because the list was checked to be empty
    // just before the failures began.
    EXPECT_EQ(errors, (QStringList{S("Error applying schedule"), S("Error deleting schedule")}));
    EXPECT_EQ(root->ToneScheduleDays().size(), days);
}

TEST_F(SchedulePages, DayBellsFormOpensOnlyAnInvariantDate)
{
    // The day on the 12th exists beforehand, so the accepted cases find it and the count at the
    // end must still be 1.
    addDay(today.addDays(1), {school});
    struct Case {
        const char* Name;
        QVariant Parameters;
        std::optional<QDate> Date;
    };
    // The month comes first: "03/12/2026" is the 12th of March. The time may be missing and is
    // dropped when present, so 14:30 opens the same day as midnight. A dotted date is refused, and
    // so is "13/45/2026", which has the right shape but no such month or day.
    const Case cases[] = {
        {"no parameters", QVariant(), std::nullopt},
        {"an empty list", QVariantList{}, std::nullopt},
        {"a number", QVariantList{42}, std::nullopt},
        {"a culture's date", QVariantList{S("12.03.2026")}, std::nullopt},
        {"a date without its time", QVariantList{S("03/12/2026")}, QDate(2026, 3, 12)},
        {"no date at all", QVariantList{S("13/45/2026 00:00:00")}, std::nullopt},
        {"midnight", QVariantList{S("03/12/2026 00:00:00")}, QDate(2026, 3, 12)},
        {"a time of day", QVariantList{S("03/12/2026 14:30:00")}, QDate(2026, 3, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each refused case expects exactly one message, so those of the case before have to go.
        errors.clear();
        auto* form = open<Views::Common::DayBellsForm>(S("Common.DayBellsForm"), *context, c.Parameters);
        ASSERT_TRUE(form);
        // Gives a wrongly accepted parameter the time to load a schedule, without which the check
        // for none would prove little.
        settle();
        if (c.Date) {
            EXPECT_TRUE(errors.isEmpty());
            ASSERT_TRUE(form->CurrentSchedule());
            EXPECT_EQ(form->CurrentSchedule()->Date(), *c.Date);
        } else {
            EXPECT_EQ(errors, QStringList{S("Must provide edit date")});
            EXPECT_FALSE(form->CurrentSchedule());
        }
    }
    // The parameter is padded to two digits and carries a midnight, the form accepted above, while
    // the titles are written for reading: 3/12/26, with no padding and a short year.
    EXPECT_EQ(Views::Common::DayBellsForm::DateParameter(QDate(2026, 3, 2)), S("03/02/2026 00:00:00"));
    EXPECT_EQ(Views::Common::DayBellsForm::TitleFor(today, today), S("Today's Scheduled Tones (3/11/26)"));
    EXPECT_EQ(Views::Common::DayBellsForm::TitleFor(today.addDays(1), today), S("Scheduled Tones for: 3/12/26"));
    EXPECT_EQ(root->ToneScheduleDays().size(), 1);
}

/// The two ways out of the day-bells form, and whether the day's edit is kept.
struct FormClose {
    const char* Name;
    void (Views::Common::DayBellsForm::*Click)();
    // Also the value expected of the form's DialogResult.
    bool Kept;
};
// Cancel has to come first. It must leave the root as it found it, so the OK round starts from the
// same state; the other way round, the day kept by OK would already be there when Cancel's round
// compares the root with its first state.
const FormClose formCloses[] = {{"Cancel", &Views::Common::DayBellsForm::CancelButton_Click, false},
                                {"OK", &Views::Common::DayBellsForm::OKButton_Click, true}};

TEST_F(SchedulePages, DayBellsFormEditsInsideFocusAndOkOrCancel)
{
    const auto day = addDay(today, {school});
    // Gives the form a page to return to, which the last check of each round looks for.
    open<Views::Schedule::Calendar>(S("Schedule.Calendar"), *context);
    for (const FormClose& c : formCloses) {
        SCOPED_TRACE(c.Name);
        auto* form = open<Views::Common::DayBellsForm>(S("Common.DayBellsForm"), *context,
                                                       QVariantList{Views::Common::DayBellsForm::DateParameter(today)});
        ASSERT_TRUE(form);
        // Waits for the root's own day, since the edits below are made on that object and read
        // back from it.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->CurrentSchedule() == day; }));
        EXPECT_EQ(form->Title(), S("Today's Scheduled Tones (3/11/26)"));
        EXPECT_FALSE(form->GrdBells().IsReadOnly());
        // Focus is what begins the day's edit. The tone goes in after it, so it belongs to the
        // edit that Cancel rolls back and OK commits.
        form->Window_GotFocus();
        EXPECT_TRUE(day->IsEditing());
        auto tone = std::make_shared<Tone>(day.get());
        tone->SetTime(Model::TimeSpan::fromHms(12, 0, 0));
        day->AddTone(tone);
        (form->*c.Click)();
        EXPECT_EQ(form->DialogResult(), c.Kept);
        EXPECT_FALSE(day->IsEditing());
        EXPECT_EQ(day->Tones().contains(tone), c.Kept);
        EXPECT_TRUE(startedPage<Views::Schedule::Calendar>()) << "back where it came from";
    }
}

// A date without a day shows a detached one that joins the root at its first tone: Cancel takes it
// out again, leaving the root as it was and clean; OK keeps it.
TEST_F(SchedulePages, DayBellsFormCancelDropsTheDayItMade)
{
    const QDate date = today.addDays(2);
    // A copy of the list, which is empty here because this test adds no day; both rounds compare
    // with it.
    const auto before = root->ToneScheduleDays().items();
    open<Views::Schedule::Calendar>(S("Schedule.Calendar"), *context);
    for (const FormClose& c : formCloses) {
        SCOPED_TRACE(c.Name);
        // Needed in each round, as the dirty flag is compared with Kept at the end and must not
        // carry over anything from before.
        root->MarkClean();
        auto* form = open<Views::Common::DayBellsForm>(S("Common.DayBellsForm"), *context,
                                                       QVariantList{Views::Common::DayBellsForm::DateParameter(date)});
        ASSERT_TRUE(form);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->CurrentSchedule() != nullptr; }));
        // Shares ownership of the day, so it can still be looked up in the root after the form has
        // closed and Cancel has taken it out.
        const auto day = form->CurrentSchedule();
        EXPECT_EQ(root->ToneScheduleDays().items(), before) << "opening a date changes nothing";
        form->Window_GotFocus();
        auto tone = std::make_shared<Tone>(day.get());
        tone->SetTime(Model::TimeSpan::fromHms(12, 0, 0));
        day->AddTone(tone);
        // Without this the Cancel round would prove nothing: a day that never joined is not in the
        // root afterwards either.
        ASSERT_TRUE(root->ToneScheduleDays().contains(std::static_pointer_cast<IDay>(day))) << "the first tone joins the root";
        (form->*c.Click)();
        settle();
        EXPECT_EQ(root->ToneScheduleDays().contains(std::static_pointer_cast<IDay>(day)), c.Kept);
        EXPECT_EQ(root->GetIsDirty(), c.Kept);
        if (!c.Kept) {
            EXPECT_EQ(root->ToneScheduleDays().items(), before);
        }
    }
}

TEST_F(SchedulePages, TodayFollowsTheControllersToneMessages)
{
    TestSupport::FakeController controller;
    // Comes first because the feed's address below is made from the port the controller is
    // listening on.
    controller.start();
    context->Feed = std::make_shared<LiveFeed::LiveDataFeed>();
    context->Feed->SetAddress(Helpers::ControllerAddress(S("127.0.0.1"), controller.port()));
    addDay(today, {school});
    const auto daysBefore = root->ToneScheduleDays().size();
    auto* page = open<Views::Schedule::ScheduleToday>(S("Schedule.ScheduleToday"), *context);
    ASSERT_TRUE(page);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->GrdToday().CurrentSchedule() != nullptr; }));
    EXPECT_EQ(page->GrpToday().title(), S("Today's Scheduled Tones (3/11/26)"));
    settle();
    TestSupport::saveScreenshot(*page, S("schedule-today"));
    // A message published before the page's connection is open would reach nobody, and the waits
    // further down would then run out.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.hubs().openConnections(S("scheduledtone")) == 1; }, 5s));
    // A second visit replaces the subscription: one message, one reset.
    page->ApplyContext(context);
    settle();
    int resets = 0;
    // Connected only after the second visit has settled, so resets made while the page was opening
    // are not counted.
    QObject::connect(page, &Views::Schedule::ScheduleToday::BellGridReset, page, [&] { ++resets; });
    const auto publish = [&](const char* record) { controller.hubs().publish(S("scheduledtone"), QByteArray(record)); };

    publish(R"({"ToneID":1,"TemplateID":4,"Time":"2026-03-11T08:00:00"})");
    publish(R"({"ToneID":1,"TemplateID":4})");
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives an
    // unwanted reset the time to arrive.
    QTest::qWait(150);
    EXPECT_EQ(resets, 0) << "the shown day and a message without a time change nothing";

    publish(R"({"ToneID":1,"TemplateID":4,"Time":"2026-03-12T08:00:00"})");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->GrdToday().EditDate().date() == today.addDays(1); }));
    // The date has already changed at this point. The extra wait lets a second reset come in,
    // which would make the count 2 if the first visit's subscription were still alive.
    QTest::qWait(100);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(page->GrpToday().title(), S("Scheduled Tones for: 3/12/26")) << "the controller is still on the 11th";

    // Past the controller's midnight the next day is today's.
    root->SetCurrentSystemTime(QDateTime(today.addDays(2), QTime(0, 1)));
    publish(R"({"ToneID":1,"TemplateID":4,"Time":"2026-03-13T08:00:00"})");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->GrdToday().EditDate().date() == today.addDays(2); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->GrdToday().CurrentSchedule() != nullptr; }));
    EXPECT_EQ(page->GrpToday().title(), S("Today's Scheduled Tones (3/13/26)"));
    // The 12th and the 13th were both shown, and neither has a day in the root.
    EXPECT_EQ(root->ToneScheduleDays().size(), daysBefore) << "looking at a day added one";

    // A page that is gone reacts to nothing.
    frame.Navigate(S("Schedule.Calendar"), QVariant::fromValue(Controls::Page::QivPageBaseParams(context->Uid(), {})));
    // This page is never placed in the frame. It takes the context, gets 50 ms to subscribe and is
    // then destroyed, so the message that follows would find a callback left behind by it or by
    // the page just navigated away from.
    auto detached = std::make_unique<Views::Schedule::ScheduleToday>();
    detached->ApplyContext(context);
    QTest::qWait(50);
    detached.reset();
    publish(R"({"ToneID":1,"TemplateID":4,"Time":"2026-03-20T08:00:00"})");
    QTest::qWait(150);
    EXPECT_EQ(root->ToneScheduleDays().size(), daysBefore);
}

TEST_F(SchedulePages, TodaysRefreshCrossesMidnight)
{
    // A context without a controller and with a root of its own, so the date comes from the page's
    // clock and not from the system time set in the fixture.
    auto offline = add(std::make_shared<Repositories::InMemoryMorvContext>(newRoot()));
    auto* page = open<Views::Schedule::ScheduleToday>(S("Schedule.ScheduleToday"), *offline);
    ASSERT_TRUE(page);
    QDateTime now(today, QTime(23, 59));
    // Captures the variable by reference, so assigning to it further down moves the page's clock.
    page->SetClock([&] { return now; });
    // The page opened before it was given this clock, so the grid has to be put on the 11th
    // explicitly.
    page->ResetBellGridDate(page->Today());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->GrdToday().EditDate().date() == today; }));
    EXPECT_EQ(page->RefreshTimer().interval(), 15 * 60 * 1000);
    EXPECT_TRUE(page->RefreshTimer().isActive());
    // Checked at its real 15 minutes first, then cut to 10 ms so that the next tick comes within
    // the test. Changing the interval of a running QTimer restarts it with the new one.
    page->RefreshTimer().setInterval(10);
    now = QDateTime(today.addDays(1), QTime(0, 0, 30));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->GrdToday().EditDate().date() == today.addDays(1); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->GrpToday().title() == S("Today's Scheduled Tones (3/12/26)"); }));
    // Neither the 11th nor the 12th was added to the root by being shown.
    EXPECT_TRUE(offline->ConfigSystem()->ToneScheduleDays().isEmpty());
}

TEST_F(SchedulePages, MatchAllToSundayCopiesADisabledSunday)
{
    // Entry 0 is Sunday, disabled, from 07:30 to 19:15; the other six are enabled, from 06:00 to
    // 18:00. Every value differs from Sunday's, so a field that is not copied shows up.
    for (int day = 0; day < 7; ++day)
        root->AddDayNightEntry(std::make_shared<ConfigurationObjects::DayNightEntry>(
            Model::DayOfWeek(day), Model::TimeSpan::fromHms(day == 0 ? 7 : 6, day == 0 ? 30 : 0, 0),
            Model::TimeSpan::fromHms(day == 0 ? 19 : 18, day == 0 ? 15 : 0, 0), day != 0));
    auto* page = open<Views::Schedule::DayNightSchedule>(S("Schedule.DayNightSchedule"), *context);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Rows().size(), 7);
    EXPECT_FALSE(page->Rows().at(0).DayStart->isEnabled());
    EXPECT_TRUE(page->Rows().at(3).DayStart->isEnabled());
    // Both ways: a picker writes the entry, the entry moves the picker.
    page->Rows().at(3).DayStart->setTime(QTime(5, 45));
    EXPECT_EQ(page->Rows().at(3).Entry->DayStart(), Model::TimeSpan::fromHms(5, 45, 0));
    page->Rows().at(4).Entry->SetNightStart(Model::TimeSpan::fromHms(21, 0, 0));
    EXPECT_EQ(page->Rows().at(4).NightStart->time(), QTime(21, 0));

    // The two edits above have changed the root; resetting the flag here makes the last check
    // speak for the match alone.
    root->MarkClean();
    page->btnMatchDayNightSchedule_Click();
    // Rows 3 and 4 were moved to 05:45 and 21:00 above, so they also show that the match
    // overwrites earlier edits. Both the entries and their pickers are checked, as the two must
    // stay in step.
    for (const auto& row : page->Rows()) {
        SCOPED_TRACE(int(row.Entry->WeekDay()));
        EXPECT_FALSE(row.Entry->Enabled());
        EXPECT_EQ(row.Entry->DayStart(), Model::TimeSpan::fromHms(7, 30, 0));
        EXPECT_EQ(row.Entry->NightStart(), Model::TimeSpan::fromHms(19, 15, 0));
        EXPECT_FALSE(row.DayStart->isEnabled());
        EXPECT_FALSE(row.NightStart->isEnabled());
        EXPECT_EQ(row.NightStart->time(), QTime(19, 15));
    }
    EXPECT_TRUE(root->GetIsDirty());
}

TEST_F(SchedulePages, EditOpensTheScheduledActionsAction)
{
    auto* page = open<Views::Schedule::ScheduledActions>(S("Schedule.ScheduledActions"), *context);
    ASSERT_TRUE(page);
    page->btnEditScheduledAction_Click();
    settle();
    EXPECT_EQ(frame.CurrentTag(), S("Schedule.ScheduledActions")) << "no selection: nothing";

    auto scheduled = std::make_shared<ConfigurationObjects::ScheduledAction>(root.get());
    root->AddScheduledAction(scheduled);
    // Read before the action exists, so that the ID it is given afterwards can be compared with
    // it.
    const qint32 next = root->NextActionID();
    auto action = std::make_shared<ConfigurationObjects::MorvAction>(root.get(), scheduled.get());
    scheduled->SetAction(action);
    // The selection is made on the root and not in the form; the page follows it once the queue
    // has run.
    root->SetCurrentlySelectedScheduledAction(scheduled);
    settle();
    EXPECT_EQ(page->Form()->CurrentItem(), scheduled);
    EXPECT_EQ(action->ID(), next) << "an action of ID 0 takes the next free one";
    page->btnEditScheduledAction_Click();
    settle();
    EXPECT_EQ(frame.CurrentTag(), S("Common.ActionEditorForm"));
}

} // namespace
