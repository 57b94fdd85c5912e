// The controller clock in the header (a pinned computer clock, the controller's answers as the test
// says), its editor, the culture's texts, the day watcher, and once against the test controller.
#include "ui/mainwindow/WindowFixture.h"

#include "services/contexts/ConnectedMorvContext.h"
#include "support/FakeController.h"
#include "ui/mainwindow/ControllerClock.h"
#include "ui/mainwindow/MainWindowHeader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace WindowTest;
using Views::ControllerClock;
using TestSupport::awaitTask;
using TestSupport::waitUntil;

namespace {

/// The culture the texts are tested in; restored after each test.
class PinnedCulture {
public:
    // Changes the default for the whole process, so the destructor has to put the old one back for
    // the tests that follow.
    explicit PinnedCulture(const QLocale& locale) { QLocale::setDefault(locale); }
    ~PinnedCulture() { QLocale::setDefault(m_was); }

private:
    // A default-constructed QLocale takes the current default. As a member it is made before the
    // constructor's body runs, so it holds the culture from before the change.
    QLocale m_was;
};

class Clock : public WindowFixture {
protected:
    // An hour is longer than a test runs, so no timer tick comes in between and the request counts
    // depend on tick() alone.
    Clock() { services.Clock.Tick = std::chrono::hours(1); } // the test ticks itself

    // Asks the window on each call, since a test may open a second window in place of the first.
    ControllerClock& clock() const { return *window->Clock(); }
    void tick() const { awaitTask(clock().RefreshClockAsync()); }
    QString shown() const { return window->Header()->LblCurrentTime()->text(); }

    PinnedCulture culture{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::shared_ptr<ScriptedOnlineContext> system = onlineSystem();
};

TEST(ClockTexts, TheControllerGetsTheInvariantFormAndTheOperatorTheCultures)
{
    // The fourth of March can also be read as the third of April, so a swapped day and month would
    // show; the afternoon hour does the same for the 12 and 24 hour forms.
    const QDateTime time(QDate(2027, 3, 4), QTime(17, 5, 9));
    EXPECT_EQ(ControllerClock::InvariantText(time), QStringLiteral("03/04/2027 17:05:09"));
    EXPECT_EQ(ControllerClock::ReadInvariant(QStringLiteral("03/04/2027 17:05:09")), std::optional(time));
    // Reading accepts more than InvariantText writes: single digits and AM/PM give the same time.
    EXPECT_EQ(ControllerClock::ReadInvariant(QStringLiteral("3/4/2027 5:05:09 PM")), std::optional(time));
    EXPECT_EQ(ControllerClock::ReadInvariant(QStringLiteral("not a date")), std::nullopt);

    struct Row {
        QLocale Locale;
        QString Text;
    };
    const Row rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("3/4/2027 5:05:09 PM")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("04.03.2027 17:05:09")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Locale.name().toStdString());
        EXPECT_EQ(ControllerClock::GeneralText(time, row.Locale), row.Text);
        // The text written for a culture must read back to the same time, because the editor is
        // filled with it and then parsed.
        EXPECT_EQ(ControllerClock::ReadGeneral(row.Text, row.Locale), std::optional(time));
    }
    EXPECT_EQ(ControllerClock::ReadGeneral(QStringLiteral("yesterday"), QLocale(QLocale::English, QLocale::UnitedStates)), std::nullopt);
}

