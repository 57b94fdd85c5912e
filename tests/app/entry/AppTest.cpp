// The application object: what each activation shows, one system per instance, the file import,
// the close check with its failures, and the one way out.

#include "app/entry/App.h"
#include "app/entry/AppWindow.h"
#include "app/entry/ConnectingPanel.h"
#include "app/PlaceholderSystemWindow.h"
#include "app/startpage/MainViewModel.h"
#include "app/startpage/MainWindow.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/DispatcherQueue.h"
#include "ui/framework/ErrorBar.h"

#include "app/ShellDoubles.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using Platform::ContentDialogResult;
using Shell::App;
using Shell::AppWindow;
using TestSupport::waitUntil;

// Runs a real application object over the scripted services of the fixture. Activations mostly
// finish in later turns of the event loop, so the tests wait for a visible result before they
// check it.
class AppTest : public ShellTest::ShellFixture {
protected:
    std::unique_ptr<App> app;

    void SetUp() override
    {
        // The base comes first: it sets the data folder, the registrations and the dialog host
        // that the application object is built upon.
        ShellFixture::SetUp();
        app = std::make_unique<App>(services());
    }
    void TearDown() override
    {
        // The application object goes before the base clears the registrations and the dialog
        // host, so it does not outlive them.
        app.reset();
        ShellFixture::TearDown();
    }

    // Null as long as the window has been given nothing to show.
    QWidget* content() const { return app->Window().Content(); }
    // The cast of a null content is null too, so this is false before anything is shown.
    bool showsSystem() const { return qobject_cast<Views::PlaceholderSystemWindow*>(content()) != nullptr; }
    // Empty both without a start page and with a bar that has no message, so a wait for text
    // covers both.
    QString errorBarText() const { return app->StartPage() ? app->StartPage()->ErrorBar().Message() : QString(); }
    /// Opens `context` as a stored system of this instance and waits for its window.
    void openStored(std::shared_ptr<Repositories::IMorvContext> context)
    {
        // Stored under the same identifier that the activation names below; otherwise the lookup
        // would find no system.
        repository->Stored.insert(context->Uid(), context);
        // An offline system opens from its folder.
        if (!context->Connected())
            TestSupport::awaitTask(context->PerformSaveAsync());
        app->Activate({Shell::Activation::Kind::Uri, context->Uid().toString(), {}});
        ASSERT_TRUE(waitUntil([&] { return showsSystem(); }));
    }
    /// Closes the window and waits for the close check to have answered.
    void closeWindow()
    {
        // The close request starts a check that can outlast this call, for instance while a dialog
        // is answered. The events processed afterwards let work queued by the answer run before
        // the test looks at the window.
        app->Window().close();
        ASSERT_TRUE(waitUntil([&] { return !app->Window().IsCheckingClose(); }));
        QCoreApplication::processEvents();
    }
};

// The queue is there as soon as the application object exists; no activation is needed. Work put
// into it waits for a turn of the event loop, even when it is queued from the thread that runs it.
TEST_F(AppTest, PublishesTheQueueOfTheUiThread)
{
    const auto queue = ConfigurationObjects::Morv::DispatcherQueue();
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->HasThreadAccess());
    bool ran = false;
    EXPECT_TRUE(queue->TryEnqueue([&] { ran = true; }));
    EXPECT_FALSE(ran) << "queued, never run inside the call";
    EXPECT_TRUE(waitUntil([&] { return ran; }));
}

TEST_F(AppTest, ALaunchShowsTheStartPageOnceAndOnlyActivatesItAgain)
{
    app->Activate({});
    Views::MainWindow* page = app->StartPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(app->Window().isVisible());
    // The first load has to be finished before its calls are counted; the second activation must
    // then leave the count at 1.
    ASSERT_TRUE(waitUntil([&] { return page->ViewModel().InitialLoadDone(); }));
    EXPECT_EQ(repository->LoadAllCalls, 1);
    app->Activate({});
    EXPECT_EQ(app->StartPage(), page) << "the page is not made again";
    EXPECT_EQ(repository->LoadAllCalls, 1);
}

