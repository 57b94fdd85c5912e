#pragma once
// The live monitor's tile of one telephone extension: named by its number, red while the system
// is offline or the controller reports the extension, or its telephone interface, faulted (a fault
// of type 100 with the extension's number, or type 9 number 10 on the owning device; suppressed
// faults count). It follows the root's fault list as faults come and go.
//
// The root belongs to the open system, which a reload replaces: the tile holds it weakly and
// keeps the extension's number and owner as values. UI thread only.

#include "config/Forward.h"
#include "core/Forward.h"
#include "ui/monitor/tiles/AnnouncementTile.h"

#include <memory>

namespace ViewModels::Devices {

class ExtensionMonitorDataContext final : public AnnouncementTile {
    Q_OBJECT

public:
    static constexpr quint16 ExtensionFaultType = 100;
    static constexpr quint16 DeviceFaultType = 9;
    static constexpr quint16 TelephoneInterfaceFaultNumber = 10;

    /// `liveRoot` is the online system's root; none offline, and the tile then always shows
    /// offline.
    ExtensionMonitorDataContext(ConfigurationObjects::Devices::Interfaces::ISipExtension& extension,
                                const std::shared_ptr<ConfigurationObjects::IMorv>& liveRoot);

    qint64 Extension() const { return m_extension; }
    QString Name() const override { return QString::number(m_extension); }
    QString Description() const override { return Name(); }
    bool IsFaulted() const override { return m_faulted; }
    bool Concerns(const ViewModels::DisplayAnnc& row) const override;

protected:
    QString BaseText() const override { return Name(); }

private:
    bool evaluateFaults() const;

    qint64 m_extension;
    std::optional<qint32> m_ownerID;
    std::weak_ptr<ConfigurationObjects::IMorv> m_root;
    bool m_online;
    bool m_faulted = true;
};

} // namespace ViewModels::Devices
