// Level 1's road, and level 1 moved into each setting, on every landscape screen: wherever
// the camera stands during the level, the sky, the backdrops and the ground reach past the
// view's edges, and the extra strips a wide screen shows beside the 16:9 field have props in
// them, so no screen shows an empty edge. The scenery paints behind everything that fights.

#include "campaign/campaign_manager.h"
#include "combat/enemy_combat.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
#include "content/campaign/scenery_props.h"
#include "content/campaign/scenery_settings.h"
#include "content/campaign/wave_table.h"
#include "platform/core/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/storage/asset_folder.h"
#include "level_scene_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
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

bool isProp(const std::string& name) {
    for (std::size_t k = 0; k < content::kPropKindNames.size(); ++k) {
        if (name == content::propObjectName(static_cast<content::PropKind>(k))) return true;
    }
    return false;
}

// The scenery's own objects: what addLevelScenery builds.
bool isScenery(const std::string& name) {
    return isProp(name) || name == "Sky" || name == "Cloud" || name == "Far backdrop" || name == "Near backdrop" ||
           name == "Ground";
}

// "": level 1 as shipped; otherwise level 1 moved into that setting.
std::vector<std::string> levelsShown() {
    std::vector<std::string> out = {""};
    const content::ScenerySettings settings = content::ScenerySettings::shipped();
    for (const std::string& file : settings.fileNames()) {
        out.push_back(std::filesystem::path(file).stem().string());
    }
    return out;
}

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

// Whether one of a renderer's solid fills (rectangles and polygons; their outlines' feather
// aside) covers the world point `p`, with the object moved up by `lift`.
bool fillsPoint(const GameObject& object, Vec2 p, float lift = 0.0f) {
    const auto* renderer = object.getComponent<ShapeRenderer>();
    if (!renderer) return false;
    const Vec2 q = p - object.transform().position().xy() - Vec2{0.0f, lift};
    for (const VectorShape& s : renderer->shapes()) {
        const Vec2 local = q - s.offset;
        if (s.kind == ShapeKind::Rectangle) {
            if (std::abs(local.x) <= s.size.x * 0.5f && std::abs(local.y) <= s.size.y * 0.5f) return true;
        } else if (s.kind == ShapeKind::Polygon && s.points.size() >= 3) {
            bool inside = false;
            for (std::size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
                const Vec2 a = s.points[i], b = s.points[j];
                if ((a.y > local.y) != (b.y > local.y) && local.x < a.x + (b.x - a.x) * (local.y - a.y) / (b.y - a.y)) {
                    inside = !inside;
                }
            }
            if (inside) return true;
        }
    }
    return false;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") to (" + std::to_string(r.right()) + ", " +
           std::to_string(r.top()) + ")";
}

