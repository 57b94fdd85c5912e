#pragma once
// The ambient control of a Pelko amplifier or Dusko zone processor: it may follow another zone of
// the same device.

#include "config/devices/ambient/interfaces/IAmbient.h"
#include "core/PropertyDeclaration.h"

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class ICrovelAmbient : public virtual IAmbient {
public:
    /// The zone of the same device with SlaveZoneID, in every mode; null when not found.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAmbientOwner>, SlaveZone)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SlaveZoneID)
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
