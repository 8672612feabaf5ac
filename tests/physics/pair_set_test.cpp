// The set of touching pairs the physics world keeps from step to step: the same answers as
// an ordinary set over many steps of adding and emptying, whatever the keys look like.

#include "platform/physics/pair_set.h"

#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

// Pair keys as the world makes them: two collider ids side by side and a trigger bit.
std::uint64_t pairKey(std::uint64_t lo, std::uint64_t hi, bool trigger) { return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u); }

TEST(PairSet, AnswersAsAnOrdinarySetAcrossStepsOfAddingAndEmptying) {
    Random random(3);
    PairSet pairs;
    std::set<std::uint64_t> reference;
    for (int step = 0; step < 200; ++step) {
        // Some steps few pairs, some many (the set grows), ids from a small range so keys repeat.
        const int count = step % 50 == 49 ? 3000 : random.range(0, 60);
        for (int i = 0; i < count; ++i) {
            const auto lo = static_cast<std::uint64_t>(random.range(1, 200));
            const auto hi = lo + static_cast<std::uint64_t>(random.range(1, 200));
            const std::uint64_t key = pairKey(lo, hi, random.range(0, 2) == 1);
            ASSERT_EQ(pairs.insert(key), reference.insert(key).second) << "step " << step;
        }
        ASSERT_EQ(pairs.size(), reference.size());
        for (std::uint64_t lo = 1; lo < 200; lo += 7) {
            for (std::uint64_t hi = lo + 1; hi < lo + 200; hi += 5) {
                const std::uint64_t key = pairKey(lo, hi, (lo + hi) % 2 == 0);
                ASSERT_EQ(pairs.contains(key), reference.contains(key)) << "step " << step;
            }
        }
        for (std::uint64_t key : pairs.keys()) ASSERT_TRUE(reference.contains(key));
        if (step % 3 != 2) {  // now and then the next step's pairs join the last one's
            pairs.clear();
            reference.clear();
            ASSERT_TRUE(pairs.empty());
        }
    }
}

TEST(PairSet, KeepsNoKeyZero) {
    PairSet pairs;
    EXPECT_FALSE(pairs.contains(0));
    EXPECT_TRUE(pairs.insert(pairKey(1, 2, true)));
    EXPECT_FALSE(pairs.contains(0));
}

}  // namespace
