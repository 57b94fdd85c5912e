// A stored system of the large site (5,000 devices) saved to and loaded from its folder by the
// offline context: the wall time of each, and the longest time the UI thread's event loop was held
// up meanwhile (the record is parsed, printed, read and written on pool threads; the load builds
// the objects, the defaults and the load's completion on a worker thread and hands the tree to the
// UI thread; what remains on the UI thread for the save is building the record from the objects).
#include "EventLoopStall.h"
#include "LargeSite.h"

#include "config/root/Morv.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/LocalDataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

const QUuid SiteId = QUuid::fromString(QStringLiteral("{5a1e0000-0000-4000-8000-000000005000}"));

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_offlinecontextbench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QTemporaryDir& dataFolder()
{
    static QTemporaryDir folder;
    static const bool moved = qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(folder.path()));
    benchmark::DoNotOptimize(moved);
    return folder;
}

template <class T>
double drive(QCoro::Task<T> (*start)(Repositories::InMemoryMorvContext&), Repositories::InMemoryMorvContext& context)
{
    return Bench::longestStall([&] { return start(context); });
}

QCoro::Task<DomainServices::GenericResponse> save(Repositories::InMemoryMorvContext& context) { return context.PerformSaveAsync(); }
QCoro::Task<> load(Repositories::InMemoryMorvContext& context) { return context.LoadBaseDataAsync(); }

std::unique_ptr<Repositories::InMemoryMorvContext> newContext()
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->SetUId(SiteId);
    return std::make_unique<Repositories::InMemoryMorvContext>(root);
}

/// A context holding the large site, saved once so that the folder holds it.
Repositories::InMemoryMorvContext& storedSite()
{
    static const std::unique_ptr<Repositories::InMemoryMorvContext> context = [] {
        application();
        dataFolder();
        auto made = newContext();
        Model::Morv site = Bench::largeSite();
        site.UId = SiteId;
        made->ConfigSystem()->ParseModel(site);
        drive(&save, *made);
        return made;
    }();
    return *context;
}

void OfflineSave(benchmark::State& state)
{
    auto& context = storedSite();
    double longest = 0;
    for (auto _ : state)
        longest = std::max(longest, drive(&save, context));
    state.counters["longest_ui_stall_ms"] = longest;
    const QString file = dataFolder().path() + QStringLiteral("/systems/") + SiteId.toString(QUuid::WithoutBraces) + QStringLiteral("/morv.json");
    state.counters["morv_json_MB"] = double(QFile(file).size()) / 1e6;
}

void OfflineLoad(benchmark::State& state)
{
    storedSite();
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Shown to nothing before it has loaded, as the known systems' contexts are.
        auto context = newContext();
        context->LetFirstLoadReplaceRoot();
        state.ResumeTiming();
        longest = std::max(longest, drive(&load, *context));
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
    state.counters["longest_ui_stall_ms"] = longest;
}

} // namespace

BENCHMARK(OfflineSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(OfflineLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
