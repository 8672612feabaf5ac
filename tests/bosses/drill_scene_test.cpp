// The bosses' drill scenes play a whole fight: the stand-in archer's real arrows break the
// Viking's shield and bring the masked boss to his sword, and each boss dies in the end.

#include "content/bosses/viking_and_mask_drill.h"
#include "content/bosses/viking_and_mask_scene.h"
#include "enemies/bosses/secret_mask_boss_controller.h"
#include "enemies/bosses/viking_boss_controller.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace bosstest {
namespace {

using namespace platform;

// Returns the first match in the engine's object order, or null if there is none; the tests assert
// on the pointer before using it.
template <class T>
T* findComponent(Engine& engine) {
    for (const auto& object : engine.objects()) {
        if (auto* found = object->getComponent<T>()) return found;
    }
    return nullptr;
}

class DrillScene : public ::testing::Test {
protected:
    void SetUp() override {
        AppRegistry::get().reset();
        // A fixed seed makes the random parts of the fight repeat from run to run, which the time
        // limits below depend on.
        EngineSettings settings;
        settings.seed = 3;
        engine_ = std::make_unique<Engine>(settings);
        engine_->addSystem<PhysicsWorld>(*engine_, PhysicsSettings{});
    }
    void TearDown() override {
        // The engine goes first, so its objects are torn down while the registry still holds its
        // entries.
        engine_.reset();
        AppRegistry::get().reset();
    }
    void build(const std::function<void(Engine&)>& scene) {
        // The scope lasts until this function returns, so the whole scene is built inside it and
        // it has closed before the first frame runs.
        Engine::ConstructionScope scope(*engine_);
        scene(*engine_);
    }
    // Frames of 0.02 s until `done` holds, at most `seconds` of them.
    template <class F>
    bool playUntil(F&& done, float seconds) {
        // The limit is turned into whole frames: 10 s / 0.02 s gives 500.
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f); ++frame) {
            if (done()) return true;
            engine_->runFrames(1, 0.02);
        }
        // The loop tests before each frame, so the state after the last frame still needs this
        // check.
        return done();
    }
    std::unique_ptr<Engine> engine_;
};

TEST_F(DrillScene, TheVikingSmilesLosesHisShieldFightsAndDies) {
    build(content::buildVikingDrillScene);
    engine_->runFrames(1, 0.02);
    auto* viking = findComponent<enemies::VikingBossController>(*engine_);
    auto* archer = findComponent<content::DrillArcher>(*engine_);
    ASSERT_NE(viking, nullptr);
    ASSERT_NE(archer, nullptr);
    // The waits run one after another on the same fight, so each starts where the previous one
    // stopped and has its own time limit.
    EXPECT_TRUE(playUntil([&] { return archer->IsIntro(); }, 10.0f)) << "his smile holds the archer";
    EXPECT_TRUE(playUntil([&] { return viking->WasShieldBroken; }, 20.0f)) << "the arrows break his shield";
    EXPECT_TRUE(playUntil([&] { return viking->IsEnemyDead; }, 60.0f)) << "and bring him down";
    EXPECT_GT(archer->hitsTaken, 0) << "his blows landed on the way";
}

TEST_F(DrillScene, TheMaskedBossShootsDrawsHisSwordAndDies) {
    build(content::buildMaskDrillScene);
    engine_->runFrames(1, 0.02);
    auto* mask = findComponent<enemies::SecretMaskBossController>(*engine_);
    auto* archer = findComponent<content::DrillArcher>(*engine_);
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(archer, nullptr);
    EXPECT_TRUE(playUntil([&] { return mask->WasIntro; }, 10.0f));
    EXPECT_TRUE(playUntil([&] { return mask->WasDropBow; }, 30.0f)) << "below 70 % he draws his sword";
    // Read at the moment the bow is gone: hits up to here belong to the bow phase, and a higher
    // count at his death has to come from what follows.
    const int bowHits = archer->hitsTaken;
    EXPECT_TRUE(playUntil([&] { return mask->IsEnemyDead; }, 60.0f));
    EXPECT_GT(bowHits, 0) << "his bow arrows reach the archer";
    EXPECT_GT(archer->hitsTaken, bowHits) << "and so does his sword";
}

}  // namespace
}  // namespace bosstest
