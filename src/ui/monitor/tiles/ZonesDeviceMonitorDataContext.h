#pragma once
// The live monitor's panel of one zone device: a tile per zone in use, in the device's zone order,
// 8 to a row, or 16 once the panel holds 32 tiles. The device may be a pseudo device that gathers
// the zones of several; whoever made it keeps it alive. The panel holds the device weakly: once a
// reload dropped it, the panel shows what it had until its page removes it. UI thread only.

#include "config/Forward.h"
#include "services/Forward.h"
#include "services/contexts/DisplayAnnc.h"
#include "ui/Forward.h"
#include "ui/monitor/tiles/ITypedDeviceObjectControlDataContext.h"

#include <memory>
#include <optional>

namespace ViewModels::Devices {

class ZonesDeviceMonitorDataContext final : public ITypedDeviceObjectControlDataContext<ViewModels::DisplayAnnc> {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
    static constexpr qint32 NarrowRow = 8;
    static constexpr qint32 WideRow = 16;
    /// From this many tiles on, a row holds WideRow tiles.
    static constexpr qint32 WideFrom = 32;

    ZonesDeviceMonitorDataContext(std::weak_ptr<Repositories::IMorvContext> context, const DevicePtr& device);

    DevicePtr DeviceContext() const { return m_device.lock(); }
    QString Header() const override { return m_header; }
    qint32 ObjectsPerRow() const override { return m_objectsPerRow; }
    void SetObjectsPerRow(qint32 value);
    /// The device's first zone number.
    std::optional<qint32> Start() const;

    /// The zone tiles in panel order.
    void ForEachZone(const std::function<void(Controls::Devices::ZoneMonitorDataContext&)>& f) const;

    void MatchContexts();

private:
    void matchHeader();

    std::weak_ptr<Repositories::IMorvContext> m_context;
    std::weak_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> m_device;
    QString m_header;
    qint32 m_objectsPerRow = NarrowRow;
};

} // namespace ViewModels::Devices
