/*
 * Lets callers reach a device's noise sensors without knowing its concrete class.
 */
#pragma once
// A device with Crovel noise-sensor inputs.

#include "config/devices/zones/INoiseSensor.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class ICrovelNoiseSensorOwner {
public:
    virtual ~ICrovelNoiseSensorOwner() = default;
    // Returned by value: adding to or removing from the list leaves the device unchanged.
    virtual QList<std::shared_ptr<Devices::Interfaces::INoiseSensor>> CrovelSensors() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
