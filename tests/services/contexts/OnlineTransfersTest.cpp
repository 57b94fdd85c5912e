// The online context's file transfers against the test controller: whole-file uploads by size and
// kind (what the controller assembled, the chunks, the closing, the local copy), refusals and
// failures part way, bare names, downloads by offset and the single file operations.
#include "support/OnlineFixture.h"

#include "services/contexts/SystemFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using DomainServices::GenericResponse;
using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using Types::TakeTypes;

namespace {

// Taken from the context itself, so the sizes and expected counts below follow the limit when it
// changes.
constexpr qsizetype Chunk = ConnectedMorvContext::MaxTakeBytes;

// Makes content in which a lost, doubled or swapped chunk shows. As 7 and 251 share no factor, the
// bytes run through all 251 values before they repeat: 0, 7, 14, up to 245 at index 35, then 1 at
// index 36, since 252 % 251 is 1. Stretches whose length is no multiple of 251 thus start at
// different points of the cycle.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

/// "name=text" of each parameter, in the order sent.
QStringList parameters(const FakeController::Request& request)
{
    QStringList texts;
    // A parameter without a text reads "(nil)", which keeps it apart from one with an empty text,
    // which reads "name=".
    for (const auto& parameter : request.SoapParameters)
        texts.append(parameter.Name + u'=' + parameter.Text().value_or(QStringLiteral("(nil)")));
    return texts;
}

// What the controller was asked, in order: the SOAP operation where there is one, otherwise the
// method and path. A plain HTTP request therefore stays in the list and would break a comparison
// with the expected operations.
QStringList operations(const FakeController& fake)
{
    QStringList names;
    for (const auto& request : fake.requests())
        names.append(request.SoapOperation.isEmpty() ? QString::fromLatin1(request.Method) + u' ' + request.Path : request.SoapOperation);
    return names;
}

class OnlineTransfersTest : public TestSupport::OnlineFixture {
protected:
    // Local copies are kept in a folder that belongs to the site's id, so the context needs the
    // same id that localFile() builds its path from. The member below is already initialized when
    // this body runs.
    OnlineTransfersTest() { context->ConfigSystem()->SetUId(SiteId); }

