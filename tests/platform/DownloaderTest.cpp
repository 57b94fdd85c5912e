// The downloader: a whole answer becomes the file, with progress that only rises; a failed one
// leaves no file behind.

#include "platform/Downloader.h"

#include "services/http/CommunicationError.h"
#include "services/http/HttpError.h"

#include "support/FakeController.h"

#include "support/FakeSettings.h"
#include "support/TaskWait.h"

#include <QFile>
#include <QHttpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Serves one known file from a local server; a path without a route gets the server's own "not
// found" answer.
class DownloaderTest : public ::testing::Test {
protected:
    TestSupport::FakeSettings settings{2000};
    QHttpServer server;
    QTemporaryDir folder;
    quint16 port = 0;
    // 3145728 bytes of 'p' and three more, 3145731 in all: an odd size with a different tail, so a
    // lost or cut last piece shows in the comparison.
    const QByteArray package = QByteArray(3 * 1024 * 1024, 'p') + "end";

    void SetUp() override
    {
        server.route(QStringLiteral("/Orn/UWP/current.msixbundle"), [this] { return package; });
        // No port is named, so the system picks a free one; 0 means that listening failed.
        port = server.listen(QHostAddress::LocalHost);
        ASSERT_NE(port, 0);
    }
    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)); }
};

TEST_F(DownloaderTest, WritesTheWholeAnswerWithRisingProgress)
{
    Platform::Downloader downloader;
    const QString path = folder.filePath(QStringLiteral("current.msixbundle"));
    QList<qint64> received;
    // awaitTask runs the download to its end within this statement, so the callback's reference to
    // received stays valid.
    TestSupport::awaitTask(downloader.DownloadAsync(url(QStringLiteral("/Orn/UWP/current.msixbundle")), path,
                                                    [&](qint64 done, qint64) { received.append(done); }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), package);
    ASSERT_FALSE(received.isEmpty());
    // Equal neighbours pass too: a value may be reported twice, but never a smaller one after a
    // larger. The last must be the full 3145731.
    EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
    EXPECT_EQ(received.last(), package.size());
}

TEST_F(DownloaderTest, LeavesNoFileWhenTheAnswerFails)
{
    Platform::Downloader downloader;
    const QString path = folder.filePath(QStringLiteral("missing.msixbundle"));
    // Nothing is routed at this path, so the server's error status has to surface as an HttpError.
    EXPECT_THROW(TestSupport::awaitTask(downloader.DownloadAsync(url(QStringLiteral("/nothing")), path, {})), Helpers::HttpError);
    EXPECT_FALSE(QFile::exists(path));
    // A folder that cannot be written is named.
    try {
        // The address is good this time; it is the target folder, never created, that makes the
        // download fail.
        TestSupport::awaitTask(downloader.DownloadAsync(url(QStringLiteral("/Orn/UWP/current.msixbundle")),
                                                        folder.filePath(QStringLiteral("no/such/folder/x")), {}));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("no/such/folder")), -1) << error.what();
    }
}

// The test controller sends the file a byte every 20 ms: never a pause long enough for the
// transfer time-out, but the download as a whole has its deadline.
TEST_F(DownloaderTest, AnAnswerThatTricklesInEndsAtTheDeadline)
{
    TestSupport::FakeController controller;
    controller.start();
    const QString file = QStringLiteral("/Orn/UWP/slow.msixbundle");
    // 2000 bytes at 20 ms each would take about 40 s, far beyond both the 400 ms deadline and the
    // 20 s that awaitTask allows.
    controller.setWebFile(file, QByteArray(2000, 's'));
    controller.failCall(file, TestSupport::FakeController::Failure::Trickled(20));
    // The downloader is given no deadline of its own; the 400 in the error text checked below
    // shows that it took this setting.
    settings->SetControllerRequestDeadlineMs(400);
    Platform::Downloader downloader;
    const QString path = folder.filePath(QStringLiteral("slow.msixbundle"));
    try {
        TestSupport::awaitTask(downloader.DownloadAsync(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(controller.port()).arg(file)), path, {}),
                               std::chrono::seconds(20));
        ADD_FAILURE() << "the download was taken";
    } catch (const Helpers::CommunicationError& error) {
        EXPECT_EQ(error.kind(), Helpers::CommunicationError::Kind::TimedOut);
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("did not complete within 400 ms")), -1) << error.what();
    }
    // Some bytes may have arrived before the deadline, and even those must not remain as a partial
    // file.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