TEST_F(AppTest, AStoredSystemOpensInItsWindowAndStaysForTheInstancesLife)
{
    auto system = ShellTest::offlineSystem(QStringLiteral("North Wing"));
    openStored(system);
    EXPECT_EQ(app->Window().windowTitle(), QStringLiteral("North Wing"));
    // Context and window are tied both ways: the instance knows its context, and the context knows
    // the window that shows it.
    EXPECT_EQ(app->PrimaryContext(), system);
    EXPECT_EQ(system->MainWindow(), app->SystemWindow());
    EXPECT_EQ(repository->Added.value(0), system);
    QWidget* shown = content();

    // The same system again, another one, a launch: the window stays as it is.
    app->Activate({Shell::Activation::Kind::Uri, system->Uid().toString(QUuid::WithBraces).toUpper(), {}});
    auto other = ShellTest::offlineSystem(QStringLiteral("South Wing"));
    repository->Stored.insert(other->Uid(), other);
    app->Activate({Shell::Activation::Kind::Uri, other->Uid().toString(), {}});
    app->Activate({});
    // Gives queued work two turns to run, since the checks below are about something that must not
    // happen.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Compares the widget itself, so a new window for the same system would fail as well.
    EXPECT_EQ(content(), shown);
    EXPECT_EQ(app->PrimaryContext(), system);
    EXPECT_EQ(repository->Added.size(), 1);
}

// Saves a system whose sound card type does not go with its device, then reads it into a second
// context. Reading must stay silent; opening must report the device once, with the system's name
// in front.
TEST_F(AppTest, DevicesTheSoundCardCannotServeAreToldOnceWhenTheSystemOpensNamingIt)
{
    auto system = ShellTest::offlineSystem(QStringLiteral("North Wing"));
    auto root = system->ConfigSystem();
    root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard8Channel);
    auto card = std::make_shared<ConfigurationObjects::Devices::Device>(root.get(), Types::DeviceTypes::PCI_1);
    root->AddDevice(card);
    TestSupport::awaitTask(system->PerformSaveAsync());
    // Read again, as the start page reads every known system: nothing is said yet.
    auto listed = ShellTest::offlineSystem(QStringLiteral("North Wing"), system->Uid());
    // Reads the folder that the first context has just written; both share one identifier.
    TestSupport::awaitTask(listed->LoadBaseDataAsync());
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    // The context that was read is the one to open, so the message cannot stem from building the
    // first one.
    repository->Stored.insert(system->Uid(), listed);
    app->Activate({Shell::Activation::Kind::Uri, system->Uid().toString(), {}});
    ASSERT_TRUE(waitUntil([&] { return showsSystem(); }));
    QCoreApplication::processEvents();
    // Filtered by wording, so that an unrelated message does not change the count.
    const QStringList told = errors.filter(QStringLiteral("is not a valid device type."));
    ASSERT_EQ(told.size(), 1) << errors.join(u'|').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("North Wing: Device <"))) << told[0].toStdString();
}

TEST_F(AppTest, ASystemWithoutANameIsTitledAsAController)
{
    // With an empty name the helper leaves the local controller's description unset, and the title
    // falls back to a general text.
    openStored(ShellTest::onlineSystem(QString(), QStringLiteral("10.0.0.9")));
    EXPECT_EQ(app->Window().windowTitle(), QStringLiteral("Morv Controller"));
}

// A GUID can only mean a stored system, so with none found the instance leaves through Exit. Text
// that names nothing at all is treated differently and brings up the start page.
TEST_F(AppTest, AGuidWithoutAStoredSystemEndsTheInstanceWithoutAWindow)
{
    app->Activate({Shell::Activation::Kind::Uri, QUuid::createUuid().toString(), {}});
    ASSERT_TRUE(waitUntil([&] { return !exits.isEmpty(); }));
    EXPECT_EQ(content(), nullptr);
    EXPECT_FALSE(app->Window().isVisible());
}

