// Digest speed over image-sized inputs (touch-screen template backgrounds are hashed on every
// copy), beside Qt's own MD5 on the same bytes: ours should stay within 1.5 times its time. The
// report ends with that ratio per size (the minimums over the repetitions).
//
//   build/bench/bench/bench_md5bench --benchmark_filter=/4194304 --benchmark_repetitions=5
#include "MinimumRatioReporter.h"

#include "config/tools/md5/Md5.h"

#include <QCryptographicHash>
#include <benchmark/benchmark.h>

namespace {

QByteArray input(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31 + 7);
    return data;
}

void Md5OfBytes(benchmark::State& state)
{
    const QByteArray data = input(static_cast<qsizetype>(state.range(0)));
    ConfigurationObjects::Tools::Md5 md5;
    for (auto _ : state) {
        md5.SetValueAsByte(data);
        benchmark::DoNotOptimize(md5.FingerPrint());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// The same work through QCryptographicHash, hexadecimal text included.
void QtMd5OfBytes(benchmark::State& state)
{
    const QByteArray data = input(static_cast<qsizetype>(state.range(0)));
    for (auto _ : state) {
        const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
        benchmark::DoNotOptimize(QString::fromLatin1(digest.toHex().toUpper()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

} // namespace

BENCHMARK(Md5OfBytes)->Arg(64)->Arg(64 * 1024)->Arg(4 * 1024 * 1024);
BENCHMARK(QtMd5OfBytes)->Arg(64)->Arg(64 * 1024)->Arg(4 * 1024 * 1024);

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv,
                                            {{"Md5OfBytes/64", "QtMd5OfBytes/64"},
                                             {"Md5OfBytes/65536", "QtMd5OfBytes/65536"},
                                             {"Md5OfBytes/4194304", "QtMd5OfBytes/4194304"}});
}
