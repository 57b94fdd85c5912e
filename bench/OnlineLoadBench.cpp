// The online load of the large site (5,000 devices, LargeSite.h) from the test controller, which
// serves it from a thread of its own so that its work costs this (the UI) thread nothing.
//
// OnlineLoadAll: LoadAllDataAsync until every document it left running has come. Counters: the
// longest time the UI thread's event loop was held up meanwhile, the time until the load itself
// returned, and the requests the load started (settings, configuration, the side documents the
// record does not carry, images, template backgrounds, sound cards, the user, the playlists and
// both notices of the sound card). The configuration's JSON is read on a pool thread, and its
// objects are built and completed on a worker thread (the implied devices, the sound cards, the
// defaults and the load's completion, which writes the tree twice); what is left on the UI thread
// is asking for the documents the record lacks, a few dozen requests a turn, and reading them.
#include "BenchApplication.h"
#include "ControllerThread.h"
#include "LargeSite.h"
#include "EventLoopStall.h"

#include "support/FakeController.h"
#include "support/LoadAnswers.h"

#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "services/contexts/ConnectedMorvContext.h"

#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QUuid SiteId = QUuid::fromString(QStringLiteral("{5a1e0000-0000-4000-8000-000000005000}"));

/// The fake controller on a thread of its own, holding the large site.
Bench::ControllerThread& servingController(const QByteArray& configuration)
{
    static Bench::ControllerThread controller([&configuration](TestSupport::FakeController& fake) {
        fake.setConfiguration(configuration);
        TestSupport::AnswerLoadQuietly(fake, TestSupport::SettingsResult({{QStringLiteral("SystemType"), "morv"}}));
    });
    return controller;
}

void OnlineLoadAll(benchmark::State& state)
{
    Bench::prepareApplication();
    auto& controller = servingController(Model::Json::Write(Bench::largeSite()));
    double longest = 0;
    double returned = 0;
    qint64 requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.Run([](TestSupport::FakeController& fake) { fake.clearRequests(); });
        // The context alone holds its root, shown to nothing before it has loaded, as when a
        // system is opened by its address.
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetUId(SiteId);
        auto context = std::make_unique<Repositories::ConnectedMorvContext>(std::move(root));
        context->LetFirstLoadReplaceRoot();
        context->SetIpAddress(controller.AddressText());
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const auto load = [&]() -> QCoro::Task<> {
            co_await context->LoadAllDataAsync();
            returned = std::max(returned, double(clock.nsecsElapsed()) / 1e6);
            co_await context->SecondaryRequests().WaitAsync(300s);
        };
        longest = std::max(longest, Bench::longestStall(load));
        state.PauseTiming();
        if (!context->Loaded())
            state.SkipWithError("the load did not finish");
        controller.Run([&requests](TestSupport::FakeController& fake) { requests = fake.requests().size(); });
        context.reset();
        state.ResumeTiming();
    }
    state.counters["longest_ui_stall_ms"] = longest;
    state.counters["returned_ms"] = returned;
    state.counters["requests"] = double(requests);
}

} // namespace

BENCHMARK(OnlineLoadAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