TEST_F(AppTest, AControllerThatCannotBeLoadedShowsTheStartPageSaysWhyAndAddsNothing)
{
    // The load throws (the controller went away after the probe), or reports and loads nothing.
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws ? "throws" : "loads nothing");
        // The scripted contexts are shared by both rounds, and the checks below expect exactly one
        // made in each.
        contexts->MadeOnline.clear();
        // The flag is captured by value because the function stays in the scripted contexts after
        // this round's variable is gone.
        contexts->Online = [throws](auto root, const QString& address) {
            auto made = std::make_shared<TestSupport::ScriptedOnlineSystem>(std::move(root), address);
            made->Unreachable = throws;
            made->LoadsNothing = !throws;
            return made;
        };
        // Each round needs a fresh instance, as the previous one already has its primary context.
        app = std::make_unique<App>(services());
        errors.clear();
        app->Activate({Shell::Activation::Kind::Uri, QStringLiteral("10.0.0.5"), {}});
        ASSERT_TRUE(waitUntil([&] { return app->StartPage() != nullptr && !app->Window().Content()->isHidden() && !errorBarText().isEmpty()
                                           && errorBarText().contains(QStringLiteral("Could not")); }));
        ASSERT_EQ(contexts->MadeOnline.size(), 1);
        EXPECT_EQ(contexts->MadeOnline[0]->Address, QStringLiteral("10.0.0.5")) << "the text as given";
        // The context that failed to load remains the primary one of the instance, although the
        // repository does not list it.
        EXPECT_EQ(app->PrimaryContext(), contexts->MadeOnline[0]);
        // The prefix is the same in both rounds. The cause is the text of the exception in one,
        // and the error reported during the load in the other.
        EXPECT_EQ(errors.last(), throws ? QStringLiteral("Could not open the controller at 10.0.0.5: No connection to http://10.0.0.5: Connection refused")
                                        : QStringLiteral("Could not open the controller at 10.0.0.5: Error getting configuration: held back"));
        EXPECT_EQ(app->StartPage()->Connecting(), nullptr);
        EXPECT_TRUE(repository->Added.isEmpty()) << "a system that did not load is not a known system";
        EXPECT_TRUE(repository->OnlineSystemList().isEmpty());
        EXPECT_TRUE(exits.isEmpty());
    }
}

/// Every connecting panel shown, with its text: a refused connection may end the attempt within the
/// turn that showed it, before a poll could see the panel.
class ShownPanels : public QObject {
public:
    // A filter on the application object sees the events of every widget of this thread, so panels
    // are recorded from construction until destruction, whoever creates them.
    ShownPanels() { qApp->installEventFilter(this); }
    ~ShownPanels() override { qApp->removeEventFilter(this); }
    QStringList Texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (const auto* panel = qobject_cast<Shell::ConnectingPanel*>(watched))
                Texts.append(panel->Text());
        // False passes the event on to its receiver, so watching does not alter what is shown.
        return false;
    }
};

/// The real reachability probe over loopback; every other online step scripted.
class ConnectingTest : public AppTest {
protected:
    TestSupport::FakeSettings settings{400};
    TestSupport::FakeController controller;
    Shell::ContextFactory real;
    // Set once a probe has ended, whether it succeeded or failed, so a test can wait for the end
    // of an attempt that leaves no other trace.
    bool probed = false;

    void SetUp() override
    {
        AppTest::SetUp();
        controller.start();
        // Wraps the real probe to learn when it ends. The captured pointer lives in the lambda and
        // not in the coroutine's frame, so Reach must not be replaced while a probe is suspended.
        contexts->Reach = [this](QString address) -> QCoro::Task<> {
            try {
                co_await real.ReachAsync(std::move(address));
            } catch (...) {
                // The flag is set before the error goes on unchanged, because its text ends up in
                // the message the tests compare.
                probed = true;
                throw;
            }
            probed = true;
        };
        // These tests begin with the start page in place; the one about an instance without it
        // builds a new application object.
        app->Activate({});
        ASSERT_NE(app->StartPage(), nullptr);
    }
    QString heldAddress()
    {
        // The controller accepts the request but holds back its answer, so the probe stays pending
        // until its time limit. Clearing the failures makes the same address answer.
        controller.failCall(QStringLiteral("/data/versions"), TestSupport::FakeController::Failure::Held(false));
        return QStringLiteral("127.0.0.1:%1").arg(controller.port());
    }
    // True from the first recorded request for that path onwards, which shows that a probe has
    // really reached the controller.
    bool versionsAsked()
    {
        for (const auto& request : controller.requests())
            if (request.Path == QLatin1String("/data/versions"))
                return true;
        return false;
    }
};

