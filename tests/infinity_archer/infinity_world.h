#pragma once
// An infinity battle for the archer tests: the app-wide managers over a temporary data folder,
// gravity, a main camera with its shake, an arrow pool, stand-ins for the run controller and
// the run's screens that count what the archer asks of them, and the real infinity archer
// (his shipped template) standing at a stop point. Touches are injected in world units at a
// fixed frame time.

#include "campaign/campaign_world.h"
#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/scene_instance.h"
#include "content/bosses/boss_stand_ins.h"
#include "content/infinity_archer/infinity_archer.h"
#include "infinity/archer/player_infinity_combat.h"
#include "infinity/archer/player_infinity_controller.h"
#include "infinity/archer/player_infinity_stat.h"
#include "infinity/run_links.h"
#include "platform/core/camera.h"
#include "platform/physics/rigidbody2d.h"

#include <cmath>
#include <string>
#include <vector>

namespace infarchertest {

using namespace platform;
using infinity::PlayerInfinityCombat;
using infinity::PlayerInfinityController;
using infinity::PlayerInfinityStat;

inline constexpr float kCameraSize = 6.5f;
inline constexpr Vec3 kFeet{-8.0f, -3.0f, 0.0f};

// The run controller as the archer sees it; it counts the calls.
class StubRun : public Component, public infinity::InfinityRun {
public:
    StubRun() : Component(Tick::None) {}
    int arrivals = 0;
    int rebornAsks = 0;
    int bouncyChecks = 0;
    std::string name = "Test run";

    void awake() override { combat::claimSceneInstance<infinity::InfinityRun>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityRun>(*this); }
    int stopPointstt() const override { return 1; }
    int maxWave() const override { return 20; }
    int timeWasReborn() const override { return 0; }
    const std::string& nameDungeon() const override { return name; }
    void ArrivedAtStopPoint() override { ++arrivals; }
    void StartIntro(float) override {}
    void EndIntro() override {}
    void CheckReborn() override { ++rebornAsks; }
    void UpdateLife() override {}
    void checkBouncyArrow() override { ++bouncyChecks; }
    void DestroyAds() override {}
};

// The run's screens as the archer sees them: the last stat line and the low-health flashes.
class StubScreens : public Component, public content::ScreensStandIn {
public:
    StubScreens() : Component(Tick::None) {}
    struct Line {
        float attackDamage = 0, critChance = 0, shield = 0;
        int level = 0;
    };
    std::vector<Line> lines;
    int lowHealthFlashes = 0;

    void awake() override { combat::claimSceneInstance<infinity::InfinityScreens>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityScreens>(*this); }
    void ActivateShowLowHP() override { ++lowHealthFlashes; }
    void UpdateStatUI(float attackDamage, float critChance, float shield, int level) override {
        lines.push_back({attackDamage, critChance, shield, level});
    }
};

inline std::vector<SoundEntry> infinitySounds() {
    std::vector<SoundEntry> table = campaigntest::levelSounds();
    table.push_back(shell_test::entry("Attack", 0.3));
    table.push_back(shell_test::entry("AcceptedSkill", 0.3));
    return table;
}

// The catalogue with nothing worn.
inline economy::Catalogue plainCatalogue() {
    economy::Catalogue c = campaigntest::levelCatalogue();
    for (auto& head : c.arrHeads) head.WasEquiped = false;
    for (auto& clothes : c.arrClothes) clothes.WasEquiped = false;
    return c;
}

class InfinityWorld : public campaigntest::CampaignWorld {
protected:
    void SetUp() override {
        CampaignWorld::SetUp();
        physics().setGravity({0.0f, -9.81f});
        std::string error;
        auto setup = content::shippedInfinityArcherSetup(error);
        ASSERT_TRUE(setup) << error;
        setup_ = std::move(*setup);
    }

    // Everything but the archer: managers, camera with shake, arrow pool, the stand-ins.
    void field(economy::Catalogue catalogue = plainCatalogue()) {
        audio_ = &engine().createObject("AudioManager").addComponent<shell::AudioManager>(infinitySounds());
        items_ = &engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(std::move(catalogue));
        gm_ = &gameManager(campaigntest::levelManagerData());

        GameObject& cameraObject = engine().createObject("Main Camera");
        cameraObject.setTag(std::string(platform::kMainCameraTag));
        cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        camera_ = &cameraObject.addComponent<Camera>();
        camera_->setOrthographicSize(kCameraSize);
        shake_ = &cameraObject.addComponent<combat::CameraDrop>();
        shake_->timeDropCameraSet = shake_->timeDropCamera = 0.2f;
        shake_->offsetY = 0.05f;

        pool_ = &engine().createObject("ArrowPooler").addComponent<combat::ArrowPooler>();
        run_ = &engine().createObject("sceneInfinityManager").addComponent<StubRun>();
        screens_ = &engine().createObject("InfinityUI").addComponent<StubScreens>();
    }

    // The archer standing still at kFeet (as at a stop point), the scene started.
    content::PlacedInfinityArcher& archer() {
        placed_ = content::addInfinityArcher(engine(), setup_, pool_, kFeet);
        EXPECT_TRUE(placed_) << placed_.error;
        physics().setLayersCollide(placed_.arrowLayer, placed_.playerLayer, false);
        physics().setLayersCollide(placed_.arrowLayer, placed_.arrowLayer, false);
        // He stands on nothing in these worlds: held where he is, as at a stop point.
        placed_.archer->getComponent<Rigidbody2D>()->setKinematic(true);
        frame();
        return placed_;
    }
    PlayerInfinityController& player() { return *placed_.controller; }
    PlayerInfinityCombat& fight() { return *placed_.combat; }
    PlayerInfinityStat& stat() { return *placed_.stat; }

    Vec2 screenOf(Vec2 world) const { return camera_->worldToScreen({world.x, world.y, 0.0f}); }
    void press(Vec2 at) {
        engine().input().injectTouchDown(0, screenOf(at));
        frame();
    }
    void moveTo(Vec2 at) {
        engine().input().injectTouchMove(0, screenOf(at));
        frame();
    }
    void releaseAt(Vec2 at) {
        engine().input().injectTouchUp(0, screenOf(at));
        frame();
        frame();  // the shot is loosed at the next physics step
    }
    void drag(Vec2 from, Vec2 pull, int steps = 4) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + pull * (static_cast<float>(i) / static_cast<float>(steps)));
        frame();
        releaseAt(from + pull);
    }

    // Arrows the pool has out and flying.
    std::vector<Rigidbody2D*> flyingArrows() const {
        std::vector<Rigidbody2D*> out;
        for (Transform* child : pool_->transform().children()) {
            GameObject& arrow = child->gameObject();
            if (!arrow.activeSelf()) continue;
            if (auto* body = arrow.getComponent<Rigidbody2D>()) out.push_back(body);
        }
        return out;
    }
    int countTagged(std::string_view tag) const {
        std::vector<GameObject*> found;
        engine_->findObjectsWithTag(tag, found);
        int n = 0;
        for (GameObject* o : found)
            if (!o->isBeingDestroyed()) ++n;
        return n;
    }
    void seconds(float s) { frame(static_cast<int>(std::lround(s / combattest::kFrame))); }

    content::InfinityArcherSetup setup_;
    content::PlacedInfinityArcher placed_;
    Camera* camera_ = nullptr;
    combat::CameraDrop* shake_ = nullptr;
    combat::ArrowPooler* pool_ = nullptr;
    StubRun* run_ = nullptr;
    StubScreens* screens_ = nullptr;
};

inline float degreesOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

}  // namespace infarchertest
