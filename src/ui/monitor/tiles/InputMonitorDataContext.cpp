/*
 * Reads the station's state on demand instead of caching it, and translates the station's property
 * changes into the tile's own notifications.
 */
#include "ui/monitor/tiles/InputMonitorDataContext.h"

#include "config/devices/interfaces/IDevice.h"
#include "core/QivViewModelBase.h"

namespace ViewModels::Devices {

namespace DI = ConfigurationObjects::Devices::Interfaces;

// The station must also be a QObject for the guarded pointer to hold it; if the cast fails, the
// pointer is null and the tile counts as faulted.
InputMonitorDataContext::InputMonitorDataContext(DI::IDevice& device, qint32 micNumber)
    : AnnouncementTile(MonitorTileLook::CommentForm::Device), m_device(dynamic_cast<QObject*>(&device)), m_micNumber(micNumber)
{
    if (auto* observed = qobject_cast<GUI::QivViewModelBase*>(m_device.data())) {
        connect(observed, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("IsOnline"))
                FaultChanged();
            else if (name == QLatin1String("DisplayString"))
                emit PropertyChanged(QStringLiteral("Comments"));
        });
    }
}

// The guarded pointer becomes null when the station is destroyed, so callers must test the result
// each time and not store it.
DI::IDevice* InputMonitorDataContext::DeviceContext() const { return dynamic_cast<DI::IDevice*>(m_device.data()); }

bool InputMonitorDataContext::IsFaulted() const
{
    auto* device = DeviceContext();
    return !device || !device->IsOnline();
}

QString InputMonitorDataContext::BaseText() const
{
    auto* device = DeviceContext();
    return device ? device->DisplayString() : QString();
}

} // namespace ViewModels::Devices

#include "moc_InputMonitorDataContext.cpp"
