/*
 * Drives the backup-and-restore page against a scripted controller on the loopback address, while
 * the file pickers, dialogs, exit and take library are test objects that record what they are
 * asked. A test first scripts the answers, then starts a button handler and waits for the page's
 * Finished signal carrying that handler's name, and only then compares requests, questions,
 * messages and files. The answers have to be queued before the handler starts, because it takes
 * them as it runs. Two groups of tests need no page: they check how a backup's address is built
 * and which images a backup takes along.
 */
#include "ui/control/backup/BackupAndRestore.h"

#include "config/actions/AlertImage.h"
#include "config/actions/Event.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/Messages.h"
#include "platform/ServiceContainer.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ContextShell.h"
#include "strings/ApplicationStrings.h"
#include "config/actions/AlertImageCategory.h"
#include "support/FileModes.h"
#include "support/FakeController.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "support/ScriptedShell.h"
#include "support/TaskWait.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Platform::ContentDialogButton;
using Platform::ContentDialogResult;
using Strings = Types::ApplicationStrings;
using TestSupport::FakeController;
using Views::Control::BackupAndRestore;
using Views::Control::ITakesBackup;
using Views::Control::TakesBackupImage;

/// Records what the take library was asked; fails a restore when told to.
struct ScriptedTakesBackup : ITakesBackup {
    // One entry for each call, in call order, so a test can check how many backups were made as
    // well as the file of each.
    QList<std::pair<QString, QList<TakesBackupImage>>> Wrapped;
    QStringList Restored;
    // Empty means that a restore succeeds. Any other text becomes the message of the exception
    // thrown, which the page is expected to show after its own prefix.
    QString RestoreFailure;
    QCoro::Task<> WrapPackageAsync(std::shared_ptr<Repositories::IMorvContext>, QString file, QList<TakesBackupImage> images) override
    {
        Wrapped.append({file, images});
        co_return;
    }
    QCoro::Task<> RestorePackageAsync(std::shared_ptr<Repositories::IMorvContext>, QString file) override
    {
        // Noted before the failure is raised, so a restore that fails is on record too.
        Restored.append(file);
        if (!RestoreFailure.isEmpty())
            throw std::runtime_error(RestoreFailure.toStdString());
        // The co_return makes this a coroutine, so the exception above is kept in the task and
        // comes out where the task is awaited, not at the call itself.
        co_return;
    }
};

