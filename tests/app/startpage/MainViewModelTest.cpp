// The start page's view model: the lists and their one selection, the version checks before a
// system opens, the console-package offer (saved, never run), loading files and deleting systems.

#include "app/startpage/MainViewModel.h"

#include "app/ShellDoubles.h"
#include "support/TaskWait.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Platform::ContentDialogResult;
using TestSupport::awaitTask;
using TestSupport::waitUntil;
using ViewModels::MainViewModel;

// Tests first list their systems, then call start(), then select and act. The order matters
// because the view model reads the repository's start-up list during its initial load.
class MainViewModelTest : public ShellTest::ShellFixture {
protected:
    // Empty until start() has run, so view() must not be called before it.
    std::unique_ptr<MainViewModel> model;

    /// The view model after its initial load.
    MainViewModel& start()
    {
        model = std::make_unique<MainViewModel>(services());
        EXPECT_TRUE(waitUntil([&] { return model->InitialLoadDone(); }));
        return *model;
    }
    // Adds to what the initial load will find, so it has to be called before start(). The returned
    // pointer lets a test script the system and read its counters afterwards.
    std::shared_ptr<TestSupport::ScriptedOnlineSystem> listOnline(const QString& name, const QString& address)
    {
        auto system = ShellTest::onlineSystem(name, address);
        repository->AtStartUp.append(system);
        return system;
    }
    std::shared_ptr<Repositories::InMemoryMorvContext> listOffline(const QString& name)
    {
        auto system = ShellTest::offlineSystem(name);
        repository->AtStartUp.append(system);
        return system;
    }
    MainViewModel::ConnectedPtr asOnline(const std::shared_ptr<TestSupport::ScriptedOnlineSystem>& system)
    {
        // The aliasing constructor shares ownership with the system while pointing at its
        // connected interface, so no second owner comes into being.
        return std::shared_ptr<Repositories::IConnectedMorvContext>(system, system.get());
    }
    void view() { awaitTask(model->ViewSystemCommand().ExecuteAsync()); }
};

TEST_F(MainViewModelTest, WithNoSystemsNothingCanBeOpenedOrDeleted)
{
    MainViewModel& vm = start();
    EXPECT_EQ(MainViewModel::Instance(), &vm);
    EXPECT_TRUE(vm.OnlineSystems().isEmpty());
    EXPECT_TRUE(vm.OfflineSystems().isEmpty());
    // Opening and deleting need a selection, while adding and loading don't.
    EXPECT_FALSE(vm.RemoveOfflineSystemCommand().CanExecute());
    EXPECT_FALSE(vm.ViewSystemCommand().CanExecute());
    EXPECT_TRUE(vm.AddOnlineSystemCommand().CanExecute());
    EXPECT_TRUE(vm.LoadSystemCommand().CanExecute());
    EXPECT_FALSE(vm.Loading());
    // All four numbers are written out, taken one by one from the package version.
    EXPECT_EQ(vm.VersionString(), QStringLiteral("v%1.%2.%3.%4")
                                      .arg(Shell::PackageVersion::Current().segmentAt(0))
                                      .arg(Shell::PackageVersion::Current().segmentAt(1))
                                      .arg(Shell::PackageVersion::Current().segmentAt(2))
                                      .arg(Shell::PackageVersion::Current().segmentAt(3)));
}

TEST_F(MainViewModelTest, AFailedInitialLoadIsReported)
{
    // Set before start(), because the load begins with the view model. InitialLoadDone still
    // becomes true, so it means the load has ended, not that it succeeded.
    repository->FailLoadAll = true;
    MainViewModel& vm = start();
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error loading systems")});
    EXPECT_FALSE(vm.Loading());
}

