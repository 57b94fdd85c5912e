// The system window: its first page, navigation by the system's mode, the controller version
// check, navigation by tag and back, and the shared player.
#include "ui/mainwindow/WindowFixture.h"
#include "support/Screenshots.h"

#include "config/controllers/RemoteMorvSystem.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/mainwindow/MorvWindowFactory.h"
#include "ui/pages/PlaceholderPage.h"
#include "ui/pages/configuration/Controllers.h"

#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QLabel>

#include <gtest/gtest.h>

using namespace WindowTest;
using Platform::ContentDialogResult;
using TestSupport::waitUntil;

namespace {

// Opens the window over scripted offline and online systems and checks what the user would meet:
// pages, navigation items, dialogs, status texts and errors. Navigation and the version check run
// asynchronously, so a test waits for a page's start-up or for a signal before it looks at the
// result. The lists of errors, statuses and dialogs and the count of exits come from the fixture
// and add up, so the tests that loop over rows clear what they compare.
class MainWindow : public WindowFixture {
protected:
    QString currentTag() const { return window->ContentFrame()->CurrentTag(); }
    /// Waits until the frame shows `tag` and its start-up has run.
    bool shown(const QString& tag) const
    {
        return waitUntil([&] {
            auto* page = window->ContentFrame()->CurrentPage();
            return currentTag() == tag && page && page->IsStartedUp();
        });
    }
};

// One player double per Play: what each was told, in order. The log outlives the test: the last
// player stays with the application.
class RecordingPlayer : public Platform::IMediaPlayer {
public:
    RecordingPlayer(std::shared_ptr<QStringList> log, int number) : m_log(std::move(log)), m_number(number) {}
    // Logging the destruction lets a test see whether the old player was gone before the next one
    // received its source.
    ~RecordingPlayer() override { *m_log << QStringLiteral("%1 gone").arg(m_number); }
    void SetSource(const QUrl& source) override { *m_log << QStringLiteral("%1 source %2").arg(m_number).arg(source.fileName()); }
    void Play() override { *m_log << QStringLiteral("%1 play").arg(m_number); }
    void Pause() override { *m_log << QStringLiteral("%1 pause").arg(m_number); }

private:
    std::shared_ptr<QStringList> m_log;
    int m_number;
};

} // namespace

