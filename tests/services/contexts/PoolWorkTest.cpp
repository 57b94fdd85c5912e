// What a pool thread hands back reaches the awaiting coroutine as the value it made, and the
// future keeps nothing of it: a large site's record or tree must be neither copied on the UI thread
// nor kept alive, to be freed there, by a future's watcher waiting for its deletion.
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"

#include "support/TaskWait.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

/// Counts the copies made of it; moves are free.
struct Counted {
    Counted() = default;
    Counted(const Counted& other) : Copies(other.Copies), Held(other.Held) { ++*Copies; }
    Counted(Counted&&) noexcept = default;
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) noexcept = default;

    std::shared_ptr<int> Copies = std::make_shared<int>(0);
    /// Stands for the site: who holds it once the caller has it.
    std::shared_ptr<int> Held = std::make_shared<int>(7);
};

struct Received {
    int Copies = -1;
    long Holders = -1;
};

/// The copies and the holders of what the pool made, seen by the coroutine as it resumes, before
/// any later turn of the event loop could let a watcher go.
QCoro::Task<Received> receive(QFuture<Counted> (*start)())
{
    Counted value = co_await Repositories::takeResultAsync(start());
    co_return Received{*value.Copies, value.Held.use_count()};
}

QFuture<Counted> madeOnPool()
{
    return QtConcurrent::run([] { return Counted(); });
}

QCoro::Task<Received> receiveFromOnPool()
{
    const auto work = [] { return Counted(); };
    Counted value = co_await Repositories::onPool(work);
    co_return Received{*value.Copies, value.Held.use_count()};
}

QCoro::Task<> failOnPool()
{
    const auto work = []() -> int { throw std::runtime_error("disk gone"); };
    co_await Repositories::onPool(work);
}

} // namespace

TEST(PoolWorkTest, TheResultIsTakenOutOfTheFutureNotCopied)
{
    const Received taken = TestSupport::awaitTask(receive(&madeOnPool));
    EXPECT_EQ(taken.Copies, 0);
    EXPECT_EQ(taken.Holders, 1);

    const Received pooled = TestSupport::awaitTask(receiveFromOnPool());
    EXPECT_EQ(pooled.Copies, 0);
    EXPECT_EQ(pooled.Holders, 1);
}

TEST(PoolWorkTest, AFailureOnThePoolReachesTheCallerAsAStorageError)
{
    try {
        TestSupport::awaitTask(failOnPool());
        FAIL() << "the failure was lost";
    } catch (const Repositories::StorageError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("disk gone"));
    }
}
