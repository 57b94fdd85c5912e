// The console's start-up as the operator waits for it: the time from starting the process to the
// first painted frame of the start page, with 50 known systems in the data folder (offscreen), and
// beside it when both lists are filled. The console is started as a process of its own with
// MORV_STARTUP_TIMES set, which makes it print its time stamps (the steady clock, which every
// process of the machine shares) and quit; the benchmark takes its own clock reading just before
// the start. Report the minimum of the repetitions:
//   taskset -c 2 build/bench/bench/bench_startupbench --benchmark_repetitions=5
#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/LocalDataFolder.h"

#include "BenchApplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <stdexcept>

namespace {

constexpr int KnownSystems = 50;

/// Runs the task to its end on the event loop.
void drive(QCoro::Task<Repositories::InMemoryMorvContext::GenericResponse> task)
{
    bool finished = false;
    auto runner = [&]() -> QCoro::Task<> {
        co_await std::move(task);
        finished = true;
    };
    auto running = runner();
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

/// The data folder with its known systems, written once through the offline context.
const QTemporaryDir& dataFolder()
{
    static QTemporaryDir folder;
    static const bool filled = [] {
        Bench::prepareApplication();
        qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(folder.path()));
        for (int i = 0; i < KnownSystems; ++i) {
            auto root = std::make_shared<ConfigurationObjects::Morv>();
            auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
            root->AddController(local);
            local->SetDescription(QStringLiteral("Site %1").arg(i + 1));
            root->FillOutDevices();
            Repositories::InMemoryMorvContext context(root);
            context.SetDisplayString(local->DisplayString());
            drive(context.PerformSaveAsync());
        }
        qunsetenv(Repositories::LocalDataFolder::EnvironmentVariable);
        return true;
    }();
    benchmark::DoNotOptimize(filled);
    return folder;
}

/// The console's lines of one kind ("startup": time stamps in nanoseconds of the steady clock,
/// "count": figures), by name.
std::map<QByteArray, qint64> valuesOf(const QByteArray& output, const QByteArray& kind)
{
    std::map<QByteArray, qint64> values;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3 && parts[0] == kind)
            values[parts[1]] = parts[2].toLongLong();
    }
    return values;
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    const QTemporaryDir& data = dataFolder();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QString::fromLatin1(Repositories::LocalDataFolder::EnvironmentVariable), data.path());
    environment.insert(QStringLiteral("MORV_STARTUP_TIMES"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess console;
        console.setProcessEnvironment(environment);
        const qint64 started = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        console.start(QStringLiteral(MORV_CONSOLE_PATH), {});
        if (!console.waitForFinished(60000) || console.exitCode() != 0) {
            state.SkipWithError(("the console did not start and quit: " + console.readAllStandardError().toStdString()).c_str());
            break;
        }
        const QByteArray output = console.readAllStandardOutput();
        const auto stamps = valuesOf(output, "startup");
        if (!stamps.count("first-paint") || !stamps.count("lists-filled") || !stamps.count("main")) {
            state.SkipWithError("the console printed no time stamps");
            break;
        }
        if (valuesOf(output, "count")["listed"] != KnownSystems) {
            state.SkipWithError("the start page did not list every known system");
            break;
        }
        state.SetIterationTime(double(stamps.at("first-paint") - started) / 1e9);
        state.counters["main_ms"] = double(stamps.at("main") - started) / 1e6;
        state.counters["lists_filled_ms"] = double(stamps.at("lists-filled") - started) / 1e6;
    }
    state.counters["systems"] = KnownSystems;
}
BENCHMARK(BM_StartUpToFirstPaint)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); });

} // namespace