    /// The file in the system folder, or none.
    std::optional<QByteArray> localFile(const QString& relative) const
    {
        // A file that cannot be opened gives no value, while an existing file of zero bytes gives
        // an empty one. The zero-byte upload depends on that difference.
        QFile file(Repositories::SystemFolder(SiteId).Path() + u'/' + relative);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    /// The counts of the chunks sent, in order.
    QList<int> chunkCounts() const
    {
        QList<int> counts;
        for (const auto& call : controller.soapCalls(QStringLiteral("UploadLargeFileBytes")))
            counts.append(call.Parameter(u"count")->Text().value_or(QString()).toInt());
        // A count without a text reads as 0, which none of the expected lists contains, so it
        // fails the comparison.
        return counts;
    }

    // Initialized after the base class, whose fake controller it talks to, and before the
    // constructor body, which uses it.
    std::unique_ptr<ConnectedMorvContext> context = online();
};

using Upload = std::function<QCoro::Task<GenericResponse>(ConnectedMorvContext&, QByteArray)>;

// One way to upload a whole file and everything it should leave behind. Run gets the context as an
// argument because the table is built outside any test. FakeFile is the key under which the fake
// controller lists the finished file; Close and CloseParameters describe the last request.
struct UploadKind {
    const char* Name;
    Upload Run;
    QString Status;
    QString FakeFile;
    QString Close;
    QStringList CloseParameters;
    /// The copy in the system folder; none: no local copy.
    std::optional<QString> Local;
};

// The two background rows share template id, status text and closing parameter. Only the flag
// differs, and it must change both the closing operation and the key the fake stores the file
// under.
const UploadKind UploadKinds[] = {
    {"take",
     [](ConnectedMorvContext& c, QByteArray b) { return c.UploadTakeFileAsync(QStringLiteral("bell.wav"), std::move(b), TakeTypes::Chime); },
     QStringLiteral("Uploading take file: bell.wav"), QStringLiteral("take:bell.wav"), QStringLiteral("EndTakeFileUpload"),
     {QStringLiteral("systemNumber=1"), QStringLiteral("fileName=bell.wav"), QStringLiteral("takeType=Chime")}, QStringLiteral("takes/bell.wav")},
    {"alert image", [](ConnectedMorvContext& c, QByteArray b) { return c.UploadImageFileAsync(QStringLiteral("exit.png"), std::move(b)); },
     QStringLiteral("Uploading image file: exit.png"), QStringLiteral("alert:exit.png"), QStringLiteral("EndAlertImageUpload"),
     {QStringLiteral("fileName=exit.png")}, QStringLiteral("images/exit.png")},
    {"horizontal background", [](ConnectedMorvContext& c, QByteArray b) { return c.UploadTemplateImageFileAsync(12, std::move(b), true); },
     QStringLiteral("Uploading template background: 12.png"), QStringLiteral("template:12"), QStringLiteral("EndMicTemplateImageUpload"),
     {QStringLiteral("micTemplateId=12")}, std::nullopt},
    {"vertical background", [](ConnectedMorvContext& c, QByteArray b) { return c.UploadTemplateImageFileAsync(12, std::move(b), false); },
     QStringLiteral("Uploading template background: 12.png"), QStringLiteral("template-vertical:12"),
     QStringLiteral("EndMicTemplateVerticalImageUpload"), {QStringLiteral("micTemplateId=12")}, std::nullopt},
};

} // namespace

// Runs each kind with each size on one and the same context, so an upload must also leave the
// context fit for the next one.
TEST_F(OnlineTransfersTest, WholeFilesArriveInChunksAndCloseAsTheirKind)
{
    struct Size {
        qsizetype Bytes;
        QList<int> Counts;
    };
    // The sizes sit on the edges of the chunking. Zero bytes send no chunk, only the opening and
    // the closing; exactly one chunk is not followed by an empty one; one byte more needs a second
    // chunk with count 1; and 3 * Chunk + 5 ends with a count of 5.
    const Size sizes[] = {
        {0, {}},
        {1000, {1000}},
        {Chunk, {int(Chunk)}},
        {Chunk + 1, {int(Chunk), 1}},
        {3 * Chunk + 5, {int(Chunk), int(Chunk), int(Chunk), 5}},
    };
    for (const UploadKind& kind : UploadKinds) {
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::string(kind.Name) + ", " + std::to_string(size.Bytes) + " bytes");
            // The counts and operations below are read from the fake's whole log, so requests of
            // the previous row must be gone.
            controller.clearRequests();
            statuses.clear();
            const QByteArray bytes = pattern(size.Bytes);

            const GenericResponse answer = awaitTask(kind.Run(*context, bytes), 30s);

            EXPECT_TRUE(answer.Success);
            // An absent entry would also read as empty bytes, so for the zero-byte row the closing
            // operation checked below is what shows that the upload ran to its end.
            EXPECT_EQ(controller.uploadedFiles().value(kind.FakeFile), bytes);
            EXPECT_EQ(chunkCounts(), size.Counts);
            // The whole buffer travels with every chunk; the count says how much of it is the chunk.
            for (const auto& call : controller.soapCalls(QStringLiteral("UploadLargeFileBytes")))
                EXPECT_EQ(QByteArray::fromBase64(call.Parameter(u"bytes")->Text()->toLatin1()).size(), Chunk);
            const QStringList sent = operations(controller);
            // first() and last() need a list that is not empty, so the test stops here if nothing
            // was sent.
            ASSERT_FALSE(sent.isEmpty());
            EXPECT_EQ(sent.first(), QStringLiteral("BeginLargeFileUpload"));
            EXPECT_EQ(sent.last().toStdString(), kind.Close.toStdString());
            // The closing operation was just found to be the last one, so the last request carries
            // its parameters.
            EXPECT_EQ(joined(parameters(controller.requests().last())), joined(kind.CloseParameters));
            // Both template names are looked up whichever kind ran, as the next comparison only
            // has "none" on both sides for a kind without a local copy.
            const bool templateCopies = localFile(QStringLiteral("images/templates/12.png")) || localFile(QStringLiteral("images/templates/12_vertical.png"));
            EXPECT_EQ(kind.Local ? localFile(*kind.Local) : std::nullopt, kind.Local ? std::optional<QByteArray>(bytes) : std::nullopt);
            EXPECT_FALSE(templateCopies);
            // One status text is expected however many chunks are sent: the upload announces
            // itself once and does not report each part.
            EXPECT_EQ(joined(statuses), kind.Status.toStdString());
        }
    }
}

