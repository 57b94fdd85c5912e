#include "services/repository/RepositoryFixture.h"

#include "services/contexts/OnlineLoadFixture.h"

#include "core/Messages.h"
#include "core/RelayCommand.h"
#include "services/contexts/GoOnlineSequence.h"
#include "services/soap/Authorization.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/ScriptedDialogHost.h"
#include "support/ScriptedShell.h"

using Repositories::ControllerState;
using Repositories::GoOnlineSequence;
using Repositories::IGoOnlinePrompts;

namespace {

/// The online load's answers of a quiet controller (settings of a normal system, nothing else).
struct QuietController : TestSupport::OnlineLoadFixture {
    using OnlineLoadFixture::answerQuietly;
};

class GoOnlineTest : public TestSupport::RepositoryFixture {
protected:
    GoOnlineTest()
    {
        controller.start();
        controller.setDocument(QStringLiteral("versions"), "[]");
        shell->GoOnline = prompts;
        shell->SignIn = signIn;
        // Real online contexts on the test controller, with the save's follow-up work at once.
        shell->MakeOnlineContext = [](std::shared_ptr<ConfigurationObjects::Morv> root) {
            auto online = std::make_shared<Repositories::ConnectedMorvContext>(std::move(root));
            online->SetSaveTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
            return online;
        };
        GUI::Messages::SetDialogHost(dialogs);
        prompts->Address = QStringLiteral("127.0.0.1:%1").arg(controller.port());
        signIn->SignsIn = true;
        signIn->Roles = QStringList{QLatin1String(Authorization::WQRInstaller)};
    }
    ~GoOnlineTest() override { GUI::Messages::SetDialogHost(nullptr); }

    /// The stored system A, listed offline; its context (the list holds the only reference).
    Repositories::InMemoryMorvContext* listedSite()
    {
        storeSystem(A, QStringLiteral("Offline"), QStringLiteral("Stage"));
        writeFile(Repositories::SystemFolder::FolderName(A) + QStringLiteral("/takes/chime.wav"), "ding");
        writeFile(Repositories::SystemFolder::FolderName(A) + QStringLiteral("/images/logo.png"), "png");
        loadAll();
        return dynamic_cast<Repositories::InMemoryMorvContext*>(repository->OfflineSystemList().at(0).get());
    }
    void goOnline(Repositories::InMemoryMorvContext& context) { TestSupport::awaitTask(context.GoOnlineAsync(), std::chrono::seconds(30)); }

    TestSupport::FakeSettings settings{2000};
    TestSupport::FakeController controller;
    std::shared_ptr<TestSupport::ScriptedGoOnlinePrompts> prompts = std::make_shared<TestSupport::ScriptedGoOnlinePrompts>();
    std::shared_ptr<TestSupport::ScriptedSignIn> signIn = std::make_shared<TestSupport::ScriptedSignIn>();
    std::shared_ptr<TestSupport::ScriptedDialogHost> dialogs = std::make_shared<TestSupport::ScriptedDialogHost>();
};

} // namespace

// The address question's primary button: a dotted IPv4 address of four parts or an IPv6 address,
// optionally with a port as the online context takes it.
TEST_F(GoOnlineTest, TheAddressRule)
{
    const struct {
        const char* Text;
        bool Valid;
    } rows[] = {
        {"", false},           {"10", false},           {"10.0.0", false},          {"10.0.0.5", true},
        {"10.0.0.256", false}, {" 10.0.0.5", false},    {"10.0.0.5 ", false},       {"10.0.0.5/24", false},
        {"fd00::5", true},     {"::1", true},           {"[fd00::5]:8080", true},   {"fd00::5:8080", true},
        {"[10.0.0.5]:80", false}, {"127.0.0.1:40123", true}, {"127.0.0.1:0", false}, {"127.0.0.1:70000", false},
        {"controller.local", false}, {"0.0.0.0", true}, {"1.2.3.4.5", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GoOnlineSequence::IsControllerAddress(QString::fromLatin1(row.Text)), row.Valid) << row.Text;
}

// Cancelling a question, an address that is none, no installer and a declined confirmation each
// change nothing: the system stays listed offline with its folder, and the controller hears nothing.
TEST_F(GoOnlineTest, ANoAnywhereChangesNothing)
{
    auto* site = listedSite();
    const auto before = treeOf(systemsPath());
    const struct {
        const char* Name;
        std::optional<QString> Address;
        std::optional<IGoOnlinePrompts::Direction> Direction;
        bool SignsIn;
        std::deque<Platform::ContentDialogResult> Confirmation;
        QStringList Errors;
    } rows[] = {
        {"the address cancelled", std::nullopt, IGoOnlinePrompts::Direction::Upload, true, {}, {}},
        {"the direction cancelled", prompts->Address, std::nullopt, true, {}, {}},
        {"no address", QStringLiteral("10.0.0"), IGoOnlinePrompts::Direction::Upload, true, {}, {QStringLiteral("Could not go online: \"10.0.0\" is not an IP address")}},
        {"nobody signs in", prompts->Address, IGoOnlinePrompts::Direction::Upload, false, {}, {QStringLiteral("Must log in")}},
        {"the upload declined", prompts->Address, IGoOnlinePrompts::Direction::Upload, true, {Platform::ContentDialogResult::Secondary}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        errors.clear();
        prompts->Address = row.Address;
        prompts->Chosen = row.Direction;
        signIn->SignsIn = row.SignsIn;
        dialogs->Answers = row.Confirmation;
        goOnline(*site);
        settle();
        EXPECT_EQ(errors, row.Errors);
        EXPECT_EQ(offlineIds(), QList<QUuid>{A});
        EXPECT_TRUE(repository->OnlineSystemList().isEmpty());
        EXPECT_EQ(treeOf(systemsPath()), before);
        EXPECT_TRUE(prompts->Busy.isEmpty());
        EXPECT_TRUE(controller.requests().isEmpty());
    }
    EXPECT_EQ(prompts->AskedAddresses.first(), QStringLiteral("0.0.0.0"));
}

// An upload sends the system to the controller (media, configuration, a restart, the versions),
// asked for by an installer and confirmed; the online context then takes the offline entry's
// place, and the folder it has just written stays.
TEST_F(GoOnlineTest, AnUploadKeepsTheFolderTheOnlineContextWrote)
{
    auto* site = listedSite();
    dialogs->Answers = {Platform::ContentDialogResult::Primary};
    prompts->Chosen = IGoOnlinePrompts::Direction::Upload;
    site->GoOnlineCommand().Execute();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return prompts->Busy.size() == 2; }, std::chrono::seconds(30)));
    settle();
    EXPECT_EQ(prompts->Busy, (QList<bool>{true, false}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    EXPECT_TRUE(repository->OfflineSystemList().isEmpty());
    EXPECT_EQ(onlineIds(), QList<QUuid>{A});
    EXPECT_TRUE(QFileInfo::exists(folderOf(A) + QStringLiteral("/morv.json")));
    EXPECT_EQ(contentsOf(folderOf(A) + QStringLiteral("/ip.txt")), prompts->Address->toUtf8());
    EXPECT_EQ(contentsOf(folderOf(A) + QStringLiteral("/takes/chime.wav")), "ding");

    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("take:chime.wav")), "ding");
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("alert:logo.png")), "png");
    EXPECT_TRUE(controller.configuration().contains(Repositories::SystemFolder::FolderName(A).toUtf8()));
    EXPECT_EQ(controller.soapCalls(QStringLiteral("StopAllServices")).size(), 1);
    EXPECT_EQ(controller.soapCalls(QStringLiteral("StartAllServices")).size(), 1);
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_TRUE(dialogs->Shown[0].Content.contains(*prompts->Address)) << dialogs->Shown[0].Content.toStdString();
    EXPECT_EQ(dialogs->Shown[0].DefaultButton, Platform::ContentDialogButton::Secondary);
    EXPECT_EQ(signIn->Shown, 1);
}