TEST_F(MainWindow, OfflineThePagesThatNeedTheControllerSaySoInsteadOfShowingAnother)
{
    auto system = offlineSystem();
    open(*system);
    ASSERT_TRUE(shown(QStringLiteral("Configuration.Controllers")));
    // The four items stand for pages that work on the controller's live state; each is chosen in
    // the same window, one after the other.
    for (const char* item : {"MnuAnnounce", "MnuFaults", "MnuDevices", "MnuPaging"}) {
        SCOPED_TRACE(item);
        QTreeWidgetItem* chosen = window->NavigationItem(QString::fromLatin1(item));
        ASSERT_NE(chosen, nullptr);
        // The expected tag is read from the item itself, so the test follows the navigation table
        // and holds no second copy of it.
        const QString tag = chosen->data(0, Views::MorvMainWindow::TagRole).toString();
        emit window->TabMain()->itemClicked(chosen, 0);
        ASSERT_TRUE(shown(tag));
        // Lets pending events run after the page is up, so that a late redirect to another page
        // would show in the next check.
        settle();
        EXPECT_EQ(currentTag(), tag) << "the content is the page chosen";
        auto* page = qobject_cast<Controls::Page::QivPageBase*>(window->ContentFrame()->CurrentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->ShowsConnectionNeeded());
        // The page gets no context while it shows the note, so its code has no system to work on.
        EXPECT_EQ(page->Context(), nullptr);
        auto* note = page->findChild<QLabel*>(QStringLiteral("TxtConnectionNeeded"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().endsWith(QStringLiteral(" needs a connection to the controller, and this system is open offline. Go online to use it.")));
        // The line above checks the fixed end of the sentence. This one makes sure that the start
        // is a page's name and not the general wording.
        EXPECT_FALSE(note->text().startsWith(QStringLiteral("This page"))) << "it names the page";
        // The note covers the whole page, so none of the page's own controls can be reached beside
        // it.
        EXPECT_EQ(note->geometry(), page->rect());
        if (QString::fromLatin1(item) == QLatin1String("MnuAnnounce"))
            TestSupport::saveScreenshot(*window, QStringLiteral("main-window-offline-announcements"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(MainWindow, AnOfflineWindowOpensOnTheControllersPageWithoutOnlineItemsOrVersionCheck)
{
    auto system = offlineSystem();
    Views::MorvMainWindow& shownWindow = open(*system);
    EXPECT_EQ(system->MainWindow(), &shownWindow);
    EXPECT_EQ(Views::MorvMainWindow::Instance(), &shownWindow);
    // The announcement page needs the controller: the offline window opens on the controllers page.
    ASSERT_TRUE(shown(QStringLiteral("Configuration.Controllers")));
    // A single page in the frame shows that the window went straight to the controllers page and
    // did not open another one first.
    EXPECT_EQ(window->ContentFrame()->count(), 1);
    EXPECT_FALSE(shows("MnuOverview"));
    EXPECT_FALSE(shows("MnuControl"));
    EXPECT_FALSE(shows("NavControllerMenu"));
    EXPECT_TRUE(shows("MnuConfiguration"));
    // No dialog was shown, so the version question was not put to an offline system.
    EXPECT_TRUE(dialogs->Shown.isEmpty());
    EXPECT_EQ(system->Loads, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(MainWindow, AStandBySystemOpensOnItsStandByPage)
{
    auto system = onlineSystem();
    // Set before the window opens, because the first page is chosen during opening.
    system->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
    open(*system);
    EXPECT_TRUE(shown(QStringLiteral("Configuration.SkerritedSystem")));
    EXPECT_EQ(system->SkerritQuestions, 1) << "asked for its stand-by status when built";
}

TEST_F(MainWindow, TheModeDecidesTheNavigationItems)
{
    // Items: overview, schedules, configuration, stand-by, control, announcements, devices,
    // faults, paging.
    const char* items[] = {"MnuOverview", "MnuSchedules", "MnuConfiguration", "MnuSkerritConfig", "MnuControl",
                           "MnuAnnounce", "MnuDevices", "MnuFaults", "MnuPaging"};
    struct Row {
        const char* Name;
        MorvSystemMode Mode;
        // The flags stand in the order of the items above: for the telephone interface, the ones
        // at positions 3 and 4 are MnuSkerritConfig and MnuControl, and the rest are hidden.
        std::array<bool, 9> Shown;
    };
    const Row rows[] = {
        {"main controller", MorvSystemMode::smMORV, {1, 1, 1, 0, 1, 1, 1, 1, 1}},
        {"stand-by, active", MorvSystemMode::smSkerritActive, {0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"stand-by, monitoring", MorvSystemMode::smSkerritMonitoring, {0, 0, 0, 1, 1, 0, 1, 1, 1}},
        {"transit", MorvSystemMode::smTransit, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"telephone interface", MorvSystemMode::smM236Tel, {0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {"a mode with no member", MorvSystemMode(3), {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Empties the repository before the row's own system is made, so that no system of an
        // earlier row is left in it.
        repository->Systems.clear();
        auto system = onlineSystem(row.Mode);
        open(*system);
        for (std::size_t i = 0; i < std::size(items); ++i)
            EXPECT_EQ(shows(items[i]), row.Shown[i]) << items[i];
    }
}

TEST_F(MainWindow, AModeChangeAppliesTheTablesAgain)
{
    // Active stand-by shows the announcements and monitoring hides them. Going there and back
    // proves that a hidden item is shown again, and the last change to smMORV swaps the stand-by
    // item for the overview.
    auto system = onlineSystem(MorvSystemMode::smSkerritActive);
    open(*system);
    ASSERT_TRUE(shows("MnuAnnounce"));
    system->SetCurrentMode(MorvSystemMode::smSkerritMonitoring);
    settle();
    EXPECT_FALSE(shows("MnuAnnounce"));
    system->SetCurrentMode(MorvSystemMode::smSkerritActive);
    settle();
    EXPECT_TRUE(shows("MnuAnnounce"));
    system->SetCurrentMode(MorvSystemMode::smMORV);
    settle();
    EXPECT_TRUE(shows("MnuOverview"));
    EXPECT_FALSE(shows("MnuSkerritConfig"));
}

TEST_F(MainWindow, TheVersionCheckAsksOnlyAnOldControllerAndEndsTheApplicationWhenRefused)
{
    struct Row {
        const char* Name;
        QString Reported;
        std::optional<ContentDialogResult> Answer; // none: no dialog
        bool Exits;
        QStringList Errors;
    };
    const Row rows[] = {
        {"current controller", QStringLiteral("14.0.3"), std::nullopt, false, {}},
        {"no version reported", QString(), std::nullopt, false, {}},
        {"a version text that is no number", QStringLiteral("beta"), std::nullopt, false, {}},
        {"old controller, declined", QStringLiteral("13.9"), ContentDialogResult::Secondary, true, {}},
        {"old controller, dialog closed", QStringLiteral("13.9"), ContentDialogResult::None, true, {}},
        {"versions unreadable", QStringLiteral("fail"), std::nullopt, false, {QStringLiteral("Error checking version")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        repository->Systems.clear();
        // These lists and the count belong to the fixture and would otherwise carry the previous
        // row's entries into this row's comparisons.
        dialogs->Shown.clear();
        errors.clear();
        statuses.clear();
        exits = 0;
        auto system = onlineSystem();
        system->VersionScript = {row.Reported};
        // An answer is queued just for the rows that expect a question, so none is left over for a
        // later row.
        if (row.Answer)
            dialogs->Answers.push_back(*row.Answer);
        bool finished = false;
        open(*system, false);
        // The flag is set by this signal alone, so the connection has to be in place before the
        // check ends. That is why the window is opened without waiting for it.
        QObject::connect(window.get(), &Views::MorvMainWindow::VersionCheckFinished, [&finished] { finished = true; });
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        // One read of the versions is enough here: the further reads belong to an accepted update,
        // and no row accepts one.
        EXPECT_EQ(system->Refreshes, 1);
        ASSERT_EQ(dialogs->Shown.size(), row.Answer ? 1 : 0);
        if (row.Answer) {
            const Platform::ContentDialogRequest& asked = dialogs->Shown.first();
            EXPECT_EQ(asked.Title, QStringLiteral("Update Software"));
            EXPECT_EQ(asked.Content, QStringLiteral("Update to WQR v14.0 or higher to connect"));
            EXPECT_EQ(asked.PrimaryButtonText, QStringLiteral("Yes"));
            EXPECT_EQ(asked.SecondaryButtonText, QStringLiteral("No"));
            EXPECT_EQ(asked.DefaultButton, Platform::ContentDialogButton::Primary);
            // Declining and closing the dialog both end with the same status text as an update
            // that failed, although no update was started.
            EXPECT_EQ(statuses, QStringList{QStringLiteral("Software update failed.  Exiting")});
        }
        EXPECT_EQ(exits, row.Exits ? 1 : 0);
        EXPECT_EQ(system->Updates, 0);
        EXPECT_EQ(errors, row.Errors);
        EXPECT_TRUE(window->isEnabled());
        // Asks whether the ring would show inside the window, which gives a true answer even when
        // the window itself is not visible.
        EXPECT_FALSE(window->LoadingRing()->isVisibleTo(window.get()));
    }
}

TEST_F(MainWindow, WhileTheUpdateQuestionIsOpenTheWindowIsDisabledAndBusy)
{
    auto system = onlineSystem();
    system->VersionScript = {QStringLiteral("13.9")};
    // Keeps the question unanswered, so that the state of the window in the meantime can be looked
    // at.
    dialogs->HoldOpen = true;
    open(*system);
    ASSERT_TRUE(waitUntil([&] { return dialogs->Open == 1; }));
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(window->LoadingRing()->isVisible());
    dialogs->Answer(ContentDialogResult::Secondary);
    // The exit comes after the answer has travelled back through the waiting check, so it is
    // awaited before the window's state is read again.
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->LoadingRing()->isVisible());
}

// Accepting the update starts it once, and then the version is read again until it is new enough
// or five attempts are used up. In the first row the check reads 13.9 and the attempts read 13.9,
// a failure and 14.0, which makes four reads. The other rows use one check and five attempts, six
// reads, and end the application.
TEST_F(MainWindow, AfterTheUpdateTheCheckWaitsForTheNewVersionThenLoadsOrGivesUp)
{
    struct Row {
        const char* Name;
        // A script shorter than the number of reads goes on giving its last entry: the single 13.9
        // of the second row serves all six reads.
        std::deque<QString> Script; // the first is the check, the rest the attempts
        int Refreshes;
        bool Loads;
        bool Exits;
    };
    const Row rows[] = {
        {"14 on the third attempt", {QStringLiteral("13.9"), QStringLiteral("13.9"), QStringLiteral("fail"), QStringLiteral("14.0")}, 4, true, false},
        {"still old after every attempt", {QStringLiteral("13.9")}, 6, false, true},
        {"restarting until the end", {QStringLiteral("13.9"), QStringLiteral("fail")}, 6, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        repository->Systems.clear();
        statuses.clear();
        exits = 0;
        auto system = onlineSystem();
        system->VersionScript = row.Script;
        dialogs->Answers.push_back(ContentDialogResult::Primary);
        bool finished = false;
        open(*system, false);
        QObject::connect(window.get(), &Views::MorvMainWindow::VersionCheckFinished, [&finished] { finished = true; });
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        EXPECT_EQ(system->Updates, 1);
        EXPECT_EQ(system->Refreshes, row.Refreshes) << "the check, then at most five attempts";
        // The configuration is loaded once the new version has been seen, and not at all when the
        // attempts run out.
        EXPECT_EQ(system->Loads, row.Loads ? 1 : 0);
        EXPECT_EQ(exits, row.Exits ? 1 : 0);
        QStringList expected{QStringLiteral("Updating software")};
        if (row.Exits)
            expected << QStringLiteral("Software update failed.  Exiting");
        EXPECT_EQ(statuses, expected);
        // A failed read during the attempts is expected while the controller restarts, so it is
        // not reported, unlike a failure in the first check.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    }
}

TEST_F(MainWindow, NavigationByTagTypeAndBack)
{
    auto system = onlineSystem();
    open(*system);
    ASSERT_TRUE(shown(QStringLiteral("ActivityMonitor.AnnouncementActivity")));
    window->NavigateToView(QStringLiteral("ActivityMonitor.FaultsView"));
    ASSERT_TRUE(shown(QStringLiteral("ActivityMonitor.FaultsView")));
    const auto params = window->ContentFrame()->CurrentPage()->Parameters();
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->SystemId(), OnlineId);
    // Opening by tag alone passes an empty list as parameters, not an invalid value.
    EXPECT_EQ(params->Parameters(), QVariant(QVariantList()));
    EXPECT_EQ(window->ContentFrame()->CurrentPage()->Title(), QStringLiteral("Current Faults"));

    // An empty tag, an unknown one and one that is not opened this way leave the current page
    // alone. The check for errors at the end of the test shows that this happens silently.
    for (const QString& tag : {QString(), QStringLiteral("Nothing.Here"), QStringLiteral("Views.Print")}) {
        window->NavigateToView(tag);
        EXPECT_EQ(currentTag(), QStringLiteral("ActivityMonitor.FaultsView")) << tag.toStdString();
    }

    // A click on an item with a tag opens its page; on a group it opens the group.
    QTreeWidgetItem* configuration = window->NavigationItem(QStringLiteral("MnuConfiguration"));
    QTreeWidgetItem* devices = configuration->child(1);
    // The child is picked by its position, so its tag is checked first; a change of order in the
    // menu then fails here and not in a later step.
    ASSERT_EQ(devices->data(0, Views::MorvMainWindow::TagRole).toString(), QStringLiteral("Configuration.Devices"));
    emit window->TabMain()->itemClicked(configuration, 0);
    EXPECT_TRUE(configuration->isExpanded());
    // Opening the group leaves the page in the frame as it was.
    EXPECT_EQ(currentTag(), QStringLiteral("ActivityMonitor.FaultsView"));
    emit window->TabMain()->itemClicked(devices, 0);
    EXPECT_TRUE(shown(QStringLiteral("Configuration.Devices")));

    // A context's own navigation drives the same frame.
    system->Navigate(Views::Configuration::Controllers::staticMetaObject, {QVariant(7)});
    ASSERT_TRUE(shown(QStringLiteral("Configuration.Controllers")));
    // The argument given to the context's navigation arrives at the page as a list with one
    // element, 7.
    EXPECT_EQ(window->ContentFrame()->CurrentPage()->Parameters()->Parameters(), QVariant(QVariantList{7}));

    // The pages visited so far are announcements, faults, devices and controllers. One step back
    // gives devices, two more pass faults and reach announcements, and a fourth finds nothing
    // below.
    window->GoBack();
    EXPECT_TRUE(shown(QStringLiteral("Configuration.Devices")));
    window->GoBack();
    window->GoBack();
    EXPECT_TRUE(shown(QStringLiteral("ActivityMonitor.AnnouncementActivity")));
    window->GoBack();
    // Nothing is expected to happen, so there is no state to wait for; pending events are run
    // instead before the tag is checked.
    settle();
    EXPECT_EQ(currentTag(), QStringLiteral("ActivityMonitor.AnnouncementActivity")) << "nothing below the first page";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(MainWindow, ThePrintAndFaultButtonsOpenTheirPages)
{
    auto system = onlineSystem();
    open(*system);
    const QString before = currentTag();
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("BtnPrint")), Qt::LeftButton);
    // The print page writes the report, has the window's launcher open it and goes back.
    EXPECT_TRUE(waitUntil([&] { return launcher->Launched.size() == 1; }));
    EXPECT_TRUE(launcher->Launched.value(0).endsWith(QStringLiteral(".html")));
    // The page from before the click is back, so the print page does not stay in the frame after
    // its report has been opened.
    EXPECT_TRUE(shown(before));
    window->findChild<QToolButton*>(QStringLiteral("BtnFault"))->click();
    EXPECT_TRUE(shown(QStringLiteral("ActivityMonitor.FaultsView")));
}

TEST_F(MainWindow, AFrameWithoutRepositoryReportsTheFailureAndStaysWhereItIs)
{
    // Removed before the window opens, because the first navigation already needs the repository.
    services.Repository.reset();
    auto system = offlineSystem();
    open(*system);
    // The first navigation failed, so the frame stays empty, and the failure is reported exactly
    // once.
    EXPECT_EQ(window->ContentFrame()->count(), 0);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error navigating: Could not find repository")});
}

TEST_F(MainWindow, FlyoutItemsOpenAndCloseTheirMenus)
{
    auto system = onlineSystem();
    open(*system);
    QTreeWidgetItem* item = window->NavigationItem(QStringLiteral("NavControllerMenu"));
    ASSERT_TRUE(shows("NavControllerMenu"));
    QMenu* menu = window->FlyoutOf(item);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 3);
    emit window->TabMain()->itemClicked(item, 0);
    EXPECT_TRUE(menu->isVisible());
    // The same click closes the menu again, so the item works as a switch.
    emit window->TabMain()->itemClicked(item, 0);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(currentTag(), QStringLiteral("ActivityMonitor.AnnouncementActivity")) << "a flyout item navigates nowhere";
}

TEST_F(MainWindow, PlayStopsTheRecordingBeforeTheNextStarts)
{
    auto log = std::make_shared<QStringList>();
    int made = 0;
    // The factory numbers the players from 1 and holds references to this test's locals.
    Views::MorvMainWindow::SetPlayerFactory([&] { return std::make_unique<RecordingPlayer>(log, ++made); });
    Views::MorvMainWindow::Play(QUrl::fromLocalFile(QStringLiteral("/takes/chime.wav")));
    Views::MorvMainWindow::Play(QUrl::fromLocalFile(QStringLiteral("/takes/evacuate.wav")));
    // Takes the factory away before the locals it refers to go out of scope; a later Play would
    // otherwise call into them.
    Views::MorvMainWindow::SetPlayerFactory({});
    // The first player is paused and destroyed before the second gets its source, so two
    // recordings never sound together.
    EXPECT_EQ(*log, (QStringList{"1 source chime.wav", "1 play", "1 pause", "1 gone", "2 source evacuate.wav", "2 play"}));
    // The second player is still held after the factory is gone, so its recording can play on.
    EXPECT_NE(Views::MorvMainWindow::Player(), nullptr);
}

TEST_F(MainWindow, TheFactoryBuildsTheWindowTheContextAsksFor)
{
    auto system = offlineSystem();
    system->SetWindowFactory(std::make_shared<Views::MorvWindowFactory>(services));
    std::unique_ptr<Repositories::IMorvMainWindow> made = system->CreateWindow();
    EXPECT_EQ(system->MainWindow(), made.get());
    QWidget host;
    // Turns the owning interface pointer into a plain widget. From here on a parent or an explicit
    // delete has to end its life.
    QWidget* widget = Views::MorvWindowFactory::Release(std::move(made));
    ASSERT_NE(widget, nullptr);
    widget->setParent(&host);
    EXPECT_EQ(widget->objectName(), QStringLiteral("Me"));
    // Deleting a child takes it out of its parent's list first, so the host does not delete it a
    // second time.
    delete widget;
    EXPECT_EQ(system->MainWindow(), nullptr) << "a window that is gone is no window of its system";
}