TEST_F(MainViewModelTest, OneSelectionForBothLists)
{
    auto online = listOnline(QStringLiteral("Terminal 1"), QStringLiteral("10.0.0.5"));
    auto offline = listOffline(QStringLiteral("Depot"));
    MainViewModel& vm = start();
    ASSERT_EQ(vm.OnlineSystems().size(), 1);
    ASSERT_EQ(vm.OfflineSystems().size(), 1);

    vm.SetCurrentlySelectedOfflineSystem(offline);
    EXPECT_TRUE(vm.RemoveOfflineSystemCommand().CanExecute());
    // Choosing in one list clears the other. Deleting applies to offline systems only, so its
    // command goes off, while opening works for either kind.
    vm.SetCurrentlySelectedOnlineSystem(asOnline(online));
    EXPECT_EQ(vm.CurrentlySelectedOfflineSystem(), nullptr);
    EXPECT_FALSE(vm.RemoveOfflineSystemCommand().CanExecute());
    EXPECT_TRUE(vm.ViewSystemCommand().CanExecute());
    vm.SetCurrentlySelectedOfflineSystem(offline);
    EXPECT_EQ(vm.CurrentlySelectedOnlineSystem(), nullptr);
    // Setting null is no new choice. If it cleared the other list too, a list that drops its
    // selection would undo the choice just made.
    vm.SetCurrentlySelectedOnlineSystem(nullptr);
    EXPECT_EQ(vm.CurrentlySelectedOfflineSystem(), offline) << "clearing one leaves the other";
}

TEST_F(MainViewModelTest, OpeningLaunchesTheSystemsOwnInstance)
{
    auto online = listOnline(QStringLiteral("Terminal 1"), QStringLiteral("fd00::5"));
    auto offline = listOffline(QStringLiteral("Depot"));
    MainViewModel& vm = start();
    // Both systems are opened in turn by one view model, and the launches are compared in that
    // order: an offline system is addressed by its id without braces, an online one by its
    // address.
    vm.SetCurrentlySelectedOfflineSystem(offline);
    view();
    vm.SetCurrentlySelectedOnlineSystem(asOnline(online));
    view();
    EXPECT_EQ(launcher->Launched,
              (QStringList{QStringLiteral("wqr:") + offline->Uid().toString(QUuid::WithoutBraces), QStringLiteral("wqr:fd00::5")}));
    EXPECT_EQ(online->VersionRefreshes, 1) << "only the online system's versions are asked for";
    EXPECT_FALSE(vm.Loading());
}

TEST_F(MainViewModelTest, AControllerBelowTheLowestVersionIsNotOpened)
{
    auto old = listOnline(QStringLiteral("Old"), QStringLiteral("10.0.0.5"));
    auto unknown = listOnline(QStringLiteral("Unknown"), QStringLiteral("10.0.0.6"));
    // 13.9 is just under the lowest version, 14.0. The second controller is left without a
    // version.
    old->Typed = 13.9;
    MainViewModel& vm = start();
    vm.SetCurrentlySelectedOnlineSystem(asOnline(old));
    // The message takes the place of the launch: one dialog is shown and nothing is opened.
    view();
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].Title, QStringLiteral("Update Software"));
    EXPECT_EQ(dialogs->Shown[0].Content, QStringLiteral("Please update to WQR v14.0 or higher to connect"));
    EXPECT_EQ(dialogs->Shown[0].PrimaryButtonText, QStringLiteral("OK"));
    EXPECT_TRUE(launcher->Launched.isEmpty());

    // A missing version isn't treated as a low one, so this controller opens without a message.
    vm.SetCurrentlySelectedOnlineSystem(asOnline(unknown));
    view();
    EXPECT_EQ(launcher->Launched, QStringList{QStringLiteral("wqr:10.0.0.6")}) << "a controller with no version text opens";
}

TEST_F(MainViewModelTest, ComparesOfferedConsoleVersionsNumberByNumber)
{
    struct Row {
        const char* installed;
        const char* offered;
        bool parses;
        bool newer;
    };
    const Row rows[] = {
        {"2.3.9.0", "2.3.10.0", true, true}, {"2.3.10.0", "2.3.9.0", true, false}, {"2.3.9.0", "2.3.9.0", true, false},
        {"2.3.0.0", "2.3", true, false},      {"2.2.9.9", "2.3", true, true},      {"2.3.0.0", "2.3.0.1", true, true},
        {"0.1.0.0", "1.0", true, true},       {"2.3.9.0", "abc", false, false},    {"2.3.9.0", "2", false, false},
        {"2.3.9.0", "1.2.3.4.5", false, false}, {"2.3.9.0", "2.-3", false, false}, {"2.3.9.0", "", false, false},
    };
    for (const Row& row : rows) {
        const auto offered = MainViewModel::ParseOfferedVersion(QString::fromLatin1(row.offered));
        EXPECT_EQ(offered.has_value(), row.parses) << row.offered;
        // Rows that don't parse have nothing to compare, and reading an empty optional would be
        // undefined.
        if (offered) {
            EXPECT_EQ(MainViewModel::IsNewer(QVersionNumber::fromString(QString::fromLatin1(row.installed)), *offered), row.newer)
                << row.installed << " / " << row.offered;
        }
    }
}

