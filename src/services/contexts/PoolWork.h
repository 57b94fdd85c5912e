#pragma once
// Work that touches only files and plain values, run on a free thread of Qt's global pool and
// awaited by a coroutine on the UI thread. A failure reaches the coroutine as a StorageError (a
// QException crosses the threads; any other std::exception is carried over as one).
//
//   const auto work = [folder] { return folder.Read({"morv.json"}); };
//   const auto bytes = co_await Repositories::onPool(work);
//
// Name the work before awaiting it: GCC 12 destroys a closure twice when it is a temporary of the
// co_await's expression.

#include "services/contexts/StorageError.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <type_traits>

namespace Repositories {

/// Awaits `future` and moves its result out of it. A QFuture awaited as it is gives a copy of its
/// result and keeps its own until its watcher is deleted on a later turn: a large value (a site's
/// record or its tree) would be copied on the UI thread, and freed there when it is let go of first.
template <class T>
QCoro::Task<T> takeResultAsync(QFuture<T> future)
{
    static_assert(std::is_void_v<T> || std::is_nothrow_move_constructible_v<T>, "the result would be copied out of the future");
    QFuture<void> finished(future);
    // Throws what the work threw.
    co_await finished;
    if constexpr (!std::is_void_v<T>)
        co_return future.takeResult();
}

template <class F>
auto onPool(const F& work) -> QCoro::Task<std::invoke_result_t<const F&>>
{
    using R = std::invoke_result_t<const F&>;
    return takeResultAsync(QtConcurrent::run([work]() -> R {
        try {
            return work();
        } catch (const StorageError&) {
            throw;
        } catch (const std::exception& error) {
            throw StorageError(QString::fromUtf8(error.what()));
        }
    }));
}

/// Lets go of a large value on a pool thread when it goes out of scope, where freeing it would hold
/// the window up (a whole site's record). When something else still holds the value then, it is
/// only let go of here.
template <class T>
class ReleaseOnPool {
public:
    explicit ReleaseOnPool(std::shared_ptr<T>& held) : m_held(held) {}
    ~ReleaseOnPool()
    {
        if (m_held.use_count() == 1)
            static_cast<void>(QtConcurrent::run([held = std::move(m_held)]() mutable { held.reset(); }));
        m_held.reset();
    }
    ReleaseOnPool(const ReleaseOnPool&) = delete;
    ReleaseOnPool& operator=(const ReleaseOnPool&) = delete;

private:
    std::shared_ptr<T>& m_held;
};

} // namespace Repositories
