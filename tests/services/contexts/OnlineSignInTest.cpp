// Sign-in, roles and the inactivity logout of the online context, on the test controller and on
// shortened timers.
#include "support/OnlineFixture.h"

#include "core/helpers/DialogExtensions.h"
#include "logging/LogCapture.h"
#include "logging/Logger.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedDialogHost.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Platform::ContentDialogResult;
using Repositories::ConnectedMorvContext;
using TestSupport::awaitTask;
using TestSupport::waitUntil;

namespace {

/// The Login answer for a user holding `roles`; none: an answer without users.
QByteArray loginAnswer(const std::optional<QStringList>& roles)
{
    // No value and an empty list are different answers: without a value the response names no user
    // and counts 0, while an empty list still returns one user whose Roles element is empty.
    if (!roles)
        return "<d:RootResults/><d:TotalCount>0</d:TotalCount>";
    QByteArray list;
    // Role names go into the XML unescaped, so a role used here must not contain markup characters
    // such as an ampersand.
    for (const QString& role : *roles)
        list += "<b:string>" + role.toUtf8() + "</b:string>";
    return "<d:RootResults><a:ApplicationUser><a:DisplayName>Operator</a:DisplayName><a:Name>op</a:Name><a:Roles>" + list
           + "</a:Roles></a:ApplicationUser></d:RootResults><d:TotalCount>1</d:TotalCount>";
}

// Fixture that scripts the dialogs and records the sign-in events. Each test builds its own
// context as a local, which therefore goes before the host, the event list and the window it works
// with.
class OnlineSignInTest : public TestSupport::OnlineFixture {
protected:
    OnlineSignInTest()
    {
        host = std::make_shared<TestSupport::ScriptedDialogHost>();
        GUI::Messages::SetDialogHost(host);
        // Shortened for the tests; the destructor sets 1000 ms again.
        Helpers::DialogExtensions::SetWaitTimeout(200ms);
    }
    ~OnlineSignInTest() override
    {
        // The dialog host and the wait timeout are process-wide, so both are put back for the
        // tests that run afterwards.
        GUI::Messages::SetDialogHost(nullptr);
        Helpers::DialogExtensions::SetWaitTimeout(1000ms);
    }
    /// Records the sign-in events as "in" and "out".
    void watch(ConnectedMorvContext& context)
    {
        // The context is also the receiver, so the connection ends with it. The lambda writes to
        // the fixture's list, which must outlive the context.
        QObject::connect(&context.Events(), &Repositories::ConnectedMorvContextEvents::LoggedIn, &context, [this] { events << "in"; });
        QObject::connect(&context.Events(), &Repositories::ConnectedMorvContextEvents::LoggedOut, &context, [this] { events << "out"; });
    }
    // Builds a context with short timers and signs in. The order matters: timing, watcher and
    // Login answer must be in place before LoginAsync, because signing in arms the logout timer
    // and raises the first event.
    std::unique_ptr<ConnectedMorvContext> signedIn(const QStringList& roles = {QStringLiteral("WQR Users")})
    {
        auto context = online();
        ConnectedMorvContext::Timing timing;
        timing.Logout = 150ms;
        // Far longer than any wait in these tests, so nothing that runs on this period comes due
        // within one.
        timing.LogoutRepeat = 60s;
        // Longer than the 60 ms a test waits after an answer and shorter than the 400 ms it waits
        // without one.
        timing.Confirm = 250ms;
        context->SetTiming(timing);
        watch(*context);
        controller.setSoapResult(QStringLiteral("Login"), loginAnswer(roles));
        awaitTask(context->LoginAsync(QStringLiteral("op"), QStringLiteral("s3cret-pass"), false, QString()));
        return context;
    }

    // Shared with the message layer, so a test can look at the open dialog and answer it.
    std::shared_ptr<TestSupport::ScriptedDialogHost> host;
    QStringList events;
    TestSupport::RecordingWindow window;
};

} // namespace

