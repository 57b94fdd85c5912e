#pragma once
#include "core/types/ScheduleEnumerations.h"
#include "model/records/DateTime.h"
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One scheduled action: an action run by a calendar rule.
struct ScheduledAction {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(ScheduledAction);

    std::optional<qint32> ActionID;
    bool Saturday = false;
    bool Friday = false;
    bool Thursday = false;
    bool Wednesday = false;
    bool Tuesday = false;
    bool Monday = false;
    bool Sunday = false;
    Types::ScheduleMode Mode = {};
    bool Enabled = false;
    std::optional<float> Interval;
    std::optional<qint32> MonthlyWeek;
    std::optional<qint32> MonthlyDayNumber;
    std::optional<DateTime> StopDate;
    std::optional<DateTime> StartDate;
    std::optional<DateTime> StopTime;
    std::optional<DateTime> StartTime;
    std::optional<QString> Description;
    qint32 ID = 0;
    bool AllDay = false;
    bool OneTime = false;

    template <class V> void Fields(V& v)
    {
        v("ActionID", ActionID);
        v("Saturday", Saturday);
        v("Friday", Friday);
        v("Thursday", Thursday);
        v("Wednesday", Wednesday);
        v("Tuesday", Tuesday);
        v("Monday", Monday);
        v("Sunday", Sunday);
        v("Mode", Mode);
        v("Enabled", Enabled);
        v("Interval", Interval);
        v("MonthlyWeek", MonthlyWeek);
        v("MonthlyDayNumber", MonthlyDayNumber);
        v("StopDate", StopDate);
        v("StartDate", StartDate);
        v("StopTime", StopTime);
        v("StartTime", StartTime);
        v("Description", Description);
        v("ID", ID);
        v("AllDay", AllDay);
        v("OneTime", OneTime);
    }
};

} // namespace Model
