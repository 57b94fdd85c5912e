/*
 * Polls a condition while the event loop runs, and turns a task that outlasts its time into an
 * exception.
 */
#include "support/TaskWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <stdexcept>

namespace TestSupport {

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero timeout.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

void waitForTaskEnd(bool (*ended)(const void* task), const void* task, std::chrono::milliseconds timeout)
{
    if (!waitUntil([&] { return ended(task); }, timeout))
        throw std::runtime_error("task did not finish in time");
}

} // namespace TestSupport
