#pragma once
// One of the eight ambient sensor inputs of a Dusko zone processor.

#include "config/Forward.h"
#include "config/devices/zones/INoiseSensor.h"

namespace ConfigurationObjects::Devices::Interfaces {

class ICrovelNoiseSensor : public virtual INoiseSensor {
public:
    /// The device that carries the input (non-owning).
    virtual Ambient::Interfaces::ICrovelNoiseSensorOwner* CrovelNoiseSensorOwner() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
