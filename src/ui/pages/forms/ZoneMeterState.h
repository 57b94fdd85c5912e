#pragma once
// The monitor choices every zone form of this application instance shares: the point chosen last,
// the paging station listened with (never cleared), the zone whose meter or monitor route is
// registered and what it was registered with. Each system runs in its own instance, so one object
// per process is one per system. Read and written on the UI thread only.

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"

#include <QString>

#include <memory>
#include <optional>

namespace Views::Common {

class ZoneMeterState {
public:
    using AudioZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    /// The point and station a registration was made with.
    struct Registration {
        std::optional<QString> Point;
        DevicePtr Station;
    };

    /// The instance's one state.
    static ZoneMeterState& Instance();

    std::optional<QString> SelectedPoint;
    DevicePtr MonitorStation;
    AudioZonePtr CurrentZone;
    Registration Registered;

    /// Forgets everything (a new system, a test).
    void Reset() { *this = ZoneMeterState(); }
};

} // namespace Views::Common