// The caller of a take upload passes no system number; the context finds it in its configuration.
// A root with local controller 7 gives "systemNumber=7", and a root without one falls back to 1.
TEST_F(OnlineTransfersTest, ATakeClosesWithTheLocalControllersSystemNumber)
{
    struct Row {
        std::optional<qint32> Local;
        const char* Expected;
    };
    for (const Row& row : {Row{std::nullopt, "systemNumber=1"}, Row{7, "systemNumber=7"}}) {
        auto root = row.Local ? rootWithLocal(*row.Local) : std::make_shared<ConfigurationObjects::Morv>();
        // Each row needs a context over its own root, so the fixture's context is not used and
        // this one has to be given the fake's address.
        ConnectedMorvContext take(root);
        take.SetIpAddress(addressText(controller));
        controller.clearRequests();
        ASSERT_TRUE(awaitTask(take.UploadTakeFileAsync(QStringLiteral("a.wav"), pattern(10), TakeTypes::Take)).Success);
        // The last request is the closing one, and the system number is its first parameter.
        EXPECT_EQ(parameters(controller.requests().last()).first(), QLatin1String(row.Expected));
    }
}

TEST_F(OnlineTransfersTest, ARefusedStepEndsTheUploadThere)
{
    struct Row {
        const char* Name;
        const char* Operation;
        // Answers are used one per call. {ok, refused} lets the first chunk pass and refuses the
        // second. Each row queues exactly as many answers as it uses, so none is left for the next
        // row.
        QList<std::optional<QByteArray>> Answers;
        QStringList Sent;
    };
    const QByteArray ok = FakeController::genericResponse(true);
    const QByteArray refused = FakeController::genericResponse(false, QStringLiteral("Disk full"));
    const QString begin = QStringLiteral("BeginLargeFileUpload");
    const QString chunk = QStringLiteral("UploadLargeFileBytes");
    const Row rows[] = {
        {"opening", "BeginLargeFileUpload", {refused}, {begin}},
        {"second chunk", "UploadLargeFileBytes", {ok, refused}, {begin, chunk, chunk}},
        {"closing", "EndTakeFileUpload", {refused}, {begin, chunk, chunk, chunk, QStringLiteral("EndTakeFileUpload")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        controller.queueSoapResults(QLatin1String(row.Operation), row.Answers);
        // 2 * Chunk + 1 bytes make three chunks, so a refusal of the second leaves a third that
        // must not be sent.
        const GenericResponse answer = awaitTask(context->UploadTakeFileAsync(QStringLiteral("a.wav"), pattern(2 * Chunk + 1), TakeTypes::Take), 30s);
        EXPECT_FALSE(answer.Success);
        EXPECT_EQ(answer.Message, QStringLiteral("Disk full"));
        // The whole list is compared, which shows that nothing follows the refused step, neither
        // another chunk nor the closing.
        EXPECT_EQ(joined(operations(controller)), joined(row.Sent));
        // A refusal is still an answer, so it must not count as a lost controller; the next test
        // has the opposite case.
        EXPECT_EQ(context->State(), ControllerState::Online);
    }
}

// Unlike a refusal, a lost connection comes out as an exception instead of a response with Success
// false, and it changes the context's state. Ten bytes make a single chunk, so the opening has
// been answered when the call fails.
TEST_F(OnlineTransfersTest, AControllerLostPartWayFailsTheUploadAndGoesOffline)
{
    controller.failCall(QStringLiteral("UploadLargeFileBytes"), FakeController::Failure::Dropped(false));
    EXPECT_ANY_THROW(awaitTask(context->UploadImageFileAsync(QStringLiteral("exit.png"), pattern(10)), 10s));
    EXPECT_EQ(context->State(), ControllerState::Offline);
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("EndAlertImageUpload")).isEmpty());
    // The error text is compared only after the pending work has run.
    settle();
    EXPECT_EQ(joined(errors), "Controller: Hall is offline.  Changes will be saved on this client only until the device recovers.");
}

