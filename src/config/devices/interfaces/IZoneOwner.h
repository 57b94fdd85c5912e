#pragma once
// A device that owns zones.

#include "config/devices/interfaces/IZone.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IZoneOwner {
public:
    virtual ~IZoneOwner() = default;
    /// The zones in order.
    virtual QList<std::shared_ptr<IZone>> Zones() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
