// The drag the self-playing hand makes: the arrow it launches passes through the point aimed
// at, on the flatter arc, lengthened when the preferred drag falls short, and nothing for a
// point behind the bow, out of reach or steeper than the bow turns.

#include "content/autoplay/launch_solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using content::LaunchRules;
using platform::Vec2;

LaunchRules archerRules() {
    LaunchRules rules;
    rules.power = 1.05f;
    rules.gravity = 9.81f;
    return rules;
}

// Height of the arrow of this drag when it has come `x` along.
float heightAt(Vec2 drag, float x, const LaunchRules& rules) {
    const float vx = drag.x * rules.power;
    const float vy = drag.y * rules.power;
    const float t = x / vx;
    return vy * t - 0.5f * rules.gravity * t * t;
}

TEST(LaunchSolver, TheArrowOfTheDragPassesThroughTheTarget) {
    struct Case {
        const char* what;
        Vec2 offset;
        float preferred;
    };
    const Case cases[] = {
        {"a soldier on the road ahead", {13.0f, -1.0f}, 16.0f},
        {"a bowman on a high ledge", {15.5f, 3.2f}, 16.0f},
        {"close and level", {4.0f, 0.0f}, 6.0f},
        {"far away, the drag lengthens", {30.0f, 0.0f}, 10.0f},
        {"below the bow", {8.0f, -3.0f}, 12.0f},
    };
    const LaunchRules rules = archerRules();
    const Vec2 bow{-4.0f, -2.6f};
    for (const Case& c : cases) {
        const auto drag = content::dragToHit(bow, bow + c.offset, c.preferred, rules);
        ASSERT_TRUE(drag) << c.what;
        EXPECT_GT(drag->x, 0.0f) << c.what;
        EXPECT_NEAR(heightAt(*drag, c.offset.x, rules), c.offset.y, 1e-2f) << c.what;
        const float length = drag->length();
        EXPECT_GE(length, std::min(c.preferred, rules.maxDrag) - 1e-3f) << c.what;
        EXPECT_LE(length, rules.maxDrag + 1e-3f) << c.what;
        // The flatter of the two arcs: below 45 degrees for every case here.
        EXPECT_LT(std::atan2(drag->y, drag->x), 0.7854f) << c.what;
    }
}

TEST(LaunchSolver, NoDragForWhatNoShotReaches) {
    struct Case {
        const char* what;
        Vec2 offset;
    };
    const Case cases[] = {
        {"behind the bow", {-5.0f, 0.0f}},
        {"straight above", {0.0f, 4.0f}},
        {"beyond the longest shot", {60.0f, 0.0f}},
        {"steeper than the bow turns", {0.6f, 6.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(content::dragToHit({0.0f, 0.0f}, c.offset, 16.0f, archerRules())) << c.what;
    }
}

TEST(LaunchSolver, FlightTimeIsTheDistanceOverTheLevelSpeed) {
    const LaunchRules rules = archerRules();
    EXPECT_NEAR(content::flightSeconds({10.0f, 5.0f}, 21.0f, rules), 2.0f, 1e-5f);
    EXPECT_EQ(content::flightSeconds({0.0f, 5.0f}, 21.0f, rules), 0.0f);
}

}  // namespace
