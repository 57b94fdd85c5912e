// The recorded-message and chime pages against the test controller: WAV uploads of an empty file,
// one a chunk long and one a byte longer (chunks, end call, the take's name and length), the
// refusals of an upload (no role, no local controller, no WAV, a refused second chunk that leaves
// the take's file name as it was), one transfer at a time, playing and playing where nothing can
// play, the volume factors, pushing, and export and import through the merge dialog. Picture:
// recorded-messages.png.

#include "config/actions/MorvTake.h"
#include "config/root/Morv.h"
#include "platform/IMediaPlayer.h"
#include "services/contexts/ContextShell.h"
#include "support/OnlineFixture.h"
#include "support/LocalControllerRoot.h"
#include "support/ScriptedDialogHost.h"
#include "support/ScriptedShell.h"
#include "support/Screenshots.h"
#include "ui/control/takes/Chimes.h"
#include "ui/control/takes/RecordedMessages.h"
#include "ui/mainwindow/MorvMainWindow.h"

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::MorvTake;
using Platform::ContentDialogResult;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using TestSupport::waitUntil;
using Types::TakeTypes;
using Views::Configuration::TakeLibraryPage;

// The upload rows take their file sizes from this, so it has to equal the chunk size the page
// sends: Chunk bytes expect one UploadLargeFileBytes call, Chunk + 1 expect two.
constexpr qsizetype Chunk = 1'048'576;

/// A PCM WAV file of `total` bytes (44 of them the header), or an empty file for 0.
QByteArray wav(qsizetype total)
{
    // Zero gives no bytes at all, not a header without samples. Any other total has to be at least
    // 44, because the unsigned subtraction below would wrap for less.
    if (total == 0)
        return {};
    QByteArray bytes;
    // Both helpers append to `bytes` in little-endian order on every host, as RIFF demands, so the
    // order of the calls below is the layout of the header.
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); bytes.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); bytes.append(b, 2); };
    const auto data = quint32(total - 44);
    bytes.append("RIFF");
    // The RIFF size leaves out the eight bytes of "RIFF" and of the size itself. For wav(100),
    // data is 56 and this writes 92, which is 100 - 8.
    u32(36 + data);
    bytes.append("WAVEfmt ");
    // A format block of 16 bytes follows: PCM, one channel, 8000 samples a second, 16000 bytes a
    // second (8000 samples of two bytes), two bytes a frame, 16 bits a sample. The byte rate and
    // the frame size have to change along with the sample format.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    bytes.append("data");
    u32(data);
    // The samples are silence. They bring the file to exactly `total` bytes, which the chunk
    // counts and the byte comparisons rely on.
    bytes.append(QByteArray(qsizetype(data), '\0'));
    return bytes;
}

// Answers a full dialog such as the merge dialog at once with None, as if it were closed without a
// choice, and keeps its title. Plain questions still take their scripted answers from the base
// class, so a test can use both kinds with one host.
class DialogHost : public TestSupport::ScriptedDialogHost {
public:
    QStringList Dialogs;
    QCoro::Task<ContentDialogResult> ShowDialogAsync(Platform::IContentDialog& dialog) override
    {
        Dialogs.append(dialog.DialogTitle());
        co_return ContentDialogResult::None;
    }
};

// Stands in for the real player and notes each source it is given. The list belongs to the test,
// because the player itself is handed over to the window's factory; the list therefore has to
// outlive the player.
class RecordingPlayer : public Platform::IMediaPlayer {
public:
    explicit RecordingPlayer(QList<QUrl>& played) : m_played(played) {}
    // The source is what counts as played, not the call of Play, so a download that fails before a
    // source is set leaves the list as it was.
    void SetSource(const QUrl& source) override { m_played.append(source); }
    void Play() override {}
    void Pause() override {}

private:
    QList<QUrl>& m_played;
};

