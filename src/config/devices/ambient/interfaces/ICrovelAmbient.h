#pragma once
// The ambient control of a Pelko amplifier or Dusko zone processor: it may follow another zone of
// the same device.

#include "config/devices/ambient/interfaces/IAmbient.h"

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class ICrovelAmbient : public virtual IAmbient {
public:
    /// The zone of the same device with SlaveZoneID, in every mode; null when not found.
    virtual std::shared_ptr<IAmbientOwner> SlaveZone() = 0;
    virtual void SetSlaveZone(const std::shared_ptr<IAmbientOwner>& zone) = 0;
    virtual std::optional<qint32> SlaveZoneID() = 0;
    virtual void SetSlaveZoneID(const std::optional<qint32>& value) = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