TEST_F(ConnectingTest, TheStartPageSaysAtOnceThatItConnectsAndAFailureNamesAddressAndCause)
{
    // Listening briefly yields a port that was free; once it is closed, a connection to it is
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nobody = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    const QString held = heldAddress();
    struct Row {
        QString Address;
        QString Cause;
    };
    // The first cause stops after the address, since the wording that follows depends on the
    // system. The second is spelled out up to the time limit.
    for (const Row& row : {Row{nobody, QStringLiteral(": No connection to http://") + nobody + QStringLiteral("/data/versions: ")},
                           Row{held, QStringLiteral(": No answer in time from http://") + held + QStringLiteral("/data/versions: no answer within 1000 ms")}}) {
        SCOPED_TRACE(row.Address.toStdString());
        Views::MainWindow* page = app->StartPage();
        // Both rows use the same application object, so the flag and the error bar are reset to
        // keep the first result from satisfying the second wait.
        probed = false;
        page->ErrorBar().Close();
        // Has to exist before the activation, or a panel that closes quickly would be missed.
        const ShownPanels shown;
        app->Activate({Shell::Activation::Kind::Uri, row.Address, {}});
        ASSERT_TRUE(waitUntil([&] { return !shown.Texts.isEmpty(); }));
        // Comparing the whole list also proves that the panel was shown just once for this
        // attempt.
        EXPECT_EQ(shown.Texts, QStringList{QStringLiteral("Connecting to the controller at ") + row.Address + QStringLiteral("\u2026")});
        ASSERT_TRUE(waitUntil([&] { return probed; }));
        ASSERT_TRUE(waitUntil([&] { return !errorBarText().isEmpty(); }));
        EXPECT_TRUE(errorBarText().startsWith(QStringLiteral("Could not connect to the controller at ") + row.Address + row.Cause))
            << errorBarText().toStdString();
        EXPECT_EQ(errors.size(), 1) << "one message";
        errors.clear();
        EXPECT_EQ(app->StartPage(), page) << "the start page as it was";
        EXPECT_EQ(page->Connecting(), nullptr);
        EXPECT_TRUE(contexts->MadeOnline.isEmpty()) << "nothing is loaded from an address that does not answer";
        EXPECT_TRUE(repository->Added.isEmpty());
    }
}