// Gives each test an online context, a signed-in installer and one take with ID 7 that starts out
// with the file old.wav. The file name is the witness in the upload tests: it changes to
// TAKE0007.wav when the controller has closed the upload and stays old.wav when it has refused.
class TakeLibraryPageTest : public TestSupport::OnlineFixture {
protected:
    // The member initialisers have run by now, so keptHost already holds the host that was set
    // before this one replaces it.
    TakeLibraryPageTest()
    {
        GUI::Messages::SetDialogHost(host);
        auto shell = std::make_shared<Repositories::ContextShell>();
        // File pickers come from the shell, so the scripted ones have to be in place before a page
        // asks for a path.
        shell->Pickers = pickers;
        context->SetShell(shell);
        signIn({QStringLiteral("WQR Installers")});
        // The length the page asks for after an upload. The tests expect it on the take as 3.25
        // seconds.
        controller.setSoapResult(QStringLiteral("GetTakeFileDuration"), QByteArray("3.25"));
        // The factory is shared by the whole process and captures this test, so the destructor has
        // to clear it before `played` is gone.
        Views::MorvMainWindow::SetPlayerFactory([this] { return std::make_unique<RecordingPlayer>(played); });
        take = std::make_shared<MorvTake>(root.get(), TakeTypes::Take);
        take->SetID(7);
        take->SetDescription(QStringLiteral("Evacuate"));
        take->SetFileName(QStringLiteral("old.wav"));
        root->AddTake(take);
        page.resize(900, 500);
        // Applied last, when the shell, the user and the take are in place, so the page starts
        // from the finished state.
        page.ApplyContext(context);
        pump();
    }
    // Puts back the two process-wide settings, the player factory and the dialog host, so that the
    // next test does not reach into this one's members.
    ~TakeLibraryPageTest() override
    {
        Views::MorvMainWindow::SetPlayerFactory({});
        GUI::Messages::SetDialogHost(keptHost);
    }

    // Replaces the whole user, roles included. A later call with other roles takes the earlier
    // ones away rather than adding to them.
    void signIn(const QStringList& roles)
    {
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("dana");
        user.Roles = roles;
        context->SetCurrentUser(user);
    }
    // Writes a file into the test's temporary folder and returns its path. The same name again
    // overwrites the old content, which lets the rows of a test all use picked.wav.
    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile out(path);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The file
        // is closed when `out` goes out of scope, so the bytes are on disk before the page opens
        // the path.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // Runs the whole way a user takes: the picker answers with `path`, the page uploads it to the
    // test's take, and the pump lets queued messages arrive before the checks. The page is a
    // parameter so that a second page with another context can go through the same steps.
    void upload(TakeLibraryPage& on, const QString& path)
    {
        pickers->Answers = {path};
        awaitTask(on.BrowseForTakeAsync(take), 30s);
        pump();
    }
    // Counts the requests recorded since the last clearRequests, so a loop has to clear them
    // before each row.
    qsizetype calls(const char* operation) const { return controller.soapCalls(QLatin1String(operation)).size(); }

    // The members are initialised in this order: root is read from context, so context has to come
    // first.
    std::shared_ptr<Repositories::ConnectedMorvContext> context = TestSupport::OnlineWithLocalController(controller);
    std::shared_ptr<ConfigurationObjects::Morv> root = context->ConfigSystem();
    std::shared_ptr<DialogHost> host = std::make_shared<DialogHost>();
    // Read before the constructor body installs the scripted host, and handed back by the
    // destructor.
    std::shared_ptr<Platform::IContentDialogHost> keptHost = GUI::Messages::DialogHost();
    std::shared_ptr<TestSupport::ScriptedPickers> pickers = std::make_shared<TestSupport::ScriptedPickers>();
    std::shared_ptr<MorvTake> take;
    QList<QUrl> played;
    QTemporaryDir folder;
    // Declared last and so destroyed first, while the context, the root and the take it shows
    // still exist.
    Views::Configuration::RecordedMessages page;
};

