#pragma once
// Start-and-forget for coroutines whose end nobody waits for.

#include <QCoro/QCoroTask>

#include <utility>

namespace ConfigurationObjects::Extensions {

class AsyncExtensions
{
public:
    AsyncExtensions() = delete;

    /// Drops the task. The coroutine has already started and runs to its end on its own; its result
    /// and any exception it ends with are never observed (the task keeps the exception and frees it
    /// with its frame, so a failure never reaches std::terminate).
    template <class T>
    static void Forget(QCoro::Task<T>&& task)
    {
        [[maybe_unused]] QCoro::Task<T> dropped = std::move(task);
    }
};

} // namespace ConfigurationObjects::Extensions
