// The device grid of the large site (5,000 devices) on the offscreen platform: ID, name, type,
// address and description columns, sorted by name, with a filter set.
//
// - DeviceGridScroll: scrolls from the top to the bottom a page at a time and times every paint
//   of the rows; reports the median and the worst frame (the target: no frame over 50 ms).
// - DeviceGridRefresh: one refresh (copy, sort by name, filter) of the whole source.
// - DeviceGridSourceInsert: one device inserted into the source, with the refresh it starts.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "SampleCounters.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace GUI::DataGrid;
using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
using DeviceList = GUI::ObservableList<DevicePtr>;

struct Bench {
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<DeviceList> devices;
    std::unique_ptr<QivDataGrid> grid;
};

Bench& bench()
{
    static Bench& made = *new Bench([] {
        ::Bench::prepareWidgetApplication();
        Bench b;
        b.root = ::Bench::largeSiteRoot();
        b.devices = std::make_shared<DeviceList>(b.root->DeviceList().items());
        b.grid = std::make_unique<QivDataGrid>();
        QivDataGrid& grid = *b.grid;
        grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("ID")));
        grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Name"), QStringLiteral("DeviceName"),
                                                               QStringLiteral("DeviceName")));
        grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Type"), QStringLiteral("Type"), QStringLiteral("Type")));
        grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Address"), QStringLiteral("IP"), QStringLiteral("IP")));
        grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Description"), QStringLiteral("Description")));
        grid.SetSortMemberPath(QStringLiteral("DeviceName"));
        // The devices page hides the disabled ones.
        grid.SetFilter(FilterOf<DevicePtr>([](const DevicePtr& device) { return !device->Disabled(); }));
        grid.SetBaseItemsSource(SourceList::Of(std::shared_ptr<const DeviceList>(b.devices)));
        ::Bench::showAt(grid, 1200, 800);
        return b;
    }());
    return made;
}

void DeviceGridScroll(benchmark::State& state)
{
    QivDataGrid& grid = *bench().grid;
    QScrollBar* bar = grid.verticalScrollBar();
    std::vector<double> frames;
    for (auto _ : state) {
        frames.clear();
        bar->setValue(bar->minimum());
        for (;;) {
            QElapsedTimer timer;
            timer.start();
            grid.viewport()->repaint();
            frames.push_back(timer.nsecsElapsed() / 1e6);
            if (bar->value() >= bar->maximum())
                break;
            bar->setValue(bar->value() + bar->pageStep());
        }
    }
    state.counters["rows"] = grid.Model().rowCount();
    state.counters["pages"] = double(frames.size());
    ::Bench::reportMedianAndMax(state, frames);
}
BENCHMARK(DeviceGridScroll)->Unit(benchmark::kMillisecond)->Iterations(5);

void DeviceGridRefresh(benchmark::State& state)
{
    QivDataGrid& grid = *bench().grid;
    for (auto _ : state)
        grid.RefreshItemsSource();
    state.counters["rows"] = grid.Model().rowCount();
}
BENCHMARK(DeviceGridRefresh)->Unit(benchmark::kMillisecond);

void DeviceGridSourceInsert(benchmark::State& state)
{
    Bench& b = bench();
    const DevicePtr device = b.devices->at(b.devices->size() / 2);
    for (auto _ : state) {
        b.devices->Insert(0, device);
        state.PauseTiming();
        b.devices->RemoveAt(0);
        state.ResumeTiming();
    }
    state.counters["rows"] = b.grid->Model().rowCount();
}
BENCHMARK(DeviceGridSourceInsert)->Unit(benchmark::kMillisecond);

} // namespace