TEST_F(TakeLibraryPageTest, AWavFileGoesUpInChunksAndNamesTheTakeOnceClosed)
{
    struct Row {
        const char* Name;
        qsizetype Bytes;
        qsizetype Chunks;
    };
    // The chunk count is the size divided by Chunk, rounded up: 0 gives 0, 1048576 gives 1 and
    // 1048577 gives 2. An empty file sends no chunk but is still begun and ended.
    const Row rows[] = {{"empty", 0, 0}, {"a chunk", Chunk, 1}, {"a byte longer", Chunk + 1, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        upload(page, file("picked.wav", wav(row.Bytes)));
        EXPECT_EQ(calls("BeginLargeFileUpload"), 1);
        EXPECT_EQ(calls("UploadLargeFileBytes"), row.Chunks);
        // An ASSERT, because the next line reads the first of these calls.
        ASSERT_EQ(calls("EndTakeFileUpload"), 1);
        // The name sent comes from the take's ID, 7 padded to four digits, and not from
        // picked.wav.
        EXPECT_EQ(controller.soapCalls(QStringLiteral("EndTakeFileUpload")).at(0).Parameter(u"fileName")->Text(), QStringLiteral("TAKE0007.wav"));
        // The test controller files an upload under its kind and name. Comparing all bytes shows
        // that the chunks were joined in order with nothing lost at the boundary.
        EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("take:TAKE0007.wav")), wav(row.Bytes));
        EXPECT_EQ(take->FileName(), QStringLiteral("TAKE0007.wav"));
        EXPECT_FLOAT_EQ(take->DurationSeconds(), 3.25F);
    }
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
    EXPECT_TRUE(statuses.contains(QStringLiteral("Sending WAV file to Morv")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Beginning upload for <Evacuate - [Take 7]>")));
    ASSERT_FALSE(pickers->Opens.isEmpty());
    EXPECT_EQ(pickers->Opens.last().at(0).Extensions, QStringList{QStringLiteral(".wav")});
}

// Only the length query fails: the controller keeps the file, the take is named after it, and the
// error says that the upload went through and what did not.
TEST_F(TakeLibraryPageTest, ALengthThatCannotBeReadDoesNotUndoTheUpload)
{
    // Beginning, chunks and end are answered as usual; the failure hits the query that follows
    // them.
    controller.failCall(QStringLiteral("GetTakeFileDuration"), FakeController::Failure::WithStatus(500));
    upload(page, file("picked.wav", wav(100)));
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("take:TAKE0007.wav")), wav(100));
    EXPECT_EQ(take->FileName(), QStringLiteral("TAKE0007.wav"));
    ASSERT_EQ(errors.size(), 1) << joined(errors);
    // Just the beginning is compared, since what follows the colon is the text of the failed call.
    EXPECT_TRUE(errors.first().startsWith(
        QStringLiteral("<Evacuate - [Take 7]> was uploaded as TAKE0007.wav, but its length could not be read from the controller: ")))
        << errors.first().toStdString();
    EXPECT_FALSE(errors.first().contains(QLatin1String("Error uploading")));
}

