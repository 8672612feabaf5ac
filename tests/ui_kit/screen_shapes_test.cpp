// The game's own screens on every landscape shape: the canvases take the screen's shape,
// the controls sit at the screen's edges and corners, the panels stay centred with their
// dimmer over the whole screen, and no widget is cut off by the screen's edge.

#include "content/campaign/campaign_scenes.h"
#include "content/campaign/hud_layout.h"
#include "content/campaign/level_scene.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "shipped_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uikittest {
namespace {

// Runs the battle screen, its panels and the menu through a table of screen shapes and measures
// where the widgets land. Most tests set the screen size first and then load the scene, so the
// screen is built for that shape; the last one loads once and resizes the open screen. Positions
// at the edges are compared in screen units, while the check for cut-off widgets works in the
// canvas's own units. Rects count y upwards from the bottom, so top() is the larger value.
struct Shape {
    const char* name;
    Vec2 screen;  // in reference pixels, as the host sets it from the window
};

// Shapes narrower than 16:9 keep the width of 1280 and gain height, as 1280 / 1.6 = 800 for 16:10.
// Wider ones keep the height of 720 and gain width, as 720 * 21 / 9 = 1680.
const std::vector<Shape> kShapes = {
    {"4:3", {1280, 960}}, {"16:10", {1280, 800}}, {"16:9", {1280, 720}}, {"19.5:9", {1560, 720}}, {"21:9", {1680, 720}},
};

// Allows for rounding when positions are scaled and added up as floats.
constexpr float kSlack = 0.5f;  // reference pixels

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

class ScreenShapesTest : public ShippedScreens {
protected:
    ui::Canvas& canvas(const char* name) {
        GameObject* object = engine_->find(name);
        EXPECT_NE(object, nullptr) << name;
        ui::Canvas* c = object ? object->getComponent<ui::Canvas>() : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // Reads the margin from the layout file, so the tests follow a change made there. The value is
    // in the layout's own units and has to be multiplied by the canvas's scale factor before it is
    // compared with a screen rect.
    static float hudMargin() {
        const content::HudLayoutLoad hud = content::loadHudLayout(assetPath(content::kHudLayoutFile));
        EXPECT_TRUE(hud.layout) << hud.error;
        return hud.layout ? hud.layout->margin : 0.0f;
    }
    // A missing path or rect is recorded as a failure and gives an empty rect, so the remaining
    // checks still run. GoogleTest's ASSERT macros cannot be used here, as they need a function
    // that returns void.
    static Rect screenRectOf(GameObject& canvasObject, const char* path) {
        Transform* at = canvasObject.transform().find(path);
        EXPECT_NE(at, nullptr) << path;
        if (!at) return {};
        const auto* rect = at->gameObject().getComponent<ui::RectTransform>();
        EXPECT_NE(rect, nullptr) << path;
        return rect ? rect->screenRect() : Rect{};
    }
    // Every painted widget of the canvas lies on the canvas (clipped ones where their clip shows them).
    static void expectNothingCut(const ui::Canvas& canvas, const std::string& what) {
        const Vec2 size = canvas.size();
        int painted = 0;
        canvas.forEachGraphic([&](const ui::Canvas::Visit& v) {
            Rect r = v.context.canvasRect;
            // Only the part that shows counts. A widget from x = -40 to 100 under a clip from 0 to
            // 80 is measured as 0 to 80 and passes, though its full rect begins off the canvas.
            if (v.clipped) r = r.intersect(v.clip);
            // Widgets clipped away entirely or fully transparent cannot look cut off, so they are
            // neither measured nor counted.
            if (r.empty() || v.context.alpha <= 0.0f) return;
            ++painted;
            EXPECT_GE(r.x, -kSlack) << what << ": " << v.graphic.gameObject().name() << " " << describe(r);
            EXPECT_GE(r.y, -kSlack) << what << ": " << v.graphic.gameObject().name() << " " << describe(r);
            EXPECT_LE(r.right(), size.x + kSlack) << what << ": " << v.graphic.gameObject().name() << " " << describe(r);
            EXPECT_LE(r.top(), size.y + kSlack) << what << ": " << v.graphic.gameObject().name() << " " << describe(r);
        });
        // Without this, a canvas that draws nothing would pass, since no edge would ever be
        // checked.
        EXPECT_GT(painted, 0) << what;
    }
};

TEST_F(ScreenShapesTest, TheBattleControlsFollowTheScreensEdgesAndCorners) {
    for (const Shape& s : kShapes) {
        engine_->setScreenSize(s.screen);
        load(content::kLevel1SceneIndex);
        ui::Canvas& hud = canvas("LevelUI");
        const Vec2 size = hud.size();
        EXPECT_NEAR(size.x / size.y, s.screen.x / s.screen.y, 1e-4f) << s.name << ": the canvas takes the screen's shape";
        const float k = hud.scaleFactor();
        // Brings the margin into screen units: a margin of 20 at a scale factor of 1.5 would be
        // 30.
        const float margin = hudMargin() * k;
        GameObject& root = hud.gameObject();

        const Rect health = screenRectOf(root, "HealthBar");
        EXPECT_NEAR(health.x, margin, kSlack) << s.name << ": the health bar sits at the top-left corner";
        EXPECT_NEAR(health.top(), s.screen.y - margin, kSlack) << s.name;
        const Rect pause = screenRectOf(root, "Pause");
        EXPECT_NEAR(pause.right(), s.screen.x - margin, kSlack) << s.name << ": the pause button ends at the top-right";
        EXPECT_NEAR(pause.top(), s.screen.y - margin, kSlack) << s.name;
        const Rect gold = screenRectOf(root, "HeadShotGold");
        EXPECT_NEAR(gold.x + gold.width * 0.5f, s.screen.x * 0.5f, kSlack) << s.name << ": the gold stays centred";
        const Rect arrow = screenRectOf(root, "Arrow1");
        EXPECT_NEAR(arrow.x, margin, kSlack) << s.name << ": the arrow buttons start at the left edge";
        const Rect triple = screenRectOf(root, "TripleShot");
        EXPECT_NEAR(triple.right(), s.screen.x - margin, kSlack) << s.name << ": the boosters end at the right edge";
        // Both groups of buttons stand on the same lower edge.
        EXPECT_NEAR(arrow.y, triple.y, kSlack) << s.name;

        // The controls never cover one another.
        const std::vector<const char*> controls = {"HealthBar", "Pause", "HeadShotGold", "Arrow1", "Arrow2", "Healer",
                                                   "TripleShot"};
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Starting at i + 1 compares each pair once and no control with itself, which makes 21
            // pairs for the seven controls.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(screenRectOf(root, controls[i]).overlaps(screenRectOf(root, controls[j])))
                    << s.name << ": " << controls[i] << " and " << controls[j];
            }
        }
        expectNothingCut(hud, std::string(s.name) + " battle");
    }
}

