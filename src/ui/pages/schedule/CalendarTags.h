#pragma once
// What the calendar shows of a date: one tag per tone template applied on it (its colour and
// name), and the index of a span of dates that the calendar builds once per month shown.

#include "config/Forward.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace Views::Schedule {

struct CalendarTag {
    QColor Color;
    QString Name;
    bool operator==(const CalendarTag&) const = default;
};

/// The tags of `day`, in the order of its day templates; a template that no longer resolves
/// shows as "Template <ID>" in grey; an ad-hoc bell of the day adds one tag "Ad-hoc".
QList<CalendarTag> DayTags(ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule& day);

/// The tags of every date from `first` to `last` that has any, from `days` (the root's day
/// schedules; the first day of a date wins).
QHash<QDate, QList<CalendarTag>> CalendarDateIndex(
    const QList<std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>>& days, QDate first, QDate last);

} // namespace Views::Schedule
