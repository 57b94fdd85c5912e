// Digest speed over image-sized inputs (touch-screen template backgrounds are hashed on every copy).
#include "config/tools/Md5.h"

#include <benchmark/benchmark.h>

static void Md5OfBytes(benchmark::State& state)
{
    QByteArray data(static_cast<qsizetype>(state.range(0)), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31 + 7);
    ConfigurationObjects::Tools::Md5 md5;
    for (auto _ : state) {
        md5.SetValueAsByte(data);
        benchmark::DoNotOptimize(md5.FingerPrint());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(Md5OfBytes)->Arg(64)->Arg(64 * 1024)->Arg(4 * 1024 * 1024);