// Gives each test its own controller, site, page and folder. The dialog host, the message handlers
// and the service container are global, so SetUp puts the test's objects in and TearDown takes the
// host and the take library out again.
class BackupAndRestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Started first, because the address built next contains the server's port.
        controller.start();
        const QString address = QStringLiteral("127.0.0.1:%1").arg(controller.port());
        site.Local->SetIP(address);
        context = std::make_shared<Repositories::ConnectedMorvContext>(site.Root);
        context->SetIpAddress(address);
        auto shell = std::make_shared<Repositories::ContextShell>();
        // The pickers are shared with the shell, so answers that a test pushes later reach the
        // page without setting the shell again.
        shell->Pickers = pickers;
        // Counts the request instead of ending the process, which would take the test run with it.
        shell->ExitApplication = [this] { ++exits; };
        context->SetShell(shell);
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&receiver, [this](const QString& text) { statuses.append(text); });
        // The page is a member and so was constructed before this registration; the library has to
        // be in place by the time a takes handler runs, not earlier.
        Platform::ServiceContainer::Application().Register<ITakesBackup>(takes);
        page.resize(900, 500);
        // Set before ApplyContext, which fetches the list. The empty path in the middle is there
        // to be dropped: three paths sent, two listed.
        controller.setSoapResult(QStringLiteral("GetBackupPaths"), paths({"Backups\\2021\\cfg.jol", "", "takes\\all.zip"}));
        // A fatal failure here makes googletest skip the test body, so no test runs on a page
        // whose first load never ended. TearDown still runs.
        ASSERT_TRUE(run("ApplyContext", [this] { page.ApplyContext(context); }));
    }
    void TearDown() override
    {
        // An empty pointer under the same interface takes the place of this test's library, so no
        // later test finds it in the container.
        Platform::ServiceContainer::Application().Register<ITakesBackup>(std::shared_ptr<ITakesBackup>());
        GUI::Messages::SetDialogHost(previousHost);
    }

    // Builds the content of a GetBackupPaths reply, one b:string element for each path. Escaping
    // keeps a path with & or < well-formed XML, and an empty path still gives an element, with
    // nothing in it.
    static QByteArray paths(std::initializer_list<const char*> list)
    {
        QByteArray content;
        for (const char* path : list)
            content += QByteArray("<b:string>") + QString::fromUtf8(path).toHtmlEscaped().toUtf8() + "</b:string>";
        return content;
    }
    /// Starts a handler and waits until the work named `handler` has ended.
    bool run(const char* handler, const std::function<void()>& start)
    {
        // The spy is connected before the handler starts, so a handler that ends at once is caught
        // as well.
        QSignalSpy finished(&page, &BackupAndRestore::Finished);
        start();
        return TestSupport::waitUntil([&] {
            // Work of other names can end in the meantime, so each recorded signal is compared by
            // its first argument instead of taking the first one to arrive.
            for (const auto& call : finished)
                if (call.at(0).toString() == QLatin1String(handler))
                    return true;
            return false;
        });
    }
    // Counts the calls since the last clearRequests, which is why tests clear the requests before
    // a step whose calls they count.
    qsizetype calls(const char* operation) const { return controller.soapCalls(QString::fromLatin1(operation)).size(); }
    QString written(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    FakeController controller;
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    std::shared_ptr<Repositories::ConnectedMorvContext> context;
    std::shared_ptr<TestSupport::ScriptedPickers> pickers = std::make_shared<TestSupport::ScriptedPickers>();
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // This initializer runs at construction, before SetUp installs the scripted host, so it holds
    // the host that TearDown has to put back.
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    std::shared_ptr<ScriptedTakesBackup> takes = std::make_shared<ScriptedTakesBackup>();
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir folder;
    QObject receiver;
    QStringList errors;
    QStringList statuses;
    int exits = 0;
    // Declared last and therefore destroyed first, while the context, the pickers and the
    // controller it used still exist.
    BackupAndRestore page;
};

