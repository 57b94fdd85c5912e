#pragma once
// Putting a tone template on the chosen weekdays of a span of dates, or taking it off them. Dates
// before today are never changed.

#include "config/Forward.h"
#include "ui/editors/scheduling/IToneTemplateScheduleViewModel.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace ViewModels::Scheduling {

/// Applies (Add) or removes (Delete) `tmpl` on every date from `first` (today when none or
/// earlier) to `end` whose weekday is in `weekdays`. Add makes the day schedules it needs and puts
/// the template on a day once; Delete removes its first application and keeps emptied days.
/// Gives the error to show, nothing on success; on an error nothing is changed.
std::optional<QString> ApplyTemplate(ConfigurationObjects::Morv& root,
                                     const std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate>& tmpl,
                                     Controls::Scheduling::IToneTemplateScheduleViewModel::Mode mode,
                                     Controls::Scheduling::IToneTemplateScheduleViewModel::ScheduleModes scheduleMode,
                                     const QSet<Qt::DayOfWeek>& weekdays, std::optional<QDate> first, std::optional<QDate> end,
                                     QDate today);

} // namespace ViewModels::Scheduling
