/*
 * Ties a tile to one zone through weak links and keeps a copy of the zone's number. The
 * constructor finds the device, takes the first number and subscribes to both objects, whose
 * notifications then lead to matchZoneNumber() and the tile's change signals. Each change of a
 * kept number also advances one counter shared by the tiles. Names and the fault state are read
 * afresh at each call, while Concerns() compares with the kept number.
 */
#include "ui/editors/zones/ZoneMonitorDataContext.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/devices/EditorFormPages.h"

#include <exception>

namespace Controls::Devices {

namespace DI = ConfigurationObjects::Devices::Interfaces;

namespace {
quint64 numberChanges = 0; // UI thread only, as the tiles
} // namespace

quint64 ZoneMonitorDataContext::NumberChanges() { return numberChanges; }

ZoneMonitorDataContext::ZoneMonitorDataContext(std::weak_ptr<Repositories::IMorvContext> context, const ZonePtr& zone)
    : AnnouncementTile(ViewModels::Devices::MonitorTileLook::CommentForm::Zone, [this] { open(); }), m_context(std::move(context)), m_zone(zone)
{
    if (zone)
        m_device = dynamic_cast<QObject*>(zone->Owner());
    // Runs once by hand, since no notification announces the number the zone already has. A null
    // zone matches the initial empty number and leaves the counter alone.
    matchZoneNumber();
    if (auto* device = qobject_cast<GUI::QivViewModelBase*>(m_device.data())) {
        connect(device, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("IsOnline"))
                FaultChanged();
            else if (name == QLatin1String("Start"))
                matchZoneNumber();
        });
    }
    // A null zone casts to null here, so its tile subscribes to nothing and stays nameless and
    // faulted.
    if (auto* zoneObject = dynamic_cast<GUI::QivViewModelBase*>(zone.get())) {
        connect(zoneObject, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("ZoneNumber") || name == QLatin1String("ID"))
                matchZoneNumber();
            // ZoneNumber passes both tests, so the kept number is up to date before listeners hear
            // of the new name.
            if (name == QLatin1String("ZoneNumber") || name == QLatin1String("Description")) {
                emit PropertyChanged(QStringLiteral("Name"));
                emit PropertyChanged(QStringLiteral("Comments"));
            }
        });
    }
}

void ZoneMonitorDataContext::matchZoneNumber()
{
    auto zone = m_zone.lock();
    // Cut to 16 bits: a zone number of 65541 is kept as 5. Concerns() cuts the row's ids the same
    // way, so the two sides stay comparable.
    const auto number = zone ? std::optional<quint16>(static_cast<quint16>(zone->ZoneNumber())) : std::nullopt;
    if (number == m_zoneNumber)
        return;
    m_zoneNumber = number;
    ++numberChanges;
}

QString ZoneMonitorDataContext::Name() const
{
    auto zone = m_zone.lock();
    return zone ? QString::number(zone->ZoneNumber()) : QString();
}

QString ZoneMonitorDataContext::Description() const
{
    auto zone = m_zone.lock();
    return zone ? zone->Description().value_or(QString()) : QString();
}

QString ZoneMonitorDataContext::DisplayString() const
{
    auto zone = m_zone.lock();
    return zone ? QStringLiteral("Zone %1").arg(zone->ZoneNumber()) : QString();
}

bool ZoneMonitorDataContext::IsFaulted() const
{
    auto* device = dynamic_cast<DI::IDevice*>(m_device.data());
    // Losing the zone or the device counts as a fault, just as being offline does.
    return !device || m_zone.expired() || !device->IsOnline();
}

bool ZoneMonitorDataContext::Concerns(const ViewModels::DisplayAnnc& row) const
{
    const auto number = ZoneNumber();
    if (!number)
        return false;
    for (const qint32 id : row.ZoneIDs()) {
        if (static_cast<quint16>(id) == *number)
            return true;
    }
    return false;
}

QString ZoneMonitorDataContext::BaseText() const
{
    auto* zone = dynamic_cast<GUI::IQivViewModelBase*>(m_zone.lock().get());
    return zone ? zone->DisplayString() : QString();
}

void ZoneMonitorDataContext::open()
{
    try {
        auto zone = m_zone.lock();
        // The cast gives null both for a zone that is gone and for one that is not an audio zone,
        // so the one test below covers both and the tap does nothing.
        auto audio = std::dynamic_pointer_cast<DI::IAudioZone>(zone);
        auto* device = dynamic_cast<DI::IDevice*>(m_device.data());
        auto context = m_context.lock();
        if (!audio || !device || !context)
            return;
        context->Navigate(Views::Common::ZoneForm::staticMetaObject, {device->ID(), audio->ID()});
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error opening zone monitor window"));
    }
}

} // namespace Controls::Devices

#include "moc_ZoneMonitorDataContext.cpp"
