/*
 * Holds a tile's attached and selected rows and turns a change of either into property
 * notifications; viewers then read the colours and text back through look. Rows are compared by
 * pointer, so setting the same row again raises nothing, even if its contents have changed.
 */
#include "ui/monitor/tiles/AnnouncementTile.h"

namespace ViewModels::Devices {

AnnouncementTile::AnnouncementTile(MonitorTileLook::CommentForm form, std::function<void()> click)
    : m_form(form), m_click(click ? std::move(click) : std::function<void()>([] {}))
{
}

void AnnouncementTile::SetAttachedObjectValue(const RowPtr& value)
{
    if (m_attached == value)
        return;
    m_attached = value;
    emit PropertyChanged(QStringLiteral("AttachedObject"));
    emit PropertyChanged(QStringLiteral("AttachedAnnouncement"));
    lookChanged();
}

void AnnouncementTile::SetSelectedObject(const RowPtr& value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    emit PropertyChanged(QStringLiteral("SelectedObject"));
    emit PropertyChanged(QStringLiteral("CurrentlySelectedAnnouncement"));
    emit PropertyChanged(QStringLiteral("BorderBrush"));
}

MonitorTileLook AnnouncementTile::look(bool comments) const
{
    const bool faulted = IsFaulted();
    // A faulted tile is not marked as concerned by the selection, and Concerns is asked only when
    // a row is selected. The colours-only path below never calls BaseText, which keeps repaints
    // cheap.
    const bool concerns = !faulted && m_selected && Concerns(*m_selected);
    return comments ? MonitorTileLook::Of(faulted, m_attached.get(), concerns, BaseText(), m_form)
                    : MonitorTileLook::ColoursOf(faulted, m_attached.get(), concerns);
}

void AnnouncementTile::FaultChanged()
{
    emit PropertyChanged(QStringLiteral("IsFaulted"));
    lookChanged();
}

void AnnouncementTile::lookChanged()
{
    emit PropertyChanged(QStringLiteral("BackgroundBrush"));
    emit PropertyChanged(QStringLiteral("BorderBrush"));
    emit PropertyChanged(QStringLiteral("Comments"));
}

} // namespace ViewModels::Devices

#include "moc_AnnouncementTile.cpp"
