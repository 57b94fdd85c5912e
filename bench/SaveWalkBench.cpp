// The work a save and the end of a load do on the UI thread, on the large site (5,000 devices),
// beside the JSON text that a save then prints on a pool thread:
//   LoadFinish  the end of every load (LoadCompletion::Finish: the root written once to complete
//               its objects, marked clean, written again as a save writes it), on a root fresh
//               from the record, its defaults and its implied devices; each root is loaded outside
//               the timed part.
//   SaveWalk    a save's own walk on a root as a load leaves it: the reference clean-up and the
//               record written from the objects (Morv::ApplyToModel), into a fresh record.
//   JsonWrite   the record SaveWalk writes, printed as JSON text (what the pool thread does next).
// The program prints the ratio SaveWalk / JsonWrite of the minimum times (run it with
// --benchmark_repetitions=5).
#include "BenchApplication.h"
#include "LargeSite.h"
#include "MinimumRatioReporter.h"
#include "config/root/LoadCompletion.h"
#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/ObjectLoad.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// A root as a load leaves it, kept for the whole program.
ConfigurationObjects::Morv& finishedRoot()
{
    static const std::shared_ptr<ConfigurationObjects::Morv> root = [] {
        Bench::prepareApplication();
        auto loaded = TestSupport::LoadObjects(Bench::largeSite());
        ConfigurationObjects::LoadCompletion::Finish(*loaded);
        return loaded;
    }();
    return *root;
}

void LoadFinish(benchmark::State& state)
{
    Bench::prepareApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto root = TestSupport::LoadObjects(Bench::largeSite());
        state.ResumeTiming();
        ConfigurationObjects::LoadCompletion::Finish(*root);
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadFinish)->Unit(benchmark::kMillisecond)->Iterations(3);

void SaveWalk(benchmark::State& state)
{
    auto& root = finishedRoot();
    for (auto _ : state) {
        auto record = std::make_unique<Model::Morv>();
        root.ApplyToModel(*record);
        benchmark::DoNotOptimize(record->Devices->size());
        state.PauseTiming();
        record.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveWalk)->Unit(benchmark::kMillisecond);

void JsonWrite(benchmark::State& state)
{
    static const Model::Morv record = [] {
        Model::Morv written;
        finishedRoot().ApplyToModel(written);
        return written;
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Json::Write(record));
}
BENCHMARK(JsonWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv, {{"SaveWalk", "JsonWrite"}});
}
