// The announcement activity page on a large site: 20,000 zone tiles over 1,500 zone devices.
// - ActivityPageFill: applying the online context and building every panel and its widget.
// - ActivityReportBurst: 25 live announcements reported 200 times a second for 10 s while the
//   page is shown (offscreen) and repaints; a 16 ms heartbeat measures how late each frame was
//   (counter MaxFrameMs: the longest gap between two heartbeats; the target is under 50 ms).
// - ActivityAnncDone: one announcement of 25 ending (every zone tile darkened, the others relit).

#include "BenchApplication.h"
#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "ui/monitor/announcements/AnnouncementActivity.h"
#include "ui/monitor/tiles/ZonesDeviceMonitorDataContext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using LiveFeed::Messages::AnnouncementStatus;
using Types::DeviceTypes;
using Views::ActivityMonitor::AnnouncementActivity;

constexpr int LiveRows = 25;

// Holds the one site that every benchmark here shares. The context is shared mutable state:
// announcements added to it stay until a benchmark clears them.
struct Site {
    TestSupport::RealSite Real;
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> Context;
    QList<qint32> ZoneNumbers;
};

// 1,000 routers of 16 zones and 500 of 8: 20,000 zones over 1,500 devices, numbered in blocks.
Site& site()
{
    // Built on first use and never destroyed, so the raw context pointers handed to rows stay
    // valid until the process ends.
    static Site* built = [] {
        auto* s = new Site;
        s->Real = TestSupport::BuildRealRoot();
        qint32 next = 1;
        qint32 id = 0;
        for (int i = 0; i < 1500; ++i) {
            auto device = std::make_shared<ConfigurationObjects::Devices::Device>(
                s->Real.Root.get(), i < 1000 ? DeviceTypes::BrantisRouterB : DeviceTypes::BrantisRouterA);
            device->SetID(++id);
            device->SetStart(next);
            s->Real.Root->AddDevice(device);
            for (const auto& zone : device->Zones())
                s->ZoneNumbers.append(zone->ZoneNumber());
            // The step matches the device's zone count, so blocks never overlap: device 1 starts
            // at 1, device 2 at 17, and device 1001, the first of the smaller ones, at 16001.
            next += i < 1000 ? 16 : 8;
        }
        s->Context = std::make_shared<TestSupport::FakeConnectedMorvContext>(s->Real.Root);
        return s;
    }();
    return *built;
}

void settle()
{
    // Delivers posted events only; timers do not fire here.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents();
}

// Makes a row whose own ID and whose live message carry the same announcement ID. It has no zones
// until the caller refills them.
std::shared_ptr<ViewModels::DisplayAnnc> row(qint32 id, AnnouncementStatus status = AnnouncementStatus::Active)
{
    auto r = std::make_shared<ViewModels::DisplayAnnc>(site().Context.get());
    r->SetAnncID(id);
    LiveFeed::Messages::AnnouncementMessage m;
    m.AnnouncementID = id;
    m.Status = status;
    r->SetRealAnnc(std::make_shared<LiveFeed::FeedMessages::LiveAnnouncementMessage>(m));
    return r;
}

/// The zones of announcement `id` at report `step`: 40 zones spread over the site.
QList<qint32> zonesOf(qint32 id, int step)
{
    const auto& all = site().ZoneNumbers;
    QList<qint32> zones;
    // Neighbouring picks lie 491 places apart. The 40 picks span 39 * 491 = 19,149 places, less
    // than the 20,000 zones, so no zone repeats within a report. Announcement 1 at step 0 takes
    // indexes 797, 1288 and so on up to 19946; each further step shifts the whole set by 13.
    for (int k = 0; k < 40; ++k)
        zones.append(all.at((id * 797 + k * 491 + step * 13) % all.size()));
    return zones;
}

// Returns a page whose posted follow-up work has been delivered, so the fill benchmark counts that
// work and the others start after it. The replay delay is set before the context is applied.
std::unique_ptr<AnnouncementActivity> openPage()
{
    auto page = std::make_unique<AnnouncementActivity>();
    page->SetReplayDelay(std::chrono::milliseconds(0));
    page->ApplyContext(site().Context);
    settle();
    return page;
}

qsizetype tileCount(const AnnouncementActivity& page)
{
    qsizetype tiles = 0;
    for (const auto& panel : page.ZoneMonitors())
        tiles += panel->Objects().size();
    return tiles;
}

