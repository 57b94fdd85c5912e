/*
 * Sets out one schedule as separate values: a mode, an enabled flag, start and stop times and
 * dates, an interval, monthly settings and a flag per weekday. Values that can be missing are
 * optionals, which a reader has to test before use. The action is reached as an object or by its
 * ID.
 */
#pragma once
// A scheduled action as actions and the root see it.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/ScheduleEnumerations.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IScheduledAction : public virtual GUI::IQivViewModelBase {
public:
    // Times and dates share the type QDateTime, so the type does not tell which part of a value
    // counts.
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    QIV_INTERFACE_PROPERTY(Types::ScheduleMode, Mode)
    QIV_INTERFACE_PROPERTY(bool, Enabled)
    QIV_INTERFACE_PROPERTY(std::optional<QDateTime>, StartTime)
    QIV_INTERFACE_PROPERTY(std::optional<QDateTime>, StopTime)
    QIV_INTERFACE_PROPERTY(std::optional<QDateTime>, StartDate)
    QIV_INTERFACE_PROPERTY(std::optional<QDateTime>, StopDate)
    QIV_INTERFACE_PROPERTY(bool, AllDay)
    QIV_INTERFACE_PROPERTY(bool, OneTime)
    QIV_INTERFACE_PROPERTY(std::optional<float>, Interval)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, MonthlyDayNumber)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, MonthlyWeek)
    QIV_INTERFACE_PROPERTY(bool, Sunday)
    QIV_INTERFACE_PROPERTY(bool, Monday)
    QIV_INTERFACE_PROPERTY(bool, Tuesday)
    QIV_INTERFACE_PROPERTY(bool, Wednesday)
    QIV_INTERFACE_PROPERTY(bool, Thursday)
    QIV_INTERFACE_PROPERTY(bool, Friday)
    QIV_INTERFACE_PROPERTY(bool, Saturday)
    virtual std::shared_ptr<MorvAction> Action() = 0;
    // Optional, so having no action ID can be told apart from every number, 0 included.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ActionID)
    virtual QString ScheduleDescription() = 0;
};

} // namespace ConfigurationObjects::Interfaces
