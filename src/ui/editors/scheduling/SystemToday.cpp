/*
 * Asks the connected context for its time first; a null context counts as offline, and an empty
 * clock function is replaced by the system clock instead of being called.
 */
#include "ui/editors/scheduling/SystemToday.h"

#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"

namespace Controls::Scheduling {

QDate SystemToday(Repositories::IMorvContext* context, const std::function<QDateTime()>& offlineClock)
{
    if (auto* connected = context ? context->Connected() : nullptr)
        return connected->CurrentSystemTime().date();
    return (offlineClock ? offlineClock() : QDateTime::currentDateTime()).date();
}

} // namespace Controls::Scheduling
