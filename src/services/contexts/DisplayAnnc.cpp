/*
 * Turns an announcement record from the live feed into the texts, colours and times that one row
 * displays. Fill is the way in: it stores the record, which refreshes the values derived from it,
 * and then copies the single fields. The zone lists are observable, and their comma-separated
 * texts follow them by subscription. Stopping the announcement goes the other way, through the
 * kill command to the online context, with a role check first.
 */
#include "services/contexts/DisplayAnnc.h"

#include "core/AnnouncementColors.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "strings/ApplicationStrings.h"

#include <QMetaEnum>
#include <QStringList>

namespace ViewModels {

using GUI::ListChange;
using GUI::ListChangePhase;
using GUI::ObservableList;
using GUI::ReadOnlyObservableList;
using LiveFeed::Messages::AnnouncementStatus;

namespace {

/// The role that may stop an announcement.
constexpr auto KillRole = "WQR Users";

// Separates with a comma and a space, so 3 and 5 give "3, 5"; joined() below gives "3,5" for the
// zone texts.
template <class T>
QString listed(const QList<T>& values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const T& value : values)
        texts.append(QString::number(value));
    return texts.join(QStringLiteral(", "));
}

/// The member name of an indicator; its number for one of no member.
QString indicatorName(LiveFeed::Messages::AvIndicator indicator)
{
    const char* key = QMetaEnum::fromType<LiveFeed::Messages::AvIndicator>().valueToKey(int(indicator));
    return key ? QString::fromLatin1(key) : QString::number(int(indicator));
}

// Any status not named here counts as still running, including a number that matches no member.
bool isDone(AnnouncementStatus status)
{
    switch (status) {
    case AnnouncementStatus::Dying:
    case AnnouncementStatus::Inactive:
    case AnnouncementStatus::Finished:
    case AnnouncementStatus::Killed:
    case AnnouncementStatus::Gone: return true;
    default: return false;
    }
}

/// Sends the kill; the values are copies, since the row may be gone when the answer comes.
QCoro::Task<> sendKill(QPointer<Repositories::IMorvContext> context, QString address, qint32 id)
{
    // Everything is caught here, so a failed call ends as a log entry and a message to the user
    // and doesn't reach whoever awaits the command.
    try {
        Repositories::IConnectedMorvContext* online = context ? context->Connected() : nullptr;
        if (!online)
            co_return;
        auto request = online->KillAnnouncementAsync(address, id);
        co_await std::move(request);
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Stopping an announcement failed");
        GUI::Messages::SendError(QStringLiteral("Error killing announcement"));
    }
}

QString joined(const ReadOnlyObservableList<qint32>& list)
{
    QStringList numbers;
    for (const qint32 number : list.items())
        numbers.append(QString::number(number));
    return numbers.join(u',');
}

QDateTime earliest() { return Model::DateTime().toQDateTime(); }

} // namespace

// The cast goes sideways between two interfaces. If the object isn't also an IMorvContext, or is
// null, m_context is null; Context() then returns null and kill() does nothing.
DisplayAnnc::DisplayAnnc(Repositories::IConnectedMorvContext* context)
    : m_context(dynamic_cast<Repositories::IMorvContext*>(context))
    , m_firstEntry(earliest())
    , m_latestEntry(earliest())
    , m_killCommand([this] { return kill(); })
{
    // The text is rebuilt from the whole list, so it has to wait for the After phase, when the
    // view already shows the change.
    m_zoneIDs.Subscribe(this, [this](const ListChange<qint32>& change) {
        if (change.Phase == ListChangePhase::After)
            set(m_zoneListString, joined(m_zoneIDsView), "ZoneListString");
    });
    m_requestedZoneIDs.Subscribe(this, [this](const ListChange<qint32>& change) {
        if (change.Phase == ListChangePhase::After)
            set(m_requestedZoneListString, joined(m_requestedZoneIDsView), "RequestedZoneListString");
    });
}

Repositories::IConnectedMorvContext* DisplayAnnc::Context() const { return m_context ? m_context->Connected() : nullptr; }

void DisplayAnnc::SetRealAnnc(const MessagePtr& value)
{
    // The same wrapper may come back with a changed record: always announced.
    m_realAnnc = value;
    emit PropertyChanged(QStringLiteral("RealAnnc"));
    updateDerived();
}

