/*
 * Opens pages through a PageNavigator and checks what their start-up does: navigation hands the
 * page a QivPageBaseParams, the look-up answers with a context for its system id, the page applies
 * that context, updates its login state and then runs its completion step. The fixture puts one
 * offline and one connected system into the look-up and routes navigation asked for by the
 * contexts back into the same frame. The page records its steps and counts its calls, and the
 * tests compare these records with the page's state. Start-up ends asynchronously, so tests wait
 * for IsStartedUp or pump the event loop before they check.
 */
#include "ui/framework/page/QivPageBase.h"

#include "config/root/Morv.h"
#include "core/Messages.h"
#include "platform/ServiceContainer.h"
#include "services/contexts/IMorvMainWindow.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/FakeMorvLookup.h"
#include "support/ScriptedMorvRepository.h"
#include "support/TaskWait.h"
#include "ui/framework/grid/InvalidOperationError.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/pages/configuration/Controllers.h"

#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Controls::Page;
using TestSupport::FakeConnectedMorvContext;
using TestSupport::waitUntil;

namespace {

const QUuid OfflineId = QUuid::fromString(QStringLiteral("{1c2d3e4f-5a6b-4c7d-8e9f-a0b1c2d3e4f5}"));
const QUuid OnlineId = QUuid::fromString(QStringLiteral("{2d3e4f5a-6b7c-4d8e-9fa0-b1c2d3e4f5a6}"));
// Not among the systems the fixture gives the look-up, so a page opened for this id takes the
// unknown-system path.
const QUuid UnknownId = QUuid::fromString(QStringLiteral("{3e4f5a6b-7c8d-4e9f-a0b1-c2d3e4f5a6b7}"));
// Read from the page base rather than spelled out, so the sign-ins here follow a change of the
// role's name.
const QString Installer = QString::fromLatin1(QivPageBase::InstallerRole);

// A page that counts what start-up did to it; the flags make the page kinds of the tests.
class TestPage : public QivPageBase {
    Q_OBJECT
public:
    // The defaults describe a login-gated page that also works offline; a test names just the flag
    // that differs, as in {.requiresConnection = true}.
    struct Kind {
        bool requiresLogin = true;
        bool requiresConnection = false;
        bool throwsInApplyContext = false;
        bool onlineElement = false;
    };
    // Runs inside the navigator's factory call, before the page is navigated to, so start-up
    // already finds the login flag set and the online-only element registered.
    explicit TestPage(Kind kind) : m_kind(kind)
    {
        setObjectName(QStringLiteral("TestPage"));
        SetRequiresLogin(kind.requiresLogin);
        if (kind.onlineElement) {
            OnlineElement = new QLabel(QStringLiteral("Controller only"), this);
            OnlineElement->setObjectName(QStringLiteral("OnlineElement"));
            (new QVBoxLayout(this))->addWidget(OnlineElement);
            RegisterOnlineControl(OnlineElement);
        }
    }
    bool RequiresConnection() const override { return m_kind.requiresConnection; }
    // Passes on the base's answer unchanged, so gating works as in an ordinary page while the
    // count shows how many login updates reached it.
    bool Authorized() override
    {
        ++AuthorizedCalls;
        return QivPageBase::Authorized();
    }
    void ApplyContext(ContextPtr context) override
    {
        // The base runs before the count and the throw, so a page that fails here has already
        // stored its context; the failure table relies on that.
        QivPageBase::ApplyContext(std::move(context));
        ++ApplyContextCalls;
        Steps.append(QStringLiteral("ApplyContext"));
        if (m_kind.throwsInApplyContext)
            throw std::runtime_error("the page's view model failed");
    }
    int ApplyContextCalls = 0;
    int AuthorizedCalls = 0;
    // Keeps the order of the start-up steps, which the counters alone cannot show.
    QStringList Steps;
    QLabel* OnlineElement = nullptr;

protected:
    void OnNavigatedToCompleted(const NavigationEventArgs&) override
    {
        // Records the enabled state at this very moment: "enabled=1" for a signed-in installer
        // proves that the login update came before this step.
        Steps.append(QStringLiteral("NavigatedTo enabled=%1").arg(isEnabled()));
    }

private:
    Kind m_kind;
};

// The window as the contexts reach it: a context's Navigate lands in the frame.
struct FrameWindow : Repositories::IMorvMainWindow {
    // Not owned; SetUp points it at the fixture's frame before the contexts get the window.
    PageNavigator* Frame = nullptr;
    void NavigateToPage(const QMetaObject& type, const QUuid& systemId, const QVariantList& parameters) override
    {
        // Wraps id and parameters in the same type the tests pass to Navigate, so a page reached
        // through a context starts up like one opened by tag.
        Frame->NavigateToType(type, QVariant::fromValue(QivPageBaseParams(systemId, parameters)));
    }
};

struct PageStartUp : ::testing::Test {
    PageNavigator frame;
    std::shared_ptr<TestSupport::FakeMorvLookup> repository = std::make_shared<TestSupport::FakeMorvLookup>();
    std::shared_ptr<Repositories::InMemoryMorvContext> offline;
    std::shared_ptr<FakeConnectedMorvContext> online;
    FrameWindow window;
    QStringList errors;
    // Declared last and so destroyed first, while the error list that its handler writes to still
    // exists.
    QObject receiver;

