// The shipped run played headless by the self-playing player, through injected touches only:
// the first five waves, the Viking among them, on the real archer, screens and bosses.

#include "campaign/shipped_level.h"
#include "combat/scene_instance.h"
#include "content/autoplay/run_autoplayer.h"
#include "content/infinity/infinity_scene.h"
#include "enemies/bosses/viking_boss_controller.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "infinity/run/scene_infinity_manager.h"
#include "infinity/run_links.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

class RunAutoplayTest : public campaigntest::ShippedLevel {};

TEST_F(RunAutoplayTest, TheSelfPlayingArcherFightsThroughTheFirstFiveWavesAndBeatsTheViking) {
    const content::RunAutoplayLoad settings =
        content::loadRunAutoplay(assetPath(content::kRunAutoplayFile), {.seed = 3});
    ASSERT_TRUE(settings.settings) << settings.error;
    content::RunAutoplaySettings played = *settings.settings;
    played.hand.printResult = false;
    content::RunAutoplayer& player = content::RunAutoplayer::start(*engine_, played);
    {
        Engine::ConstructionScope scope(*engine_);
        ASSERT_TRUE(content::buildInfinityRun(*engine_));
    }
    auto* run = infinity::sceneInfinityManager::Instance();
    ASSERT_NE(run, nullptr);
    enemies::VikingBossController* viking = nullptr;
    bool vikingPanelShown = false;
    // Until the archer leaves the fifth stop point, at most 15 minutes of game time.
    for (int frame = 0; frame < 50 * 900 && run->stopPointstt <= 5 && !player.done(); ++frame) {
        frames(1);
        if (!viking) {
            for (const auto& object : engine_->objects()) {
                auto* boss =
                    object->activeInHierarchy() ? object->getComponent<enemies::VikingBossController>() : nullptr;
                if (boss && !boss->IsEnemyDead) viking = boss;
            }
        }
        if (viking && !vikingPanelShown) {
            const auto* stat = viking->gameObject().getComponent<enemies::VikingBossStat>();
            vikingPanelShown = stat && stat->healstat;
        }
    }
    ASSERT_GT(run->stopPointstt, 5) << "the run stopped at wave " << run->stopPointstt;
    ASSERT_NE(viking, nullptr) << "the Viking came at wave 5";
    EXPECT_TRUE(viking->IsEnemyDead) << "and fell";
    EXPECT_TRUE(vikingPanelShown) << "his health was shown on his panel";
    const auto* archer = combat::sceneInstance<infinity::InfinityRunArcher>();
    ASSERT_NE(archer, nullptr);
    EXPECT_FALSE(archer->IsDie());
    EXPECT_GE(archer->level(), 5) << "a level-up after each of the first five waves";
    // The first offer and those after waves 1, 2 and 4, each taken by a press on its box (the
    // wheel came after wave 3; the offer after wave 5 has just opened).
    EXPECT_EQ(player.result().abilities, 4);
    EXPECT_EQ(run->stopPointstt, 6);
    EXPECT_EQ(player.phase(), content::RunAutoplayer::Phase::Playing);
}

}  // namespace
