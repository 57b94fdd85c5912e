#pragma once
// The zone of a sign group or a display. It adds no settings to the zone base, only its own name.

#include "config/devices/Zone.h"
#include "config/devices/interfaces/IDisplayZone.h"

namespace ConfigurationObjects::Devices {

class DisplayZone : public Zone, public virtual Interfaces::IDisplayZone {
    Q_OBJECT

public:
    /// A new zone of `owner` (non-owning), in use, whose ID is taken from the owner on first read.
    explicit DisplayZone(Interfaces::IZoneOwner* owner);
    DisplayZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description);
    ~DisplayZone() override;

    /// The description when there is one, else "Sign Zone " and the zone number.
    QString DisplayString() override;
    /// A zone of the same owner, ID (assigned first when unset) and description.
    std::shared_ptr<Zone> Clone() override;
};

} // namespace ConfigurationObjects::Devices
