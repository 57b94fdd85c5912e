// The discovered devices page's work on the large site (5,000 configured devices, a Dante
// system): answers of 1,000 found devices, half of them configured, a fifth of them Dante devices
// known by their module's name, the MACs alternately with separators in upper case and bare in
// lower case. Target: a refresh and its merge well under 50 ms, so that a poll never stalls the
// window.
//
// - DiscoveryFillDeviceLookup: the refresh files every configured device under its key.
// - DiscoveryMergeNewAnswer: the first answer against an empty list: 500 devices listed.
// - DiscoveryMergeRepeatedAnswer: the same answer again: every record is found listed or
//   configured, the configured ones refreshed, and nothing is listed twice.
// - DiscoveryMergeIntoShownPage: the first answer while the page shows the list (offscreen): the
//   grid follows every entry added and paints the frame.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "config/devices/Device.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/root/Morv.h"
#include "ui/monitor/devices/DeviceDiscovery.h"
#include "ui/monitor/devices/DeviceMatching.h"
#include "ui/monitor/devices/DevicesView.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using ConfigurationObjects::Devices::Device;
using DomainServices::DiscoveredDevice;
using Types::DeviceTypes;
using Views::ActivityMonitor::DeviceDiscovery;
using Views::ActivityMonitor::DeviceMatching;

constexpr int AnswerSize = 1000;

QString macText(int n, bool separated)
{
    const QString bare = QStringLiteral("02%1").arg(n, 10, 16, QLatin1Char('0'));
    if (!separated)
        return bare;
    QStringList parts;
    for (int i = 0; i < bare.size(); i += 2)
        parts << bare.mid(i, 2).toUpper();
    return parts.join(u':');
}

struct Site {
    std::shared_ptr<ConfigurationObjects::Morv> root;
    QList<DiscoveredDevice> answer;
};

Site& site()
{
    static Site& made = *new Site([] {
        ::Bench::prepareWidgetApplication();
        Site s;
        s.root = ::Bench::largeSiteRoot();
        s.root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard16Channel);
        int n = 0;
        for (const auto& device : s.root->DeviceList().items())
            device->SetMACAddress(macText(++n, false));
        // Half of the answer: configured devices of the system's families, each in a MAC form.
        n = 0;
        for (const auto& device : s.root->DeviceList().items()) {
            ++n;
            const auto type = device->Type().value_or(DeviceTypes::Unknown);
            if (!Device::DanteDeviceTypes().contains(type) && !Device::IPOnlyDeviceTypes().contains(type))
                continue;
            if (DeviceMatching::IsPlaceholderMac(device->MACAddress()))
                continue; // a device without a MAC of its own (owned ones share their owner's) goes by its address
            DiscoveredDevice record;
            record.Type = type;
            record.IsOnline = true;
            record.Macs = QList<QString>{macText(n, s.answer.size() % 2 == 0)};
            record.IpAddresses = QList<QString>{device->IP()};
            record.Version = QStringLiteral("4.2");
            record.DeviceName = device->DeviceName();
            if (!device->DanteModules().isEmpty()) {
                DomainServices::DanteModule module;
                module.Name = QStringLiteral("dev-%1").arg(n);
                module.Transmitters = QList<QString>{QStringLiteral("tx-1"), QStringLiteral("tx-2")};
                record.DanteModules = QList{module};
            }
            s.answer.append(record);
            if (s.answer.size() == AnswerSize / 2)
                break;
        }
        // The other half is new: a fifth of the whole answer Dante devices known by name.
        for (int i = 0; s.answer.size() < AnswerSize; ++i) {
            DiscoveredDevice record;
            record.IsOnline = true;
            record.Macs = QList<QString>{macText(100000 + i, i % 2 == 0)};
            record.IpAddresses = QList<QString>{QStringLiteral("10.50.%1.%2").arg(i / 200).arg(i % 200 + 1)};
            record.Version = QStringLiteral("1.0");
            if (i < AnswerSize / 5) {
                record.Type = DeviceTypes::GenericDanteDevice;
                DomainServices::DanteModule module;
                module.Name = QStringLiteral("found-%1").arg(i);
                record.DanteModules = QList{module};
            } else {
                record.Type = DeviceTypes::LogicRelayA;
            }
            s.answer.append(record);
        }
        return s;
    }());
    return made;
}

void DiscoveryFillDeviceLookup(benchmark::State& state)
{
    DeviceDiscovery discovery;
    discovery.SetConfiguration(site().root);
    for (auto _ : state)
        discovery.FillDeviceLookup(*site().root);
    state.counters["devices"] = double(discovery.MyDeviceLookup().size());
}
BENCHMARK(DiscoveryFillDeviceLookup)->Unit(benchmark::kMillisecond);

/// One merge of the answer per iteration, after the refresh; `repeated`: the list already holds
/// what the answer lists, as from the second poll on.
void mergeAnswer(benchmark::State& state, bool repeated)
{
    DeviceDiscovery discovery;
    discovery.SetConfiguration(site().root);
    discovery.FillDeviceLookup(*site().root);
    discovery.Merge(site().answer);
    for (auto _ : state) {
        state.PauseTiming();
        if (!repeated)
            DeviceDiscovery::NewDeviceList().Clear();
        discovery.FillDeviceLookup(*site().root);
        state.ResumeTiming();
        discovery.Merge(site().answer);
    }
    state.counters["records"] = double(site().answer.size());
    state.counters["listed"] = double(DeviceDiscovery::NewDeviceList().size());
    DeviceDiscovery::NewDeviceList().Clear();
}

void DiscoveryMergeNewAnswer(benchmark::State& state) { mergeAnswer(state, false); }
BENCHMARK(DiscoveryMergeNewAnswer)->Unit(benchmark::kMillisecond);

void DiscoveryMergeRepeatedAnswer(benchmark::State& state) { mergeAnswer(state, true); }
BENCHMARK(DiscoveryMergeRepeatedAnswer)->Unit(benchmark::kMillisecond);

void DiscoveryMergeIntoShownPage(benchmark::State& state)
{
    site();
    Views::ActivityMonitor::DevicesView page;
    ::Bench::showAt(page, 1200, 800);
    DeviceDiscovery discovery;
    discovery.SetConfiguration(site().root);
    for (auto _ : state) {
        state.PauseTiming();
        DeviceDiscovery::NewDeviceList().Clear();
        QApplication::processEvents();
        discovery.FillDeviceLookup(*site().root);
        state.ResumeTiming();
        discovery.Merge(site().answer);
        QApplication::processEvents();
        page.repaint();
    }
    state.counters["rows"] = double(page.NewDevicesGrid().Model().rowCount());
    DeviceDiscovery::NewDeviceList().Clear();
}
BENCHMARK(DiscoveryMergeIntoShownPage)->Unit(benchmark::kMillisecond);

} // namespace
