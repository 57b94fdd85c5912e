#include "config/devices/monitor/MonitorTestRules.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;
using Family = MonitorTestRules::Family;

namespace {

bool isType(Interfaces::IDevice* device, std::initializer_list<DeviceTypes> types)
{
    const auto type = device ? device->Type() : std::nullopt;
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

/// How the stored frequency of a run reads. The rows are tried in order; the first whose owner and
/// sequence match decides. Fixed rows answer their value whatever is stored and leave the field
/// alone; the others fill a missing value, clamp it, and store what they read.
enum class FrequencyOwner {
    /// Brantis power and router frames and card frames: the tone follows the run.
    Fixed,
    /// Pelko B amplifiers and Dusko processors: any tone within hearing.
    Wide,
    /// The other Pelko amplifiers: an inaudible and an audible run.
    PelkoA,
};

struct FrequencyRow {
    FrequencyOwner Owner;
    std::optional<quint8> Sequence; // none: every run
    quint32 Missing;
    std::optional<quint32> Minimum;
    quint32 Maximum;
    bool Store;
};

constexpr std::array<FrequencyRow, 6> frequencyRows{{
    {FrequencyOwner::Fixed, MonitorTestRules::Freq20KHz, 20000, 20000, 20000, false},
    {FrequencyOwner::Fixed, MonitorTestRules::Freq1KHz, 1000, 1000, 1000, false},
    {FrequencyOwner::Fixed, MonitorTestRules::Freq400Hz, 400, 400, 400, false},
    {FrequencyOwner::Wide, std::nullopt, 400, 20, 20000, true},
    {FrequencyOwner::PelkoA, MonitorTestRules::PelkoMonTestSequenceInaudible, 20000, 14000, 20000, true},
    {FrequencyOwner::PelkoA, MonitorTestRules::PelkoMonTestSequenceAudible, 400, std::nullopt, 20000, true},
}};

std::optional<FrequencyOwner> frequencyOwner(Interfaces::IDevice* device)
{
    switch (MonitorTestRules::FamilyOf(device)) {
    case Family::BrantisPower:
    case Family::BrantisRouter:
    case Family::CardFrame:
        return FrequencyOwner::Fixed;
    default:
        break;
    }
    if (isType(device, {DeviceTypes::PelkoAmpB, DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return FrequencyOwner::Wide;
    if (device && device->IsPelkoAmp())
        return FrequencyOwner::PelkoA;
    return std::nullopt;
}

} // namespace

Family MonitorTestRules::FamilyOf(Interfaces::IDevice* device)
{
    if (!device)
        return Family::Other;
    if (device->IsBrantisPowerAmpUnit())
        return Family::BrantisPower;
    if (device->IsBrantisDsp())
        return Family::BrantisRouter;
    if (isType(device, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return Family::CardFrame;
    if (device->IsPelkoAmp())
        return Family::Pelko;
    if (isType(device, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return Family::Dusko;
    return Family::Other;
}

std::optional<quint32> MonitorTestRules::ReadFrequency(Interfaces::IDevice* device, quint8 sequence, std::optional<quint32>& stored)
{
    const auto owner = frequencyOwner(device);
    if (!owner)
        return stored;
    for (const auto& row : frequencyRows) {
        if (row.Owner != *owner || (row.Sequence && *row.Sequence != sequence))
            continue;
        quint32 value = stored.value_or(row.Missing);
        if (row.Minimum)
            value = std::max(value, *row.Minimum);
        value = std::min(value, row.Maximum);
        if (row.Store)
            stored = value;
        return value;
    }
    return stored;
}

bool MonitorTestRules::HasDefaultTestLevel(Family family) { return family != Family::Other; }

double MonitorTestRules::RoundToThousandths(double value)
{
    // Beyond 1e16 a double holds no decimals to round.
    if (!std::isfinite(value) || std::abs(value) >= 1e16)
        return value;
    // nearbyint rounds halves to even under the default rounding mode.
    return std::nearbyint(value * 1000.0) / 1000.0;
}

std::optional<bool> MonitorTestRules::IsFaulted(Family family, quint8 sequence, std::optional<double> setValue,
                                                std::optional<double> testValue)
{
    const std::optional<double> deviation =
        setValue && testValue ? std::optional<double>(RoundToThousandths(*testValue - *setValue)) : std::nullopt;
    switch (family) {
    case Family::Pelko:
        if (!setValue || !testValue)
            return std::nullopt;
        // -60 is the amplifier's "no reference taken".
        if (*setValue == -60.0)
            return std::nullopt;
        // The inaudible tone may come back louder than its reference.
        if (sequence == PelkoMonTestSequenceInaudible && *deviation > 0)
            return false;
        break;
    case Family::BrantisPower:
    case Family::BrantisRouter:
    case Family::CardFrame:
        if (!setValue || !testValue)
            return std::nullopt;
        // Below -200 the frame has no reference for the point.
        if (*setValue < -200)
            return std::nullopt;
        break;
    default:
        break;
    }
    return std::abs(deviation.value_or(0.0)) >= MaxDeviation;
}

QStringList MonitorTestRules::ExternalPointNames(Interfaces::IMonitorTestOwner* owner, qint32 zoneId)
{
    const auto test = owner ? owner->MonTest() : nullptr;
    if (!test || test->TestRuns().isEmpty())
        return {};
    QList<std::shared_ptr<Interfaces::IBrantisMonitorPoint>> points;
    for (const auto& entry : test->TestRuns().at(0)->SubEntries()) {
        if (entry->ZoneId() != zoneId)
            continue;
        const auto point = entry->Point();
        if (point && !points.contains(point))
            points.append(point);
    }
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    QStringList names;
    for (const auto& point : points) {
        const QString description = point->Description().value_or(QString());
        names.append(description.trimmed().isEmpty() ? QStringLiteral("External Point %1").arg(point->Id())
                                                      : QStringLiteral("%1 (Ext. Point %2)").arg(description, QString::number(point->Id())));
    }
    return names;
}

std::optional<Types::ExternalPointsConfiguration> MonitorTestRules::ExternalPointsConfigurationOf(std::optional<DeviceTypes> type)
{
    if (type == DeviceTypes::BrantisAmpFrame || type == DeviceTypes::BrantisTransitFrame)
        return Types::ExternalPointsConfiguration::None;
    if (type == DeviceTypes::BrantisAmpFrameMonPointsA)
        return Types::ExternalPointsConfiguration::MonPointsA;
    return std::nullopt;
}

std::optional<Types::ExternalPointsConfiguration> Interfaces::IMonitorTestOwner::ExternalPointsConfiguration()
{
    auto* device = dynamic_cast<IDevice*>(this);
    return MonitorTestRules::ExternalPointsConfigurationOf(device ? device->Type() : std::nullopt);
}

} // namespace ConfigurationObjects::Devices
