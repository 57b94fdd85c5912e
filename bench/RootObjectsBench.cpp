// The large site through the configuration objects, side by side with the JSON codec on the same
// site: a fresh root parsing the record (its owner links and the devices' action rebuild included)
// against reading the site's JSON text into a record, and a loaded root writing itself into a
// fresh record against printing that record as JSON. Both pairs run on one thread; the ratios
// ParseModel/JsonRead and ApplyToModel/JsonWrite are what to watch, on the 5,000-device site, and
// DeviceTexts/ApplyToModel for the reads the devices page and the report make. The program prints
// the ratios of the minimum times (run it with --benchmark_repetitions=5).
// ParseModel and ApplyToModel also run on sites of 500 and 20,000 devices, every list scaled with
// the devices: a load that is linear in the site takes about four times as long per four times
// the devices.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "MinimumRatioReporter.h"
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

/// The large site's size with every list scaled to `devices` devices (the controllers, zones per
/// device and EQ bands stay as they are).
ConfigurationFixture::Size scaledSize(int devices)
{
    const auto scaled = [devices](int count) { return std::max(1, int(qint64(count) * devices / Bench::largeSiteSize.devices)); };
    auto size = Bench::largeSiteSize;
    size.devices = devices;
    size.actions = scaled(size.actions);
    size.events = scaled(size.events);
    size.zoneGroups = scaled(size.zoneGroups);
    size.takes = scaled(size.takes);
    return size;
}

/// The site of `devices` devices and a root loaded from it. One size at a time is kept besides the
/// large site, which every benchmark program shares: the 20,000-device site is large.
struct SizedSite {
    int devices = 0;
    std::unique_ptr<Model::Morv> owned;
    std::unique_ptr<ConfigurationObjects::Morv> root;

    const Model::Morv& record() const { return owned ? *owned : Bench::largeSite(); }
};

SizedSite& siteOf(int devices)
{
    static SizedSite site;
    if (site.devices != devices) {
        site = {};
        site.devices = devices;
        if (devices != Bench::largeSiteSize.devices)
            site.owned = std::make_unique<Model::Morv>(ConfigurationFixture::build(scaledSize(devices)));
    }
    return site;
}

ConfigurationObjects::Morv& loadedRoot(SizedSite& site)
{
    if (!site.root) {
        site.root = std::make_unique<ConfigurationObjects::Morv>();
        site.root->ParseModel(site.record());
    }
    return *site.root;
}

// Repeated runs report their fastest as well: the figure to compare on a shared machine.
double fastest(const std::vector<double>& runs)
{
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

void siteCounters(benchmark::State& state, int devices = Bench::largeSiteSize.devices)
{
    state.counters["devices"] = double(devices);
    if (devices == Bench::largeSiteSize.devices)
        state.counters["json_bytes"] = double(jsonText().size());
}

// The site sizes of the two object benchmarks.
void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(500)->Arg(Bench::largeSiteSize.devices)->Arg(20000);
}

// Record to objects. The root is destroyed outside the timed part, as the record is in JsonRead.
void ParseModel(benchmark::State& state)
{
    prepare();
    const int devices = int(state.range(0));
    const Model::Morv& site = siteOf(devices).record();
    for (auto _ : state) {
        auto root = std::make_unique<ConfigurationObjects::Morv>();
        root->ParseModel(site);
        benchmark::DoNotOptimize(root.get());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    siteCounters(state, devices);
}
BENCHMARK(ParseModel)->Apply(sizes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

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
    const int devices = int(state.range(0));
    auto& root = loadedRoot(siteOf(devices));
    for (auto _ : state) {
        auto record = std::make_unique<Model::Morv>();
        root.ApplyToModel(*record);
        benchmark::DoNotOptimize(record->Devices->size());
        state.PauseTiming();
        record.reset();
        state.ResumeTiming();
    }
    siteCounters(state, devices);
}
BENCHMARK(ApplyToModel)->Apply(sizes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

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
    static const std::shared_ptr<ConfigurationObjects::Morv> root = Bench::largeSiteRoot();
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

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv,
                                            {{"ParseModel/5000", "JsonRead"},
                                             {"ApplyToModel/5000", "JsonWrite"},
                                             {"DeviceTexts", "ApplyToModel/5000"}});
}
