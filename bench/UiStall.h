#pragma once
// Runs work to its end on this (the UI) thread's event loop and answers the longest the loop was
// held up meanwhile, in milliseconds: the start of the work, which runs until its first wait,
// included.
//   const double longest = Bench::driveMeasuringStall([&] { return context.LoadBaseDataAsync(); });
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <exception>

namespace Bench {

template <class Start> double driveMeasuringStall(const Start& start)
{
    bool finished = false;
    std::exception_ptr failure;
    QElapsedTimer clock;
    clock.start();
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await start();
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
