// The faults page of the large site (5,000 devices) on the offscreen platform, with one reported
// fault per device, every tenth of them suppressed by a fault exception.
//
// - FaultsPageFill: a new page gets the system, is shown and paints its first frame.
// - FaultsPageSuppressedChange: one fault's Suppressed flag flips; both grids are derived again
//   and the frame repainted.
// - FaultsPageManySuppressedChanges: the controller re-reports 1,000 faults with a new flag at
//   once; the page derives its grids once for all of them.
// - FaultsPageFaultReported: the shell adds one reported fault; the page follows it and the grid
//   is derived again (most of it is the root telling every device that its faults changed).
#include "BenchApplication.h"
#include "LargeSite.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/faults/DisplayFault.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/root/Morv.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/monitor/faults/FaultsView.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using ConfigurationObjects::DisplayFault;
using Views::ActivityMonitor::FaultsView;

struct Site {
    std::shared_ptr<Repositories::IMorvContext> context;
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<DisplayFault> middle;
};

Site& site()
{
    static Site& made = *new Site([] {
        ::Bench::prepareWidgetApplication();
        Site s;
        s.root = ::Bench::largeSiteRoot();
        auto* catalogue = dynamic_cast<ConfigurationObjects::Faults::FaultDescriptionManager*>(s.root->FaultManager());
        quint32 id = 1;
        for (const auto& device : s.root->DeviceList().items()) {
            auto fault = std::make_shared<DisplayFault>(s.root.get(), id, quint16(7), quint16(id % 40));
            fault->SetDeviceID(quint32(device->ID()));
            fault->SetDescription(QStringLiteral("Amplifier channel %1 overheated").arg(id));
            fault->SetFirstOccurrence(QDateTime::currentDateTime());
            if (id % 10 == 0) {
                fault->SetSuppressed(true);
                catalogue->AddFaultException(FaultsView::ExceptionFor(catalogue, *fault));
            }
            s.root->AddFault(fault);
            ++id;
        }
        s.middle = s.root->FaultList().at(s.root->FaultList().size() / 2 + 1);
        s.context = std::make_shared<Repositories::InMemoryMorvContext>(s.root);
        return s;
    }());
    return made;
}

std::unique_ptr<FaultsView> shownPage()
{
    site(); // the application first
    auto page = std::make_unique<FaultsView>();
    page->ApplyContext(site().context);
    ::Bench::showAt(*page, 1200, 800);
    QApplication::processEvents();
    return page;
}

void FaultsPageFill(benchmark::State& state)
{
    site();
    int rows = 0;
    for (auto _ : state) {
        auto page = shownPage();
        rows = page->GrdFaults().Model().rowCount();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["faults"] = double(site().root->FaultList().size());
    state.counters["rows"] = rows;
}
BENCHMARK(FaultsPageFill)->Unit(benchmark::kMillisecond);

void FaultsPageSuppressedChange(benchmark::State& state)
{
    auto page = shownPage();
    bool suppressed = false;
    for (auto _ : state) {
        suppressed = !suppressed;
        site().middle->SetSuppressed(suppressed);
        QApplication::processEvents(); // the queued refresh
        page->repaint();
    }
    site().middle->SetSuppressed(false);
    state.counters["rows"] = page->GrdFaults().Model().rowCount();
}
BENCHMARK(FaultsPageSuppressedChange)->Unit(benchmark::kMillisecond);

void FaultsPageManySuppressedChanges(benchmark::State& state)
{
    auto page = shownPage();
    const QList<std::shared_ptr<DisplayFault>> faults = site().root->FaultList().items().first(1000);
    bool suppressed = false;
    for (auto _ : state) {
        suppressed = !suppressed;
        for (const auto& fault : faults)
            fault->SetSuppressed(suppressed || fault->FaultID() % 10 == 0);
        QApplication::processEvents();
        page->repaint();
    }
    for (const auto& fault : faults)
        fault->SetSuppressed(fault->FaultID() % 10 == 0);
    state.counters["changed"] = double(faults.size());
}
BENCHMARK(FaultsPageManySuppressedChanges)->Unit(benchmark::kMillisecond);

void FaultsPageFaultReported(benchmark::State& state)
{
    auto page = shownPage();
    auto& root = *site().root;
    quint32 id = 100000;
    for (auto _ : state) {
        auto fault = std::make_shared<DisplayFault>(&root, ++id, quint16(9), quint16(1));
        fault->SetDescription(QStringLiteral("Speaker line open"));
        root.AddFault(fault);
        page->repaint();
        state.PauseTiming();
        root.RemoveFault(fault);
        state.ResumeTiming();
    }
    state.counters["rows"] = page->GrdFaults().Model().rowCount();
}
BENCHMARK(FaultsPageFaultReported)->Unit(benchmark::kMillisecond);

} // namespace
