/*
 * Shows through its opacity whether the attached action's zone list holds this zone, and adds or
 * removes the zone on a click. Attaching an action subscribes to its list; MatchOpacity then
 * follows that list and the zone's IsEnabled. A click changes just the action, and the opacity
 * follows from the list's notification.
 */
#include "ui/monitor/tiles/ZoneSelectionDataContext.h"

#include "config/devices/interfaces/IZone.h"
#include "core/QivViewModelBase.h"

namespace ViewModels::Devices {

ZoneSelectionDataContext::ZoneSelectionDataContext(const ZonePtr& zone) : m_zone(zone), m_click([this] { toggle(); })
{
    if (auto* observed = dynamic_cast<GUI::QivViewModelBase*>(zone.get())) {
        connect(observed, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("IsEnabled"))
                MatchOpacity();
        });
    }
}

void ZoneSelectionDataContext::SetAttachedObjectValue(const ObjectPtr& value)
{
    // Attaching the same action again does nothing here, which is why SetAttachedObject passes
    // null first.
    if (m_attached == value)
        return;
    m_attached = value;
    emit PropertyChanged(QStringLiteral("AttachedObject"));
    // The tile listens to one zone list at a time: the attached action's.
    m_zoneNumbersSubscription.Disconnect();
    // Points at the attached action's own list, so it has to be replaced together with m_attached.
    m_zoneNumbers = m_attached ? &m_attached->ZoneNumbers() : nullptr;
    emit PropertyChanged(QStringLiteral("ZoneNumbers"));
    // Detaching leaves the opacity as it was, so the null step of a re-attachment sends no
    // BaseOpacity change.
    if (m_zoneNumbers) {
        m_zoneNumbersSubscription = m_zoneNumbers->Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                MatchOpacity();
        });
        MatchOpacity();
    }
}

void ZoneSelectionDataContext::SetSelectedObject(const ObjectPtr& value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    emit PropertyChanged(QStringLiteral("SelectedObject"));
}

QString ZoneSelectionDataContext::Name() const
{
    auto zone = m_zone.lock();
    return zone ? QString::number(zone->ZoneNumber()) : QString();
}

QString ZoneSelectionDataContext::Description() const
{
    auto* zone = dynamic_cast<GUI::IQivViewModelBase*>(m_zone.lock().get());
    return zone ? zone->DisplayString() : QString();
}

void ZoneSelectionDataContext::MatchOpacity()
{
    auto zone = m_zone.lock();
    // Tested before the list, so a disabled or dropped zone gets its opacity even with no action
    // attached.
    if (!zone || !zone->IsEnabled()) {
        setBaseOpacity(DisabledOpacity);
        return;
    }
    if (!m_zoneNumbers)
        return;
    // For zone 5, a list of 3 and 5 gives HeldOpacity; once 5 is removed, NotHeldOpacity.
    setBaseOpacity(m_zoneNumbers->contains(zone->ZoneNumber()) ? HeldOpacity : NotHeldOpacity);
}

void ZoneSelectionDataContext::toggle()
{
    auto zone = m_zone.lock();
    // A click has no effect without an attached action, or when the zone is gone or disabled.
    if (!m_attached || !m_zoneNumbers || !zone || !zone->IsEnabled())
        return;
    // Keep the action alive through its own list's notifications.
    const auto action = m_attached;
    const qint32 number = zone->ZoneNumber();
    if (m_zoneNumbers->contains(number))
        action->RemoveZone(number);
    else
        action->AddZone(number);
}

void ZoneSelectionDataContext::setBaseOpacity(double value)
{
    // Exact comparison is enough, as the callers pass the same named constants each time; equal
    // values send no signal.
    if (m_baseOpacity == value)
        return;
    m_baseOpacity = value;
    emit PropertyChanged(QStringLiteral("BaseOpacity"));
}

} // namespace ViewModels::Devices

#include "moc_ZoneSelectionDataContext.cpp"
