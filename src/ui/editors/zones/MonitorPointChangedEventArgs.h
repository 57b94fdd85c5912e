#pragma once
// What a zone control tells its page when a monitor point is chosen: the zone and the point's name
// with its blanks removed.

#include "config/Forward.h"

#include <QString>

#include <memory>
#include <optional>

namespace Controls::Devices {

class MonitorPointChangedEventArgs {
public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>;

    /// None gives an empty point.
    MonitorPointChangedEventArgs(ZonePtr zone, const std::optional<QString>& point)
        : m_zone(std::move(zone)), m_point(point.value_or(QString()))
    {
    }

    const ZonePtr& MonitorZone() const { return m_zone; }
    const QString& SelectedPoint() const { return m_point; }

private:
    ZonePtr m_zone;
    QString m_point;
};

} // namespace Controls::Devices
