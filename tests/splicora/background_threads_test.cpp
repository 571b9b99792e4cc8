#include "splicora/background_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

namespace splicora {
namespace {

using std::chrono::milliseconds;

// Work given to the background runs on its own, and the exit's join waits for it: none is left
// running once the join says so, and what the work held is gone by then.
TEST(BackgroundThreads, TheJoinWaitsForTheWorkAndReportsWhatStillRuns) {
    ASSERT_TRUE(join_background_threads(milliseconds(0)));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    std::atomic<int> ran{0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(run_in_background([released, held, &ran] {
            released.wait();
            ++ran;
        }));
    }
    held.reset();
    EXPECT_EQ(background_threads_running(), 3u);
    EXPECT_FALSE(join_background_threads(milliseconds(0)));  // still running: not waited for
    EXPECT_FALSE(watch.expired());
    release.set_value();
    EXPECT_TRUE(join_background_threads(std::chrono::minutes(10)));  // returns once all have ended
    EXPECT_EQ(ran.load(), 3);
    EXPECT_EQ(background_threads_running(), 0u);
    EXPECT_TRUE(watch.expired());
}

// A piece of work that throws ends like any other.
TEST(BackgroundThreads, AFailingPieceOfWorkEndsToo) {
    std::promise<void> reached;
    auto seen = reached.get_future();
    ASSERT_TRUE(run_in_background([&reached] {
        reached.set_value();
        throw std::runtime_error("given up");
    }));
    seen.wait();
    EXPECT_TRUE(join_background_threads(std::chrono::minutes(10)));
    EXPECT_EQ(background_threads_running(), 0u);
}

}  // namespace
}  // namespace splicora
