#pragma once
// What the schedule dialog needs of the view model that applies a tone template to a range of
// dates, or removes it from them.

#include <QDateTime>

#include <optional>

namespace GUI {
class RelayCommand;
}

namespace Controls::Scheduling {

class IToneTemplateScheduleViewModel {
public:
    enum class Mode { Add = 0, Delete = 1 };
    enum class ScheduleModes { Week = 0, Month = 1, Day = 2, Range = 3 };

    virtual ~IToneTemplateScheduleViewModel() = default;
    virtual void SetEditMode(Mode value) = 0;
    virtual void SetScheduleMode(ScheduleModes value) = 0;
    virtual void SetStartDate(const std::optional<QDateTime>& value) = 0;
    virtual void SetEndDate(const std::optional<QDateTime>& value) = 0;
    /// The weekday switch of `day` (Qt's numbering, Monday 1 ... Sunday 7).
    virtual void SetWeekday(Qt::DayOfWeek day, std::optional<bool> value) = 0;
    virtual GUI::RelayCommand& CommitCommand() = 0;
};

} // namespace Controls::Scheduling