// Must run after every change of m_realAnnc. Without a record the border is transparent and both
// times fall back to earliest(); a finished announcement loses its border colour but keeps its
// times.
void DisplayAnnc::updateDerived()
{
    const bool done = m_realAnnc && isDone(m_realAnnc->Message().Status);
    set(m_done, done, "IsAnnouncementDone");
    const QColor border = m_realAnnc && !done ? sets::AnnouncementColors::ColorWheel(m_realAnnc->Message().AnnouncementID)
                                              : QColor(Qt::transparent);
    set(m_borderBrush, border, "BorderBrush");
    set(m_firstEntry, m_realAnnc ? m_realAnnc->OldestEntry().toQDateTime() : earliest(), "FirstEntry");
    set(m_latestEntry, m_realAnnc ? m_realAnnc->MostRecentEntry().toQDateTime() : earliest(), "LatestEntry");
    set(m_killButtonVisibility, !done, "KillButtonVisibility");
}

// A null record leaves the row as it was. Fields missing from the record are treated in two ways:
// take, visual take and zone group texts keep their former value, while the visual text is
// emptied.
void DisplayAnnc::Fill(const MessagePtr& record)
{
    if (!record)
        return;
    SetRealAnnc(record);
    const auto& m = record->Message();
    SetAVIndicator(indicatorName(m.AVIndicator));
    SetAnncType(Message::GetAnncTypeString(m.AnnouncementType));
    SetAnncClass(QString::number(m.AnnouncementClass));
    SetInputNum(m.InputNumber);
    SetPlaybackChannel(m.PlaybackChannelNumber);
    SetStatus(Message::GetAnncStatusString(m.Status));
    if (m.TakeList)
        SetTakeList(listed(*m.TakeList));
    if (m.VisualTakeList)
        SetVisualTakeList(listed(*m.VisualTakeList));
    SetVisualText(m.VisualText.value_or(QString()));
    // A finished announcement keeps the zones it last played in.
    if (!isDone(m.Status))
        RefillZoneIDs(m.ZoneList.value_or(QList<qint32>()));
    // An empty list counts as missing here: a row that requested zones 3 and 5 keeps them when the
    // next record brings none.
    if (m.RequestedZoneList && !m.RequestedZoneList->isEmpty())
        RefillRequestedZoneIDs(*m.RequestedZoneList);
    if (m.ZoneGroupList)
        SetZoneGroupList(listed(*m.ZoneGroupList));
}

// A plain function, not a coroutine: the checks run at once, and the early exits return a task
// that is already complete because the command expects one. The address and number are read here
// and passed on by value.
QCoro::Task<> DisplayAnnc::kill()
{
    if (!m_realAnnc || !m_context)
        return []() -> QCoro::Task<> { co_return; }();
    if (!m_context->UserHasRole(QLatin1String(KillRole))) {
        GUI::Messages::SendError(Types::ApplicationStrings::UserNotLoggedIn());
        return []() -> QCoro::Task<> { co_return; }();
    }
    const auto network = m_context->SystemNetwork();
    // Stands in when the context has no network or the network has no address.
    const QString address = network && network->IpAddress ? *network->IpAddress : QStringLiteral("0.0.0.0");
    return sendKill(m_context, address, m_realAnnc->Message().AnnouncementID);
}

// Emptied first, so the list ends up holding exactly the given zones in their order; subscribers
// may see the steps between.
void DisplayAnnc::refill(ObservableList<qint32>& list, const QList<qint32>& zones)
{
    list.Clear();
    for (const qint32 zone : zones)
        list.Append(zone);
}

QColor DisplayAnnc::StatusColor() const
{
    return m_realAnnc ? sets::AnnouncementColors::GetColor(m_realAnnc->Message()) : QColor(Qt::transparent);
}

// The record's latest entry counts only if it carries a non-empty status history; otherwise the
// row's own m_arrived is used.
QDateTime DisplayAnnc::LastHeard() const
{
    const bool history = m_realAnnc && m_realAnnc->Message().StatusHistory && !m_realAnnc->Message().StatusHistory->isEmpty();
    return history ? LatestEntry() : m_arrived;
}

} // namespace ViewModels
