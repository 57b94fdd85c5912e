// The whole configuration report of the large site, side by side with the same root's
// ApplyToModel on one thread: the report reads every property of every device (the mic numbers of
// inputs 1 to 24 included) and should cost at most twice what writing the root into a record
// does. PrintToFile runs the print page's own routine (build on the UI thread, write on the pool)
// through the event loop and reports the longest time the loop was held up.
#include "BenchApplication.h"
#include "EventLoopStall.h"
#include "LargeSite.h"
#include "config/root/Morv.h"
#include "printing/Print.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/LocalDataFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<ConfigurationObjects::Morv> loadedRoot()
{
    static const std::shared_ptr<ConfigurationObjects::Morv> root = [] {
        auto made = Bench::largeSiteRoot();
        made->SetUId(QUuid::createUuid());
        // The first report numbers what has no number yet; the timed runs print what is kept.
        benchmark::DoNotOptimize(Views::Print::BuildReport(*made).size());
        return made;
    }();
    return root;
}

double fastest(const std::vector<double>& runs) { return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end()); }

void ApplyToModel(benchmark::State& state)
{
    Bench::prepareApplication();
    auto root = loadedRoot();
    for (auto _ : state) {
        auto record = std::make_unique<Model::Morv>();
        root->ApplyToModel(*record);
        benchmark::DoNotOptimize(record->Devices->size());
        state.PauseTiming();
        record.reset();
        state.ResumeTiming();
    }
    state.counters["devices"] = double(Bench::largeSiteSize.devices);
}
BENCHMARK(ApplyToModel)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void Report(benchmark::State& state)
{
    Bench::prepareApplication();
    auto root = loadedRoot();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString text = Views::Print::BuildReport(*root);
        size = text.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["devices"] = double(Bench::largeSiteSize.devices);
    state.counters["report_chars"] = double(size);
    // MORV_REPORT_DUMP=<file> keeps the last text, to compare the reports of two builds byte for
    // byte after a change meant to make printing faster, not different.
    if (const QString dump = qEnvironmentVariable("MORV_REPORT_DUMP"); !dump.isEmpty()) {
        QFile file(dump);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(Views::Print::BuildReport(*root).toUtf8());
    }
}
BENCHMARK(Report)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void PrintToFile(benchmark::State& state)
{
    Bench::prepareApplication();
    QTemporaryDir data;
    const QByteArray previous = qgetenv(Repositories::LocalDataFolder::EnvironmentVariable);
    qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(data.path()));
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(loadedRoot());
    context->SetDisplayString(QStringLiteral("Large site"));
    double longest = 0;
    QString path;
    for (auto _ : state) {
        const auto run = [&] { return Views::Print::WriteReportAsync(context); };
        longest = std::max(longest, Bench::longestStall([&]() -> QCoro::Task<> { path = co_await run(); }));
    }
    state.counters["longest_stall_ms"] = longest;
    // MORV_REPORT_DUMP=<file> also keeps the printed file, as <file>.print.
    if (const QString dump = qEnvironmentVariable("MORV_REPORT_DUMP"); !dump.isEmpty()) {
        QFile::remove(dump + QStringLiteral(".print"));
        QFile::copy(path, dump + QStringLiteral(".print"));
    }
    qputenv(Repositories::LocalDataFolder::EnvironmentVariable, previous);
}
BENCHMARK(PrintToFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
