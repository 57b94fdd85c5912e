// The device editor over the large site (5,000 devices) on the offscreen platform.
//
// - DeviceEditorSwitch: shows 100 devices of mixed types one after another; times every switch
//   (the rows, grids and columns of the new device, painted). Target: median and maximum under 50 ms.
// - DeviceEditorIpChange: one "IP" change on a CardAmpFrame, which refreshes the whole display.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "SampleCounters.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/editors/devices/DeviceEditor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ConfigurationObjects::Devices::Device;
using DevicePtr = std::shared_ptr<Device>;

struct Bench {
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<Repositories::InMemoryMorvContext> context;
    std::vector<DevicePtr> devices;
    DevicePtr cardAmpFrame;
    std::unique_ptr<Controls::Devices::DeviceEditor> editor;
};

Bench& bench()
{
    static Bench& made = *new Bench([] {
        ::Bench::prepareWidgetApplication();
        Bench b;
        b.root = ::Bench::largeSiteRoot();
        b.context = std::make_shared<Repositories::InMemoryMorvContext>(b.root);
        const auto all = b.root->DeviceList().items();
        // 100 devices spread over the site: the fixture cycles through the device types.
        const qsizetype step = std::max<qsizetype>(all.size() / 100, 1);
        for (qsizetype i = 0; i < all.size() && b.devices.size() < 100; i += step)
            if (auto device = std::dynamic_pointer_cast<Device>(all[i]))
                b.devices.push_back(device);
        for (const auto& device : all)
            if (device->Type() == Types::DeviceTypes::CardAmpFrame) {
                b.cardAmpFrame = std::dynamic_pointer_cast<Device>(device);
                break;
            }
        b.editor = std::make_unique<Controls::Devices::DeviceEditor>();
        b.editor->SetContext(b.context.get());
        ::Bench::showAt(*b.editor, 1200, 1600);
        return b;
    }());
    return made;
}

void report(benchmark::State& state, std::vector<double> times)
{
    state.counters["samples"] = double(times.size());
    ::Bench::reportMedianAndMax(state, std::move(times));
}

void DeviceEditorSwitch(benchmark::State& state)
{
    Bench& b = bench();
    std::vector<double> times;
    for (auto _ : state) {
        for (const DevicePtr& device : b.devices) {
            QElapsedTimer timer;
            timer.start();
            b.editor->SetEditDevice(device);
            b.editor->repaint();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        b.editor->SetEditDevice(nullptr);
    }
    report(state, std::move(times));
}
BENCHMARK(DeviceEditorSwitch)->Unit(benchmark::kMillisecond)->Iterations(3);

void DeviceEditorIpChange(benchmark::State& state)
{
    Bench& b = bench();
    if (!b.cardAmpFrame) {
        state.SkipWithError("the site has no CardAmpFrame");
        return;
    }
    b.editor->SetEditDevice(b.cardAmpFrame);
    std::vector<double> times;
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        b.cardAmpFrame->SetIP(QStringLiteral("10.1.%1.%2").arg(n / 250).arg(n % 250 + 1));
        b.editor->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
        ++n;
    }
    report(state, std::move(times));
}
BENCHMARK(DeviceEditorIpChange)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
