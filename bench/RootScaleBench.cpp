// How the object load grows with the site: for each kind of item, a site holding 1,000 and then
// 10,000 of it (100,000 for devices) is read into a fresh root, given its defaults and implied
// devices, and written back, five times each. Each benchmark reports the fastest load and write
// of either site and the ratio of the two: a linear load grows about ×10 per ×10 (the target is
// at most ×12). The stations' figure also reads every device's effective actions, as the devices page
// does, and runs the jobs that leaves queued on the UI thread, as the console's event loop does.
#include "BenchApplication.h"
#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "model/records/Morv.h"
#include "support/ObjectLoad.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using SiteOf = std::function<Model::Morv(qint32)>;

/// Load and write once; the root and both records are destroyed outside the measured time. With
/// `settle`, every device's effective actions are read and the jobs that queued run before the write.
double loadAndWriteMs(const Model::Morv& record, bool settle)
{
    const auto started = std::chrono::steady_clock::now();
    auto root = TestSupport::LoadObjects(record);
    if (settle) {
        // As the devices page does: every device's effective actions, then the jobs that queued.
        for (const auto& device : root->DeviceList())
            benchmark::DoNotOptimize(device->EffectiveActions().size());
        QCoreApplication::processEvents();
    }
    const Model::Morv written = TestSupport::WriteObjects(*root);
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    benchmark::DoNotOptimize(written.Devices);
    return elapsed;
}

/// The fastest of `runs` loads and writes of `record`: the figure least disturbed by the rest of
/// the machine (and by the first touch of memory the allocator has not handed out before).
double fastestMs(const Model::Morv& record, int runs, bool settle)
{
    double fastest = 0;
    for (int run = 0; run < runs; ++run) {
        const double ms = loadAndWriteMs(record, settle);
        fastest = run == 0 ? ms : std::min(fastest, ms);
    }
    return fastest;
}

constexpr int Runs = 5;

void scale(benchmark::State& state, const SiteOf& siteOf, qint32 small, qint32 large, bool settle)
{
    Bench::prepareApplication();
    const Model::Morv smallSite = siteOf(small);
    const Model::Morv largeSite = siteOf(large);
    const double smallest = fastestMs(smallSite, Runs, settle);
    double largest = 0;
    for (auto _ : state) {
        largest = fastestMs(largeSite, Runs, settle);
        state.SetIterationTime(largest / 1000.0);
    }
    if (settle) {
        // What each device inherits, to show the site is what it claims to be.
        auto root = TestSupport::LoadObjects(smallSite);
        state.counters["effective"] = root->DeviceList().isEmpty() ? 0 : double(root->DeviceList().at(0)->EffectiveActions().size());
    }
    state.counters["small_ms"] = smallest;
    state.counters["large_ms"] = largest;
    state.counters["ratio"] = smallest > 0 ? largest / smallest : 0;
}

/// A site whose list `member` holds `count` items, numbered 1 to `count`, each then given what
/// `fill` adds.
template <class Item>
Model::Morv siteWith(std::optional<QList<Item>> Model::Morv::*member, qint32 count, const std::function<void(Item&, qint32)>& fill)
{
    QList<Item> items;
    items.reserve(count);
    for (qint32 id = 1; id <= count; ++id) {
        Item item;
        item.ID = id;
        fill(item, id);
        items.append(item);
    }
    Model::Morv site;
    site.*member = std::move(items);
    return site;
}

Model::Morv devices(qint32 count, bool started)
{
    return siteWith<Model::Devices::Device>(&Model::Morv::Devices, count, [started](Model::Devices::Device& device, qint32 id) {
        device.Type = Types::DeviceTypes::NetAmpA;
        if (started)
            device.Start = id * 8;
    });
}

Model::Morv takes(qint32 count, std::optional<QList<Model::MorvTake>> Model::Morv::*list)
{
    return siteWith<Model::MorvTake>(list, count, [](Model::MorvTake& take, qint32 id) {
        take.Description = QStringLiteral("Take %1").arg(id);
        take.FileName = QStringLiteral("take%1.wav").arg(id);
    });
}

/// Half groups of `group`, half speakers: speaker 2k owned by group 2k - 1.
SiteOf groups(Types::DeviceTypes group)
{
    return [group](qint32 count) {
        return siteWith<Model::Devices::Device>(&Model::Morv::Devices, count, [group](Model::Devices::Device& device, qint32 id) {
            device.Type = id % 2 == 1 ? group : Types::DeviceTypes::NetSpeaker;
            if (id % 2 == 0)
                device.OwnerDeviceID = id - 1;
        });
    };
}

/// `count` paging stations that inherit the 750 defined actions of their kind's default device.
Model::Morv inheritingStations(qint32 count)
{
    Model::Morv site = siteWith<Model::Devices::Device>(&Model::Morv::Devices, count, [](Model::Devices::Device& device, qint32) {
        device.Type = Types::DeviceTypes::StationM33;
    });
    QList<Model::MorvAction> actions;
    for (qint32 code = 10; code < 760; ++code) {
        Model::MorvAction action;
        action.ID = code;
        action.Type = Types::ActionTypes::Live;
        action.InputType = Types::DeviceTypes::StationM33;
        action.EntryCode = code;
        actions.append(action);
    }
    site.Actions = std::move(actions);
    return site;
}

