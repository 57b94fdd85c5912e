#pragma once
// Visits the items of a long list on the threads of Qt's global pool: a large site's document
// holds thousands of devices, each read (or printed) on its own from data nobody changes meanwhile.
//
//   ParallelRead::forEachIndex(elements.size(), [&](size_t i) { read(elements[i], items[i]); });
//
// Every index is visited once, in chunks taken in ascending order. When a visit throws, the
// exception of the lowest index that threw is rethrown once every thread is done: the same one a
// plain loop would have stopped at, however the work was shared out. Short lists, and a process
// that may run on one processor only (`taskset -c 0`), are visited on the calling thread alone.
//
// May be called from any thread, a pool thread included; `visit` runs on several threads at once.
// The calling thread does its share and only waits for helpers that have already started: the
// helpers are taken from the pool only while it has a thread free (QThreadPool::tryStart), so a
// busy pool never leaves the caller waiting for work queued behind its own. (QtConcurrent's
// blocking map waits for its work to be scheduled in the pool, and from inside a saturated pool
// it waits for ever.)
#include "model/xml/common/XmlReadAhead.h"

#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

namespace Model::Serialization::ParallelRead {

namespace Detail {

// Orders what the caller wrote before a helper starts before everything the helper reads, for
// ThreadSanitizer, which does not see the locks inside Qt's pool: the caller passes through it
// once the helper is made, the helper before it touches anything. Never held for longer.
inline std::mutex& handOverLock()
{
    static std::mutex lock;
    return lock;
}

// Work for a pool thread, handed over through handOverLock.
class Helper final : public QRunnable {
public:
    /// Runs `work` on a thread of `pool` if one is free now; false, and nothing runs, if not.
    static bool tryStart(QThreadPool& pool, std::function<void()> work)
    {
        auto helper = std::unique_ptr<Helper>(new Helper(std::move(work)));
        { const std::lock_guard handingOver(handOverLock()); }
        if (!pool.tryStart(helper.get()))
            return false;
        helper.release(); // the pool deletes it once it has run
        return true;
    }
    /// Runs `work` on a thread of `pool`, queued until one is free.
    static void start(QThreadPool& pool, std::function<void()> work)
    {
        auto* helper = new Helper(std::move(work));
        { const std::lock_guard handingOver(handOverLock()); }
        pool.start(helper);
    }

    void run() override
    {
        { const std::lock_guard handedOver(handOverLock()); }
        m_work();
    }

private:
    explicit Helper(std::function<void()> work) : m_work(std::move(work)) { setAutoDelete(true); }

    std::function<void()> m_work;
};

} // namespace Detail

// Below this many items per thread the threads cost more than they save.
inline constexpr size_t ItemsPerThread = 128;
inline constexpr size_t ChunkSize = 16;

// How many threads (the caller included) a list of `count` items is worth, within the threads the
// global pool may run (Qt sizes it to the processors the process may use).
inline size_t threadsFor(size_t count, size_t itemsPerThread = ItemsPerThread)
{
    const size_t pool = size_t(std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
    return std::clamp<size_t>(count / std::max<size_t>(1, itemsPerThread), 1, pool);
}

// `itemsPerThread`: how many items make a thread worth starting (fewer for items that are
// themselves large).
template <class Visit> void forEachIndex(size_t count, Visit&& visit, size_t itemsPerThread = ItemsPerThread)
{
    const size_t threads = threadsFor(count, itemsPerThread);
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i)
            visit(i);
        return;
    }

    const size_t chunkSize = std::clamp<size_t>(itemsPerThread / 8, 1, ChunkSize);
    std::atomic<size_t> nextChunk{0};
    // No chunk past the lowest failing index needs visiting any more.
    std::atomic<size_t> failedAt{std::numeric_limits<size_t>::max()};
    std::mutex failureLock;
    std::exception_ptr failure;

    const auto work = [&] {
        for (;;) {
            const size_t from = nextChunk.fetch_add(1, std::memory_order_relaxed) * chunkSize;
            if (from >= count || from > failedAt.load(std::memory_order_relaxed))
                return;
            const size_t to = std::min(count, from + chunkSize);
            for (size_t i = from; i < to; ++i) {
                try {
                    visit(i);
                } catch (...) {
                    const std::lock_guard lock(failureLock);
                    if (i < failedAt.load(std::memory_order_relaxed)) {
                        failedAt.store(i, std::memory_order_relaxed);
                        failure = std::current_exception();
                    }
                    break;
                }
            }
        }
    };

    // The helpers that are running; the caller leaves once the last one has said it is done (and
    // the lock hands what they wrote over to it).
    std::mutex helpersLock;
    std::condition_variable helpersDone;
    size_t running = 0;
    // What the caller reads ahead of the parse, its helpers read too.
    const XmlReadAhead* const readAhead = XmlReadAhead::current();
    const auto helperWork = [&] {
        {
            const XmlReadAhead::Scope carried(readAhead);
            work();
        }
        const std::lock_guard lock(helpersLock);
        if (--running == 0)
            helpersDone.notify_one();
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    for (size_t t = 1; t < threads; ++t) {
        {
            const std::lock_guard lock(helpersLock);
            ++running;
        }
        if (!Detail::Helper::tryStart(pool, helperWork)) {
            const std::lock_guard lock(helpersLock);
            --running;
            break; // no thread free: the ones there are, this one among them, do it all
        }
    }
    work();
    {
        std::unique_lock lock(helpersLock);
        helpersDone.wait(lock, [&] { return running == 0; });
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Model::Serialization::ParallelRead