// The list shows what the controller reports, backslashes and all, without the empty path; a
// controller that answers no list leaves it empty without an error.
TEST_F(BackupAndRestoreTest, ListsTheControllersBackupsWithoutEmptyPaths)
{
    EXPECT_EQ(page.ListedPaths(), (QStringList{"Backups\\2021\\cfg.jol", "takes\\all.zip"}));
    auto* item = page.LbBackups().itemWidget(page.LbBackups().item(0));
    ASSERT_TRUE(item);
    // Each button of a row carries the path in its Tag, exactly as the controller sent it; the
    // click handlers take such a tag as their argument.
    for (const char* button : {"BtnViewBackup", "btnDeleteBackup", "btnRestoreFromDisk"}) {
        auto* b = item->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        EXPECT_EQ(b->property("Tag").toString(), QStringLiteral("Backups\\2021\\cfg.jol"));
    }
    // The second load has to replace the two listed paths, not add to them, so an empty reply
    // leaves an empty list.
    controller.setSoapResult(QStringLiteral("GetBackupPaths"), QByteArray());
    ASSERT_TRUE(run("ApplyContext", [this] { page.ApplyContext(context); }));
    EXPECT_TRUE(page.ListedPaths().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    // An HTTP failure, unlike an empty reply, is reported. The errors were just checked to be
    // empty, so the exact comparison also proves that one message is shown and no more.
    controller.failCall(QStringLiteral("GetBackupPaths"), FakeController::Failure::WithStatus(500));
    ASSERT_TRUE(run("ApplyContext", [this] { page.ApplyContext(context); }));
    EXPECT_EQ(errors, QStringList{"Error getting backup paths"});
}

// The backup's address comes from the controller's path: cut into segments at the separators and
// each encoded, so that no path can leave "/Orn" or change the request.
TEST(BackupAddressTest, IsBuiltFromTheSegmentsOfThePath)
{
    // Row two is \Backups\\cfg.jol at run time: the leading and the doubled backslash give empty
    // segments, which are dropped. A percent sign is itself encoded, so "d%e" becomes "d%25e".
    // Segments of one or two dots are refused rather than resolved, a path with no segment left
    // counts as empty, a bare IPv6 host gets brackets, and a host containing a slash is refused.
    const struct {
        const char* Host;
        const char* Path;
        const char* Url; // none: refused
    } cases[] = {
        {"10.0.0.5", "Backups\\2021\\cfg.jol", "http://10.0.0.5/Orn/Backups/2021/cfg.jol"},
        {"10.0.0.5", "\\Backups\\\\cfg.jol", "http://10.0.0.5/Orn/Backups/cfg.jol"},
        {"10.0.0.5", "Backups/2021\\cfg.jol", "http://10.0.0.5/Orn/Backups/2021/cfg.jol"},
        {"10.0.0.5", "a b?c#d%e.jol", "http://10.0.0.5/Orn/a%20b%3Fc%23d%25e.jol"},
        {"fd00::5", "cfg.jol", "http://[fd00::5]/Orn/cfg.jol"},
        {"127.0.0.1:8080", "cfg.jol", "http://127.0.0.1:8080/Orn/cfg.jol"},
        {"10.0.0.5", "..\\..\\etc\\passwd", nullptr},
        {"10.0.0.5", "Backups\\.\\cfg.jol", nullptr},
        {"10.0.0.5", "", nullptr},
        {"10.0.0.5", "\\\\", nullptr},
        {"", "cfg.jol", nullptr},
        {"10.0.0.5/x", "cfg.jol", nullptr},
    };
    for (const auto& c : cases) {
        const QString host = QString::fromUtf8(c.Host);
        const QString path = QString::fromUtf8(c.Path);
        // Compared in the fully encoded form, because QUrl's default text form decodes some
        // characters and could hide a missing escape.
        if (c.Url)
            EXPECT_EQ(BackupAndRestore::BackupAddress(host, path).toString(QUrl::FullyEncoded), QString::fromUtf8(c.Url)) << c.Path;
        else
            EXPECT_THROW(BackupAndRestore::BackupAddress(host, path), std::invalid_argument) << c.Host << " " << c.Path;
    }
}

// A new backup is fetched and saved as the controller sent it, and the list is asked again.
TEST_F(BackupAndRestoreTest, ABackupIsSavedAsReceivedAndTheListRefreshed)
{
    // The byte order mark, the CRLF line ends and the two-byte character would each be at risk if
    // the page decoded the body to text or wrote it in text mode.
    const QByteArray body("\xEF\xBB\xBF<QIVMorvConfig>\r\n <x a=\"\xC3\xA9\"/>\r\n</QIVMorvConfig>\r\n");
    // The reply to BackupConfig is the new file's path. Its space has to appear as %20 in the
    // request, while the web file is registered under the plain name.
    controller.setSoapResult(QStringLiteral("BackupConfig"), QByteArray("Backups\\new cfg.jol"));
    controller.setWebFile(QStringLiteral("/Orn/Backups/new cfg.jol"), body);
    pickers->Answers.push_back(folder.filePath(QStringLiteral("copy.jol")));
    // SetUp has already asked for the list once; dropping that request makes the count of 1
    // further down mean the refresh alone.
    controller.clearRequests();
    // The run helper waits for a single name, but here the download and the refreshed list both
    // have to end, in whichever order.
    QSignalSpy finished(&page, &BackupAndRestore::Finished);
    page.btnBackup_Click();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QStringList names;
        for (const auto& call : finished)
            names.append(call.at(0).toString());
        return names.contains(QStringLiteral("GetXmlCallback")) && names.contains(QStringLiteral("GetPathsCallback"));
    }));
    QFile copy(folder.filePath(QStringLiteral("copy.jol")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), body);
    // Octal 0600 is read and write for the owner and nothing for anyone else. Under a common umask
    // of 022 a plainly created file would get 0644 and fail here.
    EXPECT_EQ(TestSupport::ModeOf(copy.fileName()), 0600) << "a backup holds the site's passwords";
    ASSERT_EQ(pickers->Saves.size(), 1);
    EXPECT_EQ(pickers->Saves[0].Description, QStringLiteral("Calderix Backup File"));
    EXPECT_EQ(pickers->Saves[0].Extensions, QStringList{".jol"});
    // The file's request need not be the only one, so the list is searched. RawPath is compared,
    // since a decoded path would not show whether the space was encoded.
    bool fetched = false;
    for (const auto& request : controller.requests())
        fetched = fetched || (request.Method == "GET" && request.RawPath == QLatin1String("/Orn/Backups/new%20cfg.jol"));
    EXPECT_TRUE(fetched);
    EXPECT_EQ(calls("GetBackupPaths"), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    // A reply without a path means that no backup was made, so it ends in an error message.
    controller.setSoapResult(QStringLiteral("BackupConfig"), QByteArray());
    ASSERT_TRUE(run("btnBackup_Click", [this] { page.btnBackup_Click(); }));
    EXPECT_EQ(errors, QStringList{"Failed to generate backup"});
}

