#pragma once
// A device whose zones carry audio.

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioZoneOwner : public virtual IDevice, public virtual IZoneOwner {
};

} // namespace ConfigurationObjects::Devices::Interfaces
