// The device list CSV import as the devices page runs it (one follow-up of the device list for
// the whole file), of 1,600, 3,200 and 6,400 amplifiers into an empty site: items per second is
// devices imported per second, flat across the sizes when the cost is linear.
// Unbatched/<n>: the same rows with a follow-up of the device list after every device, as the
// page did it before; it grows with the square of the rows.
#include "BenchApplication.h"

#include "config/importers/CsvImporter.h"
#include "config/root/Morv.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString rows(int count)
{
    QString text = QStringLiteral("Type,IpAddress,Description\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("NetAmpA,10.%1.%2.%3,Amplifier %4\n").arg(i / 65536).arg((i / 256) % 256).arg(i % 256 + 1).arg(i);
    return text;
}

void import(benchmark::State& state, bool batched)
{
    Bench::prepareApplication();
    const QString text = rows(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        state.ResumeTiming();
        if (batched) {
            ConfigurationObjects::Morv::DeviceListBatch batch(*root);
            ConfigurationObjects::Importers::CsvImporter::ImportText(root.get(), text);
        } else {
            ConfigurationObjects::Importers::CsvImporter::ImportText(root.get(), text);
        }
        benchmark::DoNotOptimize(root->DeviceList().size());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void AsThePageDoes(benchmark::State& state) { import(state, true); }
void Unbatched(benchmark::State& state) { import(state, false); }

} // namespace

BENCHMARK(AsThePageDoes)->Arg(1600)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Unbatched)->Arg(1600)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond)->Iterations(1);
