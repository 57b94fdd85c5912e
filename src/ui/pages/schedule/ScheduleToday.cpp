/*
 * Keeps a bell grid on one day. The refresh timer, the feed's scheduled-tone event and
 * ApplyContext all go through ResetBellGridDate, which queues the work; reset then moves the grid
 * unless it shows that day already. ApplyContext ends the previous subscription and stops the
 * timer before it sets up new ones, and the destructor removes the subscription that is left.
 */
#include "ui/pages/schedule/ScheduleToday.h"

#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/editors/scheduling/DayBellsView.h"
#include "ui/editors/scheduling/SystemToday.h"

#include <QGroupBox>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

namespace Views::Schedule {

ScheduleToday::ScheduleToday(QWidget* parent)
    : QivPageBase(parent), m_clock([] { return QDateTime::currentDateTime(); }), m_group(new QGroupBox(this)),
      m_grid(new Controls::Scheduling::DayBellsView(m_group))
{
    setObjectName(QStringLiteral("ScheduleToday"));
    SetTitle(tr("Today"));
    m_group->setObjectName(QStringLiteral("GrpToday"));
    m_grid->setObjectName(QStringLiteral("GrdToday"));
    auto* inner = new QVBoxLayout(m_group);
    inner->addWidget(m_grid);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    m_refresh.setInterval(RefreshInterval);
    // Today is worked out at each timeout, so this also brings back a page that a tone message has
    // moved to another day.
    connect(&m_refresh, &QTimer::timeout, this, [this] { ResetBellGridDate(Today()); });
}

ScheduleToday::~ScheduleToday()
{
    // The feed is held weakly and may be gone before the page; then there is nothing to remove the
    // subscription from.
    if (const auto feed = m_feed.lock(); feed && m_subscription)
        feed->ScheduledToneReceived().Remove(*m_subscription);
}

bool ScheduleToday::Authorized() { return Context() && Context()->UserHasRole(QStringLiteral("WQR Users")); }

void ScheduleToday::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
    // The grid gets the same clock, so that both agree on the time offline.
    m_grid->SetOfflineClock(m_clock);
}

QDate ScheduleToday::Today() const { return Controls::Scheduling::SystemToday(Context().get(), m_clock); }

QString ScheduleToday::HeaderFor(QDate date, QDate today)
{
    const QString shortDate = QLocale().toString(date, QLocale::ShortFormat);
    return date == today ? QStringLiteral("Today's Scheduled Tones (") + shortDate + u')'
                         : QStringLiteral("Scheduled Tones for: ") + shortDate;
}

void ScheduleToday::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    // One subscription and one timer per page: the previous context's end here.
    if (const auto feed = m_feed.lock(); feed && m_subscription)
        feed->ScheduledToneReceived().Remove(*m_subscription);
    m_subscription.reset();
    m_feed.reset();
    m_refresh.stop();
    m_grid->SetContext(Context().get());
    // Only queued here: the reset runs from the event loop, after this method has set up the feed
    // and the timer.
    ResetBellGridDate(Today());
    if (auto* connected = ConnectedContext()) {
        if (const auto feed = connected->LiveDataFeed()) {
            m_feed = feed;
            m_subscription = feed->ScheduledToneReceived().Add(
                this, [this](const QObject* sender, const auto& e) { LiveDataFeed_ScheduledToneReceived(sender, e); });
        }
    }
    m_refresh.start();
}

// Queued calls are not merged: two dates asked for in a row are both worked through in order, and
// the later one stays shown.
void ScheduleToday::ResetBellGridDate(QDate date)
{
    const QPointer<ScheduleToday> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, date] {
            if (!self)
                return;
            self->reset(date);
            emit self->BellGridReset();
        },
        Qt::QueuedConnection);
}

void ScheduleToday::reset(QDate date)
{
    // The date alone is not enough: a grid that has the right date but no current schedule yet
    // must still be filled.
    if (!date.isValid() || (m_grid->EditDate().date() == date && m_grid->CurrentSchedule()))
        return;
    // The title changes even without a root. The grid then keeps its old date, so a later call for
    // this date is not skipped on account of the title.
    m_group->setTitle(HeaderFor(date, Today()));
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    // A day of the root has its bells built anew; a date without one shows a detached day.
    const auto day = Controls::Scheduling::DayBellsView::FindDay(*root, date);
    // The cast gives the list's element type; contains then compares pointers, so a detached day
    // does not pass even when its date is the same.
    if (root->ToneScheduleDays().contains(std::static_pointer_cast<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>(day)))
        day->RebuildToneEvents();
    m_grid->SetEditDate(date.startOfDay());
}

void ScheduleToday::LiveDataFeed_ScheduledToneReceived(const QObject*, const LiveFeed::ScheduledToneMessageReceivedEventArgs& e)
{
    // A message without a time names no day.
    const auto& message = e.Message().Message();
    if (message.Time.Ticks() == 0)
        return;
    // The calendar date as the controller wrote it, whatever its offset.
    const QDate date(message.Time.year(), message.Time.month(), message.Time.day());
    // With the grid on 4 May, a message of 5 May queues a move; once that has run, further
    // messages of 5 May queue nothing.
    if (date.isValid() && date != m_grid->EditDate().date())
        ResetBellGridDate(date);
}

} // namespace Views::Schedule

#include "moc_ScheduleToday.cpp"