void ActivityPageFill(benchmark::State& state)
{
    Bench::prepareWidgetApplication();
    // Builds the site ahead of the loop; otherwise the first iteration would pay for it.
    site();
    qsizetype tiles = 0;
    for (auto _ : state) {
        auto page = openPage();
        tiles = tileCount(*page);
        // Tearing down the panels and their widgets is kept out of the fill time.
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["Tiles"] = double(tiles);
}
BENCHMARK(ActivityPageFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void ActivityReportBurst(benchmark::State& state)
{
    Bench::prepareWidgetApplication();
    auto& s = site();
    // The context outlives each benchmark, so announcements left in it would add to this page's
    // load.
    s.Context->ClearAnnouncementList();
    auto page = openPage();
    page->resize(1600, 1000);
    page->show();
    QList<std::shared_ptr<ViewModels::DisplayAnnc>> rows;
    for (int i = 0; i < LiveRows; ++i) {
        rows.append(row(i + 1));
        rows.last()->RefillZoneIDs(zonesOf(i + 1, 0));
        s.Context->AddAnnouncement(rows.last());
    }
    page->SetCurrentlySelectedAnnouncement(rows.first());
    const auto callback = page->AnnouncementCallback();
    // Both totals live outside the loop because the timer handlers write them and the counters
    // read them afterwards.
    double maxFrame = 0;
    int reports = 0;
    for (auto _ : state) {
        QElapsedTimer run;
        run.start();
        QElapsedTimer sinceBeat;
        sinceBeat.start();
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        heartbeat.setInterval(16);
        // A handler that holds the thread delays this timeout, so a report that blocks for 60 ms
        // shows as a gap of at least 60 ms. An idle page still gives about 16 ms, the interval
        // itself.
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            maxFrame = std::max(maxFrame, double(sinceBeat.nsecsElapsed()) / 1e6);
            sinceBeat.restart();
        });
        QTimer feed;
        feed.setTimerType(Qt::PreciseTimer);
        feed.setInterval(5); // 200 reports a second
        QObject::connect(&feed, &QTimer::timeout, [&] {
            // Reports go round the rows in turn, so each announcement is due 8 times a second.
            // Announcement 1 comes up at reports 0 and 25, its zones then shifted by 25 * 13 = 325
            // places. The row is refilled before the callback gets it.
            auto& r = rows[reports % LiveRows];
            r->RefillZoneIDs(zonesOf(r->AnncID(), reports));
            callback(r);
            ++reports;
        });
        heartbeat.start();
        feed.start();
        // The time is checked only between calls, so a handler still running at 10 s finishes
        // first.
        while (run.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        feed.stop();
        heartbeat.stop();
    }
    state.counters["MaxFrameMs"] = maxFrame;
    // A busy thread can miss feed timeouts, so this count shows how much of the nominal 2,000
    // reports was really delivered.
    state.counters["Reports"] = double(reports);
    // The page goes first, so clearing the list has no open page to update.
    page.reset();
    s.Context->ClearAnnouncementList();
}
// One iteration lasts 10 s by design; the result is in the counters, not in the time.
BENCHMARK(ActivityReportBurst)->Unit(benchmark::kMillisecond)->Iterations(1);

void ActivityAnncDone(benchmark::State& state)
{
    Bench::prepareWidgetApplication();
    auto& s = site();
    s.Context->ClearAnnouncementList();
    auto page = openPage();
    QList<std::shared_ptr<ViewModels::DisplayAnnc>> rows;
    for (int i = 0; i < LiveRows; ++i) {
        rows.append(row(i + 1));
        rows.last()->RefillZoneIDs(zonesOf(i + 1, 0));
        s.Context->AddAnnouncement(rows.last());
        page->AnncActive(rows.last());
    }
    // This row has ID 26 and is not among the 25 live ones, which stay as they are while it is
    // passed again in every iteration. The page is never shown here, so no painting is timed.
    const auto ending = row(LiveRows + 1, AnnouncementStatus::Finished);
    ending->RefillZoneIDs(zonesOf(LiveRows + 1, 0));
    for (auto _ : state)
        page->AnncDone(ending);
    page.reset();
    s.Context->ClearAnnouncementList();
}
BENCHMARK(ActivityAnncDone)->Unit(benchmark::kMillisecond);

} // namespace