// Covers two ways to end without a file: the download fails before a place is asked for, or it
// succeeds and the user picks no place.
TEST_F(BackupAndRestoreTest, ADownloadThatFailsOrIsNotSavedWritesNothing)
{
    // The controller has no such file.
    pickers->Answers.push_back(folder.filePath(QStringLiteral("copy.jol")));
    ASSERT_TRUE(run("BtnViewBackup_Click", [this] { page.BtnViewBackup_Click(QStringLiteral("Backups\\gone.jol")); }));
    EXPECT_EQ(errors, QStringList{"Error downloading backup"});
    // An answer was waiting, yet no save picker was opened: the page downloads first and asks for
    // a file name afterwards.
    EXPECT_TRUE(pickers->Saves.isEmpty());
    // Saved nowhere: the picker was closed.
    errors.clear();
    // The first half left its answer unused. Without this line the picker would hand out copy.jol
    // and the file would be saved.
    pickers->Answers.clear();
    controller.setWebFile(QStringLiteral("/Orn/cfg.jol"), "<a/>");
    ASSERT_TRUE(run("BtnViewBackup_Click", [this] { page.BtnViewBackup_Click(QStringLiteral("cfg.jol")); }));
    EXPECT_TRUE(errors.isEmpty());
    // Looks at the whole folder, so a file under another name shows too. Hidden entries are not
    // counted by default.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The list's restore asks by the file's extension in any case; a refused restore reboots nothing,
// and whatever the reboot's answer the console holding the system ends.
TEST_F(BackupAndRestoreTest, RestoringABackupOfTheList)
{
    // Restores is what the controller answers, while Restored and Rebooted are the numbers of
    // calls expected. In the refused row the restore is sent once and the reboot not at all: 1 and
    // 0.
    struct Case {
        const char* Name;
        const char* Path;
        ContentDialogResult Answer;
        bool Restores;
        std::optional<QByteArray> Reboot; // the reboot's answer, none: the default success
        QString Question;
        qsizetype Restored;
        qsizetype Rebooted;
        QStringList Errors;
        QStringList Statuses;
        int Exits;
    };
    const QString xml = Strings::Ctrl_OverwriteXMLVerify();
    const QString all = Strings::Ctrl_OverwriteTakesVerify();
    const QString sent = QStringLiteral("Files restored.  Sending reboot request.");
    const QString rebooting = QStringLiteral("System rebooting.  Please press reload once the device has completed rebooting.");
    const Case cases[] = {
        {"declined", "Backups\\CFG.JOL", ContentDialogResult::Secondary, true, {}, xml, 0, 0, {}, {}, 0},
        {"a configuration", "Backups\\CFG.JOL", ContentDialogResult::Primary, true, {}, xml, 1, 1, {}, {sent, rebooting}, 1},
        {"other files", "takes\\all.zip", ContentDialogResult::Primary, true, {}, all, 1, 1, {}, {sent, rebooting}, 1},
        {"refused", "cfg.jol", ContentDialogResult::Primary, false, {}, xml, 1, 0, {"Error restoring backup"}, {}, 0},
        {"reboot refused", "cfg.jol", ContentDialogResult::Primary, true, FakeController::genericResponse(false, "busy"), xml, 1, 1,
         {"Error Rebooting: busy"}, {sent}, 1},
        {"reboot refused without a reason", "cfg.jol", ContentDialogResult::Primary, true, FakeController::genericResponse(false), xml, 1, 1,
         {"Error Rebooting: Unknown error"}, {sent}, 1},
    };
    // All rows share one page and one controller, so everything recorded is reset for each.
    // Without that, the third row would count two RestoreConfig calls instead of one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        statuses.clear();
        exits = 0;
        host->Shown.clear();
        controller.clearRequests();
        controller.setSoapResult(QStringLiteral("RestoreConfig"), FakeController::genericResponse(c.Restores));
        controller.setSoapResult(QStringLiteral("RebootSystem"), c.Reboot.value_or(FakeController::genericResponse(true)));
        host->Answers.push_back(c.Answer);
        ASSERT_TRUE(run("btnRestoreFromDisk_Click", [&] { page.btnRestoreFromDisk_Click(QString::fromUtf8(c.Path)); }));
        // Fatal on purpose, because the next lines read the first dialog.
        ASSERT_EQ(host->Shown.size(), 1);
        EXPECT_EQ(host->Shown[0].Content, c.Question);
        // Secondary is also the answer that declines, so accepting the default overwrites nothing.
        EXPECT_EQ(host->Shown[0].DefaultButton, ContentDialogButton::Secondary);
        EXPECT_EQ(calls("RestoreConfig"), c.Restored);
        if (c.Restored) {
            // The path goes back exactly as listed, with its backslashes and capitals; only the
            // choice of question ignores case.
            EXPECT_EQ(controller.soapCalls(QStringLiteral("RestoreConfig"))[0].Parameter(u"filePath")->Text(), QString::fromUtf8(c.Path));
        }
        EXPECT_EQ(calls("RebootSystem"), c.Rebooted);
        EXPECT_EQ(errors, c.Errors);
        EXPECT_EQ(statuses, c.Statuses);
        // A refused reboot still gives 1, along with its error and without the "System rebooting"
        // status.
        EXPECT_EQ(exits, c.Exits);
    }
}

