// The large site through the configuration objects, side by side with the JSON codec on the same
// site: a fresh root parsing the record (its owner links and the devices' action rebuild included)
// against reading the site's JSON text into a record, and a loaded root writing itself into a
// fresh record against printing that record as JSON. Both pairs run on one thread; the ratios
// ParseModel/JsonRead and ApplyToModel/JsonWrite are what to watch.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "config/devices/Device.h"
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

const QByteArray& jsonText()
{
    static const QByteArray text = Model::Json::Write(Bench::largeSite());
    return text;
}

// The application and the site with its text, all made before the first timed iteration.
void prepare()
{
    Bench::prepareApplication();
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

// What the devices page filters on and the report prints: every device's extra information and
// the mic numbers of its inputs 1 to 24, each read once. Once the mic and frame numbers run out,
// an unnumbered device asks the root again at every read; the figure to compare is ApplyToModel's
// (the target is at most half of it). A root of its own, so that the numbering it does on the
// first read leaves ApplyToModel's root as it was.
void DeviceTexts(benchmark::State& state)
{
    prepare();
    static const std::unique_ptr<ConfigurationObjects::Morv> root = [] {
        auto made = std::make_unique<ConfigurationObjects::Morv>();
        made->ParseModel(Bench::largeSite());
        return made;
    }();
    const auto devices = root->DeviceList().items();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const auto& device : devices) {
            auto* full = dynamic_cast<ConfigurationObjects::Devices::Device*>(device.get());
            if (!full)
                continue;
            sum += full->ExtraInfo().size();
            for (qint32 input = 1; input <= 24; ++input)
                sum += full->GetMicNumber(input).value_or(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    siteCounters(state);
}
BENCHMARK(DeviceTexts)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace
