/*
 * Runs loops on a pool of threads and checks from the outside how the items were shared out.
 * Atomic counters record each item's runs and a flag per lane catches overlapping calls.
 */
#include "engine/base/Workers.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

// A thread that starts after its pool is already being dropped still ends.
TEST(WorkersTest, APoolCanBeDroppedAtOnce) {
    for (int round = 0; round < 50; ++round) {
        const Workers workers(1 + round % 4);
    }
}

TEST(WorkersTest, EachItemRunsOnceAndNoLaneRunsTwiceAtATime) {
    Workers workers(4);
    ASSERT_EQ(workers.Lanes(), 4);
    std::vector<std::atomic<int>> runs(1000);
    std::array<std::atomic<bool>, 4> busy{};
    std::atomic<int> clashes{0};
    for (int round = 0; round < 300; ++round) {
        // Counts vary from round to round, starting with 0, and mostly are no multiple of the
        // chunk size 7.
        const int count = (round * 37) % 1000;
        workers.ForEach(count, 7, [&](int begin, int end, int lane) {
            clashes += busy[lane].exchange(true) ? 1 : 0;
            for (int i = begin; i < end; ++i) {
                ++runs[i];
            }
            busy[lane] = false;
        });
        for (int i = 0; i < 1000; ++i) {
            // Resets the counter for the next round, and also shows that items past the count were
            // left alone.
            ASSERT_EQ(runs[i].exchange(0), i < count ? 1 : 0) << "item " << i << " of " << count;
        }
    }
    EXPECT_EQ(clashes, 0);
}

TEST(WorkersTest, AFewItemsRunOnTheCallingThread) {
    Workers workers(4);
    int lanes = 0;
    workers.ForEach(5, 8, [&](int begin, int end, int lane) {
        EXPECT_EQ(begin, 0);
        EXPECT_EQ(end, 5);
        // Adding lane + 1 tells a single call on lane 0, which gives 1, from no call at all. The
        // plain int relies on the work staying on the calling thread.
        lanes += lane + 1;
    });
    EXPECT_EQ(lanes, 1);
}

} // namespace