// A button without a text tag does nothing at all.
TEST_F(BackupAndRestoreTest, AnItemWithoutAPathDoesNothing)
{
    controller.clearRequests();
    // An invalid tag, a null string and a number. QVariant can convert 5 to the text "5", so the
    // last one shows that a tag merely convertible to text is not taken as a path.
    for (const QVariant& tag : {QVariant(), QVariant(QString()), QVariant(5)}) {
        page.btnRestoreFromDisk_Click(tag);
        page.btnDeleteBackup_Click(tag);
        page.BtnViewBackup_Click(tag);
    }
    // There is no outcome to wait for, so a few rounds of the event loop give work that was
    // started by mistake the chance to show itself.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(host->Shown.isEmpty());
    EXPECT_TRUE(controller.requests().isEmpty());
}

// A restore from the PC: asked first, then the file, parsed as XML before anything is sent; the
// success is told before the reboot request.
TEST_F(BackupAndRestoreTest, RestoringAFileOfThePC)
{
    const QString good = folder.filePath(QStringLiteral("good.jol"));
    const QString bad = folder.filePath(QStringLiteral("bad.jol"));
    // The broken text has 15 + 9 = 24 characters and no end tags, so the offset 23 in the expected
    // message is its last character, counted from zero.
    for (const auto& [path, text] : {std::pair{good, QByteArray("<QIVMorvConfig><Devices/></QIVMorvConfig>")}, std::pair{bad, QByteArray("<QIVMorvConfig><Devices>")}}) {
        // Local to the loop, so each file is closed and its text written out before the page reads
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    struct Case {
        const char* Name;
        ContentDialogResult Answer;
        std::optional<QString> File;
        bool Restores;
        qsizetype Sent;
        qsizetype Rebooted;
        QStringList Errors;
        QStringList Statuses;
        int Exits;
    };
    const QString restored = QStringLiteral("Successfully restored backup.  Rebooting device.");
    const QString rebooting = QStringLiteral("System rebooting.  Please press reload once the device has completed rebooting.");
    // The rows follow the handler's steps, each getting further than the one before: the question,
    // the picker, reading, parsing, the controller's reply, and finally the reboot.
    const Case cases[] = {
        {"declined", ContentDialogResult::Secondary, good, true, 0, 0, {}, {}, 0},
        {"no file picked", ContentDialogResult::Primary, std::nullopt, true, 0, 0, {}, {}, 0},
        {"a file that cannot be read", ContentDialogResult::Primary, folder.filePath(QStringLiteral("missing.jol")), true, 0, 0,
         {"Error restoring config"}, {}, 0},
        {"no XML", ContentDialogResult::Primary, bad, true, 0, 0,
         {"Error loading backup file: Start-end tags mismatch at offset 23"}, {}, 0},
        {"refused", ContentDialogResult::Primary, good, false, 1, 0, {"Error restoring backup"}, {}, 0},
        {"restored", ContentDialogResult::Primary, good, true, 1, 1, {}, {restored, rebooting}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        statuses.clear();
        exits = 0;
        host->Shown.clear();
        pickers->Opens.clear();
        controller.clearRequests();
        controller.setSoapResult(QStringLiteral("RestoreConfigBackupXml"), FakeController::genericResponse(c.Restores));
        host->Answers.push_back(c.Answer);
        pickers->Answers.push_back(c.File);
        ASSERT_TRUE(run("btnRestore_Click", [this] { page.btnRestore_Click(); }));
        ASSERT_EQ(host->Shown.size(), 1);
        EXPECT_EQ(host->Shown[0].Content, Strings::Ctrl_OverwriteXMLVerify());
        EXPECT_EQ(host->Shown[0].DefaultButton, ContentDialogButton::Secondary);
        // Only a confirmed question leads to the picker, so the declined row expects no opening at
        // all.
        EXPECT_EQ(pickers->Opens.size(), c.Answer == ContentDialogResult::Primary ? 1 : 0);
        EXPECT_EQ(calls("RestoreConfigBackupXml"), c.Sent);
        if (c.Sent) {
            // Searched for inside the parameter's text, which may also hold the tags of the
            // parameter itself.
            EXPECT_TRUE(controller.soapCalls(QStringLiteral("RestoreConfigBackupXml"))[0].Parameter(u"configEl")->Element.ToText().contains(
                "<QIVMorvConfig><Devices/></QIVMorvConfig>"))
                << controller.soapCalls(QStringLiteral("RestoreConfigBackupXml"))[0].Parameter(u"configEl")->Element.ToText().toStdString();
        }
        EXPECT_EQ(calls("RebootSystem"), c.Rebooted);
        EXPECT_EQ(errors, c.Errors) << errors.join(u'|').toStdString();
        EXPECT_EQ(statuses, c.Statuses);
        EXPECT_EQ(exits, c.Exits);
        // The declined row never takes its file answer. Left in the queue, good.jol would be
        // handed to the next row, which expects that no file is picked and nothing is sent.
        pickers->Answers.clear();
    }
}

// Deleting asks first, naming the path; the list is asked again afterwards.
TEST_F(BackupAndRestoreTest, DeletingABackupAsksFirst)
{
    controller.clearRequests();
    // Both answers are queued at once and used in order: the first click is declined, the second
    // confirmed.
    host->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary};
    ASSERT_TRUE(run("btnDeleteBackup_Click", [this] { page.btnDeleteBackup_Click(QStringLiteral("takes\\all.zip")); }));
    EXPECT_EQ(calls("DeleteFileRelative"), 0);
    // Changed between the clicks, so a list of one path proves that it was asked again after the
    // deletion; the old reply would have shown two.
    controller.setSoapResult(QStringLiteral("GetBackupPaths"), paths({"Backups\\2021\\cfg.jol"}));
    ASSERT_TRUE(run("btnDeleteBackup_Click", [this] { page.btnDeleteBackup_Click(QStringLiteral("takes\\all.zip")); }));
    ASSERT_EQ(host->Shown.size(), 2);
    EXPECT_EQ(host->Shown[1].Content, QStringLiteral("Are you sure you wish to delete takes\\all.zip?"));
    ASSERT_EQ(calls("DeleteFileRelative"), 1);
    EXPECT_EQ(controller.soapCalls(QStringLiteral("DeleteFileRelative"))[0].Parameter(u"relPath")->Text(), QStringLiteral("takes\\all.zip"));
    EXPECT_EQ(page.ListedPaths(), QStringList{"Backups\\2021\\cfg.jol"});
    EXPECT_TRUE(errors.isEmpty());
}

// The takes-and-images backup goes to the take library with the file picked and the images; its
// restore asks first, "No" the default.
TEST_F(BackupAndRestoreTest, TakesAndImagesGoThroughTheTakeLibrary)
{
    pickers->Answers.push_back(folder.filePath(QStringLiteral("all.wqd")));
    ASSERT_TRUE(run("btnBackupTakes_Click", [this] { page.btnBackupTakes_Click(); }));
    ASSERT_EQ(takes->Wrapped.size(), 1);
    EXPECT_EQ(takes->Wrapped[0].first, folder.filePath(QStringLiteral("all.wqd")));
    ASSERT_EQ(pickers->Saves.size(), 1);
    EXPECT_EQ(pickers->Saves[0].Description, QStringLiteral("Calderix Backup Files"));
    EXPECT_EQ(pickers->Saves[0].Extensions, QStringList{".wqd"});

    host->Answers = {ContentDialogResult::Secondary};
    ASSERT_TRUE(run("btnRestoreTakes_Click", [this] { page.btnRestoreTakes_Click(); }));
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown[0].Content, Strings::Ctrl_OverwriteTakesVerify());
    EXPECT_EQ(host->Shown[0].DefaultButton, ContentDialogButton::Secondary);
    // Declining ends the handler before a file is asked for, so neither the picker nor the library
    // sees anything.
    EXPECT_TRUE(pickers->Opens.isEmpty());
    EXPECT_TRUE(takes->Restored.isEmpty());

    // Answers for the next two restores: all.wqd goes to the one that succeeds, broken.wqd to the
    // one that fails.
    host->Answers = {ContentDialogResult::Primary, ContentDialogResult::Primary};
    pickers->Answers = {folder.filePath(QStringLiteral("all.wqd")), folder.filePath(QStringLiteral("broken.wqd"))};
    ASSERT_TRUE(run("btnRestoreTakes_Click", [this] { page.btnRestoreTakes_Click(); }));
    EXPECT_EQ(takes->Restored, QStringList{folder.filePath(QStringLiteral("all.wqd"))});
    // One opening in total, since the declined attempt made none.
    EXPECT_EQ(pickers->Opens.size(), 1);
    EXPECT_TRUE(errors.isEmpty());
    takes->RestoreFailure = QStringLiteral("No manifest in package");
    ASSERT_TRUE(run("btnRestoreTakes_Click", [this] { page.btnRestoreTakes_Click(); }));
    EXPECT_EQ(errors, QStringList{"Error importing Recorded Message and Images Backup: No manifest in package"});

    errors.clear();
    // With no library registered the backup has to end in a message, not in a crash on an empty
    // pointer.
    Platform::ServiceContainer::Application().Register<ITakesBackup>(std::shared_ptr<ITakesBackup>());
    pickers->Answers = {folder.filePath(QStringLiteral("all.wqd"))};
    ASSERT_TRUE(run("btnBackupTakes_Click", [this] { page.btnBackupTakes_Click(); }));
    EXPECT_EQ(errors, QStringList{"Error backing up takes"});
}

