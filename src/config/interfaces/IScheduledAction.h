#pragma once
// A scheduled action as actions and the root see it.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/types/ScheduleEnumerations.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IScheduledAction : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual Types::ScheduleMode Mode() = 0;
    virtual void SetMode(Types::ScheduleMode value) = 0;
    virtual bool Enabled() = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual std::optional<QDateTime> StartTime() = 0;
    virtual void SetStartTime(const std::optional<QDateTime>& value) = 0;
    virtual std::optional<QDateTime> StopTime() = 0;
    virtual void SetStopTime(const std::optional<QDateTime>& value) = 0;
    virtual std::optional<QDateTime> StartDate() = 0;
    virtual void SetStartDate(const std::optional<QDateTime>& value) = 0;
    virtual std::optional<QDateTime> StopDate() = 0;
    virtual void SetStopDate(const std::optional<QDateTime>& value) = 0;
    virtual bool AllDay() = 0;
    virtual void SetAllDay(bool value) = 0;
    virtual bool OneTime() = 0;
    virtual void SetOneTime(bool value) = 0;
    virtual std::optional<float> Interval() = 0;
    virtual void SetInterval(const std::optional<float>& value) = 0;
    virtual std::optional<qint32> MonthlyDayNumber() = 0;
    virtual void SetMonthlyDayNumber(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> MonthlyWeek() = 0;
    virtual void SetMonthlyWeek(const std::optional<qint32>& value) = 0;
    virtual bool Sunday() = 0;
    virtual void SetSunday(bool value) = 0;
    virtual bool Monday() = 0;
    virtual void SetMonday(bool value) = 0;
    virtual bool Tuesday() = 0;
    virtual void SetTuesday(bool value) = 0;
    virtual bool Wednesday() = 0;
    virtual void SetWednesday(bool value) = 0;
    virtual bool Thursday() = 0;
    virtual void SetThursday(bool value) = 0;
    virtual bool Friday() = 0;
    virtual void SetFriday(bool value) = 0;
    virtual bool Saturday() = 0;
    virtual void SetSaturday(bool value) = 0;
    virtual std::shared_ptr<MorvAction> Action() = 0;
    virtual std::optional<qint32> ActionID() = 0;
    virtual void SetActionID(const std::optional<qint32>& value) = 0;
    virtual QString ScheduleDescription() = 0;
};

} // namespace ConfigurationObjects::Interfaces
