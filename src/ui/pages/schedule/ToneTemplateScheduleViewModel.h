#pragma once
// The model behind the schedule dialog: one tone template put on (or taken off) the chosen
// weekdays of a span of dates. The span follows the schedule mode (the week, month or day of
// today, or a free range of six months from it); only Range lets the operator move the dates.
// Committing is queued and sees the last values of everything; dates before today are never
// changed. Today is the controller's date online, else the injected clock's.
//
// Every property raises PropertyChanged only when its value changes. UI thread only.

#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "services/Forward.h"
#include "ui/editors/scheduling/IToneTemplateScheduleViewModel.h"

#include <QDateTime>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

namespace ViewModels::Scheduling {

class ToneTemplateScheduleViewModel : public GUI::QivViewModelBase, public Controls::Scheduling::IToneTemplateScheduleViewModel {
    Q_OBJECT

public:
    using Mode = IToneTemplateScheduleViewModel::Mode;
    using ScheduleModes = IToneTemplateScheduleViewModel::ScheduleModes;
    using Clock = std::function<QDateTime()>;

    /// `offlineClock` gives the console's time (the system clock when empty).
    explicit ToneTemplateScheduleViewModel(Repositories::IMorvContext* context, Clock offlineClock = {});
    ~ToneTemplateScheduleViewModel() override;

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    Repositories::IConnectedMorvContext* ConnectedContext() const;

    Mode EditMode() const { return m_editMode; }
    void SetEditMode(Mode value) override;
    /// "Add Template to Calendar", or "Remove Template from Calendar" in delete mode.
    QString Title() const;

    QList<TemplatePtr> ToneScheduleTemplates() override;
    TemplatePtr SelectedToneTemplate() const { return m_selected; }
    void SetSelectedToneTemplate(const TemplatePtr& value) override;

    ScheduleModes ScheduleMode() const { return m_scheduleMode; }
    /// Moves the span to the mode's dates from today.
    void SetScheduleMode(ScheduleModes value) override;

    std::optional<QDateTime> StartDate() const override { return m_startDate; }
    void SetStartDate(const std::optional<QDateTime>& value) override;
    std::optional<QDateTime> EndDate() const override { return m_endDate; }
    void SetEndDate(const std::optional<QDateTime>& value) override;
    bool StartEnabled() const { return m_scheduleMode == ScheduleModes::Range; }
    bool EndEnabled() const { return StartEnabled(); }

    /// Qt's numbering: Monday 1 ... Sunday 7.
    std::optional<bool> Weekday(Qt::DayOfWeek day) const override { return m_weekdays.at(day - 1); }
    void SetWeekday(Qt::DayOfWeek day, std::optional<bool> value) override;
    std::optional<bool> Sunday() const { return Weekday(Qt::Sunday); }
    std::optional<bool> Monday() const { return Weekday(Qt::Monday); }
    std::optional<bool> Tuesday() const { return Weekday(Qt::Tuesday); }
    std::optional<bool> Wednesday() const { return Weekday(Qt::Wednesday); }
    std::optional<bool> Thursday() const { return Weekday(Qt::Thursday); }
    std::optional<bool> Friday() const { return Weekday(Qt::Friday); }
    std::optional<bool> Saturday() const { return Weekday(Qt::Saturday); }

    /// Makes the weekday set exactly `days` (0 = Sunday ... 6 = Saturday), set Monday first.
    void CheckDowBoxes(const QList<int>& days);

    GUI::RelayCommand& SSCommand() { return m_ssCommand; }
    GUI::RelayCommand& TRCommand() { return m_trCommand; }
    GUI::RelayCommand& MWFCommand() { return m_mwfCommand; }
    GUI::RelayCommand& MThruFCommand() { return m_mThruFCommand; }
    GUI::RelayCommand& MThruNCommand() { return m_mThruNCommand; }
    GUI::RelayCommand& PresetCommand(Preset preset) override;
    /// Available with a template, at least one weekday and (in Range) an ordered pair of dates;
    /// queues the commit.
    GUI::RelayCommand& CommitCommand() override { return m_commitCommand; }
    /// The commit itself: reports its error, or changes the root's day schedules.
    void Commit();

    /// The date part of the controller's time online, else of the console's.
    QDate Today() const;

    QString DisplayString() override { return Title(); }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QList<QMetaProperty> EditedProperties() const override { return {}; }

signals:
    /// A queued commit has run (whatever it reported).
    void Committed();

private:
    bool canCommit() const;
    void changed(const QString& name);

    QPointer<Repositories::IMorvContext> m_context;
    Clock m_clock;
    Mode m_editMode = Mode::Add;
    ScheduleModes m_scheduleMode = ScheduleModes::Day;
    TemplatePtr m_selected;
    std::optional<QDateTime> m_startDate;
    std::optional<QDateTime> m_endDate;
    /// Monday ... Sunday.
    std::array<std::optional<bool>, 7> m_weekdays{};
    GUI::RelayCommand m_ssCommand;
    GUI::RelayCommand m_trCommand;
    GUI::RelayCommand m_mwfCommand;
    GUI::RelayCommand m_mThruFCommand;
    GUI::RelayCommand m_mThruNCommand;
    GUI::RelayCommand m_commitCommand;
};

} // namespace ViewModels::Scheduling
