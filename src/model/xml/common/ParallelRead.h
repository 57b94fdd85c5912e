#pragma once
// Reads the items of a long list on several threads: a large site's document holds thousands of
// devices, each read on its own from a document nobody changes meanwhile.
//
//   ParallelRead::forEachIndex(elements.size(), [&](size_t i) { read(elements[i], items[i]); });
//
// Every index is visited once, in chunks that the threads take in ascending order. When a visit
// throws, the exception of the lowest index that threw is rethrown once all threads are done:
// the same one a plain loop would have stopped at, however the work was shared out. Short lists
// are read on the calling thread alone.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace Model::Serialization::ParallelRead {

// Below this many items per thread the threads cost more than they save.
inline constexpr size_t ItemsPerThread = 128;
inline constexpr size_t ChunkSize = 16;
inline constexpr size_t MaxThreads = 16;

// The processors this process may run on (its affinity mask, as `taskset` or a container sets it).
inline size_t usableProcessors()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max<size_t>(1, std::thread::hardware_concurrency());
}

inline size_t threadsFor(size_t count, size_t itemsPerThread = ItemsPerThread)
{
    static const size_t cores = usableProcessors();
    return std::clamp<size_t>(count / std::max<size_t>(1, itemsPerThread), 1, std::min(cores, MaxThreads));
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

    std::atomic<size_t> nextChunk{0};
    // No chunk past the lowest failing index needs visiting any more.
    std::atomic<size_t> failedAt{std::numeric_limits<size_t>::max()};
    std::mutex failureLock;
    std::exception_ptr failure;

    const auto work = [&] {
        for (;;) {
            const size_t from = nextChunk.fetch_add(1, std::memory_order_relaxed) * ChunkSize;
            if (from >= count || from > failedAt.load(std::memory_order_relaxed))
                return;
            const size_t to = std::min(count, from + ChunkSize);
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
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        try {
            for (size_t t = 1; t < threads; ++t)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: the ones there are, this one among them, do it all.
        }
        work();
    } // joins the helpers
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Model::Serialization::ParallelRead
