#pragma once
// The month calendar of the tone schedule: each date shows the tags of the templates applied on
// it; a double tap opens the date's bells (DayBellsForm); Apply and Delete open the schedule
// dialog that puts a template on a span of dates or takes it off. Looking at months changes
// nothing in the configuration. Open to users with the role "WQR Users". UI thread only.

#include "config/Forward.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/editors/scheduling/IToneTemplateScheduleViewModel.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QPushButton;

namespace Views::Schedule {

class TaggedCalendarView;

class Calendar : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using DayList = QList<std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>>;
    using Clock = std::function<QDateTime()>;
    using Mode = Controls::Scheduling::IToneTemplateScheduleViewModel::Mode;

    static inline const char* const ApplyErrorText = "Error applying schedule";
    static inline const char* const DeleteErrorText = "Error deleting schedule";

    explicit Calendar(QWidget* parent = nullptr);
    ~Calendar() override;

    void ApplyContext(ContextPtr context) override;
    bool Authorized() override;

    /// The day schedules shown (the root's, read again by LoadDayTemplates).
    const DayList& ToneScheduleDays() const { return m_days; }
    void LoadDayTemplates();
    /// The time when the context was applied: the controller's online, the console's offline.
    QDateTime EndDate() const { return m_endDate; }
    TaggedCalendarView& CalendarView() const { return *m_calendar; }
    /// The console's clock (tests set it; the controller's time decides online).
    void SetClock(Clock clock) { m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }); }

    /// Opens `date` in the day-bells form (any date: one without a day schedule shows empty).
    void CalendarView_OnDoubleTapped(QDate date);
    void btnEditSchedule_Click();
    void btnDeleteSchedule_Click();

signals:
    /// A queued command (a schedule dialog) has run to its end.
    void CommandFinished();

private:
    QCoro::Task<> scheduleAsync(Mode mode);
    void rebuildIndex();

    Clock m_clock;
    DayList m_days;
    QDateTime m_endDate;
    TaggedCalendarView* m_calendar;
    QPushButton* m_apply;
    QPushButton* m_delete;
};

} // namespace Views::Schedule