TEST_F(ConnectingTest, CancelGivesUpAndTheAnswerThatComesLaterChangesNothing)
{
    const QString held = heldAddress();
    Views::MainWindow* page = app->StartPage();
    app->Activate({Shell::Activation::Kind::Uri, held, {}});
    // Cancelling has to meet a probe that is under way, so the request must have arrived first.
    ASSERT_TRUE(waitUntil([&] { return page->Connecting() != nullptr && versionsAsked(); }));
    page->Connecting()->CancelButton().click();
    EXPECT_EQ(page->Connecting(), nullptr);
    EXPECT_EQ(app->StartPage(), page);
    // The abandoned probe still runs to its end. Only after that does an empty error list show
    // that its late result was ignored.
    ASSERT_TRUE(waitUntil([&] { return probed; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_TRUE(contexts->MadeOnline.isEmpty());

    // Another address can be opened afterwards.
    controller.clearFailures();
    // The same address is used again, now answered, so giving up must not have blocked it or the
    // instance.
    app->Activate({Shell::Activation::Kind::Uri, held, {}});
    ASSERT_TRUE(waitUntil([&] { return showsSystem(); }));
    EXPECT_EQ(repository->Added.size(), 1);
}

TEST_F(ConnectingTest, AnInstanceWithoutAStartPageShowsTheConnectingPanelAsItsWindow)
{
    // Replaces the application object from the set-up, which already has a start page.
    app = std::make_unique<App>(services());
    const QString held = heldAddress();
    app->Activate({Shell::Activation::Kind::Uri, held, {}});
    ASSERT_TRUE(waitUntil([&] { return app->Window().isVisible() && versionsAsked(); }));
    auto* panel = app->Window().findChild<Shell::ConnectingPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto* text = panel->findChild<QLabel*>(QStringLiteral("TxtConnecting"));
    ASSERT_NE(text, nullptr);
    // A label narrower than its size hint would cut off the address.
    EXPECT_GE(text->width(), text->sizeHint().width()) << "the text is not cut";
    EXPECT_TRUE(app->Window().rect().contains(panel->geometry()));
    TestSupport::saveScreenshot(app->Window(), QStringLiteral("connecting-window"));
    // Once the probe fails, the start page is made after all and carries the message.
    ASSERT_TRUE(waitUntil([&] { return probed && app->StartPage() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return !errorBarText().isEmpty(); }));
    EXPECT_TRUE(errorBarText().startsWith(QStringLiteral("Could not connect to the controller at ") + held));
}

TEST_F(AppTest, AControllerThatAnswersOpensOnline)
{
    // An IPv6 address with a port keeps its brackets, and the context receives the text unchanged.
    // The scripted probe answers for any address.
    app->Activate({Shell::Activation::Kind::Uri, QStringLiteral("[fd00::5]:8080"), {}});
    ASSERT_TRUE(waitUntil([&] { return showsSystem(); }));
    ASSERT_EQ(contexts->MadeOnline.size(), 1);
    EXPECT_EQ(contexts->MadeOnline[0]->Address, QStringLiteral("[fd00::5]:8080"));
    EXPECT_EQ(repository->OnlineSystemList().size(), 1);
}

TEST_F(AppTest, TextThatNamesNothingOpensNothingAndTheStartPageSaysSo)
{
    app->Activate({Shell::Activation::Kind::Uri, QStringLiteral("my-controller"), {}});
    // Checked without waiting: the start page is there when the activation returns.
    ASSERT_NE(app->StartPage(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !errorBarText().isEmpty(); }));
    EXPECT_EQ(errorBarText(), QStringLiteral("Error opening \"wqr:my-controller\": it names neither a controller address nor a stored system"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(contexts->MadeOnline.isEmpty()) << "no context is built for it";
    EXPECT_EQ(app->PrimaryContext(), nullptr);
}

TEST_F(AppTest, AFileActivationWithNoOrTwoFilesImportsNothingAndStaysUsable)
{
    int unpacked = 0;
    // Counts the attempts to unpack; the number of files has to be refused before any content is
    // read.
    contexts->Unpack = [&](const QByteArray&) -> Shell::ContextFactory::RootPtr {
        ++unpacked;
        return ShellTest::namedRoot(QStringLiteral("x"));
    };
    app->Activate({Shell::Activation::Kind::File, {}, {QStringLiteral("/tmp/a.jol"), QStringLiteral("/tmp/b.jol")}});
    ASSERT_NE(app->StartPage(), nullptr);
    // Called directly with an empty list, because an empty command line would read as a launch.
    app->OnFileActivated({});
    ASSERT_TRUE(waitUntil([&] { return errorBarText().contains(QStringLiteral("(0 given)")); }));
    // The wait above ended with the second message, yet the text still begins with the first: the
    // bar keeps both.
    EXPECT_TRUE(errorBarText().startsWith(QStringLiteral("Error loading .jol file: Must provide exactly one file (2 given)"))) << errorBarText().toStdString();
    EXPECT_EQ(unpacked, 0);
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_TRUE(app->StartPage()->isEnabled());
}

TEST_F(AppTest, AnActivatedBackupBecomesAStoredSystemThatOpensInItsOwnInstance)
{
    const QString path = writeFile(QStringLiteral("site.jol"), "<backup/>");
    const QUuid id = QUuid::createUuid();
    QByteArray unpackedText;
    // Keeps the text it was given, to prove that the file's bytes arrive unchanged, and returns a
    // root with a known identifier for the checks below.
    contexts->Unpack = [&](const QByteArray& text) {
        unpackedText = text;
        return ShellTest::namedRoot(QStringLiteral("Backed-up Site"), id);
    };
    app->Activate({Shell::Activation::Kind::File, {}, {path}});
    // The launch request is the sign that the import is done; the stored system is checked after
    // it.
    ASSERT_TRUE(waitUntil([&] { return !launcher->Launched.isEmpty(); }));
    EXPECT_EQ(unpackedText, QByteArray("<backup/>"));
    // The importing instance does not open the system itself. It launches a URI with the plain
    // identifier and keeps its start page.
    EXPECT_EQ(launcher->Launched, QStringList{QStringLiteral("wqr:") + id.toString(QUuid::WithoutBraces)});
    ASSERT_NE(app->StartPage(), nullptr);
    ASSERT_EQ(repository->OfflineSystemList().size(), 1);
    EXPECT_EQ(repository->OfflineSystemList().at(0)->DisplayString(), QStringLiteral("Backed-up Site"));
    EXPECT_TRUE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("systems/%1/morv.json").arg(id.toString(QUuid::WithoutBraces)))))
        << "the folder the system's own instance opens";
}

TEST_F(AppTest, ABackupThatDoesNotReadIsReportedAndTheInstanceStays)
{
    // This file can be read, but the scripted unpacking throws; the second activation names a file
    // that does not exist.
    const QString path = writeFile(QStringLiteral("broken.jol"), "not a backup");
    app->Activate({Shell::Activation::Kind::File, {}, {path}});
    ASSERT_TRUE(waitUntil([&] { return !errorBarText().isEmpty(); }));
    EXPECT_EQ(errorBarText(), QStringLiteral("Error loading .jol file: not a backup"));
    app->Activate({Shell::Activation::Kind::File, {}, {data.filePath(QStringLiteral("missing.jol"))}});
    ASSERT_TRUE(waitUntil([&] { return errorBarText().contains(QStringLiteral("missing.jol")); }));
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_TRUE(repository->Added.isEmpty());
}

TEST_F(AppTest, ClosingWithUnsavedChangesOnlineAsksAndNoKeepsTheWindowOpen)
{
    auto system = ShellTest::onlineSystem(QStringLiteral("Terminal 2"), QStringLiteral("10.0.0.5"));
    system->SignIn(QStringLiteral("op"), {QStringLiteral("WQR Installers")});
    openStored(system);
    // Edited after opening, so the difference counts as an unsaved change.
    system->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Terminal 2 (edited)"));
    ASSERT_TRUE(system->HasUnsavedChanges());

    // Secondary keeps the window open; Primary, further down, lets it close.
    dialogs->Answers = {ContentDialogResult::Secondary};
    closeWindow();
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_TRUE(dialogs->Shown[0].Content.startsWith(QStringLiteral("Changes have been detected.")));
    EXPECT_TRUE(app->Window().isVisible());
    EXPECT_TRUE(exits.isEmpty());

    dialogs->Answers = {ContentDialogResult::Primary};
    closeWindow();
    // The host's list runs over both attempts, so 2 means one question for each.
    EXPECT_EQ(dialogs->Shown.size(), 2);
    EXPECT_FALSE(app->Window().isVisible());
    // The window is hidden before the way out is complete, hence the separate wait for the exit.
    ASSERT_TRUE(waitUntil([&] { return !exits.isEmpty(); }));
    EXPECT_EQ(repository->SaveStateCalls, 1) << "the way out saves the state first";
    EXPECT_EQ(system->MainWindow(), nullptr);
}

TEST_F(AppTest, AnOfflineSaveThatFailsKeepsTheWindowOpenAndAsksBeforeLosingTheChanges)
{
    auto system = ShellTest::offlineSystem(QStringLiteral("Depot"));
    openStored(system);
    system->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Depot (edited)"));
    // The data folder becomes a file: nothing can be written below it.
    QFile blocker(data.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path leads through a plain file, so no folder can be created there. The tear-down
    // removes the variable again.
    qputenv("MORV_LOCAL_DATA", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));

    dialogs->Answers = {ContentDialogResult::Secondary};
    closeWindow();
    EXPECT_TRUE(app->Window().isVisible()) << "the edits are still there";
    // An offline system is saved without a question; the single dialog comes from the save that
    // failed.
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].Title, QStringLiteral("Verify"));
    EXPECT_TRUE(dialogs->Shown[0].Content.contains(QStringLiteral("Close without saving"))) << dialogs->Shown[0].Content.toStdString();
    // The preselected answer is the one that keeps the edits.
    EXPECT_EQ(dialogs->Shown[0].DefaultButton, Platform::ContentDialogButton::Secondary);
    ASSERT_TRUE(waitUntil([&] { return errors.join(u'|').contains(QStringLiteral("Problem Saving Configuration")); }));

    // Saving is still impossible at this point, so it is the answer alone that lets the window
    // close.
    dialogs->Answers = {ContentDialogResult::Primary};
    closeWindow();
    EXPECT_FALSE(app->Window().isVisible()) << "closed without saving, as the operator said";
}

