#pragma once
// Which zone groups the zone list picker shows for a device list: every device with zones that is
// no paging-station output and no display speaker, by first zone number (ties in list order),
// then the group of all station outputs and the group of all display speakers when there are
// any. Groups are matched by the identity of the device they show; the two gathering groups use
// the picker's own pseudo devices, which keep their identity from one opening to the next.
// A plain function, so that tests need no widget.

#include "config/Forward.h"

#include <QList>

#include <memory>

namespace Controls::Devices {

struct ZoneGroupPlan {
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
    using OwnerPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZoneOwner>;

    /// The devices to show, in order.
    QList<OwnerPtr> Candidates;
    /// Candidates without a group yet, to append in this order.
    QList<OwnerPtr> Add;
    /// Positions in `current` of groups whose device is no candidate, ascending.
    QList<qsizetype> Remove;

    /// `stationOutputs` and `signOutputs` are the pseudo devices of the gathering groups; they
    /// are offered when `devices` holds a station output with zones, or a display speaker.
    /// Throws std::invalid_argument for an empty item of `devices`.
    static ZoneGroupPlan Of(const QList<DevicePtr>& devices, const QList<OwnerPtr>& current, const OwnerPtr& stationOutputs,
                            const OwnerPtr& signOutputs);
    /// The zones of the station outputs and of the display speakers of `devices`, by zone number.
    static QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> StationOutputZones(const QList<DevicePtr>& devices);
    static QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> SignOutputZones(const QList<DevicePtr>& devices);
};

} // namespace Controls::Devices
