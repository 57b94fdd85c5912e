#include "config/devices/monitor/MonitorTestDefaults.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/devices/monitor/MonitorTestRules.h"
#include "config/devices/monitor/MonitorTestRun.h"
#include "config/devices/monitor/MonitorTestSubEntry.h"

#include <QStringList>

#include <array>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;
using Interfaces::IMonitorTest;
using Interfaces::IMonitorTestRun;
using Rules = MonitorTestRules;

namespace {

enum class Layout { None, PelkoB, PelkoA, Dusko, Frame };

Layout layoutOf(Interfaces::IDevice& device)
{
    const auto type = device.Type();
    if (!type)
        return Layout::None;
    switch (*type) {
    case DeviceTypes::PelkoAmpB:
        return Layout::PelkoB;
    case DeviceTypes::PelkoAmpA:
        return Layout::PelkoA;
    case DeviceTypes::DuskoDante:
    case DeviceTypes::DuskoCobranet:
        return Layout::Dusko;
    case DeviceTypes::BrantisRouterA:
    case DeviceTypes::BrantisRouterB:
    case DeviceTypes::BrantisRouterC:
    case DeviceTypes::BrantisRouterD:
    case DeviceTypes::CardAmpFrame:
    case DeviceTypes::CardAmpFrameB:
        return Layout::Frame;
    default:
        return device.IsBrantisPowerAmpUnit() ? Layout::Frame : Layout::None;
    }
}

/// The points every audio zone of a Brantis or card frame is measured at.
QStringList framePointTypes(Interfaces::IDevice& device)
{
    auto* owner = dynamic_cast<Interfaces::IMonitorTestOwner*>(&device);
    const auto expansion = owner ? owner->ExternalPointsConfiguration() : std::nullopt;
    if (expansion == Types::ExternalPointsConfiguration::None)
        return {MonitorTest::PointTypeAmpIn, MonitorTest::PointTypeAmpOut, MonitorTest::PointTypeSpeakerCurrent};
    if (expansion == Types::ExternalPointsConfiguration::MonPointsA)
        return {MonitorTest::PointTypeAmpOut};
    const auto type = device.Type();
    if (type == DeviceTypes::CardAmpFrame || type == DeviceTypes::CardAmpFrameB)
        return {MonitorTest::PointTypeAmplifierInput, MonitorTest::PointTypeAmplifierVoltage, MonitorTest::PointTypeSpeakerCurrent};
    return {MonitorTest::PointTypeChannelOut};
}

QList<qint32> zoneIds(Interfaces::IDevice& device, bool audioOnly)
{
    QList<qint32> ids;
    auto* owner = dynamic_cast<Interfaces::IZoneOwner*>(&device);
    if (!owner)
        return ids;
    for (const auto& zone : owner->Zones()) {
        if (zone && (!audioOnly || std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone)))
            ids.append(zone->ID());
    }
    return ids;
}

/// Exactly `count` runs: new ones appended, surplus ones dropped from the end.
void holdRunCount(IMonitorTest& test, qsizetype count)
{
    while (test.TestRuns().size() < count)
        test.AddTestRun(std::make_shared<MonitorTestRun>(&test));
    while (test.TestRuns().size() > count)
        test.RemoveTestRun(test.TestRuns().items().last());
}

/// Adds the entry unless the run measures the point already. The Pelko B amplifier's entries are
/// matched whatever point they name; the others only among entries without one.
void addEntry(IMonitorTestRun& run, qint32 zoneId, const QString& pointName, bool anyPoint)
{
    for (const auto& entry : run.SubEntries()) {
        if (entry->ZoneId() == zoneId && entry->SequenceId() == run.Sequence() && entry->PointName() == pointName &&
            (anyPoint || !entry->PointId()))
            return;
    }
    run.AddSubEntry(std::make_shared<MonitorTestSubEntry>(&run, zoneId, pointName));
}

void nameRun(IMonitorTestRun& run, const QString& name, quint8 sequence)
{
    run.SetName(name);
    run.SetSequence(sequence);
}

/// One run named `name` with sequence 1, measuring `point` on each zone of `zones`.
void singleRun(IMonitorTest& test, const QString& name, const QList<qint32>& zones, const QString& point, bool anyPoint)
{
    holdRunCount(test, 1);
    auto& run = *test.TestRuns().at(0);
    nameRun(run, name, 1);
    for (const qint32 zone : zones)
        addEntry(run, zone, point, anyPoint);
}

std::shared_ptr<IMonitorTestRun> runWithSequence(IMonitorTest& test, quint8 sequence)
{
    for (const auto& run : test.TestRuns()) {
        if (run->Sequence() == sequence)
            return run;
    }
    return nullptr;
}

} // namespace

bool MonitorTestDefaults::HasDefaultTest(Interfaces::IDevice& device) { return layoutOf(device) != Layout::None; }

void MonitorTestDefaults::Apply(Interfaces::IDevice& device, std::shared_ptr<IMonitorTest>& test)
{
    const Layout layout = layoutOf(device);
    if (layout == Layout::None)
        return;
    if (!test)
        test = std::make_shared<MonitorTest>(&device);
    IMonitorTest& held = *test;
    switch (layout) {
    case Layout::PelkoB:
        singleRun(held, QStringLiteral("Test Tone"), zoneIds(device, true), MonitorTest::PointTypeSpeakerCurrent, true);
        break;
    case Layout::PelkoA: {
        holdRunCount(held, 2);
        if (!runWithSequence(held, Rules::PelkoMonTestSequenceAudible) || !runWithSequence(held, Rules::PelkoMonTestSequenceInaudible)) {
            held.TestRuns().at(0)->SetSequence(Rules::PelkoMonTestSequenceAudible);
            held.TestRuns().at(1)->SetSequence(Rules::PelkoMonTestSequenceInaudible);
        }
        runWithSequence(held, Rules::PelkoMonTestSequenceAudible)->SetName(QStringLiteral("Audible"));
        runWithSequence(held, Rules::PelkoMonTestSequenceInaudible)->SetName(QStringLiteral("Inaudible"));
        for (const auto& run : held.TestRuns().items()) {
            for (const qint32 zone : zoneIds(device, true))
                addEntry(*run, zone, MonitorTest::PointTypeSpeakerCurrent, false);
        }
        break;
    }
    case Layout::Dusko:
        // Only audio zones carry a measuring point: a zone of another kind is left out.
        singleRun(held, QStringLiteral("Monitor Test"), zoneIds(device, true), MonitorTest::PointTypeChannelOut, false);
        break;
    case Layout::Frame: {
        // The 400 Hz, 1 kHz and 20 kHz runs, in that order; a run the test has keeps its name.
        const std::array<std::pair<quint8, QString>, 3> tones{{{Rules::Freq400Hz, QStringLiteral("400Hz")},
                                                               {Rules::Freq1KHz, QStringLiteral("1kHz")},
                                                               {Rules::Freq20KHz, QStringLiteral("20kHz")}}};
        QList<std::shared_ptr<IMonitorTestRun>> runs;
        for (const auto& [sequence, name] : tones) {
            auto run = runWithSequence(held, sequence);
            if (!run) {
                run = std::make_shared<MonitorTestRun>(&held, name, sequence);
                held.AddTestRun(run);
            }
            runs.append(run);
        }
        const QStringList points = framePointTypes(device);
        for (const qint32 zone : zoneIds(device, true)) {
            for (const QString& point : points) {
                for (const auto& run : runs)
                    addEntry(*run, zone, point, false);
            }
        }
        held.BuildStructure();
        break;
    }
    case Layout::None:
        break;
    }
}

} // namespace ConfigurationObjects::Devices
