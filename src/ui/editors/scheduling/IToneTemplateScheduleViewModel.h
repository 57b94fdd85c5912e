#pragma once
// What the schedule dialog needs of the view model that applies a tone template to a range of
// dates, or removes it from them.

#include "config/Forward.h"
#include "core/Forward.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

namespace Controls::Scheduling {

class IToneTemplateScheduleViewModel {
    Q_GADGET

public:
    using TemplatePtr = std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate>;

    enum class Mode { Add = 0, Delete = 1 };
    Q_ENUM(Mode)
    enum class ScheduleModes { Week = 0, Month = 1, Day = 2, Range = 3 };
    Q_ENUM(ScheduleModes)
    /// The weekday presets: Saturday and Sunday, Tuesday and Thursday, Monday Wednesday Friday,
    /// Monday to Friday, every day.
    enum class Preset { SS, TR, MWF, MThruF, MThruN };

    virtual ~IToneTemplateScheduleViewModel() = default;
    virtual void SetEditMode(Mode value) = 0;
    virtual void SetScheduleMode(ScheduleModes value) = 0;
    virtual void SetStartDate(const std::optional<QDateTime>& value) = 0;
    virtual void SetEndDate(const std::optional<QDateTime>& value) = 0;
    /// The weekday switch of `day` (Qt's numbering, Monday 1 ... Sunday 7).
    virtual void SetWeekday(Qt::DayOfWeek day, std::optional<bool> value) = 0;
    virtual std::optional<bool> Weekday(Qt::DayOfWeek day) const = 0;
    virtual GUI::RelayCommand& PresetCommand(Preset preset) = 0;
    virtual GUI::RelayCommand& CommitCommand() = 0;

    // What the dialog's picker and date fields show.
    virtual QList<TemplatePtr> ToneScheduleTemplates() = 0;
    virtual void SetSelectedToneTemplate(const TemplatePtr& value) = 0;
    virtual std::optional<QDateTime> StartDate() const = 0;
    virtual std::optional<QDateTime> EndDate() const = 0;
};

} // namespace Controls::Scheduling
