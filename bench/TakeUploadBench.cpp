// A take uploaded to the test controller the way the take library page sends it
// (TakeFileUpload: the opening, chunks of 1 MiB each in Base64 in a SOAP request of its own, one
// in flight at a time, the local copy kept beside; then the closing call), against one plain
// POST of the same bytes with a bare QNetworkAccessManager to the same controller. The controller
// runs on a thread of its own. Three sizes: 1 MiB (one chunk), 8 MiB and 64 MiB, each with the
// controller acknowledging what it receives at once (the tests' way, the second argument 1) and
// later (0: the kernel's delayed acknowledgement, as a controller's TCP stack). Each benchmark
// prints the MB/s of the file; the report ends with the ratio of the minimum times, the upload's
// over the post's, per size.
#include "BenchApplication.h"
#include "ControllerThread.h"
#include "EventLoopStall.h"
#include "MinimumRatioReporter.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"

#include "config/root/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/takes/TakeFileUpload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <QCoroNetworkReply>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qsizetype MiB = 1024 * 1024;
const QString TakeName = QStringLiteral("bench.wav");

/// A local data folder and console settings of the benchmark's own (a long transfer time-out).
/// The folder is in memory where there is a memory file system: the local copy is written through
/// a save that syncs to disk, and on a disk still writing the copy of the size before, the sync of
/// the next one waited for it (tens of milliseconds a file, no part of the upload's own work).
void environment()
{
    Bench::prepareApplication();
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/morv-bench-XXXXXX")
                                                                                     : QDir::tempPath() + QStringLiteral("/morv-bench-XXXXXX"));
    static const bool moved = qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(folder.path()));
    static TestSupport::FakeSettings settings(600'000);
    benchmark::DoNotOptimize(moved);
}

Bench::ControllerThread& controller()
{
    static Bench::ControllerThread thread;
    return thread;
}

/// `size` bytes of no simple pattern (every byte value, no long runs).
QByteArray takeBytes(qsizetype size)
{
    QByteArray made(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < made.size(); ++i)
        made[i] = char(i * 7 % 251);
    return made;
}

void clearLog()
{
    controller().Run([](TestSupport::FakeController& fake) { fake.clearRequests(); });
}

QCoro::Task<> uploadTake(Repositories::ConnectedMorvContext& context, QByteArray bytes)
{
    const Repositories::TakeFileUpload::Sent sent = co_await Repositories::TakeFileUpload::SendAsync(context, std::move(bytes));
    if (sent.Refused)
        throw std::runtime_error("the controller refused a chunk");
    const DomainServices::GenericResponse closed = co_await context.EndTakeFileUploadAsync(1, TakeName, Types::TakeTypes::Take);
    if (!closed.Success)
        throw std::runtime_error("the controller refused the closing call");
}

QCoro::Task<> plainPost(QNetworkAccessManager& manager, QUrl url, QByteArray bytes)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    std::unique_ptr<QNetworkReply> reply(manager.post(request, bytes));
    co_await qCoro(reply.get()).waitForFinished();
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(reply->errorString().toStdString());
}

/// The test controller acknowledges at once, or (false) later, as a controller's TCP stack does.
void acknowledge(bool atOnce)
{
    controller().Run([atOnce](TestSupport::FakeController& fake) { fake.setAcknowledgesAtOnce(atOnce); });
}

void TakeUpload(benchmark::State& state)
{
    environment();
    acknowledge(state.range(1) != 0);
    const QByteArray bytes = takeBytes(state.range(0));
    Repositories::ConnectedMorvContext context(std::make_shared<ConfigurationObjects::Morv>());
    context.SetIpAddress(controller().AddressText());
    context.SetDisplayString(QStringLiteral("Bench"));
    for (auto _ : state) {
        state.PauseTiming();
        clearLog();
        state.ResumeTiming();
        Bench::longestStall([&] { return uploadTake(context, bytes); });
    }
    bool arrived = false;
    controller().Run([&](TestSupport::FakeController& fake) { arrived = fake.uploadedFiles().value(QStringLiteral("take:") + TakeName) == bytes; });
    if (!arrived)
        state.SkipWithError("the controller did not receive the file as it was");
    clearLog();
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void PlainPost(benchmark::State& state)
{
    environment();
    acknowledge(state.range(1) != 0);
    const QByteArray bytes = takeBytes(state.range(0));
    QNetworkAccessManager manager;
    const QUrl url = controller().Address().DataService();
    for (auto _ : state) {
        state.PauseTiming();
        clearLog();
        state.ResumeTiming();
        Bench::longestStall([&] { return plainPost(manager, url, bytes); });
    }
    bool arrived = false;
    controller().Run([&](TestSupport::FakeController& fake) { arrived = fake.configuration() == bytes; });
    if (!arrived)
        state.SkipWithError("the controller did not receive the bytes as they were");
    clearLog();
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

// Arguments: the size, and whether the controller acknowledges at once (1) or later (0).
void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const int atOnce : {1, 0})
        for (const qsizetype size : {1 * MiB, 8 * MiB, 64 * MiB})
            bench->Args({size, atOnce});
}

BENCHMARK(TakeUpload)->Apply(sizes);
BENCHMARK(PlainPost)->Apply(sizes);

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv,
                                            {{"TakeUpload/1048576/1", "PlainPost/1048576/1"},
                                             {"TakeUpload/8388608/1", "PlainPost/8388608/1"},
                                             {"TakeUpload/67108864/1", "PlainPost/67108864/1"},
                                             {"TakeUpload/1048576/0", "PlainPost/1048576/0"},
                                             {"TakeUpload/8388608/0", "PlainPost/8388608/0"},
                                             {"TakeUpload/67108864/0", "PlainPost/67108864/0"}});
}
