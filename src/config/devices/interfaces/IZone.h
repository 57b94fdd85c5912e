#pragma once
// A zone of a device: one addressable output that announcements, background music and relay
// contacts go to. Zone groups, actions and reports name zones by their number.

#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IZoneOwner;

class IZone {
public:
    virtual ~IZone() = default;
    /// The zone's ID within its device; assigned from the device on the first read while unset.
    virtual qint32 ID() = 0;
    /// Whether the zone is in use; zones out of use are left out of zone lists.
    QIV_INTERFACE_PROPERTY(bool, IsEnabled)
    /// The zone's system-wide number.
    virtual qint32 ZoneNumber() = 0;
    /// Number and name of a zone in use; empty for a zone out of use.
    virtual QString NumberedDisplayString() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    /// The device holding the zone; non-owning.
    virtual IZoneOwner* Owner() = 0;
    /// Re-parents the zone, without a notification.
    virtual void SetOwner(IZoneOwner* owner) = 0;
    /// Whether this is a relay zone: an IRelayZone says so itself. Asked of every zone of a site
    /// where a failed cast would search the whole class hierarchy.
    virtual bool IsRelayZone() { return false; }
};

} // namespace ConfigurationObjects::Devices::Interfaces
