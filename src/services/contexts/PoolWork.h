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
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <type_traits>

namespace Repositories {

template <class F>
auto onPool(const F& work) -> QFuture<std::invoke_result_t<const F&>>
{
    using R = std::invoke_result_t<const F&>;
    return QtConcurrent::run([work]() -> R {
        try {
            return work();
        } catch (const StorageError&) {
            throw;
        } catch (const std::exception& error) {
            throw StorageError(QString::fromUtf8(error.what()));
        }
    });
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