TEST_F(OnlineTransfersTest, NamesThatAreNoBareFileNamesAreRefusedBeforeAnythingIsSent)
{
    using Call = std::function<QCoro::Task<GenericResponse>(ConnectedMorvContext&, QString)>;
    // These calls all answer with a GenericResponse and can share one check. The two that return
    // something else follow after the inner loop.
    const Call calls[] = {
        [](ConnectedMorvContext& c, QString n) { return c.UploadTakeFileAsync(std::move(n), pattern(5), TakeTypes::Take); },
        [](ConnectedMorvContext& c, QString n) { return c.UploadImageFileAsync(std::move(n), pattern(5)); },
        [](ConnectedMorvContext& c, QString n) { return c.EndTakeFileUploadAsync(1, std::move(n), TakeTypes::Take); },
        [](ConnectedMorvContext& c, QString n) { return c.EndAlertImageUploadAsync(std::move(n)); },
        [](ConnectedMorvContext& c, QString n) { return c.BeginTakeFileDownloadAsync(std::move(n), TakeTypes::Take); },
        [](ConnectedMorvContext& c, QString n) { return c.BeginImageFileDownloadAsync(std::move(n)); },
        [](ConnectedMorvContext& c, QString n) { return c.AdjustTakeFileVolumeAsync(std::move(n), 0.5F); },
    };
    // A step to the parent folder, a path with a drive and backslashes, a subfolder with a forward
    // slash, and no name at all.
    for (const QString& name : {QStringLiteral("../bell.wav"), QStringLiteral("c:\\qiv\\x.png"), QStringLiteral("a/b.png"), QString()}) {
        for (std::size_t i = 0; i < std::size(calls); ++i) {
            SCOPED_TRACE(name.toStdString() + ", call " + std::to_string(i));
            const GenericResponse answer = awaitTask(calls[i](*context, name));
            EXPECT_FALSE(answer.Success);
            // The message quotes the name as it was given, for example: "a/b.png" is not a plain
            // file name.
            EXPECT_EQ(answer.Message, QStringLiteral("\"%1\" is not a plain file name").arg(name));
        }
        // These results have no message, so the refusal shows as no image here and as an exception
        // for the duration.
        EXPECT_FALSE(awaitTask(context->GetHostedImageAsync(name)).has_value());
        EXPECT_ANY_THROW(awaitTask(context->GetTakeFileDurationAsync(name)));
    }
    // The log is not cleared anywhere in this test, so a single request from any name and call
    // would fail here.
    EXPECT_TRUE(controller.requests().isEmpty());
}

