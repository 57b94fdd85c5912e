// The image uploader against the test controller: one table of outcomes (what the operator sees,
// how the completion reports it, what reached the controller). Completion is raised exactly once
// for every outcome, a failed step included.
#include "services/contexts/ImageUploader.h"
#include "support/OnlineFixture.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace std::chrono_literals;
using Helpers::ImageUploadEventArgs;
using Helpers::ImageUploader;
using TestSupport::FakeController;
using TestSupport::waitUntil;

namespace {

// The text expected among the errors when a call gets no answer. It is matched to the letter, so
// the two spaces after "offline." count.
const QString Offline = QStringLiteral("Controller: Hall is offline.  Changes will be saved on this client only until the device recovers.");
const QString Begin = QStringLiteral("BeginLargeFileUpload");
const QString End = QStringLiteral("EndAlertImageUpload");
// Builds the same line that sent() gives for a chunk, so chunk(904) stands for a request whose
// count parameter reads 904.
QString chunk(int count) { return QStringLiteral("UploadLargeFileBytes %1").arg(count); }

// Reads the requests back from the fixture's controller and holds the context that the uploads run
// on.
class ImageUploaderTest : public TestSupport::OnlineFixture {
protected:
    /// The upload's requests: the operation, with a chunk's count.
    QStringList sent() const
    {
        // Keeps the order of arrival, so a comparison with a row checks the sequence of the steps
        // as well as their number.
        QStringList lines;
        for (const auto& request : controller.requests()) {
            QString line = request.SoapOperation;
            // Only a chunk carries a count; opening and closing stay as the bare operation name. A
            // count without text would leave a trailing space and so match no expected chunk.
            if (const auto* count = request.Parameter(u"count"))
                line += u' ' + count->Text().value_or(QString());
            lines.append(line);
        }
        return lines;
    }

    // A member rather than a local, so that one test can replace it for each row and another can
    // destroy it in the middle of an upload.
    std::unique_ptr<Repositories::ConnectedMorvContext> context = online();
};

} // namespace

TEST_F(ImageUploaderTest, EveryOutcomeIsReportedOnce)
{
    // Both answers are captured by reference in the rows below, so they have to be declared before
    // the table and outlive it.
    const QByteArray ok = FakeController::genericResponse(true);
    const QByteArray refused = FakeController::genericResponse(false, QStringLiteral("No"));
    struct Row {
        const char* Name;
        // Sets up the failure or refusal for this row. It runs after the old failures are cleared
        // and before the upload starts.
        std::function<void(FakeController&)> Arrange;
        qsizetype Bytes;
        // What the operator is shown. A refused step adds nothing here and only ends the upload; a
        // step that fails or faults adds its own text, after the offline text if no answer came.
        QStringList Errors;
        bool Successful;
        // Empty for a successful upload; otherwise the reason that the completion carries.
        std::optional<QString> Reason;
        QStringList Sent;
    };
    // The bytes go out in pieces of at most 4096. 4097 bytes give 4096 and 1, 5000 give 4096 and
    // 904, exactly 4096 give one chunk with no empty one after it, and an empty file goes straight
    // from opening to closing. A step that does not succeed is the last one sent.
    const Row rows[] = {
        {"4,097 bytes", [](FakeController&) {}, 4097, {}, true, std::nullopt, {Begin, chunk(4096), chunk(1), End}},
        {"4,096 bytes", [](FakeController&) {}, 4096, {}, true, std::nullopt, {Begin, chunk(4096), End}},
        {"an empty file", [](FakeController&) {}, 0, {}, true, std::nullopt, {Begin, End}},
        {"opening fails", [](FakeController& f) { f.failCall(Begin, FakeController::Failure::Held()); }, 10,
         {Offline, QStringLiteral("Error beginning file upload")}, false, QStringLiteral("Error beginning file upload"), {Begin}},
        {"opening refused", [&](FakeController& f) { f.queueSoapResults(Begin, {refused}); }, 10, {}, false,
         QStringLiteral("Error uploading file chunk"), {Begin}},
        {"second chunk refused", [&](FakeController& f) { f.queueSoapResults(QStringLiteral("UploadLargeFileBytes"), {ok, refused}); }, 5000, {},
         false, QStringLiteral("Error uploading file chunk"), {Begin, chunk(4096), chunk(904)}},
        {"a chunk fails", [](FakeController& f) { f.failCall(QStringLiteral("UploadLargeFileBytes"), FakeController::Failure::Held()); }, 10,
         {Offline, QStringLiteral("Error uploading image")}, false, QStringLiteral("Error uploading image"), {Begin, chunk(10)}},
        {"closing refused", [&](FakeController& f) { f.queueSoapResults(End, {refused}); }, 10, {}, false,
         QStringLiteral("Error in final image upload"), {Begin, chunk(10), End}},
        {"closing faults", [](FakeController& f) { f.failCall(End, FakeController::Failure::WithFault({}, QStringLiteral("Bad image"))); }, 10,
         {QStringLiteral("Error uploading image")}, false, QStringLiteral("Error uploading image"), {Begin, chunk(10), End}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new context for each row, because a row whose call is held leaves its context with an
        // outage behind it.
        context = online();
        controller.clearRequests();
        controller.clearFailures();
        row.Arrange(controller);
        errors.clear();
        statuses.clear();
        // QBuffer works on this array without copying it, so the array must live as long as the
        // stream. Both are declared before the uploader and are therefore destroyed after it.
        QByteArray bytes(row.Bytes, 'x');
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        ImageUploader uploader(*context);
        QList<ImageUploadEventArgs> completions;
        QObject::connect(&uploader, &ImageUploader::UploadComplete, [&](ImageUploader* sender, const ImageUploadEventArgs& e) {
            EXPECT_EQ(sender, &uploader);
            completions.append(e);
        });

        uploader.BeginUpload(QStringLiteral("exit.png"), stream);
        ASSERT_TRUE(waitUntil([&] { return !completions.isEmpty(); }, 10s));
        // Keeps the event loop running after the first completion, so that a second one would
        // arrive in time to break the count below.
        pump(50);

        // Stops the test here if the count is off, since the lines below read the first
        // completion.
        ASSERT_EQ(completions.size(), 1);
        EXPECT_EQ(completions.first().Filename(), QStringLiteral("exit.png"));
        EXPECT_EQ(completions.first().Successful(), row.Successful);
        EXPECT_EQ(completions.first().Reason(), row.Reason);
        EXPECT_EQ(joined(errors), joined(row.Errors));
        EXPECT_EQ(joined(sent()), joined(row.Sent));
        // The status naming the file comes first in every row, also where the opening call already
        // fails.
        EXPECT_EQ(statuses.first(), QStringLiteral("Uploading image (exit.png)"));
        // The prefix matches the chunk lines but not "BeginLargeFileUpload". A chunk that is
        // refused or fails counts too, as its status is shown before the answer: the 5000-byte row
        // expects two.
        const auto chunks = std::count_if(row.Sent.cbegin(), row.Sent.cend(), [](const QString& line) { return line.startsWith(u"UploadLarge"); });
        EXPECT_EQ(statuses.count(QStringLiteral("Uploading...")), chunks);
        if (row.Successful) {
            EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("alert:exit.png")), bytes);
        }
    }
}

