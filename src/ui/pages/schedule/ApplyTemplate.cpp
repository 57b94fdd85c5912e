/*
 * Walks the span one day at a time and adds or removes the template on each chosen weekday. Both
 * error checks come before the walk, so a returned error means an untouched root.
 */
#include "ui/pages/schedule/ApplyTemplate.h"

#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/interfaces/IToneTemplate.h"

namespace ViewModels::Scheduling {

namespace {

namespace SI = ConfigurationObjects::ToneSchedules::Interfaces;
using ConfigurationObjects::ToneSchedules::DaySchedule;
using ConfigurationObjects::ToneSchedules::DayTemplate;

// Searches the list in order, skipping null entries, and gives null when no entry has the date.
std::shared_ptr<DaySchedule> dayOf(ConfigurationObjects::Morv& root, QDate date)
{
    for (const auto& day : root.ToneScheduleDays()) {
        if (day && day->Date() == date)
            return std::dynamic_pointer_cast<DaySchedule>(day);
    }
    return nullptr;
}

// Compares IDs, not pointers, and gives the first match.
std::shared_ptr<DayTemplate> applied(DaySchedule& day, qint32 templateId)
{
    for (const auto& dayTemplate : day.DayTemplates()) {
        if (dayTemplate->TemplateID() == templateId)
            return dayTemplate;
    }
    return nullptr;
}

} // namespace

std::optional<QString> ApplyTemplate(ConfigurationObjects::Morv& root, const std::shared_ptr<SI::IToneTemplate>& tmpl,
                                     Controls::Scheduling::IToneTemplateScheduleViewModel::Mode mode,
                                     Controls::Scheduling::IToneTemplateScheduleViewModel::ScheduleModes scheduleMode,
                                     const QSet<Qt::DayOfWeek>& weekdays, std::optional<QDate> first, std::optional<QDate> end,
                                     QDate today)
{
    using VM = Controls::Scheduling::IToneTemplateScheduleViewModel;
    if (!tmpl)
        return QStringLiteral("You must select a template");
    QDate date = first.value_or(today);
    // With today the 10th, a start on the 3rd becomes the 10th.
    if (date < today)
        date = today;
    // Tests the raised start: a range from the 1st to the 5th gives this error when today is the
    // 10th. In other modes such a span changes nothing and counts as success.
    if (scheduleMode == VM::ScheduleModes::Range && end && date > *end)
        return QStringLiteral("START DATE must be before or equal to END DATE");
    const qint32 templateId = tmpl->ID();
    // The end date is included. Without an end the loop does not run.
    for (; end && date <= *end; date = date.addDays(1)) {
        // QDate and Qt::DayOfWeek both count from Monday as 1 to Sunday as 7, so the cast needs no
        // shift.
        if (!weekdays.contains(Qt::DayOfWeek(date.dayOfWeek())))
            continue;
        auto day = dayOf(root, date);
        if (mode == VM::Mode::Add) {
            if (!day) {
                day = std::make_shared<DaySchedule>(&root);
                // Dated before it is added, so the root never lists it without its date.
                day->SetDate(date.startOfDay());
                root.AddToneScheduleDay(std::static_pointer_cast<SI::IDaySchedule>(day));
            }
            // The check makes a repeated Add harmless: a day that has the template is left as it
            // is.
            if (!applied(*day, templateId))
                day->AddDayTemplate(std::make_shared<DayTemplate>(day.get(), tmpl));
        } else if (day) {
            if (const auto found = applied(*day, templateId))
                day->RemoveDayTemplate(found);
        }
    }
    return std::nullopt;
}

} // namespace ViewModels::Scheduling
