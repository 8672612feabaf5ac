/*
 * Checks the mapping between window pixels and a screen that starts from a 1280x720 reference and
 * grows along one axis until it has the window's shape. The first two tests run over a shared
 * table of window shapes and cover sizes, scale, centring and the point mapping in both
 * directions. The last one uses a square window for points on and beyond the edge, and a window of
 * size zero.
 */
#include "platform/sdl/screen_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using platform::sdl::ScreenFit;

namespace {

struct Shape {
    const char* name;
    Vec2 window;
};

// Landscape phones, tablets and monitors from 4:3 to 21:9, and small windows.
const std::vector<Shape> kShapes = {
    {"4:3", {1024, 768}},     {"16:10", {1920, 1200}}, {"16:9", {1280, 720}},   {"16:9 large", {2560, 1440}},
    {"19.5:9", {2340, 1080}}, {"21:9", {2520, 1080}},  {"small 4:3", {320, 240}}, {"small 21:9", {210, 90}},
    {"tiny", {64, 64}},       {"odd", {333, 777}},
};

// Goes into each failure message so that it names the shape that broke; std::to_string prints six
// decimals, as in "4:3 1024.000000x768.000000".
std::string label(const Shape& s) { return std::string(s.name) + " " + std::to_string(s.window.x) + "x" + std::to_string(s.window.y); }

}  // namespace

TEST(ScreenFit, TheScreenHoldsTheReferenceAndTakesTheWindowsShape) {
    for (const Shape& s : kShapes) {
        // Worked for 1024x768: the scale is the smaller of 1024/1280 and 768/720, so 0.8, and the
        // screen is 1024/0.8 by 768/0.8, which is 1280x960.
        const ScreenFit fit({1280, 720}, s.window);
        const Vec2 screen = fit.screen();
        EXPECT_GE(screen.x, 1280.0f) << label(s);
        EXPECT_GE(screen.y, 720.0f) << label(s);
        // Compared without a tolerance: the tight axis must be the reference value itself, not a
        // rounded quotient.
        EXPECT_TRUE(screen.x == 1280.0f || screen.y == 720.0f) << label(s) << ": one axis fits the reference exactly";
        EXPECT_NEAR(screen.x / screen.y, s.window.x / s.window.y, 1e-4f) << label(s);
        // The painted area is the whole window: no bars.
        EXPECT_EQ(fit.picture(), (Rect{0, 0, s.window.x, s.window.y})) << label(s);
        EXPECT_NEAR(screen.x * fit.scale(), s.window.x, 1e-2f) << label(s);
        EXPECT_NEAR(screen.y * fit.scale(), s.window.y, 1e-2f) << label(s);
        // The reference picture is centred on the screen.
        const Rect area = fit.referenceArea();
        EXPECT_FLOAT_EQ(area.width, 1280.0f);
        EXPECT_FLOAT_EQ(area.height, 720.0f);
        // On the 1280x960 screen the reference area starts at y 120, and 120 + 360 is the screen's
        // middle, 480.
        EXPECT_NEAR(area.x + area.width * 0.5f, screen.x * 0.5f, 1e-3f) << label(s);
        EXPECT_NEAR(area.y + area.height * 0.5f, screen.y * 0.5f, 1e-3f) << label(s);
    }
    // The reference shape itself is the reference, whatever the size.
    EXPECT_EQ(ScreenFit({1280, 720}, {1920, 1080}).screen(), (Vec2{1280, 720}));
    // A wider window keeps the height and gains width: the scale is 1080/720 = 1.5, and 2520/1.5 =
    // 1680.
    EXPECT_EQ(ScreenFit({1280, 720}, {2520, 1080}).screen(), (Vec2{1680, 720}));
    EXPECT_EQ(ScreenFit({1280, 720}, {1024, 768}).screen(), (Vec2{1280, 960}));
}

TEST(ScreenFit, WindowPointsAndScreenPointsRoundTripToTheEdges) {
    for (const Shape& s : kShapes) {
        const ScreenFit fit({1280, 720}, s.window);
        // The window's corners are the screen's corners (y turns over).
        EXPECT_NEAR(fit.toScreen({0, 0}).x, 0.0f, 1e-3f) << label(s);
        // Window y runs down and screen y runs up, so the window's top left corner has the full
        // screen height as its y.
        EXPECT_NEAR(fit.toScreen({0, 0}).y, fit.screen().y, 1e-2f) << label(s);
        EXPECT_NEAR(fit.toScreen(s.window).x, fit.screen().x, 1e-2f) << label(s);
        EXPECT_NEAR(fit.toScreen(s.window).y, 0.0f, 1e-2f) << label(s);
        for (const Vec2 fraction : {Vec2{0.5f, 0.5f}, Vec2{0.1f, 0.9f}, Vec2{0.999f, 0.001f}}) {
            const Vec2 window{fraction.x * s.window.x, fraction.y * s.window.y};
            const Vec2 back = fit.toWindow(fit.toScreen(window));
            EXPECT_NEAR(back.x, window.x, 1e-2f) << label(s);
            EXPECT_NEAR(back.y, window.y, 1e-2f) << label(s);
        }
        // The centre of the window is the centre of the reference picture.
        const Vec2 centre = fit.toScreen(s.window * 0.5f);
        const Rect area = fit.referenceArea();
        // 640 and 360 are half the reference size. At 1024x768 the window centre (512, 384)
        // becomes (640, 480), and the area's y of 120 plus 360 gives the same.
        EXPECT_NEAR(centre.x, area.x + 640.0f, 1e-2f) << label(s);
        EXPECT_NEAR(centre.y, area.y + 360.0f, 1e-2f) << label(s);
    }
}

TEST(ScreenFit, EveryWindowPointIsOnTheScreenAndOutsidePointsClampToItsEdge) {
    // The scale is 1000/1280 = 0.78125, which makes the screen 1280x1280.
    const ScreenFit fit({1280, 720}, {1000, 1000});
    for (const Vec2 p : {Vec2{0, 0}, Vec2{500, 2}, Vec2{500, 998}, Vec2{999, 999}}) {
        EXPECT_TRUE(fit.inWindow(p)) << p.x << ", " << p.y;
    }
    // The window is half-open: 0 and 999 count as inside, -1 and 1000 do not.
    EXPECT_FALSE(fit.inWindow({-1, 500}));
    EXPECT_FALSE(fit.inWindow({500, 1000}));
    // y -40 lies 51.2 screen units above the top edge, at 1331.2, and is cut to 1280; x 500
    // becomes 640 and is left alone.
    EXPECT_EQ(fit.clampToScreen(fit.toScreen({500, -40})), (Vec2{640, 1280}));
    // Here both axes are outside: x becomes -6.4 and y becomes -256, and both are raised to 0.
    EXPECT_EQ(fit.clampToScreen(fit.toScreen({-5, 1200})), (Vec2{0, 0}));
    const ScreenFit degenerate({1280, 720}, {0, 0});
    EXPECT_GT(degenerate.scale(), 0.0f) << "a zero-sized window must not divide by zero";
    EXPECT_GE(degenerate.screen().x, 1280.0f);
}
