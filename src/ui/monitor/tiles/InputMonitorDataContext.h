#pragma once
// The live monitor's tile of one paging-station input: named by its input number, red while its
// station is offline, lit by the announcement spoken into it. The station belongs to the
// configuration, which a reload replaces: the tile holds it through a guarded pointer and shows
// an offline tile once it is gone. UI thread only.

#include "config/Forward.h"
#include "ui/monitor/tiles/AnnouncementTile.h"

#include <QPointer>

namespace ViewModels::Devices {

class InputMonitorDataContext final : public AnnouncementTile {
    Q_OBJECT

public:
    InputMonitorDataContext(ConfigurationObjects::Devices::Interfaces::IDevice& device, qint32 micNumber);

    qint32 MicNumber() const { return m_micNumber; }
    /// The station; none once the configuration dropped it.
    ConfigurationObjects::Devices::Interfaces::IDevice* DeviceContext() const;

    QString Name() const override { return QString::number(m_micNumber); }
    QString Description() const override { return BaseText(); }
    bool IsFaulted() const override;
    bool Concerns(const ViewModels::DisplayAnnc& row) const override { return row.InputNum() == m_micNumber; }

protected:
    QString BaseText() const override;

private:
    QPointer<QObject> m_device;
    qint32 m_micNumber;
};

} // namespace ViewModels::Devices