class ConsoleOffer : public MainViewModelTest {
protected:
    std::shared_ptr<TestSupport::ScriptedOnlineSystem> controller;

    void SetUp() override
    {
        // The base part comes first, since listOnline works on the repository the fixture
        // provides.
        MainViewModelTest::SetUp();
        controller = listOnline(QStringLiteral("Terminal 1"), QStringLiteral("fd00::5"));
        controller->Orn = QStringLiteral("2.3.10.0");
    }
    Shell::ShellServices services()
    {
        // The qualified name is needed: a plain services() would call this function again without
        // end.
        Shell::ShellServices made = ShellFixture::services();
        made.InstalledVersion = QVersionNumber({2, 3, 9, 0});
        return made;
    }
    // Hides the base start(), which isn't virtual. This one also selects the controller, so a test
    // can go straight to view().
    MainViewModel& start()
    {
        model = std::make_unique<MainViewModel>(services());
        EXPECT_TRUE(waitUntil([&] { return model->InitialLoadDone(); }));
        model->SetCurrentlySelectedOnlineSystem(asOnline(controller));
        return *model;
    }
};

TEST_F(ConsoleOffer, IsAskedAndNoOpensTheSystem)
{
    start();
    // Declining the download doesn't stop the opening; the system is launched just as without an
    // offer.
    dialogs->Answers = {ContentDialogResult::Secondary};
    view();
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].Title, QStringLiteral("New Version"));
    EXPECT_EQ(dialogs->Shown[0].Content, QStringLiteral("There is a newer version of the Orn (2.3.10.0) available from Terminal 1.\n"
                                                        "Would you like to download this version from the controller?"));
    EXPECT_EQ(launcher->Launched, QStringList{QStringLiteral("wqr:fd00::5")});
}

TEST_F(ConsoleOffer, YesWithTheSavePickerCancelledOpensNothing)
{
    start();
    dialogs->Answers = {ContentDialogResult::Primary};
    // An empty optional is a picker closed without a choice, which differs from having no answer
    // listed.
    pickers->Answers = {std::nullopt};
    view();
    EXPECT_TRUE(launcher->Launched.isEmpty());
    // The target is asked for before anything is fetched, so cancelling leaves no request behind.
    // Unlike a No to the offer, it doesn't open the system either.
    EXPECT_TRUE(downloader->Urls.isEmpty());
    ASSERT_EQ(pickers->Asked.size(), 1);
    // value(0) yields a default entry for an empty list, so a missing filter fails the comparison
    // and doesn't crash.
    EXPECT_EQ(pickers->Asked[0].value(0).Description, QStringLiteral("MSIX Bundles"));
    EXPECT_EQ(pickers->Asked[0].value(0).Extensions, QStringList{QStringLiteral(".msixbundle")});
    EXPECT_FALSE(model->Loading());
}

