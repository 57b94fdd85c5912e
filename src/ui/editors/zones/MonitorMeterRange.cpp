/*
 * Reduces a device to a kind, then scans a constant table for the row with that kind and exactly
 * that point name.
 */
#include "ui/editors/zones/MonitorMeterRange.h"

#include "config/devices/interfaces/IDevice.h"

#include <array>

namespace Controls::Devices {

namespace {

using ConfigurationObjects::Devices::Interfaces::IDevice;
using Types::DeviceTypes;

/// The device kinds the table tells apart; a device is of the first kind it matches.
enum class MeterKind { None, PowerAmplifierFrame, NetworkAmplifier };

// The frame test comes first, so a device that passes both tests gets the frame rows.
MeterKind kindOf(IDevice& device)
{
    const auto type = device.Type();
    if (device.IsBrantisPowerAmpUnit() || type == DeviceTypes::CardAmpFrame || type == DeviceTypes::CardAmpFrameB)
        return MeterKind::PowerAmplifierFrame;
    if (device.IsPelkoAmp() || device.IsCrovelDerivative())
        return MeterKind::NetworkAmplifier;
    return MeterKind::None;
}

// Range is filled by position: lower bound, upper bound, green cutoff, yellow cutoff. {-60, 20, 0,
// 10} is green up to 0, yellow up to 10 and red up to 20.
struct Row {
    MeterKind Kind;
    const char* Point;
    MonitorMeterRange Range;
};

// Keep the size equal to the number of rows: too many do not compile, and too few leave zeroed
// entries at the end.
constexpr std::array<Row, 7> Rows{{
    {MeterKind::PowerAmplifierFrame, "AmplifierInput", {-60, 20, 0, 10}},
    {MeterKind::PowerAmplifierFrame, "AmpIn", {-60, 20, 0, 10}},
    {MeterKind::PowerAmplifierFrame, "ChannelOut", {-60, 20, 0, 10}},
    {MeterKind::PowerAmplifierFrame, "AmpOut", {-40, 40, 20, 30}},
    {MeterKind::PowerAmplifierFrame, "SpeakerCurrent", {-5, 75, 30, 40}},
    {MeterKind::NetworkAmplifier, "AmpIn", {-60, 5, -10, 0}},
    {MeterKind::NetworkAmplifier, "SpeakerCurrent", {-60, 10, -10, 0}},
}};

} // namespace

std::optional<MonitorMeterRange> MonitorMeterRange::For(IDevice* device, const QString& point)
{
    if (!device)
        return std::nullopt;
    const MeterKind kind = kindOf(*device);
    // No row has the kind None, so other devices fall through to the empty result, as does
    // "AmpOut" on a network amplifier.
    for (const Row& row : Rows) {
        if (row.Kind == kind && point == QLatin1String(row.Point))
            return row.Range;
    }
    return std::nullopt;
}

} // namespace Controls::Devices
