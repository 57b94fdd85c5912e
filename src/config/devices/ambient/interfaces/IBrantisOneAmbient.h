#pragma once
// The ambient control of a card amplifier frame's zone: its channel sensors, each on one of the
// frame's twelve local inputs or on a Dusko device's sensor.

#include "config/Forward.h"
#include "config/devices/ambient/interfaces/IAmbient.h"

#include <QList>

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IBrantisOneAmbient : public virtual IAmbient {
public:
    /// The frame's twelve local inputs, "Local 1A" … "Local 6B".
    virtual QList<std::shared_ptr<Devices::Interfaces::INoiseSensor>> LocalSensors() = 0;
    virtual QList<std::shared_ptr<Devices::Interfaces::IBrantisOneNoiseSensor>> ChannelSensors() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
