/*
 * Keeps one announcement row's texts, colours and times in line with its record and zone lists.
 * The joined zone texts are stored and rebuilt by list subscriptions made in the constructor. Done
 * state, colours and entry times are worked out from the current record at every call, so
 * replacing the record leaves nothing stale.
 */
#include "ui/monitor/DisplayAnnc.h"

#include "core/AnnouncementColors.h"

#include <QStringList>

namespace GUI {

using LiveFeed::Messages::AnnouncementStatus;

namespace {

QString joined(const ReadOnlyObservableList<qint32>& list)
{
    QStringList numbers;
    for (const qint32 number : list.items())
        numbers.append(QString::number(number));
    return numbers.join(u',');
}

QDateTime earliest() { return Model::DateTime().toQDateTime(); }

} // namespace

DisplayAnnc::DisplayAnnc(Repositories::IConnectedMorvContext* context) : m_context(context)
{
    // The text is rebuilt once a change is complete, so it follows each step of a refill: going
    // from zone 5 to zones 3 and 7 passes through an empty text and "3" before it reaches "3,7".
    m_zoneIDs.Subscribe(this, [this](const ListChange<qint32>& change) {
        if (change.Phase == ListChangePhase::After)
            set(m_zoneListString, joined(m_zoneIDsView), "ZoneListString");
    });
    m_requestedZoneIDs.Subscribe(this, [this](const ListChange<qint32>& change) {
        if (change.Phase == ListChangePhase::After)
            set(m_requestedZoneListString, joined(m_requestedZoneIDsView), "RequestedZoneListString");
    });
}

void DisplayAnnc::SetRealAnnc(const MessagePtr& value)
{
    // The same wrapper may come back with a changed record: always announced.
    m_realAnnc = value;
    emit PropertyChanged(QStringLiteral("RealAnnc"));
}

void DisplayAnnc::refill(ObservableList<qint32>& list, const QList<qint32>& zones)
{
    list.Clear();
    for (const qint32 zone : zones)
        list.Append(zone);
}

bool DisplayAnnc::IsAnnouncementDone() const
{
    // A row without a record counts as still running.
    if (!m_realAnnc)
        return false;
    switch (m_realAnnc->Message().Status) {
    case AnnouncementStatus::Dying:
    case AnnouncementStatus::Inactive:
    case AnnouncementStatus::Finished:
    case AnnouncementStatus::Killed:
    case AnnouncementStatus::Gone: return true;
    default: return false;
    }
}

QColor DisplayAnnc::BorderColor() const
{
    if (!m_realAnnc || IsAnnouncementDone())
        return QColor(Qt::transparent);
    return sets::AnnouncementColors::ColorWheel(m_realAnnc->Message().AnnouncementID);
}

QColor DisplayAnnc::StatusColor() const
{
    return m_realAnnc ? sets::AnnouncementColors::GetColor(m_realAnnc->Message()) : QColor(Qt::transparent);
}

QDateTime DisplayAnnc::FirstEntry() const { return m_realAnnc ? m_realAnnc->OldestEntry().toQDateTime() : earliest(); }

QDateTime DisplayAnnc::LatestEntry() const { return m_realAnnc ? m_realAnnc->MostRecentEntry().toQDateTime() : earliest(); }

QDateTime DisplayAnnc::LastHeard() const
{
    // Without a status history there is no change to date the row by, so its arrival time stands
    // in.
    const bool history = m_realAnnc && m_realAnnc->Message().StatusHistory && !m_realAnnc->Message().StatusHistory->isEmpty();
    return history ? LatestEntry() : m_arrived;
}

} // namespace GUI
