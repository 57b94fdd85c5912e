// The paging console of the large site (5,000 devices, 8 zones each, 1,000 takes, 200 zone
// groups, 500 events) on the offscreen platform, over an online context that talks to no
// controller.
//
// - PagingConsoleOpen: a new page gets the system (its view model, the four pickers, the event
//   rows), is shown and paints its first frame.
// - PagingConsoleEventsChanged: an event is added; the page reads new rows and repaints.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "config/actions/Event.h"
#include "config/root/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "ui/monitor/paging/PagingConsole.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using Views::ActivityMonitor::PagingConsole;

struct Site {
    std::shared_ptr<Repositories::IMorvContext> context;
    std::shared_ptr<ConfigurationObjects::Morv> root;
};

Site& site()
{
    static Site& made = *new Site([] {
        ::Bench::prepareWidgetApplication();
        Site s;
        s.root = ::Bench::largeSiteRoot();
        for (qsizetype i = 0; i < s.root->EventList().size(); i += 10)
            s.root->EventList().at(i)->SetShowOnPagingConsole(true);
        s.context = std::make_shared<Repositories::ConnectedMorvContext>(s.root);
        return s;
    }());
    return made;
}

std::unique_ptr<PagingConsole> shownPage()
{
    site();
    auto page = std::make_unique<PagingConsole>();
    page->ApplyContext(site().context);
    ::Bench::showAt(*page, 1000, 700);
    return page;
}

void PagingConsoleOpen(benchmark::State& state)
{
    int zones = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        auto page = shownPage();
        zones = page->ZonePicker().count() - 1;
        rows = page->EventRows().size();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["zones"] = zones;
    state.counters["events"] = double(rows);
}
BENCHMARK(PagingConsoleOpen)->Unit(benchmark::kMillisecond);

void PagingConsoleEventsChanged(benchmark::State& state)
{
    auto page = shownPage();
    auto& root = *site().root;
    for (auto _ : state) {
        auto event = std::make_shared<ConfigurationObjects::Event>(&root);
        event->SetShowOnPagingConsole(true);
        root.AddEvent(event);
        page->repaint();
        state.PauseTiming();
        root.RemoveEvent(event);
        state.ResumeTiming();
    }
    state.counters["events"] = double(page->EventRows().size());
}
BENCHMARK(PagingConsoleEventsChanged)->Unit(benchmark::kMillisecond);

} // namespace