// One matching role among others is enough, and the match is case-sensitive. A user without a
// matching role is signed in first and then out again, but only once the settings have been read;
// before that the sign-in stands.
TEST_F(OnlineSignInTest, TheRolesDecideWhoStaysSignedIn)
{
    struct Row {
        const char* Name;
        std::optional<QStringList> Roles;
        bool SettingsRead;
        bool SignedIn;
        // A refused sign-in raises the logged-out event twice, so its full sequence is in, out,
        // out.
        QStringList Events;
        bool Refused;
    };
    const Row rows[] = {
        {"no user in the answer", std::nullopt, true, false, {}, false},
        {"a plain user", QStringList{QStringLiteral("WQR Users")}, true, true, {QStringLiteral("in")}, false},
        {"an installer", QStringList{QStringLiteral("Other"), QStringLiteral("WQR Installers")}, true, true, {QStringLiteral("in")}, false},
        {"no role", QStringList{}, true, false, {QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("out")}, true},
        {"a role in other case", QStringList{QStringLiteral("wqr installers")}, true, false,
         {QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("out")}, true},
        {"no role before the settings are read", QStringList{}, false, true, {QStringLiteral("in")}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Both lists belong to the fixture and would otherwise carry the previous row's entries
        // into this one.
        events.clear();
        statuses.clear();
        auto context = online();
        context->SetGotRoleMap(row.SettingsRead);
        watch(*context);
        controller.setSoapResult(QStringLiteral("Login"), loginAnswer(row.Roles));
        awaitTask(context->LoginAsync(QStringLiteral("op"), QStringLiteral("pw"), false, QString()));
        // Leaves time for a logout that follows the sign-in, so the checks see the settled state.
        pump(100);
        EXPECT_EQ(context->CurrentUser().has_value(), row.SignedIn);
        // The timer must follow the user: armed while someone is signed in, stopped after a
        // refusal or an answer without users.
        EXPECT_EQ(context->IsLogoutTimerArmed(), row.SignedIn);
        EXPECT_EQ(events, row.Events);
        EXPECT_EQ(statuses.contains(QStringLiteral("Current user has no defined permissions.  Logging out.")), row.Refused);
    }
}

// Signs in twice with the same password, first refused by a fault and then accepted, so the log is
// checked on both the failing and the succeeding path.
TEST_F(OnlineSignInTest, ThePasswordReachesTheServiceAndNoLog)
{
    auto sink = std::make_shared<LoggingTest::CaptureSink>();
    // Installed before the context is created, so the capture covers its whole life.
    Logging::Logger::InitializeWith([&] { return LoggingTest::captureLogger(sink); }, nullptr);
    controller.failCall(QStringLiteral("Login"), TestSupport::FakeController::Failure::WithFault({}, QStringLiteral("Bad password")));
    auto context = online();
    EXPECT_ANY_THROW(awaitTask(context->LoginAsync(QStringLiteral("op"), QStringLiteral("s3cret-pass"), false, QString())));
    controller.setSoapResult(QStringLiteral("Login"), loginAnswer(QStringList{QStringLiteral("WQR Users")}));
    awaitTask(context->LoginAsync(QStringLiteral("op"), QStringLiteral("s3cret-pass"), false, QString()));
    // Restored before the checks, because a failing ASSERT leaves the test at once and would keep
    // the capturing logger installed.
    Logging::Logger::InitializeWith(&Logging::Logger::SilentLogger, nullptr);

    const auto calls = controller.soapCalls(QStringLiteral("Login"));
    // Must hold before the second call is read by index below.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].Parameter(u"password")->Text(), QStringLiteral("s3cret-pass"));
    // Searches for the beginning of the password only, so a shortened or partly masked copy in the
    // log would be found too.
    EXPECT_FALSE(sink->Texts().join(u'\n').contains(QStringLiteral("s3cret")));
    // A refused sign-in is no outage.
    EXPECT_EQ(context->State(), Repositories::ControllerState::Online);
}

// The logout timer opens a question. Primary keeps the user, while Secondary or the end of the
// confirm period signs out with exactly one Logout request.
TEST_F(OnlineSignInTest, InactivityAsksAndTheAnswerDecides)
{
    struct Row {
        const char* Name;
        std::optional<ContentDialogResult> Answer; // none: nobody answers
        bool StaysSignedIn;
    };
    const Row rows[] = {
        {"Yes", ContentDialogResult::Primary, true},
        {"No", ContentDialogResult::Secondary, false},
        {"no answer", std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        events.clear();
        host->Shown.clear();
        // Set again for each row, as the row before ended with it off. Holding the dialog open
        // lets the test inspect it before any answer is given.
        host->HoldOpen = true;
        controller.clearRequests();
        auto context = signedIn();
        // Without a main window the tick would not ask, so the wait below would run out.
        context->SetMainWindow(&window);
        ASSERT_TRUE(waitUntil([&] { return host->Open == 1; }, 2s));
        ASSERT_EQ(host->Shown.size(), 1);
        EXPECT_EQ(host->Shown[0].Title, QStringLiteral("Timeout Expired"));
        EXPECT_EQ(host->Shown[0].Content, QStringLiteral("User will be logged out in 30 seconds.  No changes will be lost.  Remain logged in?"));
        EXPECT_EQ(host->Shown[0].DefaultButton, Platform::ContentDialogButton::Primary);
        EXPECT_TRUE(context->IsAskingToStay());
        EXPECT_TRUE(context->IsConfirmTimerArmed());
        if (row.Answer)
            host->Answer(*row.Answer);
        // Yes: another full period before the next question; otherwise signed out.
        host->HoldOpen = false;
        // After an answer 60 ms are enough and stay below the 150 ms logout period. Without one,
        // 400 ms cover the 250 ms confirm period with room to spare.
        pump(row.Answer ? 60 : 400);
        EXPECT_EQ(context->CurrentUser().has_value(), row.StaysSignedIn);
        EXPECT_EQ(events.contains(QStringLiteral("out")), !row.StaysSignedIn);
        EXPECT_EQ(controller.soapCalls(QStringLiteral("Logout")).size(), row.StaysSignedIn ? 0 : 1);
        EXPECT_EQ(host->Open, 0);
        EXPECT_FALSE(context->IsAskingToStay());
        context->SetMainWindow(nullptr);
    }
}

// With no window to ask in, the tick neither opens a dialog nor signs the user out, and the logout
// timer stays armed for a later try.
TEST_F(OnlineSignInTest, WithoutAWindowTheTickAsksNothing)
{
    auto context = signedIn();
    // More than twice the 150 ms logout period, so the timer has come due at least once.
    pump(400);
    EXPECT_TRUE(host->Shown.isEmpty());
    EXPECT_FALSE(context->IsConfirmTimerArmed());
    EXPECT_TRUE(context->IsLogoutTimerArmed());
    EXPECT_TRUE(context->CurrentUser().has_value());

    // With the user gone, a reset must not arm the timer again; otherwise inactivity would be
    // counted for nobody.
    context->SetCurrentUser(std::nullopt);
    context->OnLoggedOut();
    context->ResetLogoutTimer();
    EXPECT_FALSE(context->IsLogoutTimerArmed());
}
