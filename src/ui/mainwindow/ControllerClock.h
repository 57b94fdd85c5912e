#pragma once
// The controller's clock in the window's header, its editor, and the day watcher.
//
// The header's clock advances every tick from the computer's clock and the difference measured at
// the last read; the controller is asked for its time at most once per read period, the first
// time at the first tick. An empty answer stops the clock for good and is reported once. Only a
// signed-in installer of an online system opens the editor.
//
// Texts exchanged with the controller use the invariant form "MM/dd/yyyy HH:mm:ss"; the header
// and the editor use the culture's general form (its short date with a four-digit year, so that
// an edited text reads back in its century, and its long time, without a time zone).
//
// The day watcher reloads the day-dependent data when the controller's date changes, and asks the
// controller for its stand-by status at every pass. A reload that would overwrite unsaved changes
// waits: the operator is told, and the next pass tries again.
//
// UI thread only; the periods and the computer's clock are the window's (MorvWindowServices).

#include "services/Forward.h"
#include "ui/mainwindow/MorvWindowServices.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>

namespace Views {

class MainWindowHeader;

class ControllerClock : public QObject {
    Q_OBJECT

public:
    ControllerClock(Repositories::IMorvContext& context, MainWindowHeader& header, const MorvWindowServices& services,
                    QObject* parent = nullptr);

    /// Starts the clock: the first tick at once, then one per tick period.
    void Start();
    bool IsRunning() const { return m_timer.isActive(); }
    /// One tick: advance the header, and read the controller when the read period has passed.
    QCoro::Task<> RefreshClockAsync();

    void lblSystemTime_DoubleClick();
    void SetSystemTimeEditable(bool editable);
    void EditSystemTime_Click();
    void cancelSystemTime_Click();

    /// Watches the date for the window's life, starting from `lastDay`: one pass per period.
    void WatchDay(QDate lastDay);
    /// One pass of the day watcher.
    QCoro::Task<> CheckDayAsync();
    /// The date the day-dependent data was last loaded for.
    QDate LastDay() const { return m_lastDay; }
    /// The controller's date for an online system (as the clock estimates it), the computer's
    /// otherwise.
    QDate Today() const;

    /// Controller time minus computer time, as measured at the last read.
    std::chrono::milliseconds TimeDifference() const { return m_timeDifference; }
    /// The computer's time of the last request for the controller's time; the earliest
    /// representable time before any.
    QDateTime LastTimeUpdate() const { return m_lastTimeUpdate; }
    QDateTime Now() const;

    static QString InvariantText(const QDateTime& time);
    static std::optional<QDateTime> ReadInvariant(const QString& text);
    /// The culture's general form: short date (four-digit year), a blank, long time without a zone.
    static QString GeneralFormat(const QLocale& locale);
    static QString GeneralText(const QDateTime& time, const QLocale& locale = QLocale());
    static std::optional<QDateTime> ReadGeneral(const QString& text, const QLocale& locale = QLocale());

signals:
    /// A request for the controller's time has ended (answered, empty or failed).
    void ClockRead();
    /// A pass of the day watcher has ended.
    void DayChecked();

private:
    void tick();
    Repositories::IConnectedMorvContext* connected() const;

    QPointer<Repositories::IMorvContext> m_context;
    MainWindowHeader& m_header;
    MorvWindowServices::ClockTiming m_timing;
    std::function<QDateTime()> m_now;
    QTimer m_timer;
    QTimer m_dayTimer;
    QDate m_lastDay;
    bool m_checkingDay = false;
    std::chrono::milliseconds m_timeDifference{0};
    QDateTime m_lastTimeUpdate;
    bool m_hasCommunicationError = false;
};

} // namespace Views
