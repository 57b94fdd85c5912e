#pragma once
// A device that owns zones.

#include "config/devices/interfaces/IZone.h"
#include "core/PropertyName.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IZoneOwner {
public:
    /// The highest zone ID a device gives out.
    static constexpr qint32 MaxZoneID = 253;

    virtual ~IZoneOwner() = default;
    /// The zones in order.
    virtual QList<std::shared_ptr<IZone>> Zones() = 0;
    /// The lowest ID from 1 to MaxZoneID that none of the zones holds; 0 when all are taken. A zone
    /// asking for its own ID reads -1 meanwhile, so it does not count itself.
    virtual qint32 NextZoneID()
    {
        QList<qint32> taken;
        for (const auto& zone : Zones()) {
            if (zone)
                taken.append(zone->ID());
        }
        for (qint32 id = 1; id <= MaxZoneID; ++id) {
            if (!taken.contains(id))
                return id;
        }
        return 0;
    }
    // Zones: external zones of an older-series controller.
    /// One more than the largest ID of the external zones, 1 for none.
    virtual qint32 NextExtM920ZoneID() { return 1; }

    // What a zone raises on its owner, and the list itself.
    QIV_PROPERTY_NAME(RepresentativeAudioZone)
    QIV_PROPERTY_NAME(RepresentativeZone)
    QIV_PROPERTY_NAME(Zones)
};

} // namespace ConfigurationObjects::Devices::Interfaces