/// `count` devices of one kind, numbered from 1.
SiteOf devicesOf(Types::DeviceTypes type)
{
    return [type](qint32 count) {
        return siteWith<Model::Devices::Device>(&Model::Morv::Devices, count, [type](Model::Devices::Device& device, qint32) { device.Type = type; });
    };
}

/// Each item named after its ID in `field`.
template <class Item>
SiteOf named(std::optional<QList<Item>> Model::Morv::*member, std::optional<QString> Item::*field, const char* prefix)
{
    return [member, field, prefix](qint32 count) {
        return siteWith<Item>(member, count, [field, prefix](Item& item, qint32 id) {
            item.*field = QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(id);
        });
    };
}

/// The site with amplifier 1 as its only device.
Model::Morv withAmplifier(Model::Morv site)
{
    Model::Devices::Device amplifier;
    amplifier.ID = 1;
    amplifier.Type = Types::DeviceTypes::NetAmpA;
    amplifier.Start = 8;
    site.Devices = QList<Model::Devices::Device>{amplifier};
    return site;
}

void registerAll()
{
    const auto add = [](const char* name, SiteOf siteOf, qint32 small, qint32 large, bool settle = false) {
        benchmark::RegisterBenchmark(name, [siteOf, small, large, settle](benchmark::State& state) { scale(state, siteOf, small, large, settle); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    };
    add("Devices/1k_10k", [](qint32 n) { return devices(n, true); }, 1000, 10000);
    add("Devices/10k_100k", [](qint32 n) { return devices(n, true); }, 10000, 100000);
    add("DevicesWithoutStart/1k_10k", [](qint32 n) { return devices(n, false); }, 1000, 10000);
    const SiteOf actions = [](qint32 n) {
        return siteWith<Model::MorvAction>(&Model::Morv::Actions, n, [](Model::MorvAction& action, qint32) { action.Type = Types::ActionTypes::Live; });
    };
    add("Actions/1k_10k", actions, 1000, 10000);
    add("Actions/10k_100k", actions, 10000, 100000);
    // Every other action names an amplifier, the rest nothing: the clean-up removes one action
    // in two, none of them next to another. The amplifier's actions carry their entry codes.
    const SiteOf orphansAmongOwned = [actions](qint32 n) {
        Model::Morv site = actions(n);
        for (auto& action : *site.Actions) {
            if (action.ID % 2 == 0) {
                action.DeviceID = 1;
                action.EntryCode = action.ID;
            }
        }
        return withAmplifier(std::move(site));
    };
    add("OrphansAmongOwnedActions/1k_10k", orphansAmongOwned, 1000, 10000);
    add("OrphansAmongOwnedActions/10k_100k", orphansAmongOwned, 10000, 100000);
    // One amplifier owns every action, none with an entry code: building its slots hands each
    // action the next free code.
    const SiteOf uncodedOwned = [actions](qint32 n) {
        Model::Morv site = actions(n);
        for (auto& action : *site.Actions)
            action.DeviceID = 1;
        return withAmplifier(std::move(site));
    };
    add("UncodedOwnedActions/500_5k", uncodedOwned, 500, 5000);
    add("Takes/1k_10k", [](qint32 n) { return takes(n, &Model::Morv::Takes); }, 1000, 10000);
    add("Chimes/1k_10k", [](qint32 n) { return takes(n, &Model::Morv::Chimes); }, 1000, 10000);
    add("TelephonePrompts/1k_10k", [](qint32 n) { return takes(n, &Model::Morv::TelephonePrompts); }, 1000, 10000);
    add("ScheduledActions/1k_10k", [](qint32 n) {
        return siteWith<Model::ScheduledAction>(&Model::Morv::ScheduledActions, n, [](Model::ScheduledAction&, qint32) {});
    }, 1000, 10000);
    add("UserGroups/1k_10k", named(&Model::Morv::UserGroups, &Model::UserGroup::Name, "Group"), 1000, 10000);
    add("Logins/1k_10k", named(&Model::Morv::MicPasswords, &Model::MicPassword::Description, "Login"), 1000, 10000);
    add("AlertImages/1k_10k", [](qint32 n) {
        return siteWith<Model::AlertImage>(&Model::Morv::AlertImages, n, [](Model::AlertImage& image, qint32 id) {
            image.CategoryID = 1;
            image.Description = QStringLiteral("Image %1").arg(id);
        });
    }, 1000, 10000);
    add("ZoneGroups/1k_10k", named(&Model::Morv::ZoneGroups, &Model::ZoneGroup::Description, "Group"), 1000, 10000);
    add("BroadcastGroups/1k_10k", groups(Types::DeviceTypes::BroadcastGroup), 1000, 10000);
    add("IPEndpointGroups/1k_10k", groups(Types::DeviceTypes::IPEndpointGroup), 1000, 10000);
    add("TelephoneInterfaces/1k_10k", devicesOf(Types::DeviceTypes::TelephoneInterface), 1000, 10000);
    add("StationsInheritingActions/2k_20k", inheritingStations, 2000, 20000, true);
    add("AnnouncementClasses/1k_10k", named(&Model::Morv::AnnouncementClasses, &Model::AnnouncementClass::Description, "Class"), 1000, 10000);
}

const bool registered = (registerAll(), true);

} // namespace
