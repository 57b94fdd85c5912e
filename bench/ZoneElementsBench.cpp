// Writing and reading the zone elements of a site: thousands of zones with their levels and,
// in the full form, their EQ, sound-masking and ambient documents.
#include "model/xml/devices/ZoneXmlSerializer.h"

#include <benchmark/benchmark.h>

namespace {

// The result depends on i alone, so the writing and the reading benchmark work on the same zones.
Model::Zone makeZone(int i)
{
    Model::Zone zone;
    // IDs run from 1 to 16 and repeat, while Number stays unique: i = 17 gives ID 2, Number 18
    // and, below, DeviceID 1.
    zone.ID = i % 16 + 1;
    zone.Number = i + 1;
    zone.IsEnabled = true;
    zone.Description = QStringLiteral("Zone %1").arg(i);
    zone.LevelsDictionary = Model::OrderedMap<QString, Model::Level>{
        {QStringLiteral("PagingLevel"), {-12.0, 2}}, {QStringLiteral("BGMLevel"), {-20.0, 0}},
        {QStringLiteral("EmergencyLevel"), {0.0, 6}}};
    Model::EQ eq;
    eq.DeviceID = i / 16;
    eq.ZoneID = zone.ID;
    // Bands is reached through an arrow, so it needs a list, even an empty one, before the loop
    // appends to it.
    eq.Bands = QList<Model::EQBand>();
    for (int b = 0; b < 8; ++b) {
        Model::EQBand band;
        band.ID = b;
        // Doubles with each band, from 125 for b = 0 to 16000 for b = 7; the gain falls meanwhile
        // from 0 to -10.5.
        band.CenterFrequency = 125 << b;
        band.Gain = -1.5 * b;
        band.Bandwidth = 0.7;
        eq.Bands->append(band);
    }
    zone.Eq = eq;
    Model::Devices::Ambient ambient;
    ambient.NoiseSensorIDs = QList<qint32>{1, 2};
    zone.Ambient = ambient;
    return zone;
}

void writeZones(benchmark::State& state)
{
    QList<Model::Zone> zones;
    for (int i = 0; i < state.range(0); ++i)
        zones.append(makeZone(i));
    for (auto _ : state) {
        // A new document for each iteration, or the zones of earlier iterations would pile up in
        // it; making and freeing it is part of the measured time.
        pugi::xml_document document;
        pugi::xml_node devices = document.append_child("devices");
        for (const auto& zone : zones)
            Model::Serialization::ZoneXmlSerializer(zone).AppendXml(devices, true);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(writeZones)->Arg(5000)->Unit(benchmark::kMillisecond);

void readZones(benchmark::State& state)
{
    // Built once before the timed loop, so that only the reading is measured.
    pugi::xml_document document;
    pugi::xml_node devices = document.append_child("devices");
    for (int i = 0; i < state.range(0); ++i)
        Model::Serialization::ZoneXmlSerializer(makeZone(i)).AppendXml(devices, true);
    for (auto _ : state) {
        QList<Model::Zone> zones;
        for (const pugi::xml_node element : devices.children("Zone")) {
            // A reader for each element, so nothing read from one zone can linger in the next, and
            // its model can be moved out.
            Model::Serialization::ZoneXmlSerializer reader;
            reader.LoadXml(element);
            zones.append(std::move(reader.model()));
        }
        benchmark::DoNotOptimize(zones);
    }
}
BENCHMARK(readZones)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
