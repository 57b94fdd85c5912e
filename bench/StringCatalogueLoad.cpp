// The first lookups of the string catalogue, which read and resolve the tables, and the cost of a
// lookup once they are loaded.
#include "strings/ApplicationStrings.h"
#include "strings/StringCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using Types::ApplicationStrings;
using Types::StringCatalogue;

// Every table the console ships: neutral, en-US, zh-Hans and zh-Hant, each read and resolved.
void LoadAllTables(benchmark::State& state)
{
    const QString cultures[] = {u""_s, u"en-US"_s, u"zh-Hans"_s, u"zh-Hant"_s};
    for (auto _ : state) {
        // The catalogue is built inside the loop because one that lived on would have its tables
        // loaded after the first pass, leaving plain lookups to measure.
        const StringCatalogue catalogue;
        for (const QString& culture : cultures) {
            benchmark::DoNotOptimize(catalogue.GetString(u"OK", culture));
        }
    }
    state.SetLabel("neutral + en-US + zh-Hans + zh-Hant");
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void LoadNeutralTable(benchmark::State& state)
{
    for (auto _ : state) {
        const StringCatalogue catalogue;
        benchmark::DoNotOptimize(catalogue.GetString(u"OK", u""_s));
    }
}
BENCHMARK(LoadNeutralTable)->Unit(benchmark::kMicrosecond);

void AccessorInUserInterfaceLanguage(benchmark::State& state)
{
    // This lookup runs ahead of the loop so that loading the table is not timed. Reset() is the
    // accessor of a string here and changes nothing; ResetCulture() is the call that undoes a
    // culture.
    benchmark::DoNotOptimize(ApplicationStrings::Reset());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplicationStrings::Reset());
    }
}
BENCHMARK(AccessorInUserInterfaceLanguage);

void AccessorWithCultureSet(benchmark::State& state)
{
    // The culture is shared by all of ApplicationStrings, so it has to be put back after the loop;
    // otherwise the benchmarks that run later would look up under zh-CN.
    ApplicationStrings::SetCulture(u"zh-CN"_s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplicationStrings::Reset());
    }
    ApplicationStrings::ResetCulture();
}
BENCHMARK(AccessorWithCultureSet);

void GetStringByName(benchmark::State& state)
{
    const QString key = u"ShowAdvancedProperties"_s;
    benchmark::DoNotOptimize(ApplicationStrings::GetString(key));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplicationStrings::GetString(key));
    }
}
BENCHMARK(GetStringByName);

void GetStringByNameAndCulture(benchmark::State& state)
{
    const QString key = u"ShowAdvancedProperties"_s;
    // Read once before the loop, so that the timed call gets its culture as an argument and
    // fetching it is not counted.
    const QString culture = ApplicationStrings::Culture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplicationStrings::GetString(key, culture));
    }
}
BENCHMARK(GetStringByNameAndCulture);

} // namespace
