// The online context against the test controller, which runs on a thread of its own so that its
// work costs the UI thread nothing.
//
// TakeUpload: a 64 MiB take uploaded as the take pages do it (UploadTakeFileAsync: 64 chunks of
// 1 MiB through one buffer, each a SOAP request with the chunk in Base64, the local copy kept
// too); MB/s of the file. PlainPost: the same 64 MiB posted once to the data service as they are;
// MB/s. The report ends with the ratio of their times (the upload's over the post's).
//
// SaveLargeSite: the 5,000-device site, loaded from the fake, with 500 changed objects (300 devices, 100 actions, 50
// zone groups, 50 events) saved online: the local copy, the configuration JSON, one change message
// per object (a device's is its configuration message: two requests) and the notices. Wall time,
// and the longest the UI thread's event loop was held up meanwhile. The argument is the wait before
// the touch stations' update command (5,000 ms as shipped; 0 shows the rest of the save alone).
#include "BenchApplication.h"
#include "ControllerThread.h"
#include "EventLoopStall.h"
#include "LargeSite.h"
#include "MinimumRatioReporter.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/actions/MorvAction.h"
#include "config/root/Morv.h"
#include "core/QivViewModelBase.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/LocalDataFolder.h"
#include "model/json/Json.h"
#include "services/http/QivRequests.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr qsizetype TakeBytes = 64 * 1024 * 1024;

/// The application object, and freed memory kept in the process, as the other benchmarks have it.
void application() { Bench::prepareApplication(); }

/// A local data folder and console settings of the benchmark's own (a long transfer time-out).
void environment()
{
    static QTemporaryDir folder;
    static const bool moved = qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(folder.path()));
    static TestSupport::FakeSettings settings(600'000);
    benchmark::DoNotOptimize(moved);
}

using Bench::ControllerThread;

ControllerThread& controller()
{
    static ControllerThread thread;
    return thread;
}

QByteArray takeBytes()
{
    static const QByteArray bytes = [] {
        QByteArray made(TakeBytes, Qt::Uninitialized);
        for (qsizetype i = 0; i < made.size(); ++i)
            made[i] = char(i * 7 % 251);
        return made;
    }();
    return bytes;
}

std::unique_ptr<Repositories::ConnectedMorvContext> onlineContext(std::shared_ptr<ConfigurationObjects::Morv> root)
{
    auto context = std::make_unique<Repositories::ConnectedMorvContext>(std::move(root));
    context->SetIpAddress(controller().AddressText());
    context->SetDisplayString(QStringLiteral("Bench"));
    return context;
}

void TakeUpload(benchmark::State& state)
{
    application();
    environment();
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->SetUId(QUuid::fromString(QStringLiteral("{5a1e0000-0000-4000-8000-000000006400}")));
    auto context = onlineContext(root);
    const QByteArray bytes = takeBytes();
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, Bench::longestStall([&] { return context->UploadTakeFileAsync(QStringLiteral("long.wav"), bytes, Types::TakeTypes::Take); }));
    }
    bool arrived = false;
    controller().Run([&](TestSupport::FakeController& fake) { arrived = fake.uploadedFiles().value(QStringLiteral("take:long.wav")) == bytes; });
    state.counters["arrived_whole"] = arrived;
    state.counters["longest_ui_stall_ms"] = longest;
    state.SetBytesProcessed(state.iterations() * TakeBytes);
}

void PlainPost(benchmark::State& state)
{
    application();
    environment();
    QNetworkAccessManager manager;
    const QByteArray bytes = takeBytes();
    const QUrl url = controller().Address().DataService();
    for (auto _ : state)
        Bench::longestStall([&] { return Helpers::QivPostAsync(manager, url, bytes); });
    bool arrived = false;
    controller().Run([&](TestSupport::FakeController& fake) { arrived = fake.configuration() == bytes; });
    state.counters["arrived_whole"] = arrived;
    state.SetBytesProcessed(state.iterations() * TakeBytes);
}

void ChunkCalls(benchmark::State& state)
{
    application();
    environment();
    auto context = onlineContext(std::make_shared<ConfigurationObjects::Morv>());
    QByteArray chunk = takeBytes().left(1024 * 1024);
    auto run = [&]() -> QCoro::Task<> {
        for (int i = 0; i < 20; ++i)
            co_await context->MorvContext().UploadLargeFileBytesAsync(chunk, qint32(chunk.size()));
    };
    for (auto _ : state)
        Bench::longestStall([&] { return run(); });
    state.SetBytesProcessed(state.iterations() * 20 * chunk.size());
}

