/*
 * Keeps two switching times, a weekday and a flag as plain values that cannot be absent, starting
 * as a disabled Sunday, and passes them to a visitor by name.
 */
#pragma once
#include "model/records/DayOfWeek.h"
#include "model/records/TimeSpan.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// Day/night switching of one weekday.
struct DayNightEntry {
    TimeSpan NightStart;
    TimeSpan DayStart;
    DayOfWeek WeekDay = DayOfWeek::Sunday;
    bool Enabled = false;

    template <class V> void Fields(V& v)
    {
        v("NightStart", NightStart);
        v("DayStart", DayStart);
        v("WeekDay", WeekDay);
        v("Enabled", Enabled);
    }
};

} // namespace Model
