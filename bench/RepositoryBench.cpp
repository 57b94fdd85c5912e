// The repository of known systems: the start-up over 20 stored systems, one of them the large site
// (5,000 devices), and the export and import of a system holding 200 MB of recorded messages. Each
// gives its wall time (the start-up also the time until the start page's lists hold every stored
// system), and the longest time the UI thread's event loop was held up meanwhile (the
// folder listing, the archives and the JSON run on pool threads; the roots are built on worker
// threads and handed to the UI thread); the archive benchmarks also give the takes' MB/s.
#include "BenchApplication.h"
#include "EventLoopStall.h"
#include "LargeSite.h"

#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/contexts/StoredSystem.h"
#include "services/contexts/SystemFolder.h"
#include "services/repository/MorvRepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

namespace {

const QUuid LargeId = QUuid::fromString(QStringLiteral("{5a1e0000-0000-4000-8000-000000005000}"));
const QUuid TakesId = QUuid::fromString(QStringLiteral("{7a4e0000-0000-4000-8000-000000000200}"));
constexpr qint64 TakeBytes = 2'000'000;
constexpr int TakeCount = 100;
constexpr qsizetype StoredSystems = 20;

void useLocalData(const QString& path) { qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(path)); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("the benchmark's files cannot be written");
}

/// 20 stored systems: the large site, saved by its context, and 19 small ones.
QTemporaryDir& startUpFolder()
{
    static QTemporaryDir folder;
    static const bool made = [] {
        Bench::prepareApplication();
        useLocalData(folder.path());
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetUId(LargeId);
        Repositories::InMemoryMorvContext large(root);
        Model::Morv site = Bench::largeSite();
        site.UId = LargeId;
        root->ParseModel(site);
        Bench::longestStall([&] { return large.PerformSaveAsync(); });
        for (int i = 1; i < StoredSystems; ++i) {
            Model::Morv small = ConfigurationFixture::build({.controllers = 1, .devices = 20, .zonesPerDevice = 2});
            small.UId = QUuid::createUuid();
            const QString systemFolder = Repositories::SystemFolder(*small.UId, folder.path()).Path();
            writeFile(systemFolder + QStringLiteral("/morv.json"), Model::Json::Write(small));
            writeFile(systemFolder + QStringLiteral("/savedState.txt"), "Offline");
        }
        return true;
    }();
    benchmark::DoNotOptimize(made);
    return folder;
}

/// The time from the start-up's call until the lists that the start page shows hold `stored`
/// systems; none while they do not.
class ListedClock {
public:
    ListedClock(Repositories::MorvRepository& repository, qsizetype stored) : m_repository(repository), m_stored(stored)
    {
        m_clock.start();
        repository.OfflineSystemList().Subscribe(&m_context, [this](const auto&) { check(); });
        repository.OnlineSystemList().Subscribe(&m_context, [this](const auto&) { check(); });
    }
    std::optional<double> ListedMs() const { return m_listed; }

private:
    void check()
    {
        if (!m_listed && m_repository.OfflineSystemList().size() + m_repository.OnlineSystemList().size() == m_stored)
            m_listed = double(m_clock.nsecsElapsed()) / 1e6;
    }

    Repositories::MorvRepository& m_repository;
    qsizetype m_stored;
    QObject m_context;
    QElapsedTimer m_clock;
    std::optional<double> m_listed;
};

void StartUpWith20Systems(benchmark::State& state)
{
    useLocalData(startUpFolder().path());
    double longest = 0;
    double listedMs = 0;
    qsizetype listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto repository = std::make_shared<Repositories::MorvRepository>();
        state.ResumeTiming();
        const ListedClock clock(*repository, StoredSystems);
        longest = std::max(longest, Bench::longestStall([&] { return repository->LoadAllSystemsAsync(); }));
        listed = repository->OfflineSystemList().size();
        if (!clock.ListedMs()) {
            state.SkipWithError("the start-up did not list every stored system");
            break;
        }
        listedMs = std::max(listedMs, *clock.ListedMs());
        state.PauseTiming();
        repository.reset();
        state.ResumeTiming();
    }
    state.counters["systems"] = double(listed);
    state.counters["listed_ms"] = listedMs;
    state.counters["longest_ui_stall_ms"] = longest;
}

/// Bytes that deflate about as recorded messages do: a tone with a little noise, 16-bit samples.
QByteArray takeBytes(int seed)
{
    QByteArray bytes(TakeBytes, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(bytes.data());
    quint32 noise = quint32(seed) * 2654435761u + 1;
    for (qint64 i = 0; i < TakeBytes / 2; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double tone = std::sin(double(i) * (0.02 + 0.001 * seed)) * 12000.0;
        samples[i] = qint16(tone + double(qint32(noise >> 20) - 2048));
    }
    return bytes;
}

/// A stored system holding 100 takes of 2 MB, and the archive of it.
struct TakesSite {
    QTemporaryDir Data;
    QTemporaryDir Outside;
    QString Archive;
};

TakesSite& takesSite()
{
    static TakesSite site;
    static const bool made = [] {
        Bench::prepareApplication();
        const QString folder = Repositories::SystemFolder(TakesId, site.Data.path()).Path();
        Model::Morv record = Repositories::StoredSystem::DefaultRecord();
        record.UId = TakesId;
        writeFile(folder + QStringLiteral("/morv.json"), Model::Json::Write(record));
        for (int i = 0; i < TakeCount; ++i)
            writeFile(folder + QStringLiteral("/takes/take%1.wav").arg(i, 3, 10, QLatin1Char('0')), takeBytes(i));
        site.Archive = site.Outside.filePath(QStringLiteral("takes.wqr"));
        return true;
    }();
    benchmark::DoNotOptimize(made);
    return site;
}

constexpr double TakesMB = double(TakeBytes) * TakeCount / 1e6;

void ExportOf200MBOfTakes(benchmark::State& state)
{
    auto& site = takesSite();
    useLocalData(site.Data.path());
    Repositories::MorvRepository repository;
    double longest = 0;
    for (auto _ : state)
        longest = std::max(longest, Bench::longestStall([&] { return repository.SaveSystemAsync(TakesId, site.Archive); }));
    state.counters["takes_MB_per_s"] = benchmark::Counter(TakesMB * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["archive_MB"] = double(QFile(site.Archive).size()) / 1e6;
    state.counters["longest_ui_stall_ms"] = longest;
}

void ImportOf200MBOfTakes(benchmark::State& state)
{
    auto& site = takesSite();
    useLocalData(site.Data.path());
    Repositories::MorvRepository exporter;
    if (!QFile::exists(site.Archive))
        Bench::longestStall([&] { return exporter.SaveSystemAsync(TakesId, site.Archive); });
    QTemporaryDir console;
    useLocalData(console.path());
    Repositories::MorvRepository repository;
    double longest = 0;
    for (auto _ : state) {
        std::shared_ptr<Repositories::IMorvContext> imported;
        auto import = [&]() -> QCoro::Task<> { imported = co_await repository.LoadSystemFileAsync(site.Archive); };
        longest = std::max(longest, Bench::longestStall(import));
        state.PauseTiming();
        if (!imported)
            state.SkipWithError("the archive was not imported");
        imported.reset();
        QDir(console.path() + QStringLiteral("/systems")).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["takes_MB_per_s"] = benchmark::Counter(TakesMB * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["longest_ui_stall_ms"] = longest;
}

} // namespace

BENCHMARK(StartUpWith20Systems)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ExportOf200MBOfTakes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ImportOf200MBOfTakes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
