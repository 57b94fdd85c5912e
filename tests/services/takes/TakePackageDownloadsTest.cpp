// The downloads of a take package against the test controller: chunks by offset to the end, a
// refused start that keeps going, an entry without a file name, a missing chunk and the entry cap.
#include "services/takes/TakePackageDownloads.h"
#include "support/OnlineFixture.h"

#include <gtest/gtest.h>

using Repositories::ConnectedMorvContext;
using Repositories::TakePackage;
using Repositories::TakePackageDownloads;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using Types::TakeTypes;

namespace {

// Runs the downloads against the test controller and keeps the two callbacks apart: messages about
// skipped takes collect in reported, failures that end the downloads in errors. Both lists grow
// from one fetch to the next.
class TakePackageDownloadsTest : public TestSupport::OnlineFixture {
protected:
    // Waits for the task, so the lists are complete on return. The default cap of 1 MiB is above
    // every file used here; a test that wants to meet the cap passes its own.
    TakePackageDownloads::Fetched fetch(QList<TakePackage::Take> takes, QList<TakePackage::Image> images, qint64 cap = 1 << 20)
    {
        return awaitTask(TakePackageDownloads::FetchAsync(
            *context, std::move(takes), std::move(images), cap,
            {[this](const QString& text) { reported.append(text); }, [this](const QString& text) { errors.append(text); }}));
    }
    // Every take gets ID 1, so the tests tell takes apart by position and by the description in
    // the messages.
    static TakePackage::Take take(const char* description, const char* file)
    {
        TakePackage::Take take;
        take.ID = 1;
        take.TakeType = TakeTypes::Take;
        take.Description = QString::fromLatin1(description);
        take.FilePath = QString::fromLatin1(file);
        return take;
    }

    std::unique_ptr<ConnectedMorvContext> context = online();
    QStringList reported;
    QStringList errors;
};

TEST_F(TakePackageDownloadsTest, FilesArriveWholeAndRefusalsOrMissingNamesAreSkipped)
{
    // With chunks of 1000 bytes, exact.wav ends right on a chunk's edge and longer.wav leaves a
    // single byte for a second chunk, the two places where a loop over offsets can stop early or
    // run on.
    controller.setDownloadChunkSize(1000);
    controller.setDownloadableFile(QStringLiteral("exact.wav"), QByteArray(1000, 'e'));
    controller.setDownloadableFile(QStringLiteral("longer.wav"), QByteArray(1001, 'l'));
    controller.setDownloadableFile(QStringLiteral("empty.wav"), {});
    controller.setDownloadableFile(QStringLiteral("bg.png"), "png");
    // One answer for each start, in the order of the takes: Exact, Longer, Refused, Empty. The
    // fifth take needs none, since without a file name there is nothing to start.
    controller.queueSoapResults(QStringLiteral("BeginTakeFileDownload"),
                                {FakeController::genericResponse(true), FakeController::genericResponse(true),
                                 FakeController::genericResponse(false, QStringLiteral("busy")), FakeController::genericResponse(true)});
    TakePackage::Image carried;
    carried.FilePath = QStringLiteral("own.png");
    // An image that already has its bytes is not downloaded; the count of calls at the end checks
    // this.
    carried.Data = "own";
    TakePackage::Image fetchedImage;
    fetchedImage.FilePath = QStringLiteral("bg.png");
    const auto fetched = fetch({take("Exact", "exact.wav"), take("Longer", "longer.wav"), take("Refused", "x.wav"), take("Empty", "empty.wav"),
                                take("Nameless", "")},
                               {carried, fetchedImage});
    // A refused start and a missing name cost just their own take; the result still counts as
    // complete.
    ASSERT_TRUE(fetched.Complete);
    ASSERT_EQ(fetched.Takes.size(), 5);
    EXPECT_EQ(fetched.Takes[0].Data, QByteArray(1000, 'e'));
    EXPECT_EQ(fetched.Takes[1].Data, QByteArray(1001, 'l'));
    // A refused take and an empty file both end with empty Data; the message in reported is what
    // tells them apart.
    EXPECT_TRUE(fetched.Takes[2].Data.isEmpty());
    EXPECT_TRUE(fetched.Takes[3].Data.isEmpty());
    EXPECT_EQ(fetched.Images[0].Data, "own");
    EXPECT_EQ(fetched.Images[1].Data, "png");
    EXPECT_TRUE(reported.contains(QStringLiteral("Error downloading <Refused>: busy")));
    EXPECT_TRUE(reported.contains(QStringLiteral("Error downloading <Nameless>: no file name")));
    EXPECT_TRUE(errors.isEmpty());
    // One image download only: the carried image needs none.
    EXPECT_EQ(controller.soapCalls(QStringLiteral("BeginImageFileDownload")).size(), 1);
}

// Unlike a refusal, these failures make the result incomplete and put one message into errors.
TEST_F(TakePackageDownloadsTest, AMissingChunkOrAFileBeyondTheCapEndsTheDownloads)
{
    controller.setDownloadChunkSize(1000);
    controller.setDownloadableFile(QStringLiteral("big.wav"), QByteArray(5000, 'b'));
    // The file has 5000 bytes and the cap is 2500, so the third chunk of 1000 would already pass
    // it.
    EXPECT_FALSE(fetch({take("Big", "big.wav")}, {}, 2500).Complete);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error downloading Big")});

    errors.clear();
    // An empty optional is an answer without a chunk, while the start before it still succeeds.
    controller.queueSoapResults(QStringLiteral("DownloadLargeFile"), {std::nullopt});
    EXPECT_FALSE(fetch({take("Big", "big.wav")}, {}).Complete);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error downloading Big")});

    // A failure of the transfer itself is reported, never thrown at the caller.
    TakePackage::Image image;
    image.FilePath = QStringLiteral("big.wav");
    // The text depends on the step that failed: a failing chunk names one image, a failing start
    // speaks of the images as a whole.
    for (const auto& [chunks, expected] : {std::pair{true, "Error downloading image"}, std::pair{false, "Error downloading images"}}) {
        errors.clear();
        controller.failCall(chunks ? QStringLiteral("DownloadLargeFile") : QStringLiteral("BeginImageFileDownload"),
                            FakeController::Failure::WithStatus(500));
        EXPECT_FALSE(fetch({}, {image}).Complete);
        EXPECT_EQ(errors, QStringList{QString::fromLatin1(expected)});
        // Without this the chunk failure of the first round would still be set in the second, and
        // that of the second in the take test below.
        controller.clearFailures();
    }
    errors.clear();
    controller.failCall(QStringLiteral("BeginTakeFileDownload"), FakeController::Failure::WithStatus(500));
    EXPECT_FALSE(fetch({take("Big", "big.wav")}, {}).Complete);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error downloading takes")});
}

} // namespace