/// A dialog host whose first dialog fails to show.
class FailingOnceHost : public TestSupport::ScriptedDialogHost {
public:
    bool Failed = false;
    // The exception leaves through the task and reaches whoever awaits it. The failed request is
    // not recorded; later ones go to the scripted host, which records and answers them.
    QCoro::Task<ContentDialogResult> ShowAsync(Platform::ContentDialogRequest request) override
    {
        if (!Failed) {
            Failed = true;
            throw std::runtime_error("the dialog could not be shown");
        }
        co_return co_await ScriptedDialogHost::ShowAsync(std::move(request));
    }
};

TEST_F(AppTest, ACloseCheckThatFailsKeepsTheWindowOpenAndAsks)
{
    auto system = ShellTest::onlineSystem(QStringLiteral("Hall"), QStringLiteral("10.0.0.7"));
    system->SignIn(QStringLiteral("op"), {QStringLiteral("WQR Installers")});
    openStored(system);
    system->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Hall (edited)"));
    auto failing = std::make_shared<FailingOnceHost>();
    // Put in place after the system has opened, so that the first dialog to fail is the one of the
    // close check.
    GUI::Messages::SetDialogHost(failing);

    failing->Answers = {ContentDialogResult::Secondary};
    closeWindow();
    EXPECT_TRUE(failing->Failed);
    EXPECT_TRUE(app->Window().isVisible());
    // One entry, although two dialogs were requested: the failed one is missing, and this is the
    // question that followed it.
    ASSERT_EQ(failing->Shown.size(), 1);
    EXPECT_TRUE(failing->Shown[0].Content.contains(QStringLiteral("Close without saving")));
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.last(), QStringLiteral("Error checking for unsaved changes: the dialog could not be shown"));
    EXPECT_NE(system->MainWindow(), nullptr);
}

TEST_F(AppTest, QuittingWaitsForTheStateSaveOnlyAsLongAsItsBound)
{
    // The save does not finish until it is released, so quitting can end just by its time bound.
    repository->HoldSaveState = true;
    QElapsedTimer clock;
    clock.start();
    TestSupport::awaitTask(app->QuitAsync());
    EXPECT_EQ(repository->SaveStateCalls, 1);
    EXPECT_EQ(exits, QList<int>{0});
    // The services set a bound of 300 ms; the check allows 50 ms less, to leave room for timers
    // that fire slightly early.
    EXPECT_GE(clock.elapsed(), 250);
    // A second request must neither save again nor wait for another save.
    TestSupport::awaitTask(app->QuitAsync());
    EXPECT_EQ(repository->SaveStateCalls, 1) << "one way out";
    // Lets the held save finish before the fixture is taken down.
    repository->Release();
}

} // namespace
