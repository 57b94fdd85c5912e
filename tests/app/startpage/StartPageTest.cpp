// The start page as the operator sees it: its named elements, the grids over both lists with one
// selection, a double click that opens, the busy state and the page's own error bar.

#include "app/startpage/MainViewModel.h"
#include "app/startpage/MainWindow.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/grid/QivDataGrid.h"

#include "app/ShellDoubles.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using GUI::DataGrid::QivDataGrid;
using TestSupport::waitUntil;

// Drives the start page over the doubles of the base fixture: a test fills the repository, calls
// show(), clicks or types into named widgets, then checks the view model or the launcher. The
// repository must be filled before show(), which builds the page and waits for its initial load.
// Both grids and the remove button are checked against the one selection the view model holds.
// Launches and error messages may arrive later through the event loop, so the tests wait for them.
class StartPageTest : public ShellTest::ShellFixture {
protected:
    // Null until show() has run, and element() dereferences it, so every test calls show() first.
    // As a member of the derived class it is destroyed before the base fixture's own members.
    std::unique_ptr<Views::MainWindow> page;

    Views::MainWindow& show()
    {
        page = std::make_unique<Views::MainWindow>(services());
        page->resize(1000, 640);
        page->show();
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // has a result.
        EXPECT_TRUE(waitUntil([&] { return page->ViewModel().InitialLoadDone(); }));
        return *page;
    }
    template <class W>
    W* element(const char* name) const
    {
        // Searches all descendants and gives null when no widget has both this name and type W.
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    /// Clicks the row of the grid.
    static void pick(QivDataGrid& grid, int row, bool twice = false)
    {
        // visualRect() is in viewport coordinates, so the clicks go to the viewport and not to the
        // grid itself.
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        // The single click has already selected the row when the double click arrives, as with a
        // real mouse.
        if (twice)
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(StartPageTest, ListsTheKnownSystemsInTwoGrids)
{
    const char* onlineNames[] = {"Terminal 1", "Terminal 2", "Car Park"};
    const char* addresses[] = {"10.20.0.11", "10.20.0.12", "fd00:20::13"};
    for (int i = 0; i < 3; ++i)
        repository->AtStartUp.append(ShellTest::onlineSystem(QString::fromLatin1(onlineNames[i]), QString::fromLatin1(addresses[i])));
    // These follow the three online systems in the same list, so Depot, third here, lands at index
    // 3 + 2 = 5, while in the offline grid it is row 2.
    for (const char* name : {"North Wing", "South Wing", "Depot", "Training Rig"})
        repository->AtStartUp.append(ShellTest::offlineSystem(QString::fromLatin1(name)));
    // Listed from its folder while its configuration is still being built.
    auto depot = std::dynamic_pointer_cast<Repositories::InMemoryMorvContext>(repository->AtStartUp.at(5));
    // Set before show(), so the page meets the system already in its loading state.
    depot->SetIsLoading(true);
    Views::MainWindow& shown = show();

    for (const char* name : {"GrdOnlineSystems", "GrdOfflineSystems", "BtnAddOnlineDevice", "BtnAddOfflineDevice", "BtnRemoveOfflineDevice",
                             "BtnLoad", "VersionLabel", "ProgressRing"})
        EXPECT_NE(page->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    auto* online = element<QivDataGrid>("GrdOnlineSystems");
    auto* offline = element<QivDataGrid>("GrdOfflineSystems");
    // The seven systems must split into 3 and 4; fatal, since the cells read below need these
    // rows.
    ASSERT_EQ(online->model()->rowCount(), 3);
    ASSERT_EQ(offline->model()->rowCount(), 4);
    EXPECT_EQ(online->model()->index(2, 0).data().toString(), QStringLiteral("Car Park"));
    EXPECT_EQ(online->model()->index(2, 1).data().toString(), QStringLiteral("fd00:20::13"));
    EXPECT_EQ(online->model()->index(2, 2).data().toString(), QStringLiteral("Online"));
    EXPECT_EQ(offline->model()->index(0, 0).data().toString(), QStringLiteral("North Wing"));
    EXPECT_EQ(offline->model()->index(0, 2).data().toString(), QStringLiteral("Offline"));
    EXPECT_EQ(offline->model()->index(2, 0).data().toString(), QStringLiteral("Depot"));
    EXPECT_EQ(offline->model()->index(2, 2).data().toString(), QStringLiteral("Loading…"));
    TestSupport::saveScreenshot(shown, QStringLiteral("start-page-loading"));
    // The next check follows without a wait: the grid's model has to report the new state at once.
    depot->SetIsLoading(false);
    EXPECT_EQ(offline->model()->index(2, 2).data().toString(), QStringLiteral("Offline"));
    EXPECT_EQ(element<QLabel>("VersionLabel")->text(), shown.ViewModel().VersionString());
    EXPECT_FALSE(element<QProgressBar>("ProgressRing")->isVisible());
    EXPECT_FALSE(element<QPushButton>("BtnRemoveOfflineDevice")->isEnabled());

    pick(*offline, 1);
    offline->setFocus();
    EXPECT_EQ(shown.ViewModel().CurrentlySelectedOfflineSystem()->DisplayString(), QStringLiteral("South Wing"));
    EXPECT_TRUE(element<QPushButton>("BtnRemoveOfflineDevice")->isEnabled());
    TestSupport::saveScreenshot(shown, QStringLiteral("start-page"));

    // Selecting in one grid must clear the other, which also takes away the system the remove
    // button would act on.
    pick(*online, 0);
    EXPECT_EQ(shown.ViewModel().CurrentlySelectedOfflineSystem(), nullptr);
    EXPECT_TRUE(offline->selectionModel()->selectedRows().isEmpty()) << "the other grid lets go of its row";
    EXPECT_FALSE(element<QPushButton>("BtnRemoveOfflineDevice")->isEnabled());
}

TEST_F(StartPageTest, ADoubleClickOpensTheSystem)
{
    auto system = ShellTest::offlineSystem(QStringLiteral("Depot"));
    repository->AtStartUp.append(system);
    show();
    pick(*element<QivDataGrid>("GrdOfflineSystems"), 0, true);
    // Fatal on a timeout, because first() on an empty list is not allowed.
    ASSERT_TRUE(waitUntil([&] { return !launcher->Launched.isEmpty(); }));
    EXPECT_EQ(launcher->Launched.first(), QStringLiteral("wqr:") + system->Uid().toString(QUuid::WithoutBraces));
}

TEST_F(StartPageTest, EnterOpensTheSelectedSystemOnce)
{
    auto system = ShellTest::offlineSystem(QStringLiteral("Depot"));
    repository->AtStartUp.append(system);
    show();
    auto* grid = element<QivDataGrid>("GrdOfflineSystems");
    QTest::keyClick(grid, Qt::Key_Return);
    // Gives a launch that was only queued the chance to run, so that the empty list below proves
    // something.
    QCoreApplication::processEvents();
    EXPECT_TRUE(launcher->Launched.isEmpty()) << "nothing is selected";
    pick(*grid, 0);
    // Qt reports the main key and the keypad key as different codes, so each is tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        launcher->Launched.clear();
        QTest::keyClick(grid, key);
        ASSERT_TRUE(waitUntil([&] { return !launcher->Launched.isEmpty(); })) << key;
        // A second launch from the same key press could still be queued; after this turn the
        // comparison with a one-element list would catch it.
        QCoreApplication::processEvents();
        EXPECT_EQ(launcher->Launched, QStringList{QStringLiteral("wqr:") + system->Uid().toString(QUuid::WithoutBraces)});
    }
}

TEST_F(StartPageTest, IsDisabledWhileBusyAndShowsErrorsInItsOwnBar)
{
    Views::MainWindow& shown = show();
    shown.ViewModel().SetLoading(true);
    EXPECT_FALSE(element<QPushButton>("BtnLoad")->isEnabled());
    EXPECT_TRUE(element<QProgressBar>("ProgressRing")->isVisible());
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator instead of a
    // share done.
    EXPECT_EQ(element<QProgressBar>("ProgressRing")->maximum(), 0) << "no figure: it spins";
    shown.ViewModel().SetLoadingProgress(40);
    EXPECT_EQ(element<QProgressBar>("ProgressRing")->value(), 40);
    shown.ViewModel().SetLoading(false);
    shown.ViewModel().SetLoadingProgress(0);
    EXPECT_TRUE(element<QPushButton>("BtnLoad")->isEnabled());

    // Sent without naming the page, so the message has to reach the page's bar by itself.
    GUI::Messages::SendError(QStringLiteral("Error loading systems"));
    ASSERT_TRUE(waitUntil([&] { return shown.ErrorBar().IsOpen(); }));
    EXPECT_EQ(shown.ErrorBar().Message(), QStringLiteral("Error loading systems"));
}

} // namespace