// A download takes the controller's configuration: the online context replaces the offline entry;
// the folder stays when the controller holds the same system, and goes, as asked, when it holds
// another one. Nothing is sent to the controller.
TEST_F(GoOnlineTest, ADownloadReplacesTheEntry)
{
    QuietController::answerQuietly(controller);
    for (const QUuid& held : {A, B}) {
        SCOPED_TRACE(held.toString().toStdString());
        QDir(systemsPath()).removeRecursively();
        Model::Morv served = Repositories::StoredSystem::DefaultRecord();
        served.UId = held;
        (*served.Controllers)[0].Description = QStringLiteral("Controller");
        controller.setConfiguration(Model::Json::Write(served));
        controller.clearRequests();
        auto* site = listedSite();
        prompts->Busy.clear();
        prompts->Chosen = IGoOnlinePrompts::Direction::Download;
        goOnline(*site);
        settle();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(prompts->Busy, (QList<bool>{true, false}));
        EXPECT_TRUE(repository->OfflineSystemList().isEmpty());
        EXPECT_EQ(onlineIds(), QList<QUuid>{held});
        EXPECT_EQ(QFileInfo::exists(folderOf(A)), held == A);
        EXPECT_EQ(signIn->Shown, 0) << "a download replaces nothing on the controller";
        for (const auto& request : controller.requests()) {
            EXPECT_FALSE(request.Method == "POST" && request.Path.startsWith(QLatin1String("/data/"))) << request.Path.toStdString();
            EXPECT_TRUE(request.SoapOperation.isEmpty() || request.SoapOperation.startsWith(QLatin1String("Get")))
                << request.SoapOperation.toStdString();
        }
    }
}

// The command cannot run while online; without a repository it fails with the system's text.
TEST_F(GoOnlineTest, TheCommandsWithoutTheirParts)
{
    auto* site = listedSite();
    site->SetState(ControllerState::Online);
    EXPECT_FALSE(site->GoOnlineCommand().CanExecute());
    site->SetState(ControllerState::NonCommunicative);
    EXPECT_TRUE(site->GoOnlineCommand().CanExecute());

    auto alone = contextFor(B);
    alone->GoOnlineCommand().Execute();
    settle();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Could not get IMorvRepository")});
    EXPECT_TRUE(alone->GoOnlineCommand().CanExecute());
}

// Exporting: a cancelled picker exports nothing and says nothing; a picked file gets the archive.
TEST_F(GoOnlineTest, ExportingThroughThePicker)
{
    auto pickers = std::make_shared<TestSupport::ScriptedPickers>();
    shell->Pickers = pickers;
    auto* site = listedSite();
    TestSupport::awaitTask(site->ExportAsync());
    settle();
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_EQ(pickers->Saves.size(), 1);
    EXPECT_EQ(pickers->Saves[0].Description, QStringLiteral("CALDERIX Controller Files"));
    EXPECT_EQ(pickers->Saves[0].Extensions, QStringList{QStringLiteral(".wqr")});

    const QString archive = localData() + QStringLiteral("/site.wqr");
    pickers->Answers = {archive};
    site->SaveCommand().Execute();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QFileInfo::exists(archive) && site->SaveCommand().CanExecute(); }, std::chrono::seconds(10)));
    pickers->Answers = {localData() + QStringLiteral("/missing/site.wqr")};
    site->SaveCommand().Execute();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !errors.isEmpty(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Error exporting system: "))) << errors[0].toStdString();
}