TEST_F(ConsoleOffer, YesOnlySavesThePackageSaysItIsUnverifiedAndStaysOpen)
{
    MainViewModel& vm = start();
    // LoadingProgress is back at 0 when the command ends, so the values have to be collected as
    // they are signalled to see that 100 was reached.
    QList<double> progress;
    QObject::connect(&vm, &MainViewModel::PropertyChanged, &vm, [&](const QString& name) {
        if (name == QLatin1String("LoadingProgress"))
            progress.append(vm.LoadingProgress());
    });
    const QString target = data.filePath(QStringLiteral("current.msixbundle"));
    // Two dialogs follow each other, the offer and then the notice about the saved file, so two
    // answers are lined up.
    dialogs->Answers = {ContentDialogResult::Primary, ContentDialogResult::Primary};
    pickers->Answers = {target};
    view();
    ASSERT_EQ(downloader->Urls.size(), 1);
    // The address goes into the URL as a host: an IPv6 address in brackets.
    EXPECT_EQ(downloader->Urls[0].toString(), QStringLiteral("http://[fd00::5]/Orn/UWP/current.msixbundle"));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds just what the scripted downloader delivers.
    EXPECT_EQ(saved.readAll(), QByteArray("package"));
    EXPECT_TRUE(progress.contains(100.0));
    ASSERT_EQ(dialogs->Shown.size(), 2);
    EXPECT_EQ(dialogs->Shown[1].Title, QStringLiteral("Downloaded"));
    // The notice names the full path picked, so the user can find the file, and it must also say
    // that the package is unverified.
    EXPECT_TRUE(dialogs->Shown[1].Content.startsWith(QStringLiteral("File downloaded to ") + target + u'.'));
    EXPECT_TRUE(dialogs->Shown[1].Content.contains(QStringLiteral("not been verified")));
    EXPECT_FALSE(dialogs->Shown[1].Content.contains(QStringLiteral("execute")));
    EXPECT_TRUE(exits.isEmpty()) << "the console stays open";
    EXPECT_TRUE(launcher->Launched.isEmpty()) << "nothing is run or opened";
    EXPECT_FALSE(vm.Loading());
    EXPECT_EQ(vm.LoadingProgress(), 0);
}

TEST_F(ConsoleOffer, AnOfferThatIsNoVersionIsSkipped)
{
    // A word gives no version, so there is nothing to compare with the installed one. It counts as
    // no offer: no question is asked and the system opens.
    controller->Orn = QStringLiteral("latest");
    start();
    view();
    EXPECT_TRUE(dialogs->Shown.isEmpty());
    EXPECT_EQ(launcher->Launched, QStringList{QStringLiteral("wqr:fd00::5")});
}

TEST_F(MainViewModelTest, DeletingAsksFirstAndNoLeavesTheSystemListed)
{
    auto offline = listOffline(QStringLiteral("Depot"));
    // Saved first so that its folder exists; otherwise the later check that deleting removes it
    // would prove nothing.
    awaitTask(offline->PerformSaveAsync());
    const QString folder = QDir(data.path()).filePath(QStringLiteral("systems/") + offline->Uid().toString(QUuid::WithoutBraces));
    ASSERT_TRUE(QDir(folder).exists());
    MainViewModel& vm = start();
    vm.SetCurrentlySelectedOfflineSystem(offline);

    // The same command runs twice on the same selection. The No comes first and must leave both
    // the list entry and the folder, so that the Yes still has something to delete.
    dialogs->Answers = {ContentDialogResult::Secondary};
    awaitTask(vm.RemoveOfflineSystemCommand().ExecuteAsync());
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].Title, QStringLiteral("Delete Controller?"));
    EXPECT_EQ(dialogs->Shown[0].Content, QStringLiteral("Are you sure you wish to delete the system Depot from this client?"));
    EXPECT_EQ(vm.OfflineSystems().size(), 1);
    EXPECT_TRUE(QDir(folder).exists());

    dialogs->Answers = {ContentDialogResult::Primary};
    awaitTask(vm.RemoveOfflineSystemCommand().ExecuteAsync());
    EXPECT_TRUE(vm.OfflineSystems().isEmpty());
    // Deleting reaches the disk as well as the list, so the system can't come back from its saved
    // folder at the next load.
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(vm.CurrentlySelectedOfflineSystem(), nullptr) << "a system gone from its list is no longer selected";
    EXPECT_FALSE(vm.Loading());
}