// The caller drives the download: it opens the file once, then asks for the bytes from an offset
// until it gets none.
TEST_F(OnlineTransfersTest, DownloadsRunByOffsetUntilAnEmptyChunk)
{
    controller.setDownloadChunkSize(1000);
    struct Row {
        const char* Name;
        qsizetype Bytes;
        // With 1000-byte chunks, 2500 bytes are asked for at 0, 1000 and 2000. The 500 bytes of
        // the third answer do not end the loop; the empty answer at 2500 does. An empty file takes
        // one request at 0.
        QStringList Offsets;
    };
    const Row rows[] = {
        {"empty", 0, {QStringLiteral("0")}},
        {"two and a half chunks", 2500, {QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("2500")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        controller.setDownloadableFile(QStringLiteral("bell.wav"), pattern(row.Bytes));
        ASSERT_TRUE(awaitTask(context->BeginTakeFileDownloadAsync(QStringLiteral("bell.wav"), TakeTypes::Chime)).Success);
        QByteArray received;
        for (;;) {
            // The number of bytes received so far is the next offset, so the loop needs no counter
            // of its own.
            const std::optional<QByteArray> chunk = awaitTask(context->DownloadLargeFileAsync(qint32(received.size())));
            // No value means the download failed, whereas an empty value means its end. Mixing
            // them up would pass off a broken download as complete.
            ASSERT_TRUE(chunk);
            if (chunk->isEmpty())
                break;
            received += *chunk;
        }
        EXPECT_EQ(received, pattern(row.Bytes));
        QStringList offsets;
        for (const auto& call : controller.soapCalls(QStringLiteral("DownloadLargeFile")))
            offsets.append(call.Parameter(u"offset")->Text().value_or(QString()));
        EXPECT_EQ(joined(offsets), joined(row.Offsets));
        EXPECT_EQ(parameters(controller.soapCalls(QStringLiteral("BeginTakeFileDownload")).first()),
                  (QStringList{QStringLiteral("fileName=bell.wav"), QStringLiteral("takeType=Chime")}));
    }
}

TEST_F(OnlineTransfersTest, AnAnswerWithoutDataIsNoChunkAndNoImage)
{
    for (const char* operation : {"DownloadLargeFile", "GetHostedImage"}) {
        SCOPED_TRACE(operation);
        // First a nil result, then a text that is not valid base64: a single "x" carries six bits,
        // less than one byte. Neither may come out as an empty chunk, which a download loop would
        // take for the end of the file.
        for (const std::optional<QByteArray>& content : {std::optional<QByteArray>(), std::optional<QByteArray>("x")}) {
            controller.setSoapResult(QLatin1String(operation), content);
            // The first letter is enough to tell the two operations apart.
            const bool answered = *operation == 'D' ? awaitTask(context->DownloadLargeFileAsync(0)).has_value()
                                                    : awaitTask(context->GetHostedImageAsync(QStringLiteral("exit.png"))).has_value();
            EXPECT_FALSE(answered);
        }
        EXPECT_EQ(context->State(), ControllerState::Online);
    }
}

TEST_F(OnlineTransfersTest, FileOperationsSendTheirArgumentsAndGiveTheAnswer)
{
    using Run = std::function<QCoro::Task<void>(ConnectedMorvContext&)>;
    struct Row {
        const char* Operation;
        Run Call;
        QStringList Parameters;
    };
    // Two of the rows below write their results here through references, so these variables are
    // declared before the rows and checked after the loop.
    float duration = 0;
    QByteArray image;
    controller.setSoapResult(QStringLiteral("GetTakeFileDuration"), QByteArray("2.7500000001"));
    controller.setSoapResult(QStringLiteral("GetHostedImage"), QByteArray("UE5H"));
    // The path for DeleteFileRelative has a folder and a backslash and must arrive unchanged; the
    // rule for bare names does not apply to it. The lambdas are coroutines whose captures live in
    // the lambda object, not in the coroutine, so the rows have to outlive each await.
    const Row rows[] = {
        {"GetTakeFileDuration",
         [&duration](ConnectedMorvContext& c) -> QCoro::Task<void> { duration = co_await c.GetTakeFileDurationAsync(QStringLiteral("bell.wav")); },
         {QStringLiteral("fileName=bell.wav")}},
        {"GetHostedImage",
         [&image](ConnectedMorvContext& c) -> QCoro::Task<void> { image = (co_await c.GetHostedImageAsync(QStringLiteral("exit.png"))).value_or("none"); },
         {QStringLiteral("fileName=exit.png")}},
        {"AdjustTakeFileVolume",
         [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.AdjustTakeFileVolumeAsync(QStringLiteral("bell.wav"), 0.5F); },
         {QStringLiteral("fileName=bell.wav"), QStringLiteral("scaleFactor=0.5")}},
        {"PushAllTakes", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.PushAllTakesAsync(3); }, {QStringLiteral("systemNumber=3")}},
        {"DeleteFileRelative",
         [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.DeleteFileRelativeAsync(QStringLiteral("Backups\\2026-12-28.jol")); },
         {QStringLiteral("relPath=Backups\\2026-12-28.jol")}},
        {"BeginImageFileDownload",
         [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.BeginImageFileDownloadAsync(QStringLiteral("exit.png")); },
         {QStringLiteral("fileName=exit.png")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Operation);
        controller.clearRequests();
        awaitTask(row.Call(*context));
        const auto calls = controller.soapCalls(QLatin1String(row.Operation));
        // Guards first(), and shows that the operation was sent once and not repeated.
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(joined(parameters(calls.first())), joined(row.Parameters));
    }
    // Exact equality holds because neighbouring floats near 2.75 lie about 0.0000002 apart, so the
    // extra 0.0000000001 in the answer is lost in the conversion.
    EXPECT_EQ(duration, 2.75F);
    // The answer is base64 text and must come back as the bytes it encodes. The fallback "none"
    // would show here if no image had been given.
    EXPECT_EQ(image, QByteArray("PNG"));
}
