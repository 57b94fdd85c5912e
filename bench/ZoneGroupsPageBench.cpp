// The zone-groups page over the large site (5,000 devices, 8 zones each) on the offscreen platform.
//
// - ZoneGroupsFirstShow: a new page gets the site and is shown and painted (the zone picker lists
//   every zone). Target: under 300 ms.
// - ZoneGroupsSelect: selects a group of 1,000 zones, then the other of two such groups, in turn;
//   every tick follows. Target: each under 50 ms.
// - ZoneGroupsTick: ticks a zone and clears it again (each step timed). Target: under 50 ms.
// - ZoneGroupsFilterKeystroke: one keystroke in a device's zone filter, then its removal.
//   Target: under 50 ms.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "SampleCounters.h"
#include "config/actions/ZoneGroup.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/pages/configuration/ZoneGroups.h"
#include "ui/pages/configuration/ZonePickerModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ConfigurationObjects::ZoneGroup;
using Views::Configuration::ZoneGroups;

// What the benchmarks share: one configuration, two groups to switch between and a page kept
// shown. Changes to the selection or a filter outlast the benchmark that makes them, so each one
// sets the state it starts from.
struct Site {
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<Repositories::InMemoryMorvContext> context;
    std::shared_ptr<ZoneGroup> first;
    std::shared_ptr<ZoneGroup> second;
    std::unique_ptr<ZoneGroups> page;
};

// Adds the new group to the site's root as well as returning it. The ID is taken from the root
// before the group joins it, so calls must follow one another for the IDs to differ.
std::shared_ptr<ZoneGroup> groupOf(Site& site, const QList<qint32>& numbers, const QString& name)
{
    auto group = std::make_shared<ZoneGroup>(site.root.get());
    group->SetID(site.root->NextZoneGroupID());
    group->SetDescription(name);
    for (const qint32 number : numbers)
        group->AddZone(number);
    site.root->AddZoneGroup(group);
    return group;
}

Site& site()
{
    // Built on the first call and never deleted, so the page's widgets are not destroyed among the
    // statics at exit, when the application object may be gone.
    static Site& made = *new Site([] {
        ::Bench::prepareWidgetApplication();
        Site s;
        s.root = ::Bench::largeSiteRoot();
        s.context = std::make_shared<Repositories::InMemoryMorvContext>(s.root);
        QList<qint32> numbers;
        // Collects up to 2,000 distinct zone numbers in device order, passing over null zones and
        // devices that own none. At 8 distinct zones a device, 250 devices fill the list.
        for (const auto& device : s.root->DeviceList().items())
            if (auto* owner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::IZoneOwner*>(device.get()))
                for (const auto& zone : owner->Zones())
                    if (zone && !numbers.contains(zone->ZoneNumber()) && numbers.size() < 2000)
                        numbers.append(zone->ZoneNumber());
        // The two slices do not overlap, so going from one group to the other clears 1,000 ticks
        // and sets 1,000 others.
        s.first = groupOf(s, numbers.mid(0, 1000), QStringLiteral("First thousand"));
        s.second = groupOf(s, numbers.mid(1000, 1000), QStringLiteral("Second thousand"));
        s.page = std::make_unique<ZoneGroups>();
        // Comes after both groups are in the root, so the page meets them when it takes the
        // context.
        s.page->ApplyContext(s.context);
        ::Bench::showAt(*s.page, 1400, 900);
        return s;
    }());
    return made;
}

void report(benchmark::State& state, std::vector<double> times)
{
    // The count is read before the vector is moved from. The row count below is that of the shared
    // page, also for the benchmark that makes pages of its own.
    state.counters["samples"] = double(times.size());
    ::Bench::reportMedianAndMax(state, std::move(times));
    state.counters["zone_rows"] = double(site().page->Zones()->rowCount());
}

// Milliseconds for one step with its consequences: repaint() paints before it returns, and
// processEvents() then runs the work the step has queued. Without these two, deferred work would
// escape the sample.
double timed(ZoneGroups& page, const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    page.repaint();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void ZoneGroupsFirstShow(benchmark::State& state)
{
    Site& s = site();
    // The selection lives in the shared root; setting it here gives each new page the same
    // thousand ticks to show.
    s.root->SetCurrentlySelectedZoneGroup(s.first);
    std::vector<double> times;
    for (auto _ : state) {
        // Constructing, hiding and destroying the page fall outside the sample but inside the
        // library's own loop time, so the counters from report() are the figures to compare with
        // the target.
        ZoneGroups page;
        page.resize(1400, 900);
        times.push_back(timed(page, [&] {
            page.ApplyContext(s.context);
            page.show();
        }));
        page.hide();
    }
    report(state, times);
}
BENCHMARK(ZoneGroupsFirstShow)->Unit(benchmark::kMillisecond)->Iterations(5);

void ZoneGroupsSelect(benchmark::State& state)
{
    Site& s = site();
    std::vector<double> times;
    bool toFirst = true;
    for (auto _ : state) {
        // Alternates because selecting the same group again would leave no ticks to change.
        const auto next = toFirst ? s.first : s.second;
        times.push_back(timed(*s.page, [&] { s.root->SetCurrentlySelectedZoneGroup(next); }));
        toFirst = !toFirst;
    }
    report(state, times);
}
BENCHMARK(ZoneGroupsSelect)->Unit(benchmark::kMillisecond)->Iterations(20);

void ZoneGroupsTick(benchmark::State& state)
{
    Site& s = site();
    s.root->SetCurrentlySelectedZoneGroup(s.first);
    auto& model = *s.page->Zones();
    int row = 1;
    // Finds the first row that has a zone not yet in the group; rows without a zone give null and
    // are passed over. Starting from an unticked zone makes the first step an addition and the
    // second its removal.
    while (row < model.rowCount() && (!model.ZoneAt(row) || model.IsTicked(model.ZoneAt(row)->ZoneNumber())))
        ++row;
    std::vector<double> times;
    bool on = true;
    for (auto _ : state) {
        times.push_back(timed(*s.page, [&] { model.setData(model.index(row), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole); }));
        on = !on;
    }
    report(state, times);
}
// An even count, ten ticks and ten clears, leaves the group as it was found.
BENCHMARK(ZoneGroupsTick)->Unit(benchmark::kMillisecond)->Iterations(20);

void ZoneGroupsFilterKeystroke(benchmark::State& state)
{
    Site& s = site();
    s.root->SetCurrentlySelectedZoneGroup(s.first);
    auto& model = *s.page->Zones();
    // Kept so that the filter can be cleared on the device itself after the loop.
    const auto device = model.DeviceAt(0);
    std::vector<double> times;
    bool typed = false;
    for (auto _ : state) {
        // Typing and removing take turns, so every sample changes the filter.
        const QString text = typed ? QString() : QStringLiteral("7");
        times.push_back(timed(*s.page, [&] { model.setData(model.index(0), text, Views::Configuration::ZonePickerModel::FilterTextRole); }));
        typed = !typed;
    }
    // Leaves the shared site unfiltered even if the iteration count becomes odd and the loop ends
    // with the text typed.
    device->SetZoneFilter(QString());
    report(state, times);
}
BENCHMARK(ZoneGroupsFilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
