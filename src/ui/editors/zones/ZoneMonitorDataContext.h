#pragma once
// The live monitor's tile of one zone: its number, red while its device is offline, the status
// colour of the announcement that plays in it, and a green border while the selected announcement
// plays there. A tap on an audio zone opens the zone's form.
//
// The zone and its device belong to the configuration, which a reload replaces: the tile holds the
// zone weakly and the device through a guarded pointer, and shows an offline, nameless tile once
// they are gone. UI thread only.

#include "config/Forward.h"
#include "services/Forward.h"
#include "ui/monitor/tiles/AnnouncementTile.h"

#include <QPointer>

#include <memory>

namespace Controls::Devices {

class ZoneMonitorDataContext final : public ViewModels::Devices::AnnouncementTile {
    Q_OBJECT

public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;

    ZoneMonitorDataContext(std::weak_ptr<Repositories::IMorvContext> context, const ZonePtr& zone);

    /// The zone; none once the configuration dropped it.
    ZonePtr ZoneContext() const { return m_zone.lock(); }
    /// The zone's number as the controller names it (16 bits); none without a zone. Kept from
    /// the zone's and its device's notifications: the page finds tiles by it at every report, and
    /// a zone works its number out from its device.
    std::optional<quint16> ZoneNumber() const { return m_zone.expired() ? std::nullopt : m_zoneNumber; }
    /// Counts the changes of any zone tile's kept number (a new tile's first one included), so
    /// that whoever finds tiles by number knows when to look again.
    static quint64 NumberChanges();

    QString Name() const override;
    QString Description() const override;
    /// "Zone 5".
    QString DisplayString() const;

    bool IsFaulted() const override;
    bool Concerns(const ViewModels::DisplayAnnc& row) const override;

protected:
    QString BaseText() const override;

private:
    void open();
    void matchZoneNumber();

    std::weak_ptr<Repositories::IMorvContext> m_context;
    std::weak_ptr<ConfigurationObjects::Devices::Interfaces::IZone> m_zone;
    QPointer<QObject> m_device;
    std::optional<quint16> m_zoneNumber;
};

} // namespace Controls::Devices
