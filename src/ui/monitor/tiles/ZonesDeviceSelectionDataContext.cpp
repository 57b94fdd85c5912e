/*
 * Builds the picker's tiles for one zone owner and follows its name and zone count. The
 * constructor connects first and then reads header and tiles; later, a new name is taken over at
 * once, while a new Total queues a full rebuild. Old tiles are replaced, not updated.
 */
#include "ui/monitor/tiles/ZonesDeviceSelectionDataContext.h"

#include "config/devices/interfaces/IZoneOwner.h"
#include "core/QivViewModelBase.h"
#include "ui/monitor/tiles/ZoneSelectionDataContext.h"

namespace ViewModels::Devices {

ZonesDeviceSelectionDataContext::ZonesDeviceSelectionDataContext(const OwnerPtr& deviceContext) : m_device(deviceContext)
{
    if (auto* observed = dynamic_cast<GUI::QivViewModelBase*>(deviceContext.get())) {
        // Having this object as context ends the connection with it, and a rebuild still queued
        // then is dropped.
        connect(observed, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            // A device tells of its new Total before it refits its zones: rebuild once it has.
            if (name == QLatin1String("Total"))
                QMetaObject::invokeMethod(this, &ZonesDeviceSelectionDataContext::MatchContexts, Qt::QueuedConnection);
            else if (name == QLatin1String("DisplayString"))
                matchHeader();
        });
    }
    matchHeader();
    MatchContexts();
}

void ZonesDeviceSelectionDataContext::MatchContexts()
{
    QList<TypedTilePtr> tiles;
    if (auto device = m_device.lock()) {
        for (const auto& zone : device->Zones()) {
            // Disabled zones get a tile too, unlike in the monitor panel; the tile itself shows
            // that state.
            if (zone)
                tiles.append(std::make_shared<ZoneSelectionDataContext>(zone));
        }
    }
    ResetObjects(tiles);
}

void ZonesDeviceSelectionDataContext::matchHeader()
{
    auto* device = dynamic_cast<GUI::IQivViewModelBase*>(m_device.lock().get());
    const QString header = device ? device->DisplayString() : QString();
    // Listeners hear of real changes only.
    if (header == m_header)
        return;
    m_header = header;
    emit PropertyChanged(QStringLiteral("Header"));
}

} // namespace ViewModels::Devices

#include "moc_ZonesDeviceSelectionDataContext.cpp"