TEST_F(ImageUploaderTest, AnUploaderThatGoesFirstRaisesNothing)
{
    // Forty chunks, so that plenty of the upload is still to come when the first chunk has been
    // seen.
    QByteArray bytes(40 * 4096, 'x');
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    int completions = 0;
    qsizetype sentBefore = 0;
    {
        ImageUploader uploader(*context);
        QObject::connect(&uploader, &ImageUploader::UploadComplete, [&] { ++completions; });
        uploader.BeginUpload(QStringLiteral("exit.png"), stream);
        ASSERT_TRUE(waitUntil([&] { return !controller.soapCalls(QStringLiteral("UploadLargeFileBytes")).isEmpty(); }));
        // Taken as the last step before the uploader is destroyed at the closing brace, so that
        // later chunks can be told from earlier ones.
        sentBefore = controller.soapCalls(QStringLiteral("UploadLargeFileBytes")).size();
    }
    // The stream and the context are still alive here; an upload that went on without its uploader
    // would show up during this time.
    pump(200);
    EXPECT_EQ(completions, 0);
    // At most the chunk in flight follows; nothing closes the upload.
    EXPECT_LE(controller.soapCalls(QStringLiteral("UploadLargeFileBytes")).size(), sentBefore + 1);
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("EndAlertImageUpload")).isEmpty());
}

TEST_F(ImageUploaderTest, AContextThatGoesEndsTheUploadAsFailed)
{
    // 9000 bytes make chunks of 4096, 4096 and 808, so the upload is not yet at its last chunk
    // when the second one is held.
    QByteArray bytes(9000, 'x');
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    // The second chunk's answer is held back: the context goes while the chunk is on its way.
    controller.failCall(QStringLiteral("UploadLargeFileBytes"), FakeController::Failure::Held(false).After(1));
    ImageUploader uploader(*context);
    std::optional<ImageUploadEventArgs> completion;
    QObject::connect(&uploader, &ImageUploader::UploadComplete, [&](ImageUploader*, const ImageUploadEventArgs& e) { completion = e; });
    uploader.BeginUpload(QStringLiteral("exit.png"), stream);
    // Two requests seen means that the second chunk has arrived and its answer is outstanding;
    // only then may the context go.
    ASSERT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("UploadLargeFileBytes")).size() == 2; }));
    context.reset();
    // The uploader has outlived its context and must still report, otherwise a caller would wait
    // for ever.
    ASSERT_TRUE(waitUntil([&] { return completion.has_value(); }));
    EXPECT_FALSE(completion->Successful());
    EXPECT_EQ(completion->Reason(), QStringLiteral("Error uploading image"));
    EXPECT_EQ(uploader.Context(), nullptr);
}
