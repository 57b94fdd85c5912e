/*
 * Turns day schedules into the coloured tags a calendar paints. DayTags builds the list for one
 * day, and CalendarDateIndex runs it over the days inside a span and files the results by date, so
 * looking up a date costs one hash access.
 */
#include "ui/pages/schedule/CalendarTags.h"

#include "config/schedules/DayTemplate.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"

namespace Views::Schedule {

QList<CalendarTag> DayTags(ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule& day)
{
    QList<CalendarTag> tags;
    for (const auto& dayTemplate : day.DayTemplates()) {
        if (!dayTemplate)
            continue;
        if (const auto tmpl = dayTemplate->Template())
            tags.append({tmpl->TagColor(), tmpl->DisplayString()});
        else
            tags.append({QColor(Qt::gray), QStringLiteral("Template %1").arg(dayTemplate->TemplateID())});
    }
    if (!day.Tones().isEmpty())
        tags.append({QColor(0x42, 0x85, 0xF4), QStringLiteral("Ad-hoc")});
    return tags;
}

QHash<QDate, QList<CalendarTag>> CalendarDateIndex(
    const QList<std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>>& days, QDate first, QDate last)
{
    QHash<QDate, QList<CalendarTag>> index;
    for (const auto& day : days) {
        if (!day)
            continue;
        const QDate date = day->Date();
        // Both ends count as inside. A day without tags is never entered, so a later day of the
        // same date can still supply them.
        if (date < first || date > last || index.contains(date))
            continue;
        if (auto tags = DayTags(*day); !tags.isEmpty())
            index.insert(date, std::move(tags));
    }
    return index;
}

} // namespace Views::Schedule