TEST_F(TakeLibraryPageTest, ARefusedUploadSendsNothingOrKeepsTheTakesOldName)
{
    // Begins tells where a refusal happens: 0 when the page stops before its first call, 1 when
    // the controller turns down a transfer that has begun.
    struct Row {
        const char* Name;
        std::function<void()> Arrange;
        QByteArray Bytes;
        std::string Errors;
        qsizetype Begins;
    };
    const Row rows[] = {
        {"no role", [this] { signIn({QStringLiteral("WQR Users")}); }, wav(100), "No user logged in to perform this action", 0},
        {"no WAV", [] {}, "this is no sound", "Error uploading take", 0},
        {"refused second chunk",
         [this] {
             // Queued results are used up one per call. The file of two chunks and ten bytes needs
             // three calls; the first is accepted and the second refused, so the upload breaks off
             // in the middle.
             controller.queueSoapResults(QStringLiteral("UploadLargeFileBytes"),
                                         {FakeController::genericResponse(true), FakeController::genericResponse(false, QStringLiteral("disk full"))});
         },
         wav(Chunk * 2 + 10), "Error uploading <Evacuate - [Take 7]>: disk full", 1},
        {"refused end",
         [this] { controller.queueSoapResults(QStringLiteral("EndTakeFileUpload"), {FakeController::genericResponse(false, QStringLiteral("no"))}); },
         wav(100), "Error uploading <Evacuate - [Take 7]>: no", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        errors.clear();
        // Arranged after the requests and errors are cleared and before the upload, so each row
        // starts clean with its own refusal in place.
        row.Arrange();
        upload(page, file("picked.wav", row.Bytes));
        EXPECT_EQ(joined(errors), row.Errors);
        EXPECT_EQ(calls("BeginLargeFileUpload"), row.Begins);
        EXPECT_TRUE(controller.uploadedFiles().isEmpty()) << "the controller keeps no refused file";
        EXPECT_EQ(take->FileName(), QStringLiteral("old.wav")) << "the take keeps its file until the controller has the new one";
        // Gives the role back that the first row took away; otherwise the later rows would be
        // refused for the role and not for their own reason.
        signIn({QStringLiteral("WQR Installers")});
    }
    // The last row sent its 100 bytes and was refused at the end call, and the offset still shows
    // what was sent.
    EXPECT_EQ(page.CurrentBytesOffset(), 100) << "the last upload's one chunk";

    // Without a local controller nothing is sent and nothing said.
    std::shared_ptr<Repositories::ConnectedMorvContext> bare{online(false)};
    // Shares the shell, so this page is answered by the same scripted pickers.
    bare->SetShell(context->Shell());
    DomainServices::ApplicationUser user;
    user.Roles = QStringList{QStringLiteral("WQR Installers")};
    // Signed in as an installer, so that the missing controller is the one thing left that can
    // stop the upload.
    bare->SetCurrentUser(user);
    Views::Configuration::RecordedMessages without;
    without.ApplyContext(bare);
    controller.clearRequests();
    errors.clear();
    upload(without, file("picked.wav", wav(100)));
    EXPECT_EQ(calls("BeginLargeFileUpload"), 0);
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

TEST_F(TakeLibraryPageTest, OneTransferAtATimeAndPlayingCollectsTheWholeFile)
{
    // With 1000 bytes a chunk, the 2500 bytes arrive as 1000, 1000 and 500. A fourth, empty reply
    // tells the page that the file is complete.
    controller.setDownloadChunkSize(1000);
    controller.setDownloadableFile(QStringLiteral("old.wav"), wav(2500));
    // Holds back the first reply of the download, so the transfer is still open when the upload
    // below is tried.
    controller.failCall(QStringLiteral("BeginTakeFileDownload"), FakeController::Failure::Delayed(200));
    // The coroutine runs up to its first wait before the call returns, so the transfer already
    // counts as running on the next line. The task is kept and awaited further down.
    auto playing = page.PlayAsync(take);
    EXPECT_TRUE(page.IsTransferRunning());
    upload(page, file("picked.wav", wav(100)));
    EXPECT_EQ(joined(errors), "A transfer is already running");
    // The second transfer is turned away on the page itself and does not reach the controller.
    EXPECT_EQ(calls("BeginLargeFileUpload"), 0);
    awaitTask(std::move(playing), 10s);
    EXPECT_FALSE(page.IsTransferRunning());
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played[0].scheme(), QStringLiteral("data"));
    // The player gets the file inside a data URL. Everything after the first comma is the Base64
    // text, which has no comma of its own, and it has to decode to the bytes the controller
    // served.
    EXPECT_EQ(QByteArray::fromBase64(played[0].toString().section(u',', 1).toLatin1()), wav(2500));
    EXPECT_EQ(calls("DownloadLargeFile"), 4) << "three chunks and the empty one";

    errors.clear();
    // A refusal with a message puts that message after the colon.
    controller.queueSoapResults(QStringLiteral("BeginTakeFileDownload"), {FakeController::genericResponse(false, QStringLiteral("gone"))});
    awaitTask(page.PlayAsync(take), 10s);
    // A reply without a result carries no message, so the error line ends after the take's name.
    controller.queueSoapResults(QStringLiteral("DownloadLargeFile"), {std::nullopt});
    awaitTask(page.PlayAsync(take), 10s);
    EXPECT_EQ(joined(errors), "Error downloading <Evacuate - [Take 7]>: gone | Error downloading <Evacuate - [Take 7]>");
    // Still the one source from the first play: neither failed download reached the player.
    EXPECT_EQ(played.size(), 1);
}

// Play on a downloaded take, where nothing can play it: the back end's own player on a machine
// without an audio output (no sound server), and players that refuse the source or fail once
// playing. Each says so as an error line; the page stays and nothing is left playing.
TEST_F(TakeLibraryPageTest, PlayWhereNothingCanPlayReportsItAndKeepsThePage)
{
    controller.setDownloadableFile(QStringLiteral("old.wav"), wav(500));

    // Runs just where the machine has no audio output. Clearing the factory brings in the back
    // end's own player, which with an output would really play.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        Views::MorvMainWindow::SetPlayerFactory({});
        awaitTask(page.PlayAsync(take), 10s);
        EXPECT_EQ(joined(errors), "Cannot play <Evacuate - [Take 7]>: no audio output");
        // A player that reports a problem before it starts is not kept.
        EXPECT_EQ(Views::MorvMainWindow::Player(), nullptr);
    }

    // A player that can fail at three points. Problem gives Before until a source is set and After
    // from then on, and Play can report through the failure handler, so one type serves all rows.
    struct Refusing : Platform::IMediaPlayer {
        std::optional<QString> Before, After;
        bool FailsWhilePlaying = false;
        bool SourceSet = false;
        FailureHandler Failed;
        void SetSource(const QUrl&) override { SourceSet = true; }
        void Play() override
        {
            // Fails from within Play itself, so the page has to set its handler before it starts
            // the player; an empty handler is passed over.
            if (FailsWhilePlaying && Failed)
                Failed(QStringLiteral("the sink did not open"));
        }
        void Pause() override {}
        std::optional<QString> Problem() const override { return SourceSet ? After : Before; }
        void SetFailureHandler(FailureHandler handler) override { Failed = std::move(handler); }
    };
    // PlayerKept tells the two kinds of failure apart: a problem found before playing drops the
    // player, one reported through the handler leaves it in place.
    const struct {
        const char* Name;
        std::optional<QString> Before, After;
        bool FailsWhilePlaying;
        const char* Error;
        bool PlayerKept;
    } cases[] = {
        {"no output", QStringLiteral("no audio output"), std::nullopt, false, "Cannot play <Evacuate - [Take 7]>: no audio output", false},
        {"source refused", std::nullopt, QStringLiteral("unsupported format"), false, "Cannot play <Evacuate - [Take 7]>: unsupported format", false},
        {"fails once playing", std::nullopt, std::nullopt, true, "Cannot play <Evacuate - [Take 7]>: the sink did not open", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        // Set anew for each row, so the play below gets a fresh player with this row's script and
        // with no source set yet.
        Views::MorvMainWindow::SetPlayerFactory([&c] {
            auto player = std::make_unique<Refusing>();
            player->Before = c.Before;
            player->After = c.After;
            player->FailsWhilePlaying = c.FailsWhilePlaying;
            return player;
        });
        awaitTask(page.PlayAsync(take), 10s);
        EXPECT_EQ(joined(errors), c.Error);
        EXPECT_EQ(Views::MorvMainWindow::Player() != nullptr, c.PlayerKept);
        EXPECT_FALSE(page.IsTransferRunning());
    }
    page.show();
    EXPECT_TRUE(page.isVisible());
}

TEST_F(TakeLibraryPageTest, TheVolumeFactorIsSentAndResetOnlyWhenTheControllerMadeIt)
{
    struct Row {
        double Decibels;
        bool Accepted;
        float Factor;
        double After;
        std::string Errors;
    };
    // The factor is 10 to the power of decibels / 20: -6 gives 0.5011873 and 0 gives 1, which is
    // sent all the same. An accepted change sets the adjustment back to 0, as it is now part of
    // the file; a refused one stays at -6.
    const Row rows[] = {{-6, true, 0.5011873F, 0, ""}, {0, true, 1.0F, 0, ""}, {-6, false, 0.5011873F, -6, "Error adjusting volume"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Decibels);
        controller.clearRequests();
        errors.clear();
        take->SetVolumeAdjustment(row.Decibels);
        controller.setSoapResult(QStringLiteral("AdjustTakeFileVolume"), FakeController::genericResponse(row.Accepted, QStringLiteral("busy")));
        awaitTask(page.AdjustVolumeAsync(take), 10s);
        pump();
        const auto sent = controller.soapCalls(QStringLiteral("AdjustTakeFileVolume"));
        // An ASSERT, because the factor is read from the first call.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_FLOAT_EQ(sent[0].Parameter(u"scaleFactor")->Text()->toFloat(), row.Factor);
        // A missing adjustment turns into 99, which no row expects, so it cannot pass for the 0 of
        // a reset.
        EXPECT_EQ(take->VolumeAdjustment().value_or(99), row.After);
        EXPECT_EQ(joined(errors), row.Errors);
    }
}

TEST_F(TakeLibraryPageTest, PushingAsksFirstAndNamesTheTelephoneDevicesForTel)
{
    // The second button declines, and no request may follow.
    host->Answers = {ContentDialogResult::Secondary};
    awaitTask(page.PushAllTakesAsync(std::nullopt));
    EXPECT_EQ(calls("PushAllTakes"), 0) << "declined";
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown[0].Content, QStringLiteral("Are you sure you want to push all Recorded Messages and Chimes to MSG and Skerrit devices?"));

    controller.setSoapResult(QStringLiteral("PushAllTakes"), FakeController::genericResponse(true));
    // One answer for each of the two pushes below, used up in order.
    host->Answers = {ContentDialogResult::Primary, ContentDialogResult::Primary};
    awaitTask(page.PushAllTakesAsync(std::nullopt));
    // Set between the pushes, so the first is accepted and the one for Tel refused.
    controller.setSoapResult(QStringLiteral("PushAllTakes"), FakeController::genericResponse(false));
    awaitTask(page.PushAllTakesAsync(QStringLiteral("Tel")));
    pump();
    // Both confirmed pushes were sent; the declined one above added nothing.
    EXPECT_EQ(calls("PushAllTakes"), 2);
    EXPECT_TRUE(statuses.contains(QStringLiteral("Pushing takes to all relevant devices.")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Push Takes operation initiated successfully")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Pushing to Skerrit and External TEL devices.")));
    EXPECT_EQ(joined(errors), "Error initiating Push Takes operation");
}

