/*
 * Checks how timed keys turn into a pose, in two stages. The first tests sample single timelines
 * of the shared figure with sampleKeys and compare values on, between and outside the keys. The
 * later ones apply a whole animation at one time to a Skeleton and read bones back, either in
 * world space after updateWorldTransforms or as the local pose without it. The expected numbers
 * depend on the keys of the loaded figure, so a change to that figure has to be matched here.
 */
#include "test_figure.h"

#include "platform/anim/animation_state.h"
#include "platform/anim/timeline_sampling.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Returns a reference into `data`, so the loaded figure must outlive the result. It takes the
// first bone entry of "Idle", which ties these tests to the order of the bones in the figure.
const BoneTimelines& bodyTimelines(const SkeletonData& data) {
    const Animation* idle = data.findAnimation("Idle");
    return idle->bones.front();
}

// The linear part rises from 0 at t=0 to 90 at t=1, so t=0.25 gives 0.25 * 90 = 22.5. From the
// stepped key at t=2 nothing is blended: 2.99 still reads 90, and 3.0 reads 0.
TEST(TimelineSampling, RotationAtKeysBetweenKeysAndOutsideTheKeys) {
    auto data = animtest::loadTestFigure();
    const auto& rotate = bodyTimelines(*data).rotate;
    struct Case {
        float time;
        float expected;
        const char* why;
    };
    const Case cases[] = {
        {-1.0f, 0.0f, "before the first key holds the first value"},
        {0.0f, 0.0f, "on the first key"},
        {0.5f, 45.0f, "half way along a linear segment"},
        {0.25f, 22.5f, "a quarter of a linear segment"},
        {1.0f, 90.0f, "on a key"},
        {1.5f, 90.0f, "between two equal keys"},
        {2.0f, 90.0f, "on the stepped key"},
        {2.99f, 90.0f, "a stepped key holds until the next key"},
        {3.0f, 0.0f, "the key after a stepped one takes over at its time"},
        {3.5f, 0.0f, "after the last key holds the last value"},
    };
    for (const Case& c : cases) EXPECT_NEAR(sampleKeys(rotate, c.time), c.expected, 1e-4f) << c.why << " t=" << c.time;
}

TEST(TimelineSampling, TranslationColourAndAttachmentKeys) {
    auto data = animtest::loadTestFigure();
    const auto& translate = bodyTimelines(*data).translate;
    const Vec2 before = sampleKeys(translate, 0.0f);
    // 1.5 is half way from 0 to 3, so the x of 0 to 2 gives 1.
    const Vec2 middle = sampleKeys(translate, 1.5f);
    const Vec2 after = sampleKeys(translate, 3.0f);
    EXPECT_NEAR(before.x, 0.0f, 1e-5f);
    EXPECT_NEAR(middle.x, 1.0f, 1e-5f);
    EXPECT_NEAR(middle.y, -0.5f, 1e-5f);
    EXPECT_NEAR(after.x, 2.0f, 1e-5f);
    EXPECT_NEAR(after.y, -1.0f, 1e-5f);

    const SlotTimelines& hat = data->findAnimation("Idle")->slots.front();
    const Color half = sampleKeys(hat.color, 1.0f);
    EXPECT_NEAR(half.r, 0.5f, 1e-5f);
    EXPECT_NEAR(half.a, 0.5f, 1e-5f);

    const AttachmentNameId hatId = data->findAttachmentName("hat");
    const AttachmentNameId flatId = data->findAttachmentName("hat-flat");
    EXPECT_EQ(sampleKeys(hat.attachment, 1.99f), hatId) << "attachment keys always step";
    EXPECT_EQ(sampleKeys(hat.attachment, 2.0f), flatId);
    EXPECT_EQ(sampleKeys(hat.attachment, 3.5f), kNoAttachment);
}

TEST(TimelineSampling, PosedBonesFollowTheirAnimatedParents) {
    auto data = animtest::loadTestFigure();
    Skeleton skeleton(data);
    applyAnimation(*data->findAnimation("Idle"), 1.0f, skeleton);
    skeleton.updateWorldTransforms();
    // The body turned a quarter turn: the arm, set at 90 on it, now points left.
    const int arm = skeleton.findBone("arm");
    const int hand = skeleton.findBone("hand");
    // Applying the bone's world transform to the zero vector gives the bone's origin in world
    // space.
    const Vec2 armAt = skeleton.boneWorld(arm).apply({});
    const Vec2 handAt = skeleton.boneWorld(hand).apply({});
    EXPECT_NEAR(armAt.x, 0.0f, 1e-5f);
    EXPECT_NEAR(armAt.y, 1.5f, 1e-5f);
    EXPECT_NEAR(handAt.x, -0.5f, 1e-5f);
    EXPECT_NEAR(handAt.y, 1.5f, 1e-5f);
    // 180 and -180 are the same direction and rounding can yield either, hence the absolute value.
    EXPECT_NEAR(std::fabs(skeleton.boneWorldRotation(arm)), 180.0f, 1e-3f);
}

TEST(TimelineSampling, ScaleKeysMultiplyTheSetupScale) {
    auto data = animtest::loadTestFigure();
    Skeleton skeleton(data);
    applyAnimation(*data->findAnimation("Attack"), 0.5f, skeleton);
    // This is the bone's local pose, so no updateWorldTransforms call is needed before reading it.
    const BonePose& arm = skeleton.bonePose(skeleton.findBone("arm"));
    EXPECT_NEAR(arm.scaleX, 1.5f, 1e-5f);
    EXPECT_NEAR(arm.scaleY, 0.75f, 1e-5f);
    EXPECT_NEAR(arm.rotation, 90.0f - 45.0f, 1e-4f) << "rotate keys add to the setup rotation";
}

}  // namespace
