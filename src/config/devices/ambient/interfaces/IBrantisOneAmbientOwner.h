#pragma once
// A zone of a card amplifier frame, seen by its ambient control.

#include "config/devices/ambient/interfaces/IAmbientOwner.h"

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IBrantisOneAmbient;

class IBrantisOneAmbientOwner : public virtual IAmbientOwner {
public:
    /// The zone's control when it is a card-frame one; null for another kind.
    virtual std::shared_ptr<IBrantisOneAmbient> BrantisOneAmbient() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
