#pragma once
// Runs an asynchronous operation to its end on the event loop and answers the longest time the
// loop was held up meanwhile, in milliseconds: what a window would have frozen for. The start of
// the operation (a coroutine runs until its first wait when it is called) is included.
//   const double longest = Bench::longestStall([&] { return context.PerformSaveAsync(); });

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>

#include <algorithm>
#include <exception>

namespace Bench {

template <class Start>
double longestStall(const Start& start)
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
