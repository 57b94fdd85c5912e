#pragma once
// The span of dates a schedule mode covers from today: the Sunday-to-Saturday week holding it,
// its month, the day itself, or a range of six calendar months from it.

#include "ui/editors/scheduling/IToneTemplateScheduleViewModel.h"

#include <QDate>

#include <utility>

namespace ViewModels::Scheduling {

/// (first, last), both inclusive.
std::pair<QDate, QDate> ScheduleSpan(Controls::Scheduling::IToneTemplateScheduleViewModel::ScheduleModes mode, QDate today);

} // namespace ViewModels::Scheduling