    void SetUp() override
    {
        offline = std::make_shared<Repositories::InMemoryMorvContext>(rootOf(OfflineId));
        online = std::make_shared<FakeConnectedMorvContext>(rootOf(OnlineId));
        repository->Systems = {offline, online};
        // The look-up has to be in place before the first navigation, because a page takes it from
        // the frame when it is navigated to.
        frame.SetRepository(repository);
        window.Frame = &frame;
        offline->SetMainWindow(&window);
        online->SetMainWindow(&window);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        // Gives the frame a second page it could go to, so a test that finds the frame still on
        // its own page does not pass merely for lack of a target.
        frame.Register(QStringLiteral("controllers"), Views::Configuration::Controllers::staticMetaObject,
                       [] { return new Views::Configuration::Controllers; });
    }
    // The contexts were given the window's address, and the window, declared after them, is
    // destroyed before them. Clearing it here keeps them from holding the address of a destroyed
    // object.
    void TearDown() override
    {
        offline->SetMainWindow(nullptr);
        online->SetMainWindow(nullptr);
    }
    static std::shared_ptr<ConfigurationObjects::Morv> rootOf(const QUuid& id)
    {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetUId(id);
        return root;
    }
    /// Registers the page kind as "page" and opens it for the system; waits for start-up.
    TestPage* open(TestPage::Kind kind, const QUuid& systemId)
    {
        // The factory copies the kind because it outlives this call. Tests that loop over cases
        // come through here repeatedly, so registering "page" again has to replace the earlier
        // factory.
        frame.Register(QStringLiteral("page"), TestPage::staticMetaObject, [kind] { return new TestPage(kind); });
        EXPECT_TRUE(frame.Navigate(QStringLiteral("page"), QVariant::fromValue(QivPageBaseParams(systemId, {}))));
        auto* page = qobject_cast<TestPage*>(frame.CurrentPage());
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
        // return the page.
        EXPECT_TRUE(waitUntil([&] { return page->IsStartedUp(); }));
        return page;
    }
    // For checks that something does not happen, where there is no condition to wait for. Several
    // passes are made because an event handled in one pass may post another for the next.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(PageStartUp, AppliesTheContextThenTheLoginUpdateThenTheNavigatedToStep)
{
    // Signing in before the page opens lets start-up's own login update enable it, without any
    // later login event.
    online->SignIn(QStringLiteral("installer"), {Installer});
    TestPage* page = open({}, OnlineId);
    EXPECT_EQ(page->Context().get(), static_cast<Repositories::IMorvContext*>(online.get()));
    EXPECT_EQ(page->ConnectedContext(), online.get());
    EXPECT_EQ(page->Parameters()->SystemId(), OnlineId);
    EXPECT_EQ(page->Steps, (QStringList{"ApplyContext", "NavigatedTo enabled=1"}));
    EXPECT_EQ(online->LogoutTimerResets, 1) << "a visit counts as activity";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PageStartUp, WaitsDisabledForTheLookUpWithoutBlockingTheEventLoop)
{
    // Keeps the look-up unanswered until Release(). The test navigates by itself because open()
    // would wait for a start-up that cannot finish yet.
    repository->Hold = true;
    frame.Register(QStringLiteral("page"), TestPage::staticMetaObject,
                   [] { return new TestPage({.requiresLogin = false}); });
    ASSERT_TRUE(frame.Navigate(QStringLiteral("page"), QVariant::fromValue(QivPageBaseParams(OfflineId, {}))));
    auto* page = qobject_cast<TestPage*>(frame.CurrentPage());
    // That this returns while the look-up is still held shows that start-up does not block the
    // event loop.
    settle();
    EXPECT_FALSE(page->isEnabled());
    EXPECT_FALSE(page->IsStartedUp());
    EXPECT_EQ(page->ApplyContextCalls, 0);
    repository->Release();
    ASSERT_TRUE(waitUntil([&] { return page->IsStartedUp(); }));
    EXPECT_TRUE(page->isEnabled()) << "a page without login gating is usable once started";
    EXPECT_EQ(page->ApplyContextCalls, 1);
}

TEST_F(PageStartUp, APageThatNeedsTheControllerSaysSoWhenOffline)
{
    TestPage* page = open({.requiresConnection = true}, OfflineId);
    ASSERT_TRUE(waitUntil([&] { return page->IsStartedUp(); }));
    settle();
    // Start-up counts as finished although no context was applied or stored: the page shows its
    // note and the frame stays on it.
    EXPECT_EQ(page->ApplyContextCalls, 0);
    EXPECT_EQ(page->Context(), nullptr);
    EXPECT_EQ(frame.CurrentPage(), page) << "never another page";
    EXPECT_TRUE(page->ShowsConnectionNeeded());
    EXPECT_TRUE(page->isEnabled()) << "the note is read whoever is signed in";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PageStartUp, APageThatNeedsTheControllerStaysWhenOnline)
{
    TestPage* page = open({.requiresConnection = true}, OnlineId);
    settle();
    // Nobody is signed in here, so the connection alone decides whether the context is applied.
    EXPECT_EQ(page->ApplyContextCalls, 1);
    EXPECT_EQ(frame.CurrentPage(), page);
}

TEST_F(PageStartUp, FailuresReportErrorLoadingSystemAndStillRunTheLoginUpdate)
{
    struct Case {
        const char* name;
        QUuid system;
        bool lookUpFails;
        TestPage::Kind kind;
        // Also the expected enabled state: the one case that stores a context is offline, where
        // every role is granted, and the other two have no context to grant any.
        bool contextStored;
    };
    const Case cases[] = {
        {"unknown system", UnknownId, false, {}, false},
        {"look-up throws", OfflineId, true, {}, false},
        {"ApplyContext throws", OfflineId, false, {.throwsInApplyContext = true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // Set in each round, so the failure asked for in the second case does not carry over into
        // the third.
        repository->Fail = c.lookUpFails;
        TestPage* page = open(c.kind, c.system);
        ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
        EXPECT_EQ(errors, QStringList{"Error loading system"}) << "the text alone, not the failure's own";
        EXPECT_EQ(page->Context() != nullptr, c.contextStored) << "the base's part of ApplyContext stays";
        // Without a context (or offline, every role granted) the login update still ran.
        EXPECT_EQ(page->isEnabled(), c.contextStored);
        // For a look-up that throws the last step reads "enabled=0"; for a throwing ApplyContext
        // it reads "enabled=1". In both, start-up went on to its end after the error.
        EXPECT_EQ(page->Steps.last(), QStringLiteral("NavigatedTo enabled=%1").arg(c.contextStored));
    }
}

TEST_F(PageStartUp, ProgrammingErrorsStopStartUp)
{
    frame.Register(QStringLiteral("page"), TestPage::staticMetaObject, [] { return new TestPage({}); });
    // Called directly, without a frame around it, so the exceptions reach the test instead of
    // ending as a NavigationFailed signal. No frame owns this page, hence the delete at the end.
    auto* page = new TestPage({});
    try {
        page->OnNavigatedTo(NavigationEventArgs{QVariant::fromValue(QivPageBaseParams(OfflineId, {})), NavigationMode::New, nullptr});
        ADD_FAILURE() << "no repository";
    } catch (const GUI::InvalidOperationError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Could not find repository"));
    }
    // No parameter, a bare id and a string are all refused: the id counts only when wrapped in
    // QivPageBaseParams.
    for (const QVariant& parameter : {QVariant(), QVariant(OfflineId), QVariant(QStringLiteral("x"))}) {
        try {
            page->OnNavigatedTo(NavigationEventArgs{parameter, NavigationMode::New, &frame});
            ADD_FAILURE() << "no system id in " << parameter.typeName();
        } catch (const GUI::InvalidOperationError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Must provide a system Id"));
        }
    }
    settle();
    // No look-up was started and no parameters were kept, so the checks come before start-up
    // changes anything.
    EXPECT_EQ(repository->Calls, 0);
    EXPECT_FALSE(page->Parameters().has_value());
    delete page;
}

TEST_F(PageStartUp, AFrameWithoutALookUpReadsTheApplicationsRepository)
{
    auto known = std::make_shared<TestSupport::ScriptedMorvRepository>();
    TestSupport::awaitTask(known->AddMorvAsync(offline));
    // This frame gets no SetRepository call, so the page has to find the repository in the
    // application-wide container. The system is added first, because the look-up starts with the
    // navigation.
    Platform::ServiceContainer::Application().Register<Repositories::IMorvRepository>(known);
    PageNavigator bare;
    bare.Register(QStringLiteral("page"), TestPage::staticMetaObject, [] { return new TestPage({}); });
    ASSERT_TRUE(bare.Navigate(QStringLiteral("page"), QVariant::fromValue(QivPageBaseParams(OfflineId, {}))));
    auto* page = qobject_cast<TestPage*>(bare.CurrentPage());
    EXPECT_TRUE(waitUntil([&] { return page->IsStartedUp(); }));
    EXPECT_EQ(page->Context(), offline);
    // The container outlives the test; left filled, it would hand this repository to later tests.
    Platform::ServiceContainer::Application().Clear();
}

TEST_F(PageStartUp, LoginGatingFollowsSignInAndSignOutWhileThePageIsShown)
{
    TestPage* page = open({}, OnlineId);
    EXPECT_FALSE(page->isEnabled()) << "nobody signed in";
    // The page is not navigated to again, and each check follows its event without a wait, so the
    // update has to happen within the sign-in or sign-out call itself.
    online->SignIn(QStringLiteral("operator"), {QStringLiteral("WQR Users")});
    EXPECT_FALSE(page->isEnabled()) << "no installer role";
    online->SignIn(QStringLiteral("installer"), {Installer});
    EXPECT_TRUE(page->isEnabled());
    online->SignOut();
    EXPECT_FALSE(page->isEnabled());
}

TEST_F(PageStartUp, APageWithoutLoginGatingStaysEnabledAndSubscribesToNothing)
{
    TestPage* page = open({.requiresLogin = false}, OnlineId);
    EXPECT_TRUE(page->isEnabled());
    // Authorized() says no and the page is enabled all the same: without login gating its answer
    // does not decide.
    EXPECT_FALSE(page->Authorized());
    page->setEnabled(false);
    online->SignIn(QStringLiteral("installer"), {Installer});
    online->SignOut();
    EXPECT_FALSE(page->isEnabled()) << "a login event reached a page that cleared RequiresLogin";
}

TEST_F(PageStartUp, EveryVisitSubscribesOnceAndLeavingEndsTheSubscription)
{
    TestPage* page = open({}, OnlineId);
    // Away to another page (the same kind, a new object) and back to the first object.
    frame.Register(QStringLiteral("other"), QLabel::staticMetaObject, [] { return new TestPage({.requiresLogin = false}); });
    ASSERT_TRUE(frame.Navigate(QStringLiteral("other"), QVariant::fromValue(QivPageBaseParams(OnlineId, {}))));
    ASSERT_TRUE(waitUntil([&] { return static_cast<QivPageBase*>(frame.CurrentPage())->IsStartedUp(); }));

    // Left: a sign-in does not reach the page.
    page->setEnabled(false);
    online->SignIn(QStringLiteral("installer"), {Installer});
    EXPECT_FALSE(page->isEnabled());
    online->SignOut();
    EXPECT_EQ(page->AuthorizedCalls, 1) << "only the first start-up's login update";

    // Going back shows the same object, not a new one from the factory, so its counters carry on:
    // the second visit brings ApplyContextCalls to 2.
    ASSERT_TRUE(frame.GoBack());
    ASSERT_EQ(frame.CurrentPage(), page);
    ASSERT_TRUE(waitUntil([&] { return page->IsStartedUp(); }));
    EXPECT_EQ(page->ApplyContextCalls, 2);
    // Taken after the second start-up, so its own login update is left out. One sign-in and one
    // sign-out then add 2; a subscription left over from the first visit would make it 4.
    const int before = page->AuthorizedCalls;
    online->SignIn(QStringLiteral("installer"), {Installer});
    EXPECT_TRUE(page->isEnabled());
    online->SignOut();
    EXPECT_EQ(page->AuthorizedCalls - before, 2) << "one update per event after two visits";
}

TEST_F(PageStartUp, OnlineOnlyElementsTakeTheirVisibilityWhenTheContextIsApplied)
{
    struct Case {
        const char* name;
        QUuid system;
        bool failLookUp;
        bool visibleAfter;
    };
    const Case cases[] = {
        {"offline system: hidden", OfflineId, false, false},
        {"online system: shown", OnlineId, false, true},
        {"failed start-up: as declared", OfflineId, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        repository->Fail = c.failLookUp;
        TestPage* page = open({.onlineElement = true}, c.system);
        frame.show();
        settle();
        // isVisibleTo asks about the label relative to its page, so the answer does not depend on
        // the page being on screen. In the failed case no context is applied and the label keeps
        // its initial visibility.
        EXPECT_EQ(page->OnlineElement->isVisibleTo(page), c.visibleAfter);
        frame.hide();
    }
}

TEST_F(PageStartUp, UnknownOrEmptyTagsLeaveTheFrameWhereItIs)
{
    TestPage* page = open({}, OfflineId);
    for (const QString& tag : {QString(), QStringLiteral("nothing")}) {
        EXPECT_FALSE(frame.Navigate(tag, QVariant::fromValue(QivPageBaseParams(OfflineId, {}))));
        EXPECT_EQ(frame.CurrentPage(), page);
        // The page count shows that a refused tag leaves no half-opened page on the stack.
        EXPECT_EQ(frame.count(), 1);
    }
    // QLabel's type is not registered in this test, so navigating by type is refused just like an
    // unknown tag.
    EXPECT_FALSE(frame.NavigateToType(QLabel::staticMetaObject, {}));
    EXPECT_FALSE(frame.GoBack()) << "nothing below the first page";
}

TEST_F(PageStartUp, ARefusedNavigationLeavesTheFrameOnItsPageStartedAgain)
{
    online->SignIn(QStringLiteral("installer"), {Installer});
    TestPage* page = open({}, OnlineId);
    QStringList failures;
    QObject::connect(&frame, &PageNavigator::NavigationFailed, [&failures](const QString& message) { failures << message; });
    frame.Register(QStringLiteral("other"), TestPage::staticMetaObject, [] { return new TestPage({}); });
    // A bare id makes the new page throw on arrival. The navigator turns that into its signal and
    // a false result, drops the new page and starts the old one again.
    EXPECT_FALSE(frame.Navigate(QStringLiteral("other"), QVariant(OnlineId)));
    EXPECT_EQ(failures, QStringList{QStringLiteral("Must provide a system Id")});
    EXPECT_EQ(frame.CurrentPage(), page);
    EXPECT_EQ(frame.count(), 1);
    // The count belongs to the condition: IsStartedUp alone does not tell the first visit from the
    // second.
    ASSERT_TRUE(waitUntil([&] { return page->IsStartedUp() && page->ApplyContextCalls == 2; }));
    // Its visit began again, login subscription included.
    online->SignOut();
    EXPECT_FALSE(page->isEnabled());
    online->SignIn(QStringLiteral("installer"), {Installer});
    EXPECT_TRUE(page->isEnabled());
}

} // namespace

#include "QivPageBaseTest.moc"