TEST_F(Clock, TheFirstTickAsksAtOnceAndTheDifferenceCarriesTheHeader)
{
    system->TimeScript = {QStringLiteral("01/15/2027 09:02:00")}; // 120 s ahead of the computer
    open(*system);
    // Opening the window sends this first request; the test has not ticked yet.
    ASSERT_TRUE(waitUntil([&] { return system->TimeRequests == 1; }));
    EXPECT_EQ(clock().LastTimeUpdate(), now);
    EXPECT_EQ(clock().TimeDifference(), std::chrono::seconds(120));

    now = now.addSecs(30);
    tick();
    EXPECT_EQ(system->TimeRequests, 1) << "asked again only after 90 s";
    // Worked out without asking: the computer is at 9:00:30, and the kept difference of 120 s
    // makes it 9:02:30.
    EXPECT_EQ(shown(), QStringLiteral("1/15/2027 9:02:30 AM"));
    EXPECT_EQ(system->ConfigSystem()->CurrentSystemTime(), now.addSecs(120));
    // With the 30 s from before this makes 91 s since the last request, just past the limit of 90.
    now = now.addSecs(61);
    tick();
    EXPECT_EQ(system->TimeRequests, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(Clock, AnEmptyAnswerStopsTheClockAndIsReportedOnce)
{
    // The first answer is good, so the clock is running when the empty one arrives.
    system->TimeScript = {QStringLiteral("01/15/2027 09:00:00"), QString()};
    open(*system);
    ASSERT_TRUE(waitUntil([&] { return system->TimeRequests == 1; }));
    settle();
    now = now.addSecs(91);
    tick();
    EXPECT_FALSE(clock().IsRunning());
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error communicating with Calderix Device.  Please reload Orn")});
    EXPECT_EQ(window->Header()->LblSystemStatus()->text(), QStringLiteral("(Communication Error)"));
    EXPECT_EQ(window->Header()->LblSystemStatus()->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    // Ticking by hand still sends a request after the clock has stopped, which makes three, but
    // adds no second error message.
    now = now.addSecs(100);
    tick();
    EXPECT_EQ(system->TimeRequests, 3);
    EXPECT_EQ(errors.size(), 1) << "reported once";
}

TEST_F(Clock, AnAnswerThatIsNoDateIsReportedAndTheClockGoesOn)
{
    // The first two answers each end in the same error text, one on opening and one on the tick
    // after 91 s; only the third is a date.
    system->TimeScript = {QStringLiteral("fail"), QStringLiteral("tomorrow at noon"), QStringLiteral("01/15/2027 09:00:00")};
    open(*system);
    ASSERT_TRUE(waitUntil([&] { return system->TimeRequests == 1; }));
    settle();
    now = now.addSecs(91);
    tick();
    // Only 60 s after the failed request, so this tick asks nothing. The 31 s added below bring it
    // to 91, and the third request goes out.
    now = now.addSecs(60);
    tick();
    EXPECT_EQ(system->TimeRequests, 2) << "the next request 90 s after the failed one";
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Error getting system time"), QStringLiteral("Error getting system time")}));
    EXPECT_TRUE(clock().IsRunning());
    now = now.addSecs(31);
    tick();
    EXPECT_EQ(system->TimeRequests, 3);
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(Clock, OnlyASignedInInstallerSetsTheTime)
{
    open(*system);
    ASSERT_TRUE(waitUntil([&] { return system->TimeRequests == 1; }));
    auto* header = window->Header();
    QTest::mouseDClick(header->LblCurrentTime(), Qt::LeftButton);
    EXPECT_FALSE(header->GrdEditSystemTime()->isVisibleTo(window.get())) << "nobody signed in";
    system->SignIn(QStringLiteral("op"), {QStringLiteral("WQR Users")});
    QTest::mouseDClick(header->LblCurrentTime(), Qt::LeftButton);
    EXPECT_FALSE(header->GrdEditSystemTime()->isVisibleTo(window.get())) << "not an installer";

    system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    QTest::mouseDClick(header->LblCurrentTime(), Qt::LeftButton);
    ASSERT_TRUE(header->GrdEditSystemTime()->isVisibleTo(window.get()));
    EXPECT_FALSE(header->LblCurrentTime()->isVisibleTo(window.get()));
    EXPECT_EQ(header->EdtSystemTime()->text(), QStringLiteral("1/15/2027 10:00:00 AM")) << "the controller's time";

    // Text that does not parse is reported and nothing is sent to the controller. The editor
    // closes all the same, so it has to be opened again for the next try.
    header->EdtSystemTime()->setText(QStringLiteral("half past ten"));
    header->BtnSetSystemTime()->click();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Bad date/time format")});
    EXPECT_TRUE(system->TimesSet.isEmpty());
    EXPECT_FALSE(header->GrdEditSystemTime()->isVisibleTo(window.get())) << "the editor closes";

    QTest::mouseDClick(header->LblCurrentTime(), Qt::LeftButton);
    header->EdtSystemTime()->setText(QStringLiteral("1/15/2027 10:30:00 PM"));
    header->BtnSetSystemTime()->click();
    settle();
    // Typed in the culture's form with PM, sent in the invariant form with 24 hours: 10:30:00 PM
    // becomes 22:30:00.
    EXPECT_EQ(system->TimesSet, QStringList{QStringLiteral("01/15/2027 22:30:00")});
    EXPECT_EQ(clock().TimeDifference(), std::chrono::hours(1)) << "the next read shows the new time";

    // An offline window has no editor.
    auto offline = offlineSystem();
    open(*offline);
    // The header is fetched again, because the earlier pointer belongs to the window that was open
    // before.
    QTest::mouseDClick(window->Header()->LblCurrentTime(), Qt::LeftButton);
    EXPECT_FALSE(window->Header()->GrdEditSystemTime()->isVisibleTo(window.get()));
}

TEST_F(Clock, TheDayWatcherReloadsOnceADayAndNeverOverUnsavedChanges)
{
    // Set before the window opens, so its watcher already runs at this short interval.
    services.Clock.DayWatch = std::chrono::milliseconds(15);
    open(*system);
    ASSERT_TRUE(waitUntil([&] { return system->TimeRequests == 1; }));
    const auto root = system->ConfigSystem();
    // Opening the window may load the system too, so later counts are compared with this one and
    // not with zero.
    const int loads = system->Loads;
    int passes = 0;
    QObject::connect(&clock(), &ControllerClock::DayChecked, [&] { ++passes; });
    const int asked = system->SkerritQuestions;
    ASSERT_TRUE(waitUntil([&] { return passes >= 2; }));
    EXPECT_EQ(system->Loads, loads) << "the same day";
    EXPECT_GE(system->SkerritQuestions, asked + 2) << "the stand-by status at every pass";

    // The controller's date moves on while there are unsaved changes.
    root->LocalSystem()->SetDescription(QStringLiteral("Renamed"));
    // Makes sure the new description really counts as unsaved; otherwise the part below would
    // prove nothing.
    ASSERT_TRUE(system->HasUnsavedChanges());
    // Just after midnight of the next day. The hourly tick does not fire during the test, so the
    // clock does not write its own time over this one.
    root->SetCurrentSystemTime(QDateTime(QDate(2027, 1, 16), QTime(0, 1)));
    passes = 0;
    // Two passes, since the first one counted may have begun before the date was changed.
    ASSERT_TRUE(waitUntil([&] { return passes >= 2; }));
    EXPECT_EQ(system->Loads, loads);
    EXPECT_TRUE(statuses.contains(QStringLiteral("The date has changed: today's schedules reload once the changes are saved")));

    // Saved: one reload, and the day is remembered.
    root->MarkClean();
    passes = 0;
    // The passes after the reload see a day that is already remembered, so the count rises by one
    // and not by one per pass.
    ASSERT_TRUE(waitUntil([&] { return passes >= 3; }));
    EXPECT_EQ(system->Loads, loads + 1);
    EXPECT_EQ(clock().LastDay(), QDate(2027, 1, 16));
}

// Once against the test controller: the clock reads and sets the time over SOAP.
TEST_F(WindowFixture, TheClockTalksToTheControllerInTheInvariantForm)
{
    // A culture whose date form differs from the invariant one, so a text sent in the wrong form
    // would show.
    PinnedCulture culture{QLocale(QLocale::German, QLocale::Germany)};
    TestSupport::FakeController controller;
    controller.start();
    controller.setSoapResult(QStringLiteral("GetSystemTime"), "01/15/2027 09:00:30");
    auto root = rootOf(OnlineId, QStringLiteral("Hall"));
    Repositories::ConnectedMorvContext context(root);
    // The port is known only once the controller has started, so start() has to come first.
    context.SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
    DomainServices::ApplicationUser user;
    user.Name = QStringLiteral("dana");
    // The installer role is what lets the double click below open the editor.
    user.Roles = QStringList{QStringLiteral("WQR Installers")};
    context.SetCurrentUser(user);
    Views::MainWindowHeader header;
    // Declared after the context and the header it works with, so it is destroyed before them.
    ControllerClock clock(context, header, services);

    awaitTask(clock.RefreshClockAsync());
    EXPECT_EQ(controller.soapCalls(QStringLiteral("GetSystemTime")).size(), 1);
    EXPECT_EQ(clock.TimeDifference(), std::chrono::seconds(30));
    EXPECT_EQ(root->CurrentSystemTime(), QDateTime(QDate(2027, 1, 15), QTime(9, 0, 30)));

    // The handlers are called directly, since no window is shown that could take the mouse events.
    clock.lblSystemTime_DoubleClick();
    EXPECT_EQ(header.EdtSystemTime()->text(), QStringLiteral("15.01.2027 09:00:30"));
    header.EdtSystemTime()->setText(QStringLiteral("16.01.2027 07:45:00"));
    clock.EditSystemTime_Click();
    // The click handler may return before the request has arrived, so the test waits for the call
    // before reading it.
    ASSERT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("SetSystemTime")).size() == 1; }));
    const auto sent = controller.soapCalls(QStringLiteral("SetSystemTime")).first();
    ASSERT_EQ(sent.SoapParameters.size(), 1);
    // The German 16.01.2027 07:45:00 arrives with month before day and slashes, whatever culture
    // the operator uses.
    EXPECT_EQ(sent.SoapParameters.first().Text(), std::optional<QString>(QStringLiteral("01/16/2027 07:45:00")));
}

} // namespace
