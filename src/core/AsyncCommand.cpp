/*
 * Runs a coroutine as a command, one run at a time, with a flag that is set around the awaited
 * work. A click goes through the logging wrapper and its task is dropped, while a caller that
 * awaits the run gets the exception itself.
 */
#include "core/AsyncCommand.h"

#include "core/AsyncExtensions.h"
#include "logging/Logger.h"

#include <QPointer>

#include <exception>

namespace GUI {

AsyncCommand::AsyncCommand(Work work, std::function<bool()> canExecute)
    : RelayCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(executeLoggedAsync()); },
                   [this] { return !m_executing && (!m_canRun || m_canRun()); })
    , m_work(std::move(work))
    , m_canRun(std::move(canExecute))
{
}

void AsyncCommand::setExecuting(bool value)
{
    if (m_executing == value)
        return;
    // Changed before the signals go out, so a handler that asks again sees the new state.
    m_executing = value;
    emit IsExecutingChanged();
    RaiseCanExecuteChanged();
}

QCoro::Task<> AsyncCommand::ExecuteAsync()
{
    if (!CanExecute() || !m_work)
        co_return;
    // The command may be destroyed while the work is suspended; its members are touched afterwards
    // only if this pointer is still set.
    const QPointer<AsyncCommand> self(this);
    setExecuting(true);
    // The work is copied first: a command that is replaced while it runs keeps its run alive.
    const Work work = m_work;
    // Kept until the flag is cleared, so a failed run leaves the command ready to run again.
    std::exception_ptr failure;
    try {
        co_await work();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        setExecuting(false);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> AsyncCommand::executeLoggedAsync()
{
    try {
        co_await ExecuteAsync();
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "A command failed");
    }
}

} // namespace GUI