class SceneryScreensTest : public LevelSceneTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Level 1, in the setting of the test's parameter.
    bool buildLevel() {
        if (GetParam().empty()) return build(assetPath(content::kLevel1LayoutFile));
        json level = shippedLevel1();
        level["scenery"] = {{"setting", GetParam()}, {"seed", 12}};
        const auto file = temp_.path() / "level_01.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << level.dump(2);
        // What the level sends and the settings it may name stand beside it, as in assets/.
        const auto settings = temp_.path() / "settings";
        if (!std::filesystem::exists(settings)) {
            std::filesystem::copy(assetPath(content::kScenerySettingsFolder), settings,
                                  std::filesystem::copy_options::recursive);
            std::filesystem::copy_file(assetPath(std::string("campaign/") + content::kWaveTableFileName),
                                       temp_.path() / content::kWaveTableFileName);
        }
        return build(file);
    }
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
            for (const char* backdrop : {"Sky", "Far backdrop", "Near backdrop", "Ground"}) {
                const std::vector<GameObject*> found = named(backdrop);
                ASSERT_EQ(found.size(), 1u) << backdrop;
                const Rect cover = coverOf(*found.front());
                if (std::string(backdrop) == "Sky") {
                    // Side to side and past the top edge; below, it reaches under the far hills
                    // (what they cover is not painted), so no gap opens between them.
                    EXPECT_LE(cover.x, view.x) << what << ": the sky covers " << describe(cover);
                    EXPECT_GE(cover.right(), view.right()) << what << ": the sky covers " << describe(cover);
                    EXPECT_GE(cover.top(), view.top()) << what << ": the sky covers " << describe(cover);
                    const std::vector<GameObject*> far = named("Far backdrop");
                    ASSERT_EQ(far.size(), 1u);
                    EXPECT_LT(cover.y, coverOf(*far.front()).top()) << what << ": the sky ends above the far backdrop";
                } else {
                    // Side to side (the hills stand on the ground), and the ground down past the bottom edge.
                    EXPECT_LE(cover.x, view.x) << what << ": " << backdrop << " " << describe(cover);
                    EXPECT_GE(cover.right(), view.right()) << what << ": " << backdrop << " " << describe(cover);
                    if (std::string(backdrop) == "Ground") {
                        EXPECT_LE(cover.y, view.y) << what << ": the ground " << describe(cover);
                    }
                }
            }
            // Each strip beside the field shows a prop (one standing in it, or within a tree
            // crown's half width of it).
            const float strip = camera->halfExtents().x - field.x;
            if (strip < 1.0f) continue;
            std::vector<GameObject*> props;
            for (const auto& object : engine_->objects()) {
                if (isProp(object->name()) && object->activeInHierarchy()) props.push_back(object.get());
            }
            for (const float side : {-1.0f, 1.0f}) {
                const float inner = centre.x + side * field.x;
                const float outer = centre.x + side * (field.x + strip);
                const bool shown = std::any_of(props.begin(), props.end(), [&](const GameObject* prop) {
                    const float x = prop->transform().position().x;
                    return x >= std::min(inner, outer) - kCrown && x <= std::max(inner, outer) + kCrown;
                });
                EXPECT_TRUE(shown) << what << ": no prop in the strip from x " << inner << " to " << outer;
            }
        }
    }
    // Down every column of the view on every shape, from the ground up past the far
    // backdrop's top, some layer fills each point: no layer stops above the top edge of the
    // one in front of it. The sky travels with the camera over the still backdrops, so it is
    // also checked lifted by a camera shake (a twentieth of a unit as shipped), with room.
    void expectNoGap(const char* where) {
        const Camera* camera = engine_->mainCamera();
        ASSERT_NE(camera, nullptr);
        const std::vector<GameObject*> sky = named("Sky"), far = named("Far backdrop"), near = named("Near backdrop"),
                                       ground = named("Ground");
        ASSERT_EQ(sky.size(), 1u);
        ASSERT_EQ(far.size(), 1u);
        ASSERT_EQ(near.size(), 1u);
        ASSERT_EQ(ground.size(), 1u);
        const float groundTop = coverOf(*ground.front()).top();
        const float farTop = coverOf(*far.front()).top();
        for (const Shape& s : kShapes) {
            engine_->setScreenSize(s.screen);
            const Rect view = Rect::fromCenter(camera->viewCenter(), camera->halfExtents() * 2.0f);
            const float low = std::max(view.y, groundTop - 0.3f), high = std::min(view.top(), farTop + 0.3f);
            int gaps = 0;
            std::string first;
            for (float x = view.x; x <= view.right(); x += 0.25f) {
                for (float y = low; y <= high; y += 0.05f) {
                    for (const float lift : {0.0f, 0.2f}) {
                        const Vec2 p{x, y};
                        if (fillsPoint(*sky.front(), p, lift) || fillsPoint(*far.front(), p) ||
                            fillsPoint(*near.front(), p) || fillsPoint(*ground.front(), p)) {
                            continue;
                        }
                        if (gaps++ == 0) {
                            first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") with the sky lifted " +
                                    std::to_string(lift);
                        }
                    }
                }
            }
            EXPECT_EQ(gaps, 0) << where << ", " << s.name << ": nothing paints at " << first;
        }
    }
    void clearWave() {
        frames(200);
        for (auto* e : liveEnemies()) e->TakeDamage(100000, false, false);
    }
};

TEST_P(SceneryScreensTest, EveryScreenShapeSeesScenery) {
    ASSERT_TRUE(buildLevel());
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

TEST_P(SceneryScreensTest, NoGapOpensBetweenTheLayers) {
    ASSERT_TRUE(buildLevel());
    frames(1);
    expectNoGap("at the start");
    walkTo(1);
    clearWave();
    walkTo(2);
    expectNoGap("at the second stop");
}

// With the first wave's soldiers standing on their ledges and the archer on the road, every
// renderer of the scenery paints before every renderer that is not the scenery's.
TEST_P(SceneryScreensTest, TheSceneryPaintsBehindTheFight) {
    ASSERT_TRUE(buildLevel());
    walkTo(1);
    frames(200);
    ASSERT_FALSE(liveEnemies().empty());
    struct Place {
        int layer, order;
        bool operator<(const Place& o) const { return layer != o.layer ? layer < o.layer : order < o.order; }
    };
    Place lastScenery{std::numeric_limits<int>::min(), 0}, firstFighter{std::numeric_limits<int>::max(), 0};
    std::string lastName, firstName;
    int props = 0;
    for (const auto& object : engine_->objects()) {
        if (!object->activeInHierarchy()) continue;
        const bool scenery = object->transform().parent() == nullptr && isScenery(object->name());
        props += scenery && isProp(object->name()) ? 1 : 0;
        std::vector<Renderer*> renderers;
        object->getComponents<Renderer>(renderers);
        for (const Renderer* r : renderers) {
            const Place at{r->sortingLayer(), r->orderInLayer()};
            if (scenery && lastScenery < at) {
                lastScenery = at;
                lastName = object->name();
            } else if (!scenery && at < firstFighter) {
                firstFighter = at;
                firstName = object->name();
            }
        }
    }
    EXPECT_GT(props, 0);
    EXPECT_TRUE(lastScenery < firstFighter) << lastName << " (" << lastScenery.layer << ", " << lastScenery.order
                                            << ") paints over " << firstName << " (" << firstFighter.layer << ", "
                                            << firstFighter.order << ")";
}

std::string settingName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param.empty() ? "Level1AsShipped" : info.param;
}

INSTANTIATE_TEST_SUITE_P(EverySetting, SceneryScreensTest, ::testing::ValuesIn(levelsShown()), settingName);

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
