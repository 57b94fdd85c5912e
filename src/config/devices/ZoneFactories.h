#pragma once
// Makers of the zone kinds whose classes live beside the device rather than under it: relay zones
// and the external zones of an older-series controller. Each class installs its maker once at
// start-up (a static ZoneFactories::Registration in its .cpp); the device asks for one whenever it
// needs a zone of that kind. Without a maker the device makes no zone of that kind and says so.
//
// UI thread only, like every configuration object.

#include "config/devices/interfaces/IZone.h"
#include "config/devices/zones/IExtM920Zone.h"

#include <functional>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class ZoneFactories {
public:
    using RelayZoneMaker =
        std::function<std::shared_ptr<Interfaces::IZone>(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description)>;
    /// A new external zone of `device` with ID 0 (assigned on its first read).
    using ExtM920ZoneMaker = std::function<std::shared_ptr<Interfaces::IExtM920Zone>(Interfaces::IZoneOwner* device)>;

    ZoneFactories() = delete;

    static std::shared_ptr<Interfaces::IZone> MakeRelayZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description);
    static std::shared_ptr<Interfaces::IExtM920Zone> MakeExtM920Zone(Interfaces::IZoneOwner* device);

    /// Installs the makers it is given for its lifetime and puts the earlier ones back when it
    /// ends (tests install fakes this way).
    class Registration {
    public:
        explicit Registration(RelayZoneMaker relay, ExtM920ZoneMaker external = {});
        explicit Registration(ExtM920ZoneMaker external);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        RelayZoneMaker m_previousRelay;
        ExtM920ZoneMaker m_previousExternal;
        bool m_relay;
        bool m_external;
    };

private:
    struct Makers {
        RelayZoneMaker Relay;
        ExtM920ZoneMaker External;
    };
    static Makers& installed();
};

} // namespace ConfigurationObjects::Devices
