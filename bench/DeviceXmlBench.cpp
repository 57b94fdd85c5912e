// Writing and reading the "devices" section of a site: many amplifier frames with their zones.
#include "model/xml/devices/DeviceXmlSerializer.h"

#include <benchmark/benchmark.h>

using Model::Devices::Device;
using Model::Serialization::Devices::DeviceXmlSerializer;

namespace {

// Builds one frame with its zones and eight audio feeds. IDs are expected from 1 up, as makeSite
// gives them.
Device makeFrame(int id, int zoneCount)
{
    Device d;
    d.ID = id;
    d.Type = Types::DeviceTypes::BrantisAmpFrame;
    d.SystemNumber = 1;
    d.Description = QStringLiteral("Frame %1").arg(id);
    d.Network.emplace().IpAddress = QStringLiteral("10.0.%1.%2").arg(id / 250).arg(id % 250 + 1);
    // Gives each frame its own block of zone numbers: with 8 zones, frame 1 covers 9 to 16 and
    // frame 2 starts at 17.
    d.Start = id * zoneCount + 1;
    d.Total = zoneCount;
    d.FrameNumber = id;
    d.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{{QStringLiteral("PagingLevel"), Model::Level{-6, 0}}};
    // The list must be set before the loop appends through it.
    d.Zones = QList<Model::Zone>();
    for (int z = 1; z <= zoneCount; ++z) {
        Model::Zone zone;
        zone.ID = z;
        zone.IsEnabled = true;
        zone.Description = QStringLiteral("Zone %1").arg(z);
        zone.LevelsDictionary = Model::OrderedMap<QString, Model::Level>{{QStringLiteral("PagingLevel"), {-10, 0}}};
        d.Zones->append(std::move(zone));
    }
    d.AudioFeeds = QList<Model::AudioFeed>();
    for (int f = 0; f < 8; ++f) {
        Model::AudioFeed feed;
        // Indexes run from 7 down to 0, so list order and index order differ.
        feed.DeviceIndex = 7 - f;
        d.AudioFeeds->append(feed);
    }
    return d;
}

QList<Device> makeSite(int count, int zoneCount)
{
    QList<Device> devices;
    for (int i = 0; i < count; ++i)
        devices.append(makeFrame(i + 1, zoneCount));
    return devices;
}

void writeDevices(benchmark::State& state)
{
    const QList<Device> devices = makeSite(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        // A new document per iteration keeps earlier output from piling up. Only building the node
        // tree is timed, along with freeing it; no text is produced.
        pugi::xml_document document;
        pugi::xml_node section = document.append_child("devices");
        for (const Device& device : devices)
            DeviceXmlSerializer(device).AppendXml(section);
        benchmark::DoNotOptimize(section.first_child());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void readDevices(benchmark::State& state)
{
    // The tree is built once, outside the timing, and then only read, so parsing XML text is not
    // part of the result.
    pugi::xml_document document;
    pugi::xml_node section = document.append_child("devices");
    for (const Device& device : makeSite(int(state.range(0)), int(state.range(1))))
        DeviceXmlSerializer(device).AppendXml(section);
    for (auto _ : state) {
        QList<Device> read;
        for (pugi::xml_node element = section.first_child(); element; element = element.next_sibling()) {
            // Each element fills a fresh device, so nothing carries over from the one before.
            Device device;
            DeviceXmlSerializer(device).LoadXml(element);
            read.append(std::move(device));
        }
        benchmark::DoNotOptimize(read.constData());
    }
    // Items are devices, not zones.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The first case has 8,000 zones in all and the second 25,600, so compare devices per second only
// within the same case.
BENCHMARK(writeDevices)->Args({1000, 8})->Args({100, 256})->Unit(benchmark::kMillisecond);
BENCHMARK(readDevices)->Args({1000, 8})->Args({100, 256})->Unit(benchmark::kMillisecond);
