/*
 * Checks how float colours become byte channels and back, and how tints multiply packed colours.
 * Both tests walk a table of cases: the first packs, unpacks and packs again, the second compares
 * the packed product with exact bytes and with the same product worked out in floats.
 */
#include "platform/render/packed_color.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

TEST(PackedColor, PacksEachChannelToTheNearestStepAndBack) {
    struct Case {
        const char* name;
        Color color;
        PackedColor packed;
    };
    const Case cases[] = {
        {"white", Color::white(), {255, 255, 255, 255}},
        {"clear", Color::clear(), {0, 0, 0, 0}},
        {"a designer's hex colour", Color::hex(0x4F8FD0, 0.5f), {0x4F, 0x8F, 0xD0, 128}},
        {"just under half a step rounds down", Color(0.4f / 255.0f, 1, 1, 1), {0, 255, 255, 255}},
        {"just over half a step rounds up", Color(0.6f / 255.0f, 1, 1, 1), {1, 255, 255, 255}},
        {"out of range clamps", Color(-0.5f, 1.5f, 0.0f, 2.0f), {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        const PackedColor packed = c.color;
        EXPECT_EQ(packed, c.packed) << c.name;
        // Unpacking gives back the colour to within half a step (in range).
        const Color back = packed.unpacked();
        EXPECT_EQ(PackedColor(back), packed) << c.name << ": packing what was unpacked changes nothing";
        // A clamped red cannot come back: -0.5 packs to 0, so the half-step bound is checked only
        // for reds that started within 0 to 1.
        if (c.color.r >= 0.0f && c.color.r <= 1.0f) {
            EXPECT_NEAR(back.r, c.color.r, 0.5f / 255.0f) << c.name;
        }
    }
}

TEST(PackedColor, TintsRoundToTheNearestStepAndWhiteLeavesThemAlone) {
    struct Case {
        const char* name;
        PackedColor colour;
        Color tint;
        PackedColor expected;
    };
    // Products that land on a half go up: 255 x 0.5 = 127.5 gives 128, 3 x 0.5 = 1.5 gives 2, and
    // 1 x 0.5 gives 1.
    const Case cases[] = {
        {"white tint", {12, 128, 255, 7}, Color::white(), {12, 128, 255, 7}},
        {"half alpha", {12, 128, 255, 255}, Color(1, 1, 1, 0.5f), {12, 128, 255, 128}},
        {"half of an odd step rounds up", {255, 3, 1, 255}, Color(0.5f, 0.5f, 0.5f, 1), {128, 2, 1, 255}},
        {"black tint", {12, 128, 255, 255}, Color(0, 0, 0, 1), {0, 0, 0, 255}},
        {"a transparent fringe stays transparent", {40, 50, 60, 0}, Color(0.8f, 0.2f, 1, 0.7f), {32, 10, 60, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.colour * c.tint, c.expected) << c.name;
        // Within one step of tinting in floats.
        const Color exact = c.colour.unpacked() * c.tint;
        const Color tinted = (c.colour * c.tint).unpacked();
        EXPECT_NEAR(tinted.r, exact.r, 1.0f / 255.0f) << c.name;
        EXPECT_NEAR(tinted.a, exact.a, 1.0f / 255.0f) << c.name;
    }
    EXPECT_TRUE(PackedTint(Color::white()).identity());
    // 0.999 x 255 = 254.7 would round to 255, the same byte as white, so identity has to be judged
    // more finely than in byte steps.
    EXPECT_FALSE(PackedTint(Color(1, 1, 1, 0.999f)).identity());
}
