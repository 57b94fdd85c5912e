// The EQ curve: evaluating bands at the curve's frequencies through the filter model, beside the
// same coefficients evaluated with std::complex, and a whole redraw (scene and paint).

#include "BenchApplication.h"
#include "config/devices/eq/EQObject.h"
#include "ui/editors/eq/CurveOwner.h"
#include "ui/editors/eq/EqScene.h"
#include "ui/editors/eq/Filters.h"
#include "ui/editors/eq/GraphEQResponseAndPhase.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using namespace Controls::Devices::EQ;
using FilterClass = FilterSectionConstants::FilterClass;

/// M bands: with 12, an 8th-order Bessel high-pass, an 8th-order Linkwitz–Riley low-pass and ten
/// peaks; fewer bands take the first M of those.
std::vector<BandCascade> bands(std::size_t m)
{
    // The order of this list matters: the returns below pick bands by index. High-pass first,
    // low-pass second, then the peaks.
    std::vector<BandCascade> all{BandCascade::OfFamily(Filters::FcBessel(), 8, FilterClass::HiPass, 40, 0),
                                 BandCascade::OfFamily(Filters::FcLinkwitzRiley(), 8, FilterClass::LoPass, 16000, 0)};
    // Centres rise by a factor of 1.7 from 60 Hz: 60, 102, 173.4 and so on to about 7115 Hz at i =
    // 9, with gains alternating between +6 and -4.5.
    for (int i = 0; i < 10; ++i)
        all.push_back(BandCascade::Custom(FilterClass::Peak, 60 * std::pow(1.7, i), i % 2 ? -4.5 : 6, 1));
    // A single band is the first peak, not the high-pass. Any count other than 1 and 4 gets all
    // twelve, so a new count in the benchmark arguments needs its own case here.
    if (m == 1)
        return {all[2]};
    if (m == 4)
        return {all[0], all[1], all[2], all[3]};
    return all;
}

std::vector<double> frequencies(std::size_t n)
{
    std::vector<double> f(n);
    // Logarithmic spacing from 20 Hz to 20 kHz: the last index gives 20 * 2^log2(1000) = 20000. n
    // must be at least 2, since n = 1 would divide zero by zero.
    for (std::size_t i = 0; i < n; ++i)
        f[i] = 20 * std::exp2(double(i) * std::log2(1000.0) / double(n - 1));
    return f;
}

void BM_CurveThroughTheModel(benchmark::State& state)
{
    const auto f = frequencies(std::size_t(state.range(0)));
    const auto cascades = bands(std::size_t(state.range(1)));
    for (auto _ : state) {
        double sum = 0;
        for (const double hz : f) {
            // Computed once per frequency and shared by all bands, so the inner loop pays only for
            // the band's own sections.
            const auto terms = FilterSectionConstants::Terms::ForFrequency(hz);
            for (const BandCascade& band : cascades) {
                const SectionResponse r = band.At(terms);
                // Adding level and phase makes both results count, so neither calculation can be
                // dropped as unused.
                sum += BandCascade::LevelDb(r) + r.Phase;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    // One item is one band at one frequency: 1024 frequencies and 12 bands make 12288 per
    // iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_CurveWithStdComplex(benchmark::State& state)
{
    const auto f = frequencies(std::size_t(state.range(0)));
    const auto cascades = bands(std::size_t(state.range(1)));
    for (auto _ : state) {
        double sum = 0;
        for (const double hz : f) {
            // z is the one-sample delay at a 48 kHz rate; at 12 kHz the angle is -pi/2, so z is -i
            // and z2 is -1.
            const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * hz / 48000);
            const std::complex<double> z2 = z * z;
            for (const BandCascade& band : cascades) {
                std::complex<double> h = 1;
                double phase = 0;
                for (std::size_t i = 0; i < band.Count; ++i) {
                    const auto& s = band.Sections[i];
                    const auto n = s.A0 + s.A1 * z + s.A2 * z2;
                    // B1 and B2 are subtracted: the sections store their feedback coefficients
                    // with the sign already turned.
                    const auto d = 1.0 - s.B1 * z - s.B2 * z2;
                    h *= n / d;
                    // Summed section by section, because the argument of the finished product
                    // would wrap into -pi to pi.
                    phase += std::arg(n) - std::arg(d);
                }
                // std::norm is the squared magnitude, hence 10 and not 20: a gain of 2 has norm 4,
                // about 6.02 dB.
                sum += 10 * std::log10(std::norm(h)) + phase;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

// Both benchmarks take the same nine argument pairs, so their rows compare one to one.
BENCHMARK(BM_CurveThroughTheModel)->ArgsProduct({{64, 256, 1024}, {1, 4, 12}});
BENCHMARK(BM_CurveWithStdComplex)->ArgsProduct({{64, 256, 1024}, {1, 4, 12}});

/// The scene of a 12-band EQ with phase and one selected band on 1200 × 500, painted into an image.
void BM_FullRedraw(benchmark::State& state)
{
    Bench::prepareWidgetApplication();
    TestSupport::FakeDevice device(nullptr, Types::DeviceTypes::BrantisAmpFrame, 7);
    EqCurveTests::CurveOwner owner(&device);
    owner.BandCount = 12;
    ConfigurationObjects::Devices::EQ::EQObject eq(&owner);
    const auto& list = eq.Bands();
    const auto setPass = [&](qsizetype i, Types::EQType type, Types::EQClass c, qint32 hz) {
        list.at(i)->SetType(type);
        list.at(i)->SetClass(c);
        // 48 dB per octave is 8th order, at 6 dB per order.
        list.at(i)->SetSlope(48);
        list.at(i)->SetCenterFrequency(hz);
        list.at(i)->SetIsEnabled(true);
    };
    setPass(0, Types::EQType::HiPass, Types::EQClass::Bessel, 40);
    setPass(1, Types::EQType::LoPass, Types::EQClass::LinkwitzRiley, 16000);
    for (qsizetype i = 2; i < 12; ++i) {
        list.at(i)->SetType(Types::EQType::Peaking);
        // The same centres as in bands(), cut to whole hertz: i = 4 gives 173.
        list.at(i)->SetCenterFrequency(qint32(60 * std::pow(1.7, double(i - 2))));
        list.at(i)->SetGain(i % 2 ? -4.5 : 6);
        list.at(i)->SetBandwidth(1);
        list.at(i)->SetIsEnabled(true);
    }
    list.at(5)->SetIsSelected(true);
    // An 8th-order filter needs four second-order sections; with fewer, the timing would describe
    // a lighter curve. After the skip the loop below runs no iterations.
    if (BandCascade::ForBand(*list.at(0)).Count != 4 || BandCascade::ForBand(*list.at(1)).Count != 4)
        state.SkipWithError("the device did not take the 8th-order cascades");
    QImage image(1200, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const EqScene scene = EqScene::DrawEQ(eq, {1200, 500, true, list.at(5).get()});
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.Paint(painter);
        // Ends painting before the pixels are read and before the next pass fills the image again.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

} // namespace
