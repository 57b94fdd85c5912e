// The item lists of a large document are read on several threads; what the caller sees must not
// depend on how the work was shared out.
#include "model/xml/common/ParallelRead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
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

} // namespace
