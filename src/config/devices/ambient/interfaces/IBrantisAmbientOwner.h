#pragma once
// A zone of a Brantis power-amplifier unit, seen by its ambient control.

#include "config/devices/ambient/interfaces/IAmbientOwner.h"

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IBrantisAmbient;

class IBrantisAmbientOwner : public virtual IAmbientOwner {
public:
    /// The zone's control when it is a Brantis one; null for another kind.
    virtual std::shared_ptr<IBrantisAmbient> BrantisAmbient() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
