// The shortcut for b2TestOverlap on circles and boxes along the axes: whenever it answers,
// it answers as b2TestOverlap does, and it answers for all but shapes within a hair of
// just touching.

#include "platform/physics/core_overlap.h"

#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace platform;

namespace {

struct Placed {
    std::unique_ptr<b2Shape> shape;
    b2Transform at;
};

Placed box(b2Vec2 centre, b2Vec2 half, float angle = 0.0f) {
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->SetAsBox(half.x, half.y);
    Placed p{std::move(polygon), {}};
    p.at.Set(centre, angle);
    return p;
}

Placed circle(b2Vec2 centre, float radius) {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius;
    Placed p{std::move(shape), {}};
    p.at.Set(centre, 0.0f);
    return p;
}

// Sizes and the gap between two shapes drawn so that many pairs are near the edge of touching.
struct Drawn {
    Placed a;
    Placed b;
};

Drawn drawPair(Random& random, float origin, int kind) {
    const float quarter = b2_pi * 0.5f;
    const b2Vec2 halfA{random.range(0.05f, 1.5f), random.range(0.05f, 1.5f)};
    const b2Vec2 halfB{random.range(0.05f, 1.5f), random.range(0.05f, 1.5f)};
    // A gap between the boxes' cores, mostly within a few skins of touching, often right at
    // the edge: the two skins of b2_polygonRadius meeting, or the cores side by side.
    const float pick = random.range(0.0f, 1.0f);
    const float edge = pick < 0.1f ? 0.0f : 2.0f * b2_polygonRadius;
    const float gap = pick < 0.3f   ? edge + random.range(-2e-6f, 2e-6f)
                      : pick < 0.8f ? random.range(-0.05f, 0.05f)
                                    : random.range(-2.0f, 2.0f);
    const b2Vec2 a{origin + random.range(-1.0f, 1.0f), origin + random.range(-1.0f, 1.0f)};
    const bool sideways = random.range(0.0f, 1.0f) < 0.5f;
    const float along = (sideways ? halfA.x + halfB.x : halfA.y + halfB.y) + gap;
    const float across = random.range(-1.0f, 1.0f) * (sideways ? halfA.y + halfB.y : halfA.x + halfB.x) * 1.2f;
    const b2Vec2 b = sideways ? b2Vec2{a.x + along, a.y + across} : b2Vec2{a.x + across, a.y + along};
    switch (kind) {
        case 0: return {box(a, halfA), box(b, halfB)};
        case 1: return {box(a, halfA, quarter), box(b, {halfB.y, halfB.x}, -quarter)};  // turned by quarter turns
        case 2: return {circle(a, halfA.x), box(b, halfB)};
        default: return {circle(a, halfA.x), circle(b, halfB.x)};
    }
}

struct Region {
    const char* name;
    float origin;  // metres from the world's origin
};

void PrintTo(const Region& region, std::ostream* out) { *out << region.name; }

class CoreOverlapAgrees : public testing::TestWithParam<Region> {};

TEST_P(CoreOverlapAgrees, WithB2TestOverlapWheneverItAnswers) {
    Random random(7);
    int answered = 0;
    constexpr int kPairs = 20000;
    for (int i = 0; i < kPairs; ++i) {
        const Drawn d = drawPair(random, GetParam().origin, i % 4);
        CoreBox a;
        CoreBox b;
        ASSERT_TRUE(coreBoxOf(*d.a.shape, d.a.at, a));
        ASSERT_TRUE(coreBoxOf(*d.b.shape, d.b.at, b));
        const bool exact = b2TestOverlap(d.a.shape.get(), 0, d.b.shape.get(), 0, d.a.at, d.b.at);
        const CoreOverlap quick = overlapOfCores(a, b);
        if (quick != CoreOverlap::Unsure) {
            ++answered;
            ASSERT_EQ(quick == CoreOverlap::Touching, exact) << "pair " << i;
        }
        ASSERT_EQ(shapesOverlap(*d.a.shape, d.a.at, *d.b.shape, d.b.at), exact) << "pair " << i;
    }
    // Most pairs are drawn within five centimetres of touching, and still few are left to GJK.
    EXPECT_GT(answered, kPairs * 6 / 10);
}

INSTANTIATE_TEST_SUITE_P(Regions, CoreOverlapAgrees,
                         testing::Values(Region{"NearTheOrigin", 0.0f}, Region{"FarAlongTheLevel", 900.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoreOverlap, OnlyCirclesAndBoxesAlongTheAxesHaveACore) {
    CoreBox core;
    EXPECT_TRUE(coreBoxOf(*box({1, 2}, {0.5f, 0.25f}).shape, box({1, 2}, {0.5f, 0.25f}).at, core));
    EXPECT_FLOAT_EQ(core.lower.x, 0.5f);
    EXPECT_FLOAT_EQ(core.upper.y, 2.25f);
    const Placed turned = box({0, 0}, {0.5f, 0.5f}, 0.3f);
    EXPECT_FALSE(coreBoxOf(*turned.shape, turned.at, core));
    b2PolygonShape triangle;
    const b2Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}};
    triangle.Set(corners, 3);
    b2Transform still;
    still.SetIdentity();
    EXPECT_FALSE(coreBoxOf(triangle, still, core));
    b2PolygonShape diamond;
    const b2Vec2 points[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    diamond.Set(points, 4);
    EXPECT_FALSE(coreBoxOf(diamond, still, core)) << "four sides, but askew";
}

TEST(CoreOverlap, ShapesWhereTheCoordinatesAreNotNumbersAreLeftToB2TestOverlap) {
    CoreBox core;
    for (float bad : {NAN, INFINITY}) {
        const Placed b = box({bad, 0}, {0.5f, 0.5f});
        EXPECT_FALSE(coreBoxOf(*b.shape, b.at, core));
        const Placed c = circle({0, bad}, 0.5f);
        EXPECT_FALSE(coreBoxOf(*c.shape, c.at, core));
    }
}

}  // namespace