/// The large site loaded from the fake, as a window opens it (a save posts only over a configuration
/// it has read). The fake answers the load's other requests with nothing.
Repositories::ConnectedMorvContext& loadedLargeSite()
{
    static const std::unique_ptr<Repositories::ConnectedMorvContext> context = [] {
        Model::Morv site = Bench::largeSite();
        site.UId = QUuid::fromString(QStringLiteral("{5a1e0000-0000-4000-8000-000000005000}"));
        const QByteArray json = Model::Json::Write(site);
        controller().Run([&json](TestSupport::FakeController& fake) {
            fake.setConfiguration(json);
            fake.setSoapResult(QStringLiteral("GetApplicationSettings"),
                               QByteArray("<a:SoundcardMode>None</a:SoundcardMode><a:SystemType>morv</a:SystemType>"));
            for (const char* none : {"GetSkerritXml", "GetToneScheduleXml", "GetMicPasswords", "GetGroups", "GetSystemSupervisionConfigXml"})
                fake.setSoapResult(QLatin1String(none), std::nullopt);
            fake.setSoapResult(QStringLiteral("GetUser"), QByteArray("<d:RootResults/><d:TotalCount>0</d:TotalCount>"));
            for (const char* empty : {"GetLocalSoundcards", "GetPlaylists", "GetHostedImage", "GetMicTemplateImage", "GetMicTemplateVerticalImage"})
                fake.setSoapResult(QLatin1String(empty), QByteArray());
        });
        auto made = onlineContext(std::make_shared<ConfigurationObjects::Morv>());
        Bench::longestStall([&] { return made->LoadAllDataAsync(); });
        Bench::longestStall([&] { return made->SecondaryRequests().WaitAsync(std::chrono::seconds(300)); });
        if (!made->Loaded() || !made->MayPostConfiguration())
            throw std::runtime_error("the large site did not load from the fake controller");
        return made;
    }();
    return *context;
}

/// 300 devices, 100 actions, 50 zone groups and 50 events changed.
void changeFiveHundred(ConfigurationObjects::Morv& root)
{
    const auto dirty = [](const auto& item) { std::dynamic_pointer_cast<GUI::QivViewModelBase>(item)->MarkDirty(); };
    for (qsizetype i = 0; i < 300; ++i)
        dirty(root.DeviceList().at(i * 16));
    for (qsizetype i = 0; i < 100; ++i)
        dirty(root.ActionList().at(i * 20));
    for (qsizetype i = 0; i < 50; ++i)
        dirty(root.ZoneGroups().at(i * 4));
    for (qsizetype i = 0; i < 50; ++i)
        dirty(root.EventList().at(i * 10));
}

void SaveLargeSite(benchmark::State& state)
{
    application();
    environment();
    auto& loaded = loadedLargeSite();
    auto* context = &loaded;
    const auto root = context->ConfigSystem();
    // The touch stations' update waits for the package: the argument is that wait, in ms.
    context->SetSaveTiming({.BackgroundMusic = std::chrono::milliseconds(2'000), .StationUpdate = std::chrono::milliseconds(state.range(0))});
    double longest = 0;
    qsizetype requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        root->MarkClean();
        changeFiveHundred(*root);
        controller().Run([](TestSupport::FakeController& fake) { fake.clearRequests(); });
        state.ResumeTiming();
        longest = std::max(longest, Bench::longestStall([&] { return context->PerformSaveAsync(); }));
        state.PauseTiming();
        controller().Run([&requests](TestSupport::FakeController& fake) { requests = fake.requests().size(); });
        if (root->GetIsDirty())
            state.SkipWithError("the save left changes pending");
        state.ResumeTiming();
    }
    state.counters["longest_ui_stall_ms"] = longest;
    state.counters["requests"] = double(requests);
}

} // namespace

BENCHMARK(TakeUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PlainPost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ChunkCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(SaveLargeSite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Arg(5'000)->Arg(0);

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv, {{"TakeUpload", "PlainPost"}});
}
