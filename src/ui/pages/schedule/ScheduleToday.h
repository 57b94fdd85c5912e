#pragma once
// Today's bells (or those of the day of the last scheduled-tone message), followed live: a tone
// message of another day moves the page to that day, and a refresh every 15 minutes moves it past
// midnight. Today is the controller's date online, else the console's. Looking at a day changes
// nothing in the configuration. Open to users with the role "WQR Users".
//
// The page owns its one refresh timer and its one feed subscription; the next ApplyContext
// replaces both and they end with the page. UI thread only.

#include "LiveFeed/LiveDataFeed.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QGroupBox;

namespace Views::Schedule {

class ScheduleToday : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    /// How often the page works out today again.
    static constexpr std::chrono::minutes RefreshInterval{15};

    explicit ScheduleToday(QWidget* parent = nullptr);
    ~ScheduleToday() override;

    void ApplyContext(ContextPtr context) override;
    bool Authorized() override;

    /// Moves the page to `date` on the event loop (nothing when it shows that day already).
    void ResetBellGridDate(QDate date);
    void LiveDataFeed_ScheduledToneReceived(const QObject* sender, const LiveFeed::ScheduledToneMessageReceivedEventArgs& e);

    QGroupBox& GrpToday() const { return *m_group; }
    Controls::Scheduling::DayBellsView& GrdToday() const { return *m_grid; }
    QTimer& RefreshTimer() { return m_refresh; }
    /// The console's clock (tests set it; the controller's time decides online).
    void SetClock(Clock clock);
    /// The date part of the controller's time online, else of the console's.
    QDate Today() const;
    /// "Today's Scheduled Tones (<short date>)" for today, else "Scheduled Tones for: <short date>".
    static QString HeaderFor(QDate date, QDate today);

signals:
    /// A queued reset has run (whether it moved the page or not).
    void BellGridReset();

private:
    void reset(QDate date);

    Clock m_clock;
    QGroupBox* m_group;
    Controls::Scheduling::DayBellsView* m_grid;
    QTimer m_refresh;
    std::weak_ptr<LiveFeed::LiveDataFeed> m_feed;
    std::optional<LiveFeed::LiveDataFeed::Subscription> m_subscription;
};

} // namespace Views::Schedule
