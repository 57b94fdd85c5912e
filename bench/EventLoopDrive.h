#pragma once
// Runs a task to its end on this thread's event loop, as the UI thread would, and answers the
// longest the loop was held up meanwhile, in ms (the start of the task, which runs until its first
// wait, included). A failure of the task is rethrown.
//   const double stall = Bench::driveOnEventLoop(context.PerformSaveAsync());

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>

#include <algorithm>
#include <exception>

namespace Bench {

template <class T> double driveOnEventLoop(QCoro::Task<T> task)
{
    bool finished = false;
    std::exception_ptr failure;
    QElapsedTimer clock;
    clock.start();
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    };
    auto running = runner();
    double longest = double(clock.nsecsElapsed()) / 1e6;
    while (!finished) {
        clock.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
        longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
    }
    if (failure)
        std::rethrow_exception(failure);
    return longest;
}

} // namespace Bench
