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

} // namespace Repositories
