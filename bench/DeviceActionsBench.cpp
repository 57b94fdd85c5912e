// The end of a configuration load: every device and every default device builds its action
// slots, trims its list and builds its effective actions once. A device reads its own actions
// through the root's action index, so the whole pass grows with devices plus actions.
//
// The site: a tenth each of StationM33 and LIR units, three tenths StationM19, two tenths
// TouchStationM61, three tenths BrantisAmpFrame; 0.4 configured actions per device (2,000 at 5,000
// devices) spread over them, and one default device per type with a defined action.

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "support/FakeMorv.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <array>
#include <memory>

namespace {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;

constexpr std::array<DeviceTypes, 10> mix{DeviceTypes::StationM19,      DeviceTypes::StationM19,      DeviceTypes::StationM19,
                                          DeviceTypes::TouchStationM61, DeviceTypes::TouchStationM61, DeviceTypes::BrantisAmpFrame,
                                          DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisAmpFrame, DeviceTypes::LIR,
                                          DeviceTypes::StationM33};

struct Site {
    std::shared_ptr<TestSupport::FakeMorv> Root = TestSupport::FakeMorv::Create();
    QList<std::shared_ptr<Device>> Devices;
    QList<std::shared_ptr<Device>> Defaults;
};

std::unique_ptr<Site> makeSite(qint64 deviceCount)
{
    auto site = std::make_unique<Site>();
    auto* root = site->Root.get();
    // Naming a station reads its mic number, which a new station is given: from the numbers in
    // use, gathered once, as the configuration root gives them (a search of every device per
    // station made the pass quadratic).
    root->StandingNumbers.emplace();
    for (const auto type : {DeviceTypes::StationM19, DeviceTypes::TouchStationM61, DeviceTypes::BrantisAmpFrame, DeviceTypes::LIR,
                            DeviceTypes::StationM33}) {
        auto defaults = std::make_shared<Device>(root);
        defaults->SetIsDefault(true);
        defaults->SetType(type);
        root->DefaultDevices.append(defaults);
        site->Defaults.append(defaults);
        auto action = std::make_shared<MorvAction>(root, defaults.get(), 0);
        action->SetType(Types::ActionTypes::Live);
        root->ActionStore.Append(action);
    }
    for (qint64 i = 0; i < deviceCount; ++i) {
        auto device = std::make_shared<Device>(root);
        device->SetType(mix[std::size_t(i % qint64(mix.size()))]);
        device->SetID(qint32(i + 1));
        root->DeviceStore.Append(device);
        site->Devices.append(device);
    }
    const qint64 actionCount = deviceCount * 2 / 5;
    for (qint64 i = 0; i < actionCount; ++i) {
        const auto& owner = site->Devices.at(qsizetype((i * 7919) % deviceCount));
        auto action = std::make_shared<MorvAction>(root, owner.get(), qint32(100 + i % 50));
        action->SetType(Types::ActionTypes::Live);
        root->ActionStore.Append(action);
    }
    return site;
}

void finishLoad(Site& site)
{
    for (const auto* list : {&site.Devices, &site.Defaults}) {
        for (const auto& device : *list) {
            device->ResetActionStatus();
            device->BuildActionSlots();
            device->BuildActionList();
            device->BuildEffectiveActions();
        }
    }
    Device::SetRefreshActionList(true);
}

void BM_FinishLoadBuildsEveryDevicesActions(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    for (auto _ : state) {
        state.PauseTiming();
        Device::SetRefreshActionList(false);
        auto site = makeSite(state.range(0));
        state.ResumeTiming();
        finishLoad(*site);
        state.PauseTiming();
        benchmark::DoNotOptimize(site->Root->ActionStore.size());
        site.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["actions"] = double(state.range(0) * 2 / 5);
}

BENCHMARK(BM_FinishLoadBuildsEveryDevicesActions)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

} // namespace
