#pragma once
// A device whose zones carry audio.

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioZoneOwner : public virtual IDevice, public virtual IZoneOwner {
public:
    IZoneOwner* AsZoneOwner() final { return this; }
    // Audio inputs: whether the zones play background music from a BGM device.
    virtual bool ListensToBgm() = 0;
    /// The CobraNet bundle the device's monitor audio travels on; none without one.
    virtual std::optional<qint32> MonitorBundle() { return std::nullopt; }
};

} // namespace ConfigurationObjects::Devices::Interfaces
