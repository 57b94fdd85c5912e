/*
 * Checks that a forgotten task neither blocks its caller nor lets its exception out, whether it
 * fails at once or after a suspension. The helpers wait on short timers and report through
 * references to the test's locals.
 */
#include "core/AsyncExtensions.h"

#include "support/TaskWait.h"

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using ConfigurationObjects::Extensions::AsyncExtensions;
using namespace std::chrono_literals;

namespace {

QCoro::Task<int> failLater(bool& finished)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(5ms);
    co_await timer;
    finished = true;
    throw std::runtime_error("nobody listens");
}

QCoro::Task<void> failAtOnce()
{
    throw std::runtime_error("thrown before the first suspension");
    co_return;
}

QCoro::Task<void> countLater(int& count)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(5ms);
    co_await timer;
    ++count;
}

} // namespace

TEST(AsyncExtensions, ForgottenTasksRunToTheirEndAndTheirFailuresStayUnobserved)
{
    bool finished = false;
    int count = 0;
    AsyncExtensions::Forget(failLater(finished));
    AsyncExtensions::Forget(failAtOnce());
    AsyncExtensions::Forget(countLater(count));

    EXPECT_FALSE(finished) << "the caller does not wait";
    // The event loop must run for the timers to fire, and both coroutines must be past their
    // writes before the locals they refer to go out of scope.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return finished && count == 1; }));
    // Let the failed coroutine reach its final suspension and free itself.
    QCoreApplication::processEvents();
}
