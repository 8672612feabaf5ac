/*
 * Checks the LetterBox arithmetic, which fits a 1280 x 720 picture whole into a window and centres
 * it between bars. Points are taken from window pixels to reference units and back, and points on
 * the bars are told apart from those on the picture.
 */
#include "platform/sdl/letter_box.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using platform::sdl::LetterBox;

TEST(LetterBox, FitsThePictureAndCentresTheBars) {
    // The scale is the smaller of the two window-to-reference ratios. For 640 x 480 that is
    // min(0.5, 0.667) = 0.5, so the picture is 360 high and the 120 spare pixels split into bars
    // of 60.
    struct Case {
        Vec2 window;
        float scale;
        Rect picture;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, 1.0f, {0, 0, 1280, 720}},
        {{1920, 1080}, 1.5f, {0, 0, 1920, 1080}},
        {{1000, 1000}, 1000.0f / 1280.0f, {0, 218.75f, 1000, 562.5f}},  // bars above and below
        {{2560, 720}, 1.0f, {640, 0, 1280, 720}},                       // bars left and right
        {{640, 480}, 0.5f, {0, 60, 640, 360}},
    };
    for (const Case& c : cases) {
        const LetterBox box({1280, 720}, c.window);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.picture(), c.picture) << c.window.x << "x" << c.window.y;
    }
}

TEST(LetterBox, TheSameSpotOfThePictureIsTheSameReferencePointAtEverySize) {
    // Fractions of the picture (from its top-left), and the reference point they are.
    struct Spot {
        Vec2 fraction;
        // Reference y counts up from the bottom, so a spot 0.75 of the way down is at 720 * 0.25 =
        // 180.
        Vec2 reference;
    };
    const std::vector<Spot> spots = {{{0.5f, 0.5f}, {640, 360}}, {{0, 0}, {0, 720}}, {{1, 1}, {1280, 0}},
                                     {{0.25f, 0.75f}, {320, 180}}};
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{1000, 1000}, Vec2{3000, 900}, Vec2{333, 777}}) {
        const LetterBox box({1280, 720}, window);
        for (const Spot& s : spots) {
            const Rect p = box.picture();
            const Vec2 point{p.x + s.fraction.x * p.width, p.y + s.fraction.y * p.height};
            const Vec2 r = box.toReference(point);
            EXPECT_NEAR(r.x, s.reference.x, 1e-2f) << window.x << "x" << window.y;
            EXPECT_NEAR(r.y, s.reference.y, 1e-2f) << window.x << "x" << window.y;
            const Vec2 back = box.toWindow(r);
            EXPECT_NEAR(back.x, point.x, 1e-2f);
            EXPECT_NEAR(back.y, point.y, 1e-2f);
        }
    }
}

TEST(LetterBox, BarsAreOffThePicture) {
    const LetterBox box({1280, 720}, {1000, 1000});
    EXPECT_FALSE(box.onPicture({500, 100}));  // top bar
    EXPECT_FALSE(box.onPicture({500, 900}));  // bottom bar
    EXPECT_TRUE(box.onPicture({500, 500}));
    // Pixel (500, 10) is 208.75 above the picture's top edge, which gives a reference y of about
    // 987. Clamping brings it back to 720 and leaves x at 500 / 0.78125 = 640.
    EXPECT_EQ(box.clampToReference(box.toReference({500, 10})), (Vec2{640, 720}));
    const LetterBox degenerate({1280, 720}, {0, 0});
    EXPECT_GT(degenerate.scale(), 0.0f) << "a zero-sized window must not divide by zero";
}
