// The large site through the configuration objects, side by side with the JSON codec on the same
// site: a fresh root parsing the record (its owner links and the devices' action rebuild included)
// against reading the site's JSON text into a record, and a loaded root writing itself into a
// fresh record against printing that record as JSON. Both pairs run on one thread; the ratios
// ParseModel/JsonRead and ApplyToModel/JsonWrite are what to watch.
#include "LargeSite.h"
#include "config/root/Morv.h"
#include "core/IContentDialogHost.h"
#include "core/Messages.h"
#include "model/json/Json.h"

#include <QCoreApplication>

#include <algorithm>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// Answers every dialog with nothing, as closing it would: a load that asks goes on unattended.
class SilentDialogHost : public Platform::IContentDialogHost {
public:
    QCoro::Task<Platform::ContentDialogResult> ShowAsync(Platform::ContentDialogRequest) override
    {
        co_return Platform::ContentDialogResult::None;
    }
};

const QByteArray& jsonText()
{
    static const QByteArray text = Model::Json::Write(Bench::largeSite());
    return text;
}

// The application object, the silent host, the allocator's settings and the site with its text,
// all made before the first timed iteration. Freed memory stays in the process between iterations
// for the same reason as in the codec benchmarks: otherwise every iteration pays a page fault per
// 4 KiB of a site handed back to the system the iteration before.
void prepare()
{
    static const bool ready = [] {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
        GUI::Messages::SetDialogHost(std::make_shared<SilentDialogHost>());
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
    jsonText();
}

ConfigurationObjects::Morv& loadedRoot()
{
    static const std::unique_ptr<ConfigurationObjects::Morv> root = [] {
        auto made = std::make_unique<ConfigurationObjects::Morv>();
        made->ParseModel(Bench::largeSite());
        return made;
    }();
    return *root;
}

// Repeated runs report their fastest as well: the figure to compare on a shared machine.
double fastest(const std::vector<double>& runs)
{
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

void siteCounters(benchmark::State& state)
{
    state.counters["devices"] = double(Bench::largeSiteSize.devices);
    state.counters["json_bytes"] = double(jsonText().size());
}

// Record to objects. The root is destroyed outside the timed part, as the record is in JsonRead.
void ParseModel(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        auto root = std::make_unique<ConfigurationObjects::Morv>();
        root->ParseModel(Bench::largeSite());
        benchmark::DoNotOptimize(root.get());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    siteCounters(state);
}
BENCHMARK(ParseModel)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void JsonRead(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        auto record = std::make_unique<Model::Morv>(Model::Json::Read<Model::Morv>(jsonText()));
        benchmark::DoNotOptimize(record->Devices->size());
        state.PauseTiming();
        record.reset();
        state.ResumeTiming();
    }
    siteCounters(state);
}
BENCHMARK(JsonRead)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// Objects to record, into a fresh record each time; the record is destroyed outside the timed part.
void ApplyToModel(benchmark::State& state)
{
    prepare();
    auto& root = loadedRoot();
    for (auto _ : state) {
        auto record = std::make_unique<Model::Morv>();
        root.ApplyToModel(*record);
        benchmark::DoNotOptimize(record->Devices->size());
        state.PauseTiming();
        record.reset();
        state.ResumeTiming();
    }
    siteCounters(state);
}
BENCHMARK(ApplyToModel)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void JsonWrite(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Json::Write(Bench::largeSite()));
    siteCounters(state);
}
BENCHMARK(JsonWrite)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace
