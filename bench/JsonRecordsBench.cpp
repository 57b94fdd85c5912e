// Writing and reading the JSON form of a site-sized list of records.
#include "model/json/Json.h"
#include "model/records/MorvAction.h"

#include <benchmark/benchmark.h>

namespace {

// Fields hands the visitor each JSON member name with its field, so Write and Read<Site> share one
// description of the record.
struct Site {
    std::optional<QList<Model::MorvAction>> Actions;
    template <class V> void Fields(V& v) { v("Actions", Actions); }
};

Site makeSite(int count)
{
    Site site;
    // The optional has to hold a list before the loop appends through it; a count of 0 then still
    // gives an empty list, not an absent one.
    site.Actions = QList<Model::MorvAction>();
    for (int i = 0; i < count; ++i) {
        Model::MorvAction a;
        a.ID = i + 1;
        a.Description = QStringLiteral("Action %1").arg(i);
        a.Type = Types::ActionTypes::Delayed;
        a.DestinationType = Types::ActionDestinationTypes::Zone;
        // Zone numbers repeat every 100 actions: i = 250 gives zones 50 and 51.
        a.ZoneNumbers = QList<qint32>{i % 100, i % 100 + 1};
        a.TakeIDs = QList<qint32>{3};
        a.TTSGender = Types::Genders::Female;
        a.AudioDelaySeconds = 0.25 * i;
        a.EntryCode = 100 + i;
        a.DeviceID = i % 50;
        site.Actions->append(std::move(a));
    }
    return site;
}

void writeSite(benchmark::State& state)
{
    // Built before the timed loop, so only the writing is measured.
    const Site site = makeSite(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Json::Write(site));
}
BENCHMARK(writeSite)->Arg(5000)->Unit(benchmark::kMillisecond);

void readSite(benchmark::State& state)
{
    const QByteArray text = Model::Json::Write(makeSite(int(state.range(0))));
    // Set ahead of the loop, hence the planned iteration count, which a completed loop reaches.
    state.SetBytesProcessed(qint64(text.size()) * state.max_iterations);
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Json::Read<Site>(text));
}
BENCHMARK(readSite)->Arg(5000)->Unit(benchmark::kMillisecond);

// Members in another case take the slower path.
void readSiteLowerCase(benchmark::State& state)
{
    // Lowers string values as well as member names: "Action 7" becomes "action 7".
    const QByteArray text = Model::Json::Write(makeSite(int(state.range(0)))).toLower();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Json::Read<Site>(text));
}
BENCHMARK(readSiteLowerCase)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
