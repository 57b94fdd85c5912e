#pragma once
// The meter range that suits a monitor point of an amplifier channel, by the kind of the zone's
// device and the point's name (blanks removed): one row per kind and point, looked up in order.

#include "config/Forward.h"

#include <QString>

#include <optional>

namespace Controls::Devices {

struct MonitorMeterRange {
    qint32 LowerBound = 0;
    qint32 UpperBound = 0;
    qint32 GreenCutoff = 0;
    qint32 YellowCutoff = 0;
    friend bool operator==(const MonitorMeterRange&, const MonitorMeterRange&) = default;

    /// The range for `point` on `device`; none for another device or point (the meter keeps its
    /// range) and for no device.
    static std::optional<MonitorMeterRange> For(ConfigurationObjects::Devices::Interfaces::IDevice* device,
                                                const QString& point);
};

} // namespace Controls::Devices
