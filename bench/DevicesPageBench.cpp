// The devices page over the large site (5,000 devices) on the offscreen platform.
//
// - DevicesPageFilterKeystroke: types a two-word filter into the page's filter box key by key and
//   times each keystroke's refresh with the repaint of the grid; reports the median and the worst
//   keystroke (the target: none over 50 ms).
// - DevicesPageSelectionChange: moves the grid's selection one row down and repaints; the root's
//   selection follows.
// - DevicesPageAddHundred: adds 100 devices at once, as Add does for a count of 100.
// - DevicesExtraInfoRead / DevicesApplyToModel: reading every device's summary against writing the
//   whole root to its record, side by side.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "SampleCounters.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/pages/configuration/Devices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ConfigurationObjects::Devices::Device;

struct Site {
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<Repositories::InMemoryMorvContext> context;
    std::unique_ptr<Views::Configuration::Devices> page;
    QString filter;
};

Site& site()
{
    static Site& made = *new Site([] {
        ::Bench::prepareWidgetApplication();
        Site s;
        s.root = ::Bench::largeSiteRoot();
        s.context = std::make_shared<Repositories::InMemoryMorvContext>(s.root);
        s.page = std::make_unique<Views::Configuration::Devices>();
        s.page->ApplyContext(s.context);
        ::Bench::showAt(*s.page, 1400, 900);
        // Two words the way an operator types them: the first two of a listed device's name, so
        // that the last keystroke still leaves rows to show.
        for (const auto& listed : s.root->DeviceList())
            if (auto device = std::dynamic_pointer_cast<Device>(listed); device && !device->OwnerDeviceID()) {
                const QStringList words = QLocale().toLower(device->DisplayString()).split(u' ', Qt::SkipEmptyParts);
                if (words.size() >= 2) {
                    s.filter = words[0] + u' ' + words[1];
                    break;
                }
            }
        return s;
    }());
    return made;
}

void DevicesPageFilterKeystroke(benchmark::State& state)
{
    Site& s = site();
    QLineEdit& box = *s.page->FilterBox();
    auto& grid = *s.page->GrdDevices();
    std::vector<double> keystrokes;
    for (auto _ : state) {
        box.clear();
        QApplication::processEvents();
        for (qsizetype n = 1; n <= s.filter.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            box.setText(s.filter.left(n));
            grid.viewport()->repaint();
            keystrokes.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    state.counters["rows_shown"] = grid.Model().rowCount();
    state.counters["keys"] = double(s.filter.size());
    ::Bench::reportMedianAndMax(state, std::move(keystrokes));
    box.clear();
    QApplication::processEvents();
}
BENCHMARK(DevicesPageFilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);

void DevicesPageSelectionChange(benchmark::State& state)
{
    Site& s = site();
    auto& grid = *s.page->GrdDevices();
    const int rows = grid.Model().rowCount();
    int row = 0;
    std::vector<double> changes;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        grid.SetSelectedItem(grid.Model().ItemAt(row));
        grid.viewport()->repaint();
        changes.push_back(timer.nsecsElapsed() / 1e6);
        row = (row + 1) % std::max(rows, 1);
    }
    state.counters["rows"] = rows;
    ::Bench::reportMedianAndMax(state, std::move(changes));
}
BENCHMARK(DevicesPageSelectionChange)->Unit(benchmark::kMillisecond)->Iterations(200);

void DevicesPageAddHundred(benchmark::State& state)
{
    Site& s = site();
    for (auto _ : state) {
        QList<std::shared_ptr<Device>> added;
        {
            ConfigurationObjects::Morv::DeviceListBatch batch(*s.root);
            for (int i = 0; i < 100; ++i) {
                auto device = std::make_shared<Device>(s.root.get(), Types::DeviceTypes::Display);
                s.root->AddDevice(device);
                added.append(device);
            }
        }
        s.page->GrdDevices()->viewport()->repaint();
        state.PauseTiming();
        for (const auto& device : added)
            s.root->RemoveDevice(device);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(DevicesPageAddHundred)->Unit(benchmark::kMillisecond)->Iterations(3);

void DevicesExtraInfoRead(benchmark::State& state)
{
    Site& s = site();
    QList<std::shared_ptr<Device>> devices;
    for (const auto& listed : s.root->DeviceList())
        if (auto device = std::dynamic_pointer_cast<Device>(listed))
            devices.append(device);
    for (auto _ : state) {
        qsizetype length = 0;
        for (const auto& device : devices) {
            // A change between reads, as the page sees while the operator edits.
            device->TrackPropertyChanged(false, QStringLiteral("ExtraInfo"));
            length += device->ExtraInfo().size();
        }
        benchmark::DoNotOptimize(length);
    }
    state.counters["devices"] = double(devices.size());
}
BENCHMARK(DevicesExtraInfoRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void DevicesApplyToModel(benchmark::State& state)
{
    Site& s = site();
    for (auto _ : state) {
        Model::Morv record;
        s.root->ApplyToModel(record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(DevicesApplyToModel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
