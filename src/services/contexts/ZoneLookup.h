#pragma once
// Finding one zone of one device of a configuration root by their IDs, as the zone documents name
// them (the offline zone documents, the backup reader).

#include "config/devices/interfaces/IZoneOwner.h"
#include "config/root/Morv.h"

#include <memory>

namespace Repositories {

class ZoneLookup {
public:
    ZoneLookup() = delete;

    /// The zone `zoneId` of the first device `deviceId`, as the part `Owner` of zones; null when
    /// the device, the zone or that part is missing.
    template <class Owner>
    static std::shared_ptr<Owner> ZoneOf(ConfigurationObjects::Morv& root, qint32 deviceId, qint32 zoneId)
    {
        using ConfigurationObjects::Devices::Interfaces::IZoneOwner;
        const auto zones = std::dynamic_pointer_cast<IZoneOwner>(root.DeviceByID(deviceId));
        if (!zones)
            return nullptr;
        for (const auto& zone : zones->Zones()) {
            if (zone && zone->ID() == zoneId)
                return std::dynamic_pointer_cast<Owner>(zone);
        }
        return nullptr;
    }
};

} // namespace Repositories
