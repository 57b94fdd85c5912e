// Take packages of 200 MiB (50 takes of 4 MiB, sound-like bytes) against the test controller,
// which runs on a thread of its own.
//
// Export: the library exported as the take pages do it (every file downloaded in 1 MiB chunks,
// each a SOAP answer in Base64, the package deflated in memory and saved through QSaveFile); MB/s
// of the takes. Import: the package file read back into entries with every entry checked and
// inflated under the caps; MB/s. QuaZipWrite and QuaZipRead: the same files deflated into and
// inflated from an archive in memory with QuaZip alone. The report ends with the ratios of the
// export over the bare write and of the import over the bare read.
//
// ReadPeak/<MiB>: a package file of one take of 16, 64 or 256 MiB read as the importer reads it
// (from the file, on this thread); QuietPeak/<MiB>: the same with a well-compressed take (a quiet
// tone) of 64, 256 or 512 MiB, its entry a two-hundredth of that. The counters are the process's
// peak over what it held before ("peak_MB"), that peak over the take's size ("peak_per_take"), the
// take's compressed size ("entry_MiB") and the peak over that size and one upload chunk of 1 MiB
// ("peak_per_bound"): an accepted take goes into a temporary file as it inflates, so the reader
// holds a chunk of it and the bound stays a small multiple however large the take unpacks.
// BombPeak/<MiB>: a package of a few hundred KiB whose one named entry inflates to 64, 256 or
// 1024 MiB of zeros, read under the settings' caps (512 MiB a take): the first two are read, the
// last refused; "peak_MB" stays near the chunk and never reaches the claim.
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

#include "services/contexts/StorageError.h"
#include "services/takes/TakePackage.h"

#include <malloc.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr int TakeCount = 50;
constexpr qsizetype TakeBytes = 4 * 1024 * 1024;
constexpr qint64 TotalBytes = qint64(TakeCount) * TakeBytes;

using Bench::ControllerThread;
using ConfigurationObjects::MorvTake;
using Repositories::TakePackage;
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
        whole = importer->AvailableTakes().size() == TakeCount && importer->AvailableTakes().at(TakeCount - 1)->File &&
                importer->AvailableTakes().at(TakeCount - 1)->File->ReadAll() == files().last();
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


// A line of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

/// A package file holding a manifest that names "big.wav" and that entry, written a chunk at a
/// time from `chunk(index)` until `bytes` are in.
QString packageOf(const QString& name, qint64 bytes, const std::function<QByteArray(qint64)>& chunk)
{
    const QString path = folder().filePath(name);
    if (QFile::exists(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("The package cannot be made");
    QuaZip zip(&file);
    zip.setZip64Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        throw std::runtime_error("QuaZip cannot create");
    QuaZipFile manifest(&zip);
    manifest.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("takes.xml")), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    manifest.write(R"(<?xml version="1.0"?><take_library name="Bench"><take id="1" type="Take" filename="big.wav"/></take_library>)");
    manifest.close();
    QuaZipFile entry(&zip);
    entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("big.wav")), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    for (qint64 index = 0, written = 0; written < bytes; ++index) {
        const QByteArray part = chunk(index).left(bytes - written);
        entry.write(part);
        written += part.size();
    }
    entry.close();
    zip.close();
    return path;
}

/// The compressed size of the package's take entry.
qint64 entryBytes(const QString& path)
{
    QuaZip zip(path);
    QuaZipFileInfo64 info;
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("big.wav")) || !zip.getCurrentFileInfo(&info))
        throw std::runtime_error("The package cannot be read back");
    return qint64(info.compressedSize);
}

/// Reads the package as the importer does and reports the peak over what was held before.
void readPeak(benchmark::State& state, const QString& path, qint64 inflated)
{
    constexpr double MiB = 1024.0 * 1024.0;
    const qint64 compressed = entryBytes(path);
    bool read = false;
    for (auto _ : state) {
        malloc_trim(0);
        const qint64 before = statusKiB("VmRSS:");
        QFile peak(QStringLiteral("/proc/self/clear_refs")); // "5" starts the peak again from now
        const bool reset = peak.open(QIODevice::WriteOnly) && peak.write("5") == 1;
        peak.close();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        try {
            read = TakePackage::Read(file, std::nullopt, false, TakePackage::Limits::FromSettings()).Takes.size() == 1;
        } catch (const Repositories::StorageError&) {
            read = false;
        }
        const double megabytes = double(statusKiB("VmHWM:") - before) / 1024.0;
        state.counters["peak_MB"] = reset ? megabytes : -1;
        state.counters["peak_per_take"] = reset ? megabytes * MiB / double(inflated) : -1;
        state.counters["peak_per_bound"] = reset ? megabytes * MiB / double(compressed + 1024 * 1024) : -1;
    }
    state.counters["package_MiB"] = double(QFile(path).size()) / MiB;
    state.counters["entry_MiB"] = double(compressed) / MiB;
    state.counters["read"] = read;
}

void ReadPeak(benchmark::State& state)
{
    environment();
    const qint64 bytes = state.range(0) * 1024 * 1024;
    const QString path = packageOf(QStringLiteral("take-%1.wqn").arg(state.range(0)), bytes, [](qint64 index) { return takeBytes(int(index)); });
    readPeak(state, path, bytes);
}

/// A quiet tone of 441 samples a period, repeated: deflate carries it in about a two-hundredth.
const QByteArray& quietTone()
{
    static const QByteArray made = [] {
        QByteArray period(882, Qt::Uninitialized);
        for (int i = 0; i < 441; ++i) {
            const auto sample = qint16(i < 220 ? i * 4 - 440 : 1320 - i * 4);
            period[2 * i] = char(sample & 0xFF);
            period[2 * i + 1] = char((sample >> 8) & 0xFF);
        }
        return period.repeated(TakeBytes / period.size());
    }();
    return made;
}

void QuietPeak(benchmark::State& state)
{
    environment();
    const qint64 bytes = state.range(0) * 1024 * 1024;
    const QString path = packageOf(QStringLiteral("quiet-%1.wqn").arg(state.range(0)), bytes, [](qint64) { return quietTone(); });
    readPeak(state, path, bytes);
}

void BombPeak(benchmark::State& state)
{
    environment();
    const qint64 bytes = state.range(0) * 1024 * 1024;
    static const QByteArray zeros(TakeBytes, '\0');
    const QString path = packageOf(QStringLiteral("bomb-%1.wqn").arg(state.range(0)), bytes, [](qint64) { return zeros; });
    readPeak(state, path, bytes);
}

} // namespace

BENCHMARK(Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(QuaZipWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(QuaZipRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(ReadPeak)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(QuietPeak)->Arg(64)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BombPeak)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv, {{"Export", "QuaZipWrite"}, {"Import", "QuaZipRead"}});
}
