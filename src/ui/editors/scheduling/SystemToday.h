#pragma once
// Which day is today for a system's schedules: the controller's date while the system is online
// (its clock may differ from the console's), else the console's clock. One rule for every page,
// dialog and view that shows or edits a schedule.

#include "services/Forward.h"

#include <QDate>
#include <QDateTime>

#include <functional>

namespace Controls::Scheduling {

/// The controller's date when `context` is online, else the date of `offlineClock` (the system
/// clock when empty).
QDate SystemToday(Repositories::IMorvContext* context, const std::function<QDateTime()>& offlineClock);

} // namespace Controls::Scheduling
