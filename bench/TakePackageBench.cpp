// Take packages of 200 MiB (50 takes of 4 MiB, sound-like bytes) against the test controller,
// which runs on a thread of its own.
//
// Export: the library exported as the take pages do it (every file downloaded in 1 MiB chunks,
// each a SOAP answer in Base64, the package deflated in memory and saved through QSaveFile); MB/s
// of the takes. Import: the package file read back into entries with every entry checked and
// inflated under the caps; MB/s. QuaZipWrite and QuaZipRead: the same files deflated into and
// inflated from an archive in memory with QuaZip alone. The report ends with the ratios of the
// export over the bare write and of the import over the bare read.
#include "BenchApplication.h"
#include "ControllerThread.h"
#include "EventLoopStall.h"
#include "MinimumRatioReporter.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"

#include "config/actions/MorvTake.h"
#include "config/root/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/LocalDataFolder.h"
#include "ui/control/takes/TakeLibraryImporterDataContext.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <quazip.h>
#include <quazipfile.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int TakeCount = 50;
constexpr qsizetype TakeBytes = 4 * 1024 * 1024;
constexpr qint64 TotalBytes = qint64(TakeCount) * TakeBytes;

using Bench::ControllerThread;
using ConfigurationObjects::MorvTake;
using ViewModels::Configuration::TakeLibraryImporterDataContext;

QTemporaryDir& folder()
{
    static QTemporaryDir made;
    return made;
}

void environment()
{
    Bench::prepareApplication();
    static const bool moved = qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(folder().path()));
    static TestSupport::FakeSettings settings(600'000);
    benchmark::DoNotOptimize(moved);
}

/// A quiet 16-bit sound: small samples around zero, as a recording of speech has them, so that
/// deflate finds about what it finds in real takes.
QByteArray takeBytes(int seed)
{
    QByteArray made(TakeBytes, Qt::Uninitialized);
    quint32 state = 2463534242u + quint32(seed);
    for (qsizetype i = 0; i + 1 < made.size(); i += 2) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const auto sample = qint16(qint32(state % 2048) - 1024);
        made[i] = char(sample & 0xFF);
        made[i + 1] = char((sample >> 8) & 0xFF);
    }
    return made;
}

const QList<QByteArray>& files()
{
    static const QList<QByteArray> made = [] {
        QList<QByteArray> list;
        for (int i = 0; i < TakeCount; ++i)
            list.append(takeBytes(i));
        return list;
    }();
    return made;
}

ControllerThread& controller()
{
    static ControllerThread thread([](TestSupport::FakeController& fake) {
        for (int i = 0; i < TakeCount; ++i)
            fake.setDownloadableFile(MorvTake::CreateFilename(i + 1), files().at(i));
    });
    return thread;
}

struct Site {
    std::shared_ptr<ConfigurationObjects::Morv> root = std::make_shared<ConfigurationObjects::Morv>();
    std::shared_ptr<Repositories::ConnectedMorvContext> context;
    TakeLibraryImporterDataContext::TakeList takes;

    Site()
    {
        context = std::make_shared<Repositories::ConnectedMorvContext>(root);
        context->SetIpAddress(controller().AddressText());
        context->SetDisplayString(QStringLiteral("Bench"));
        for (int i = 0; i < TakeCount; ++i) {
            auto take = std::make_shared<MorvTake>(root.get(), Types::TakeTypes::Take);
            take->SetID(i + 1);
            take->SetDescription(QStringLiteral("Take %1").arg(i + 1));
            takes.append(take);
        }
    }
};

QString packagePath() { return folder().filePath(QStringLiteral("library.wqn")); }

void Export(benchmark::State& state)
{
    environment();
    Site site;
    for (auto _ : state) {
        auto importer = std::make_shared<TakeLibraryImporterDataContext>(site.context);
        bool written = false;
        Bench::longestStall([&]() -> QCoro::Task<> {
            written = co_await importer->WrapPackage(packagePath(), site.takes, std::nullopt, std::nullopt, std::nullopt);
        });
        if (!written)
            throw std::runtime_error("The export failed");
    }
    state.counters["package_MiB"] = double(QFile(packagePath()).size()) / (1024.0 * 1024.0);
    state.SetBytesProcessed(state.iterations() * TotalBytes);
}

void Import(benchmark::State& state)
{
    environment();
    Site site;
    if (!QFile::exists(packagePath())) {
        auto importer = std::make_shared<TakeLibraryImporterDataContext>(site.context);
        Bench::longestStall([&] { return importer->WrapPackage(packagePath(), site.takes, std::nullopt, std::nullopt, std::nullopt); });
    }
    bool whole = false;
    for (auto _ : state) {
        auto importer = std::make_shared<TakeLibraryImporterDataContext>(site.context);
        Bench::longestStall([&] { return importer->UnwrapPackageAsync(packagePath(), Types::TakeTypes::Take, false); });
        whole = importer->AvailableTakes().size() == TakeCount && importer->AvailableTakes().at(TakeCount - 1)->Data == files().last();
    }
    state.counters["arrived_whole"] = whole;
    state.SetBytesProcessed(state.iterations() * TotalBytes);
}

QByteArray quazipWrite()
{
    QByteArray archive;
    QBuffer buffer(&archive);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        throw std::runtime_error("QuaZip cannot create");
    for (int i = 0; i < TakeCount; ++i) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(MorvTake::CreateFilename(i + 1)), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
            throw std::runtime_error("QuaZip cannot add an entry");
        entry.write(files().at(i));
        entry.close();
    }
    zip.close();
    return archive;
}

void QuaZipWrite(benchmark::State& state)
{
    environment();
    for (auto _ : state)
        benchmark::DoNotOptimize(quazipWrite());
    state.SetBytesProcessed(state.iterations() * TotalBytes);
}

void QuaZipRead(benchmark::State& state)
{
    environment();
    QByteArray archive = quazipWrite();
    qint64 read = 0;
    for (auto _ : state) {
        QBuffer buffer(&archive);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdUnzip))
            throw std::runtime_error("QuaZip cannot open");
        read = 0;
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            QuaZipFile entry(&zip);
            entry.open(QIODevice::ReadOnly);
            read += entry.readAll().size();
            entry.close();
        }
        zip.close();
    }
    state.counters["arrived_whole"] = read == TotalBytes;
    state.SetBytesProcessed(state.iterations() * TotalBytes);
}

} // namespace

BENCHMARK(Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(QuaZipWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(QuaZipRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv, {{"Export", "QuaZipWrite"}, {"Import", "QuaZipRead"}});
}
