#pragma once
// An audio zone that may own an ambient-noise control.

#include "config/devices/interfaces/IAudioZone.h"

#include <memory>

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IAmbient;

class IAmbientOwner : public virtual Devices::Interfaces::IAudioZone {
public:
    /// The zone's control, made on the first read by a zone whose device has one; null elsewhere.
    virtual std::shared_ptr<IAmbient> Ambient() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
