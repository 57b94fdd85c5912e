// What one text frame of the live feed costs the thread that reads it: the hub protocol's split
// into records and the reading of each, for frames of 256 KiB, 1 MiB and 4 MiB of four kinds of
// bytes. Bytes per second stays flat across the sizes when the cost is linear.
//
//   Separators: nothing but record separators (no record at all).
//   NoObjects:  "x" records, the shortest fault.
//   NoTypes:    "{}" records, which are parsed and then refused.
//   Meters:     meter invocations, each parsed whole.
#include "LiveFeed/HubProtocol.h"

#include <benchmark/benchmark.h>

namespace {

using LiveFeed::HubRecordSplitter;

QByteArray frameOf(const QByteArray& record, qsizetype size)
{
    QByteArray frame;
    frame.reserve(size + record.size() + 1);
    while (frame.size() < size)
        frame += record + LiveFeed::HubRecordSeparator;
    return frame;
}

void readFrame(benchmark::State& state, const QByteArray& record)
{
    const QByteArray frame = frameOf(record, qsizetype(state.range(0)));
    qsizetype records = 0;
    for (auto _ : state) {
        HubRecordSplitter splitter(1024 * 1024);
        records = 0;
        for (const QByteArrayView text : splitter.Take(frame)) {
            const LiveFeed::HubRecord read(text);
            benchmark::DoNotOptimize(read.Type);
            ++records;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * frame.size());
    state.counters["records"] = double(records);
}

void Separators(benchmark::State& state) { readFrame(state, QByteArray()); }
void NoObjects(benchmark::State& state) { readFrame(state, "x"); }
void NoTypes(benchmark::State& state) { readFrame(state, "{}"); }
void Meters(benchmark::State& state)
{
    readFrame(state, R"({"type":1,"target":"MeterMessageReceived","arguments":[{"IP":"10.0.0.7","ZoneID":1,"Value":-30,"Point":"In 1"}]})");
}

} // namespace

BENCHMARK(Separators)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(NoObjects)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(NoTypes)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(Meters)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
