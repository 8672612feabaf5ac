// The worker pool calls every piece of a run exactly once, on the workers and the caller,
// run after run, whatever the number of workers.

#include "platform/core/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace platform;

TEST(WorkerPool, EveryPieceOfEveryRunIsDoneExactlyOnce) {
    struct Case {
        const char* name;
        int workers;
        std::size_t pieces;
    };
    const Case cases[] = {
        {"no workers", 0, 50},        {"nothing to do", 3, 0},   {"one piece", 3, 1},
        {"fewer pieces than threads", 3, 2}, {"many pieces", 3, 5000}, {"one worker", 1, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkerPool pool(c.workers);
        EXPECT_EQ(pool.workers(), c.workers);
        for (int run = 0; run < 40; ++run) {
            std::vector<std::atomic<int>> calls(c.pieces);
            auto work = [&](std::size_t i) { calls[i].fetch_add(1, std::memory_order_relaxed); };
            pool.run(c.pieces, work);
            for (std::size_t i = 0; i < c.pieces; ++i) ASSERT_EQ(calls[i].load(), 1) << "run " << run << " piece " << i;
        }
    }
}

TEST(WorkerPool, WorkersForThisMachineStayWithinTheCap) {
    for (const int cap : {0, 1, 3}) {
        const int workers = WorkerPool::workersForThisMachine(cap);
        EXPECT_GE(workers, 0);
        EXPECT_LE(workers, cap);
    }
}
