// The asynchronous command: one run at a time, buttons told when that changes, failures handed on
// to a caller that awaits and logged otherwise.

#include "core/AsyncCommand.h"

#include "support/TaskWait.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Lets a test hold a command's coroutine at its await and decide by a signal when it goes on.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

TEST(AsyncCommand, CannotRunAgainWhileItsRunGoes)
{
    Gate gate;
    int runs = 0;
    bool allowed = true;
    GUI::AsyncCommand command(
        [&]() -> QCoro::Task<> {
            ++runs;
            co_await qCoro(&gate, &Gate::opened);
        },
        [&] { return allowed; });
    QSignalSpy changed(&command, &GUI::RelayCommand::CanExecuteChanged);

    // The body runs inside this call up to its first co_await, so the counter is already 1 on
    // return.
    command.Execute();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(command.IsExecuting());
    EXPECT_FALSE(command.CanExecute());
    EXPECT_EQ(changed.size(), 1);
    command.Execute();
    // The gate is still closed, so this wait can end only if a refused call completes without
    // joining the run in progress.
    TestSupport::awaitTask(command.ExecuteAsync());
    EXPECT_EQ(runs, 1) << "a click while it runs does nothing";

    emit gate.opened();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !command.IsExecuting(); }));
    EXPECT_TRUE(command.CanExecute());
    EXPECT_EQ(changed.size(), 2);
    // Nothing announces this switch; CanExecute sees it because it asks the predicate again.
    allowed = false;
    EXPECT_FALSE(command.CanExecute()) << "the command's own rule still counts";
    command.Execute();
    EXPECT_EQ(runs, 1);
}

TEST(AsyncCommand, HandsAFailureToTheCallerThatAwaitsAndRunsAgainAfterIt)
{
    int runs = 0;
    GUI::AsyncCommand command([&]() -> QCoro::Task<> {
        ++runs;
        throw std::runtime_error("the work failed");
        // Never reached, but its presence makes the lambda a coroutine, so the exception travels
        // in the task.
        co_return;
    });
    EXPECT_THROW(TestSupport::awaitTask(command.ExecuteAsync()), std::runtime_error);
    EXPECT_FALSE(command.IsExecuting());
    command.Execute(); // logged, not thrown
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(command.CanExecute());
}

} // namespace

#include "AsyncCommandTest.moc"
