/*
 * Fills a monitor panel with one tile per enabled zone of its device and keeps the header equal to
 * the device's display string. The constructor fills tiles and header, then listens for name
 * changes; a change in the zones reaches the tiles only through another call of MatchContexts.
 * Each read locks the weakly held device first and copes with its being gone.
 */
#include "ui/monitor/tiles/ZonesDeviceMonitorDataContext.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/QivViewModelBase.h"
#include "ui/editors/zones/ZoneMonitorDataContext.h"

namespace ViewModels::Devices {

namespace DI = ConfigurationObjects::Devices::Interfaces;

ZonesDeviceMonitorDataContext::ZonesDeviceMonitorDataContext(std::weak_ptr<Repositories::IMorvContext> context, const DevicePtr& device)
    : m_context(std::move(context)), m_device(device)
{
    MatchContexts();
    matchHeader();
    // The interface itself has no signal to connect to, so a device that is not a QivViewModelBase
    // keeps the header read above.
    if (auto* observed = dynamic_cast<GUI::QivViewModelBase*>(device.get())) {
        connect(observed, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("DisplayString"))
                matchHeader();
        });
    }
}

void ZonesDeviceMonitorDataContext::SetObjectsPerRow(qint32 value)
{
    if (m_objectsPerRow == value)
        return;
    m_objectsPerRow = value;
    emit PropertyChanged(QStringLiteral("ObjectsPerRow"));
}

std::optional<qint32> ZonesDeviceMonitorDataContext::Start() const
{
    auto device = m_device.lock();
    return device ? device->Start() : std::nullopt;
}

void ZonesDeviceMonitorDataContext::ForEachZone(const std::function<void(Controls::Devices::ZoneMonitorDataContext&)>& f) const
{
    // The cast relies on MatchContexts putting nothing but ZoneMonitorDataContext tiles into the
    // list.
    ForEachTyped([&](TypedTile& tile) { f(static_cast<Controls::Devices::ZoneMonitorDataContext&>(tile)); });
}

void ZonesDeviceMonitorDataContext::MatchContexts()
{
    QList<TypedTilePtr> tiles;
    auto device = m_device.lock();
    // A device that is gone or owns no zones leaves the list empty, which clears the panel.
    if (auto* owner = dynamic_cast<DI::IZoneOwner*>(device.get())) {
        for (const auto& zone : owner->Zones()) {
            if (zone && zone->IsEnabled())
                tiles.append(std::make_shared<Controls::Devices::ZoneMonitorDataContext>(m_context, zone));
        }
    }
    ResetObjects(tiles);
    // 31 tiles give rows of 8, 32 give rows of 16.
    SetObjectsPerRow(tiles.size() < WideFrom ? NarrowRow : WideRow);
}

void ZonesDeviceMonitorDataContext::matchHeader()
{
    auto device = m_device.lock();
    // The last header stays when the device is gone.
    if (!device)
        return;
    const QString header = device->DisplayString();
    if (header == m_header)
        return;
    m_header = header;
    emit PropertyChanged(QStringLiteral("Header"));
}

} // namespace ViewModels::Devices

#include "moc_ZonesDeviceMonitorDataContext.cpp"
