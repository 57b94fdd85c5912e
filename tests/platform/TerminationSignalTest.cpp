// The end of the process asked for by a signal reaches the event loop as a Qt signal.

#include "platform/TerminationSignal.h"

#include "support/TaskWait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(TerminationSignal, TurnsSigtermIntoAQtSignalOnTheEventLoop)
{
    Platform::TerminationSignal termination;
    QSignalSpy requested(&termination, &Platform::TerminationSignal::Requested);
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requested.size() == 1; }));
    EXPECT_EQ(requested[0][0].toInt(), SIGTERM);
    EXPECT_THROW(Platform::TerminationSignal second, std::runtime_error);
}

} // namespace
