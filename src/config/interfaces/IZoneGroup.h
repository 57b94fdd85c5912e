/*
 * Presents a group as two lists, the zone numbers and the remote zone groups, both handed out
 * read-only. Changes go through the add, remove and clear calls, which exist separately for the
 * two lists. A filter tells which devices may contribute zones.
 */
#pragma once
// A zone group as actions and devices see it.

#include "config/Forward.h"
#include "config/interfaces/ISlottable.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

// The ID comes from ISlottable, so a slot can name a zone group just as it names a take.
class IZoneGroup : public ISlottable, public virtual GUI::IQivViewModelBase {
public:
    // A raw pointer, which does not keep the root alive.
    virtual IMorv* ParentSystem() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    virtual const GUI::ReadOnlyObservableList<qint32>& ZoneNumbers() = 0;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<RemoteZoneGroup>>& RemoteZoneGroups() = 0;
    /// Whether a device may offer its zones to this group.
    virtual bool OutputDevicesFilter(const std::shared_ptr<Devices::Interfaces::IDevice>& device) = 0;
    virtual void ClearRemoteZoneGroups() = 0;
    virtual void AddRemoteZoneGroup(const std::shared_ptr<RemoteZoneGroup>& group) = 0;
    virtual void ClearZones() = 0;
    virtual void AddZone(qint32 zoneNumber) = 0;
    virtual void RemoveZone(qint32 zoneNumber) = 0;
    virtual void RemoveRemoteZoneGroup(const std::shared_ptr<RemoteZoneGroup>& group) = 0;
};

} // namespace ConfigurationObjects::Interfaces
