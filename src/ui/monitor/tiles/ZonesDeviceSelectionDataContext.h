#pragma once
// The zone picker's group of one zone-owning device: a header with the device's name and a tile
// per zone, in the device's zone order. A change of the device's Total rebuilds the tiles on the
// next turn of the event loop (new tiles have no action until the picker attaches one). The device is held weakly. UI thread only.

#include "config/Forward.h"
#include "config/actions/MorvAction.h"
#include "ui/monitor/tiles/ITypedDeviceObjectControlDataContext.h"

#include <memory>

namespace ViewModels::Devices {

class ZonesDeviceSelectionDataContext final : public ITypedDeviceObjectControlDataContext<ConfigurationObjects::MorvAction> {
    Q_OBJECT

public:
    using OwnerPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZoneOwner>;

    explicit ZonesDeviceSelectionDataContext(const OwnerPtr& deviceContext);

    OwnerPtr DeviceContext() const { return m_device.lock(); }
    QString Header() const override { return m_header; }
    void MatchContexts();

private:
    void matchHeader();

    std::weak_ptr<ConfigurationObjects::Devices::Interfaces::IZoneOwner> m_device;
    QString m_header;
};

} // namespace ViewModels::Devices
