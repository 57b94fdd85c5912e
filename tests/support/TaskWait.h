#pragma once
// Bounded waits on coroutines and conditions: tests never sleep blindly and never hang.

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace TestSupport {

/// Runs the event loop until `done` holds or the time is up; returns whether it held.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5));

/// Runs the event loop until `ended(task)` holds; throws when it does not in time.
void waitForTaskEnd(bool (*ended)(const void* task), const void* task, std::chrono::milliseconds timeout);

/// Drives a task to its end on the event loop; throws when it does not finish in time.
/// An exception of the task reaches the caller.
// No coroutine of its own: the task runs from its start, ends on its own, and keeps its result
// (or exception) until it is taken here. A task abandoned at the timeout frees itself when it ends.
template <class T>
T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    waitForTaskEnd([](const void* t) { return static_cast<const QCoro::Task<T>*>(t)->isReady(); }, &task, timeout);
    return task.operator co_await().await_resume();
}

/// The same, for call sites that name it qualified (unqualified, QCoro::waitFor competes by ADL).
template <class T>
T waitFor(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    return awaitTask(std::move(task), timeout);
}

} // namespace TestSupport
