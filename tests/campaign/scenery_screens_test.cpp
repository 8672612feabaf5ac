// Level 1's road on every landscape screen: wherever the camera stands during the level,
// the sky, the hills and the ground reach past the view's edges, and the extra strips a wide
// screen shows beside the 16:9 field have trees or rocks in them, so no screen shows an empty edge.

#include "campaign/campaign_manager.h"
#include "combat/enemy_combat.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "platform/core/camera.h"
#include "platform/render/shape_renderer.h"
#include "platform/storage/asset_folder.h"
#include "level_scene_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace leveltest {
namespace {

struct Shape {
    const char* name;
    Vec2 screen;  // in reference pixels, as the host sets it from the window
};

constexpr float kCrown = 0.75f;  // world units, half a tree's crown

const std::vector<Shape> kShapes = {
    {"4:3", {1280, 960}}, {"16:10", {1280, 800}}, {"16:9", {1280, 720}}, {"19.5:9", {1560, 720}}, {"21:9", {1680, 720}},
};

// The world rectangle a renderer's shapes cover (shape boxes and polygon points).
Rect coverOf(const GameObject& object) {
    const auto* renderer = object.getComponent<ShapeRenderer>();
    EXPECT_NE(renderer, nullptr) << object.name();
    if (!renderer) return {};
    const Vec2 at = object.transform().position().xy();
    float left = std::numeric_limits<float>::max(), bottom = left, right = -left, top = -left;
    const auto take = [&](Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    };
    for (const VectorShape& s : renderer->shapes()) {
        if (s.points.empty()) {
            take(at + s.offset - s.size * 0.5f);
            take(at + s.offset + s.size * 0.5f);
        } else {
            for (const Vec2 p : s.points) take(at + s.offset + p);
        }
    }
    return Rect::fromCorners({left, bottom}, {right, top});
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") to (" + std::to_string(r.right()) + ", " +
           std::to_string(r.top()) + ")";
}

class SceneryScreensTest : public LevelSceneTest {
protected:
    std::vector<GameObject*> named(const char* name) const {
        std::vector<GameObject*> out;
        for (const auto& object : engine_->objects()) {
            if (object->name() == name && object->activeInHierarchy()) out.push_back(object.get());
        }
        return out;
    }
    // On every shape, with the camera where it stands now.
    void expectFilled(const char* where) {
        const Camera* camera = engine_->mainCamera();
        ASSERT_NE(camera, nullptr);
        const Vec2 field = camera->fieldHalfExtents();
        for (const Shape& s : kShapes) {
            engine_->setScreenSize(s.screen);
            const Vec2 centre = camera->viewCenter();
            const Rect view = Rect::fromCenter(centre, camera->halfExtents() * 2.0f);
            const std::string what = std::string(where) + ", " + s.name + ": view " + describe(view);
            for (const char* backdrop : {"Sky", "Far hills", "Near hills", "Ground"}) {
                const std::vector<GameObject*> found = named(backdrop);
                ASSERT_EQ(found.size(), 1u) << backdrop;
                const Rect cover = coverOf(*found.front());
                if (std::string(backdrop) == "Sky") {
                    // Side to side and past the top edge; below, it reaches under the far hills
                    // (what they cover is not painted), so no gap opens between them.
                    EXPECT_LE(cover.x, view.x) << what << ": the sky covers " << describe(cover);
                    EXPECT_GE(cover.right(), view.right()) << what << ": the sky covers " << describe(cover);
                    EXPECT_GE(cover.top(), view.top()) << what << ": the sky covers " << describe(cover);
                    const std::vector<GameObject*> far = named("Far hills");
                    ASSERT_EQ(far.size(), 1u);
                    EXPECT_LT(cover.y, coverOf(*far.front()).top()) << what << ": the sky ends above the far hills";
                } else {
                    // Side to side (the hills stand on the ground), and the ground down past the bottom edge.
                    EXPECT_LE(cover.x, view.x) << what << ": " << backdrop << " " << describe(cover);
                    EXPECT_GE(cover.right(), view.right()) << what << ": " << backdrop << " " << describe(cover);
                    if (std::string(backdrop) == "Ground") {
                        EXPECT_LE(cover.y, view.y) << what << ": the ground " << describe(cover);
                    }
                }
            }
            // Each strip beside the field shows a tree or a rock (one standing in it, or
            // within a tree crown's half width of it).
            const float strip = camera->halfExtents().x - field.x;
            if (strip < 1.0f) continue;
            std::vector<GameObject*> props = named("Tree");
            for (GameObject* rock : named("Rock")) props.push_back(rock);
            for (const float side : {-1.0f, 1.0f}) {
                const float inner = centre.x + side * field.x;
                const float outer = centre.x + side * (field.x + strip);
                const bool shown = std::any_of(props.begin(), props.end(), [&](const GameObject* prop) {
                    const float x = prop->transform().position().x;
                    return x >= std::min(inner, outer) - kCrown && x <= std::max(inner, outer) + kCrown;
                });
                EXPECT_TRUE(shown) << what << ": no tree or rock in the strip from x " << inner << " to " << outer;
            }
        }
    }
    void clearWave() {
        frames(200);
        for (auto* e : liveEnemies()) e->TakeDamage(100000, false, false);
    }
};

TEST_F(SceneryScreensTest, EveryScreenShapeSeesScenery) {
    ASSERT_TRUE(build(assetPath(content::kLevel1LayoutFile)));
    frames(1);
    expectFilled("at the start");
    walkTo(1);
    expectFilled("at the first stop");
    clearWave();
    walkTo(2);
    expectFilled("at the second stop");
    clearWave();
    frames(100);
    ASSERT_TRUE(campaign::CampaignManager::Instance()->IsWinGame);
    expectFilled("after the win");
}

TEST(SceneryLayout, TheScreensItFillsAreReadAndChecked) {
    const json shipped = shippedLevel1();
    const auto good = content::parseLevelLayout(shipped.dump(), "level_01.json");
    ASSERT_TRUE(good.layout) << good.error;
    EXPECT_FLOAT_EQ(good.layout->scenery.widestScreen, shipped["scenery"]["screens"]["widest"].get<float>());
    EXPECT_FLOAT_EQ(good.layout->scenery.tallestScreen, shipped["scenery"]["screens"]["tallest"].get<float>());
    EXPECT_GE(good.layout->scenery.widestScreen, 21.0f / 9.0f);
    EXPECT_LE(good.layout->scenery.tallestScreen, 4.0f / 3.0f);

    struct Case {
        const char* key;
        float value;
    };
    // A widest screen narrower than the field, or a tallest one wider than it, means nothing.
    for (const Case& c : {Case{"widest", 1.5f}, Case{"tallest", 2.0f}, Case{"tallest", 0.5f}}) {
        json broken = shipped;
        broken["scenery"]["screens"][c.key] = c.value;
        const auto load = content::parseLevelLayout(broken.dump(), "level_01.json");
        EXPECT_FALSE(load.layout) << c.key << " " << c.value;
        EXPECT_NE(load.error.find(std::string("scenery.screens.") + c.key), std::string::npos) << load.error;
    }
}

}  // namespace
}  // namespace leveltest