TEST_F(TakeLibraryPageTest, ExportAndImportGoThroughTheLibraryFileAndTheMergeDialog)
{
    // The export fetches the sound of the take from the controller, so the file has to be there to
    // download.
    controller.setDownloadableFile(QStringLiteral("old.wav"), wav(300));
    const QString library = folder.filePath(QStringLiteral("messages.wqn"));
    pickers->Answers = {library};
    awaitTask(page.ExportTakeLibraryAsync(), 30s);
    ASSERT_EQ(pickers->Saves.size(), 1);
    EXPECT_EQ(pickers->Saves[0].Description, QStringLiteral("Calderix Recorded Message Library"));
    EXPECT_EQ(pickers->Saves[0].Extensions, QStringList{QStringLiteral(".wqn")});
    // An ASSERT, because the import below reads this file.
    ASSERT_TRUE(QFile::exists(library));

    // The chime page reads the recorded messages as chimes, and hands them to the merge dialog.
    Views::Configuration::Chimes chimes;
    chimes.ApplyContext(context);
    pickers->Answers = {library};
    awaitTask(chimes.ImportTakeLibraryAsync(), 30s);
    // The host closes the dialog without a choice, so this proves that the library was read and
    // offered, not that its takes were merged.
    EXPECT_EQ(host->Dialogs, QStringList{QStringLiteral("Import Recorded Messages")});
    EXPECT_EQ(pickers->Opens.last().at(0).Extensions, QStringList{QStringLiteral(".wqn")});
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);

    // This file cannot be opened as a library, so the import ends with an error before the merge
    // dialog; the count of dialogs further down stays at 1.
    pickers->Answers = {file("junk.wqn", "no zip")};
    awaitTask(chimes.ImportTakeLibraryAsync(), 30s);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Error importing Recorded Message Library. "))) << errors[0].toStdString();
    EXPECT_EQ(host->Dialogs.size(), 1);
}

