// The item lists of a large document are read on several threads; what the caller sees must not
// depend on how the work was shared out.
#include "model/xml/common/ParallelRead.h"

#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Model::Serialization::ParallelRead::forEachIndex;

TEST(ParallelRead, VisitsEveryIndexOnceWhateverTheLength)
{
    for (const size_t count : {size_t(0), size_t(1), size_t(127), size_t(5000)}) {
        std::vector<std::atomic<int>> visits(count);
        forEachIndex(count, [&](size_t i) { visits[i].fetch_add(1); });
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(visits[i].load(), 1) << "index " << i << " of " << count;
    }
}

TEST(ParallelRead, RethrowsTheFailureOfTheLowestIndex)
{
    // Several items fail; the one a plain loop would have stopped at is the one reported, and
    // every item before it was visited.
    for (int run = 0; run < 20; ++run) {
        std::vector<std::atomic<int>> visits(6000);
        try {
            forEachIndex(visits.size(), [&](size_t i) {
                visits[i].fetch_add(1);
                if (i == 4321 || i == 2345 || i == 5999)
                    throw std::runtime_error("item " + std::to_string(i));
            });
            FAIL() << "no failure came back";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "item 2345");
        }
        for (size_t i = 0; i <= 2345; ++i)
            ASSERT_EQ(visits[i].load(), 1) << "index " << i;
    }
}

TEST(ParallelRead, FinishesWhenCalledFromEveryThreadOfABusyPool)
{
    // Whole documents are read on pool threads; a read that waited for pool threads of its own
    // would wait for ever once every thread of the pool is such a read. (The readers start the
    // way the helpers do, so that ThreadSanitizer sees what they are handed.)
    const int readers = QThreadPool::globalInstance()->maxThreadCount();
    std::vector<std::atomic<int>> visits(size_t(readers) * 2000);
    std::atomic<int> finished{0};
    for (int r = 0; r < readers; ++r)
        Model::Serialization::ParallelRead::Detail::Helper::start(*QThreadPool::globalInstance(), [&visits, &finished, r] {
            forEachIndex(2000, [&](size_t i) { visits[size_t(r) * 2000 + i].fetch_add(1); });
            finished.fetch_add(1, std::memory_order_release);
        });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (finished.load(std::memory_order_acquire) < readers) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the reads inside the pool did not finish";
        std::this_thread::yield();
    }
    for (size_t i = 0; i < visits.size(); ++i)
        ASSERT_EQ(visits[i].load(), 1) << "index " << i;
}

} // namespace