// The images of the backup: events with an image file, every alert image with its category, and
// the templates' backgrounds that hold bytes.
TEST(BackupImagesTest, AreTheEventAndAlertImagesAndTheTemplateBackgrounds)
{
    using namespace ConfigurationObjects;
    const TestSupport::RealSite site = TestSupport::BuildRealRoot();
    auto& root = *site.Root;
    auto withImage = std::make_shared<Event>(&root);
    withImage->SetID(1);
    withImage->SetDescription(QStringLiteral("Fire"));
    withImage->SetFileName(QStringLiteral("fire.png"));
    // Has no file name, so "Drill" must not appear among the expected images.
    auto without = std::make_shared<Event>(&root);
    without->SetID(2);
    without->SetDescription(QStringLiteral("Drill"));
    root.AddEvent(withImage);
    root.AddEvent(without);
    auto category = std::make_shared<AlertImageCategory>(&root);
    category->SetID(2);
    category->SetName(QStringLiteral("Evacuation"));
    root.AddAlertImageCategory(category);
    auto exit = std::make_shared<AlertImage>(&root);
    exit->SetID(1);
    exit->SetDescription(QStringLiteral("Exit"));
    exit->SetFileName(QStringLiteral("exit.png"));
    exit->SetCategory(category);
    // Has neither description nor category, which must come out as an empty text and no category
    // instead of dropping the image.
    auto plain = std::make_shared<AlertImage>(&root);
    plain->SetID(2);
    plain->SetFileName(QStringLiteral("plain.png"));
    root.AddAlertImage(exit);
    root.AddAlertImage(plain);
    auto first = std::make_shared<MicTemplates::Touch::TouchMicTemplate>(&root);
    first->SetID(1);
    first->SetVerticalBackgroundImageBytes(QByteArray("vertical"));
    auto second = std::make_shared<MicTemplates::Touch::TouchMicTemplate>(&root);
    second->SetID(2);
    second->SetHorizontalBackgroundImageBytes(QByteArray("horizontal"));
    root.AddTouchMicTemplate(first);
    root.AddTouchMicTemplate(second);

    // The expected list reads through this category, so a null one would crash. A category without
    // a name would let the test pass without showing that names are carried over.
    ASSERT_TRUE(exit->Category() && exit->Category()->Name());
    // Order counts: events, then alert images, then templates. Each template sets only one
    // orientation but is expected twice, so template 1 gives 1.png and 1_vertical.png with the
    // same bytes.
    const QList<TakesBackupImage> expected{
        {QStringLiteral("Event Image: Fire"), QStringLiteral("fire.png"), std::nullopt, {}, false},
        {QStringLiteral("Exit"), QStringLiteral("exit.png"), exit->Category()->Name(), {}, false},
        {QString(), QStringLiteral("plain.png"), std::nullopt, {}, false},
        // A template keeps one picture, which it gives for both orientations.
        {first->DisplayString(), QStringLiteral("1.png"), std::nullopt, "vertical", true},
        {first->DisplayString(), QStringLiteral("1_vertical.png"), std::nullopt, "vertical", true},
        {second->DisplayString(), QStringLiteral("2.png"), std::nullopt, "horizontal", true},
        {second->DisplayString(), QStringLiteral("2_vertical.png"), std::nullopt, "horizontal", true},
    };
    const QList<TakesBackupImage> images = BackupAndRestore::BackupImages(root);
    // Fatal, because the loop indexes both lists by the same position.
    ASSERT_EQ(images.size(), expected.size());
    for (qsizetype i = 0; i < images.size(); ++i)
        EXPECT_TRUE(images[i] == expected[i]) << i << " " << images[i].FilePath.toStdString() << " " << images[i].Description.toStdString();
}

// Where a person would look: the page with the controller's backups, in backup-and-restore.png.
TEST_F(BackupAndRestoreTest, Picture)
{
    page.show();
    QCoreApplication::processEvents();
    // Checks only that the picture could be written. It goes to the system's temporary folder, not
    // the fixture's, so it outlives the test and the next run overwrites it.
    EXPECT_TRUE(page.grab().save(QDir::temp().filePath(QStringLiteral("backup-and-restore.png"))));
}

} // namespace