TEST_F(TakeLibraryPageTest, OfflineTheRecordedMessagesHideThePushAndThePictureShowsThePage)
{
    auto offline = contextFor();
    Views::Configuration::RecordedMessages messages;
    Views::Configuration::Chimes chimes;
    messages.ApplyContext(std::shared_ptr<Repositories::IMorvContext>(std::move(offline)));
    // Both pages share the one offline context, so the difference in the button comes from the
    // page and not from the context.
    chimes.ApplyContext(messages.Context());
    pump();
    // Neither page has been shown, so isVisible would be false for both buttons. isVisibleTo tells
    // whether the button would appear together with its page.
    EXPECT_FALSE(messages.BtnPushAllTakes()->isVisibleTo(&messages));
    EXPECT_TRUE(chimes.BtnPushAllTakes()->isVisibleTo(&chimes));
    // No answer is scripted, and none is needed: offline the page returns before it asks.
    awaitTask(chimes.PushAllTakesAsync(std::nullopt));
    EXPECT_TRUE(host->Shown.isEmpty()) << "pushing offline does nothing";

    auto chime = std::make_shared<MorvTake>(root.get(), TakeTypes::Take);
    chime->SetID(8);
    chime->SetDescription(QStringLiteral("All clear"));
    root->AddTake(chime);
    // The selection is made on the root, and the page has to follow it.
    root->SetCurrentlySelectedTake(take);
    page.show();
    // Lets the selection and the layout settle before the check and the picture.
    pump(50);
    EXPECT_EQ(page.SelectedTake(), take);
    TestSupport::saveScreenshot(page, QStringLiteral("recorded-messages"));
}

} // namespace
