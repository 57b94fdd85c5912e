#pragma once
// The bells of one date: the date's resolved tone events in a grid, the date's add and delete
// commands, and (online) a play button per bell. From the reference date on (the controller's
// date online, the console's offline) the grid edits the bells: time, take or chime, zone group
// and whether a bell rings on the date (a template bell's edits become the date's changes of it),
// and the name of a bell of the date itself; earlier dates are read-only.
//
// Looking at a date never changes the configuration: a date without a day schedule shows a new
// day of the root that is not yet among its days; it joins them at its first day template or
// tone. Should a day of that date have been added meanwhile, that one is shown instead.
// UI thread only.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "services/Forward.h"
#include "ui/Forward.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace Controls::Scheduling {

class DayBellsView : public QWidget {
    Q_OBJECT

public:
    using DayPtr = std::shared_ptr<ConfigurationObjects::ToneSchedules::DaySchedule>;
    using Clock = std::function<QDateTime()>;

    /// `offlineClock` gives the console's time (the system clock when empty).
    explicit DayBellsView(QWidget* parent = nullptr, Clock offlineClock = {});
    ~DayBellsView() override;

    /// The console's clock from now on (the reference date of an offline context).
    void SetOfflineClock(Clock clock);

    DayPtr CurrentSchedule() const { return m_schedule; }
    /// The date shown, at midnight; the console's current date until set.
    QDateTime EditDate() const;
    /// Keeps the date only and looks it up again.
    void SetEditDate(const QDateTime& value);
    bool IsReadOnly() const { return m_readOnly; }
    void SetIsReadOnly(bool value);
    Repositories::IMorvContext* Context() const { return m_context; }
    void SetContext(Repositories::IMorvContext* value);

    GUI::DataGrid::QivDataGrid& GrdBells() const { return *m_grid; }
    QWidget& CntCommands() const { return *m_commands; }
    /// Whether the grid has its play column (online contexts only).
    bool HasPlayColumn() const { return m_playColumn != nullptr; }

    /// The day schedule of `date` in `root`, else a new day of `root` for it that the root does
    /// not hold.
    static DayPtr FindDay(ConfigurationObjects::Morv& root, QDate date);

signals:
    void CurrentScheduleChanged();

private:
    void refresh();
    void lookUp();
    void showSchedule(const DayPtr& day);
    void joinRootIfEdited();
    void reloadRows();
    QDate referenceDate() const;
    QList<std::pair<QString, QVariant>> recordingChoices() const;
    QList<std::pair<QString, QVariant>> zoneGroupChoices() const;
    void updatePlayColumn();

    Clock m_clock;
    QDateTime m_editDate;
    bool m_readOnly = true;
    QPointer<QObject> m_contextGuard;
    Repositories::IMorvContext* m_context = nullptr;
    DayPtr m_schedule;
    /// The root's day list and the shown day's lists; replaced with the day, ended with the view.
    GUI::ListSubscription m_rootDays;
    GUI::ListSubscription m_dayTemplates;
    GUI::ListSubscription m_dayTones;
    GUI::DataGrid::QivDataGrid* m_grid;
    QWidget* m_commands;
    QPushButton* m_addTone;
    QPushButton* m_deleteTone;
    GUI::DataGrid::QivRowButtonColumn* m_playColumn = nullptr;
    /// Bumped by every refresh, so that only the newest queued lookup runs.
    quint64 m_generation = 0;
    bool m_reloadQueued = false;
};

} // namespace Controls::Scheduling
