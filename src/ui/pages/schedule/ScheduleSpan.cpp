/*
 * Works out the first and last date of a schedule mode by date arithmetic on the given day.
 */
#include "ui/pages/schedule/ScheduleSpan.h"

namespace ViewModels::Scheduling {

std::pair<QDate, QDate> ScheduleSpan(Controls::Scheduling::IToneTemplateScheduleViewModel::ScheduleModes mode, QDate today)
{
    using Modes = Controls::Scheduling::IToneTemplateScheduleViewModel::ScheduleModes;
    switch (mode) {
    // The remainder is the number of days since Sunday: a Wednesday (3) goes back 3 days, a Sunday
    // (7) none.
    case Modes::Week: {
        // Qt numbers Monday 1 ... Sunday 7; the week starts on the Sunday.
        const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
        return {sunday, sunday.addDays(6)};
    }
    case Modes::Month: {
        const QDate first(today.year(), today.month(), 1);
        return {first, first.addDays(first.daysInMonth() - 1)};
    }
    case Modes::Day:
        return {today, today};
    case Modes::Range:
        break;
    }
    // addMonths falls back to the month's last day where needed: 31 August gives the end of
    // February.
    return {today, today.addMonths(6)};
}

} // namespace ViewModels::Scheduling