TEST_F(MainViewModelTest, ABackupOfAKnownSystemAsksBeforeReplacingIt)
{
    auto known = listOffline(QStringLiteral("Depot"));
    MainViewModel& vm = start();
    const QUuid id = known->Uid();
    contexts->Unpack = [id](const QByteArray&) { return ShellTest::namedRoot(QStringLiteral("Depot from backup"), id); };
    // The upper-case extension shows that .jol is recognised regardless of case.
    const QString path = writeFile(QStringLiteral("depot.JOL"), "<backup/>");

    dialogs->Answers = {ContentDialogResult::Secondary};
    // Cancelling still returns the known system, not null, so a caller can't tell from the result
    // alone whether anything was replaced.
    EXPECT_EQ(awaitTask(vm.LoadFileAsync(path)), known);
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].Title, QStringLiteral("Replace Configuration?"));
    EXPECT_EQ(dialogs->Shown[0].Content,
              QStringLiteral("The loaded device matches an already discovered device: Depot.  Replace existing configuration?"));
    EXPECT_EQ(dialogs->Shown[0].PrimaryButtonText, QStringLiteral("Replace"));
    EXPECT_EQ(known->ConfigSystem()->LocalSystem()->DisplayString(), QStringLiteral("Depot")) << "Cancel changes nothing";

    dialogs->Answers = {ContentDialogResult::Primary};
    // The content is swapped inside the existing object: the same pointer comes back and the list
    // still has one entry.
    EXPECT_EQ(awaitTask(vm.LoadFileAsync(path)), known);
    EXPECT_EQ(known->ConfigSystem()->LocalSystem()->DisplayString(), QStringLiteral("Depot from backup"));
    EXPECT_EQ(vm.OfflineSystems().size(), 1);
    EXPECT_FALSE(vm.Loading());
}

TEST_F(MainViewModelTest, ANewBackupBecomesAnOfflineSystemWithItsFolder)
{
    MainViewModel& vm = start();
    // A fresh id matches no listed system, so the backup is added as a new one.
    const QUuid id = QUuid::createUuid();
    contexts->Unpack = [id](const QByteArray&) { return ShellTest::namedRoot(QStringLiteral("Harbour"), id); };
    const auto loaded = awaitTask(vm.LoadFileAsync(writeFile(QStringLiteral("harbour.jol"), "<backup/>")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->DisplayString(), QStringLiteral("Harbour"));
    ASSERT_EQ(vm.OfflineSystems().size(), 1);
    EXPECT_EQ(vm.OfflineSystems().at(0), loaded);
    // The folder takes the id from the backup, so loading the same backup again can find its
    // system.
    EXPECT_TRUE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("systems/%1/morv.json").arg(id.toString(QUuid::WithoutBraces)))));
}

TEST_F(MainViewModelTest, ABackupWithoutANameIsListedAsANewController)
{
    // The controller's own display text would be its bare number.
    MainViewModel& vm = start();
    // An empty name stands for a backup that never had one; the default name is filled in during
    // loading.
    contexts->Unpack = [](const QByteArray&) { return ShellTest::namedRoot(QString()); };
    const auto loaded = awaitTask(vm.LoadFileAsync(writeFile(QStringLiteral("unnamed.jol"), "<backup/>")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->DisplayString(), QStringLiteral("New Morv Controller"));
}

TEST_F(MainViewModelTest, OtherFilesAreNotLoadedAndBrokenBackupsAreReported)
{
    MainViewModel& vm = start();
    EXPECT_EQ(awaitTask(vm.LoadFileAsync(writeFile(QStringLiteral("notes.txt"), "x"))), nullptr);
    // This file is never written. The failure gives null, just like an unknown extension, and no
    // error is reported.
    EXPECT_EQ(awaitTask(vm.LoadFileAsync(data.filePath(QStringLiteral("none.wqr")))), nullptr) << "an archive the repository refuses";
    // Lets a pending report arrive before the list is checked, so that an empty list really means
    // silence.
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(dialogs->Shown.isEmpty());

    // This time the file comes through the command and its picker. The error list was empty until
    // here, so the exact comparison below proves that this load alone was reported, and once.
    pickers->Answers = {writeFile(QStringLiteral("broken.jol"), "not a backup")};
    awaitTask(vm.LoadSystemCommand().ExecuteAsync());
    ASSERT_EQ(pickers->Asked.size(), 1);
    EXPECT_EQ(pickers->Asked[0].value(0).Extensions, (QStringList{QStringLiteral(".jol"), QStringLiteral(".wqr")}));
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error loading .jol file: not a backup")});
    EXPECT_TRUE(vm.OfflineSystems().isEmpty());
}

} // namespace