TEST_F(ScreenShapesTest, ThePanelsStayCentredAndTheirDimmerCoversTheWholeScreen) {
    for (const Shape& s : kShapes) {
        engine_->setScreenSize(s.screen);
        load(content::kLevel1SceneIndex);
        ui::Canvas& hud = canvas("LevelUI");
        GameObject& root = hud.gameObject();
        for (const char* panel : {"PauseGameUI", "WinGameUI", "LoseGameUI", "LoadingUI"}) {
            Transform* dim = root.transform().find(panel);
            ASSERT_NE(dim, nullptr) << panel;
            // No frame runs between switching the panel on and measuring it, so its rects have to
            // be right at once.
            dim->gameObject().setActive(true);
            const Rect cover = dim->gameObject().getComponent<ui::RectTransform>()->screenRect();
            // Compared without slack: the dimmer has to match the screen exactly, or a strip at
            // the edge would stay bright.
            EXPECT_EQ(cover, (Rect{0, 0, s.screen.x, s.screen.y})) << s.name << ": " << panel << " " << describe(cover);
            // The card is optional; a panel without one is checked by its dimmer and its painted
            // widgets alone.
            if (Transform* card = dim->find("Card")) {
                const Rect r = card->gameObject().getComponent<ui::RectTransform>()->screenRect();
                EXPECT_NEAR(r.x + r.width * 0.5f, s.screen.x * 0.5f, kSlack) << s.name << ": " << panel;
            }
            expectNothingCut(hud, std::string(s.name) + " " + panel);
            // Switched off again so that the next panel is measured without this one showing.
            dim->gameObject().setActive(false);
        }
    }
}

TEST_F(ScreenShapesTest, TheMenuFitsEveryShape) {
    for (const Shape& s : kShapes) {
        engine_->setScreenSize(s.screen);
        load(content::kMenuSceneIndex);
        ui::Canvas& menu = canvas("GameUI");
        EXPECT_NEAR(menu.size().x / menu.size().y, s.screen.x / s.screen.y, 1e-4f) << s.name;
        expectNothingCut(menu, std::string(s.name) + " menu");
    }
}

TEST_F(ScreenShapesTest, ResizingTheScreenLaysTheOpenScreenOutAgain) {
    load(content::kLevel1SceneIndex);
    // Stays valid through the whole loop because the level is loaded only once; a load inside the
    // loop would replace the object.
    GameObject& root = canvas("LevelUI").gameObject();
    for (const Shape& s : kShapes) {
        engine_->setScreenSize(s.screen);
        // One frame lets the open screen take up the new size before it is measured.
        frames(1);
        // Worked out anew for each shape, as the scale factor can change with the screen size.
        const float margin = hudMargin() * canvas("LevelUI").scaleFactor();
        EXPECT_NEAR(screenRectOf(root, "Pause").right(), s.screen.x - margin, kSlack) << s.name;
        EXPECT_NEAR(screenRectOf(root, "Pause").top(), s.screen.y - margin, kSlack) << s.name;
    }
}

}  // namespace
}  // namespace uikittest
