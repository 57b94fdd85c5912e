// Chains of devices and batches of new devices.
// SaveAlongAChain/<n>: a site of n internal-audio devices, each owned by the one before it and the
// first by the local controller, as a save sees it: every check the save runs before it writes
// (each device's name and addresses), then the write of the whole site. Each device's address and
// name come from its owner's, down to the controller. An internal device's name holds every owner's
// name: the names of a chain are quadratic in characters (counter name_chars, their total), and so
// is the time of the checks and the write that copy them; the rest grows as the devices do.
// LoadAlongAChain/<n>: the same site built from its record as a load builds it: the record read,
// the side parts, the built-in defaults and the implied devices.
// NumberABatch/<n>: n new devices without numbers added to a site in one batch, each taking the
// next device number as it joins.
// Items per second is devices per second, flat across the sizes when the cost is linear.
#include "BenchApplication.h"

#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "config/root/SaveValidations.h"
#include "model/records/Morv.h"
#include "support/ObjectLoad.h"
#include "support/OwnerChain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Types::DeviceTypes;

Model::Morv chainSite(qint32 count)
{
    Model::Morv record = TestSupport::OwnerChainSite(DeviceTypes::InternalAudioDevice, count);
    (*record.Controllers)[0].Description = QStringLiteral("Controller");
    for (Model::Devices::Device& device : *record.Devices)
        device.DeviceName = QStringLiteral("audio %1").arg(device.ID);
    return record;
}

void SaveAlongAChain(benchmark::State& state)
{
    Bench::prepareApplication();
    const Model::Morv record = chainSite(qint32(state.range(0)));
    qsizetype nameCharacters = 0;
    {
        const auto loaded = TestSupport::LoadObjects(record);
        for (const auto& device : loaded->DeviceList().items())
            nameCharacters += device->DisplayString().size();
    }
    using ConfigurationObjects::SaveValidations;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = TestSupport::LoadObjects(record);
        state.ResumeTiming();
        qsizetype findings = 0;
        for (const auto rows : {SaveValidations::BeforeRoleCheck(), SaveValidations::AfterRoleCheck()}) {
            for (const SaveValidations::Row& row : rows)
                findings += row.Run(*root).size();
        }
        const Model::Morv written = TestSupport::WriteObjects(*root);
        benchmark::DoNotOptimize(findings);
        benchmark::DoNotOptimize(written.Devices);
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.counters["name_chars"] = double(nameCharacters);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LoadAlongAChain(benchmark::State& state)
{
    Bench::prepareApplication();
    const Model::Morv record = chainSite(qint32(state.range(0)));
    qsizetype devices = 0;
    for (auto _ : state) {
        auto root = TestSupport::LoadObjects(record);
        state.PauseTiming();
        devices = root->DeviceList().size();
        root.reset();
        state.ResumeTiming();
    }
    // Every device of the record was read: a load that stopped early would be quick.
    state.counters["devices"] = double(devices);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void NumberABatch(benchmark::State& state)
{
    Bench::prepareApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        QList<ConfigurationObjects::Morv::DevicePtr> devices;
        for (qint64 index = 0; index < state.range(0); ++index)
            devices.append(std::make_shared<ConfigurationObjects::Devices::Device>(root.get(), DeviceTypes::LogicRelayA));
        state.ResumeTiming();
        root->AddDevices(devices);
        benchmark::DoNotOptimize(root->DeviceList().size());
        state.PauseTiming();
        devices.clear();
        root.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(SaveAlongAChain)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LoadAlongAChain)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NumberABatch)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Iterations(1);
