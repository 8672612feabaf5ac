// The level loop: walk to a stop point, fight its wave, walk on; win at the last stop point,
// lose when the archer dies; the jingle, the panel and the interstitial at the end.

#include "campaign_world.h"

#include "platform/core/log.h"

#include <algorithm>

namespace campaigntest {
namespace {

class LevelFlowTest : public CampaignWorld {};

// A script with a wave only at its second stop point.
class SecondWaveOnly : public campaign::EnemyCampaignManager {
public:
    Sequence CreateWave2IE(float time) override {
        static constexpr campaign::WaveSpawn kWave[] = {{"ArcheryCampaignOnGround", 8.5f}};
        return spawnWave(time, 2, kWave, 1);
    }
};

TEST_F(LevelFlowTest, TheArcherStopsAtTheStopPointWhichMovesOnAndTheWaveComesOneEnemyAtATime) {
    wholeLevel();
    EXPECT_TRUE(archer_->moving) << "the archer starts walking";
    EXPECT_EQ(level_->stopPointstt, 0);

    walkUntilStopped();
    EXPECT_FALSE(archer_->moving);
    EXPECT_EQ(archer_->stopsEntered, 1);
    EXPECT_EQ(level_->stopPointstt, 1);
    EXPECT_TRUE(level_->IsFighting);
    EXPECT_FLOAT_EQ(stopPoint_->transform().position().x, 4.0f) << "moved on by DistanceStopPoint";
    EXPECT_FLOAT_EQ(stopPoint_->transform().position().y, 0.0f);
    // The frame update after the trigger started wave 1: the count is set at once, the
    // enemies come one every timeWaitCreateEnemy (0.5 s) seconds.
    EXPECT_TRUE(level_->WasCreateEnemy);
    EXPECT_EQ(level_->enemyFighting, 2);
    EXPECT_TRUE(liveEnemies().empty());

    frame(24);  // 0.48 s
    EXPECT_TRUE(liveEnemies().empty());
    frame(2);
    ASSERT_EQ(liveEnemies().size(), 1u);
    EXPECT_EQ(liveEnemies()[0]->gameObject().name(), "bowman");
    EXPECT_FLOAT_EQ(liveEnemies()[0]->transform().position().x, 8.0f) << "spawn point 0 of wave 1";
    frame(25);
    ASSERT_EQ(liveEnemies().size(), 2u);
    EXPECT_FALSE(archer_->moving);
    EXPECT_EQ(level_->enemyFighting, 2);

    // Entering the moved area again in the same stop does not move it twice.
    level_->UpdateStopPoint();
    EXPECT_EQ(level_->stopPointstt, 1);
    EXPECT_FLOAT_EQ(stopPoint_->transform().position().x, 4.0f);
}

TEST_F(LevelFlowTest, DeathsLowerTheCountTheArcherWalksOnAtZeroAndTheLastWaveWinsTheLevel) {
    wholeLevel();
    walkUntilStopped();
    frame(60);
    auto enemies = liveEnemies();
    ASSERT_EQ(enemies.size(), 2u);

    enemies[0]->TakeDamage(1000, false, false);
    EXPECT_EQ(level_->enemyFighting, 1);
    frame();
    EXPECT_FALSE(archer_->moving) << "one enemy of the wave is still fighting";

    enemies[1]->TakeDamage(1000, false, false);
    EXPECT_EQ(level_->enemyFighting, 0);
    frame();
    EXPECT_TRUE(archer_->moving) << "the wave is dead: on to the next stop point";
    EXPECT_FALSE(level_->IsFighting);
    EXPECT_FALSE(level_->IsWinGame);

    walkUntilStopped();
    EXPECT_EQ(level_->stopPointstt, 2);
    EXPECT_NEAR(archer_->transform().position().x, 4.0f, 0.6f) << "stopped at the moved area";
    EXPECT_EQ(level_->enemyFighting, 2);
    frame(60);
    ASSERT_EQ(liveEnemies().size(), 2u);
    EXPECT_FALSE(level_->IsWinGame);

    killAll();
    frame();
    EXPECT_TRUE(level_->IsWinGame);
    EXPECT_TRUE(audio_->IsPlaying("Winning"));
    EXPECT_TRUE(ui_->WinGameUI->activeSelf());
    EXPECT_FALSE(ui_->LoseGameUI->activeSelf());
    EXPECT_TRUE(archer_->won);
    frame(30);
    EXPECT_FALSE(archer_->moving) << "he stands still in the win pose";
    EXPECT_EQ(level_->stopPointstt, 2);
}

TEST_F(LevelFlowTest, TheWinJinglePlaysOnceAndALostLevelPlaysOnlyTheFirstJingle) {
    wholeLevel();
    level_->stopPointstt = 2;  // at the last stop point, wave dead
    frame();
    ASSERT_TRUE(level_->IsWinGame);
    audio_->Stop("Winning");
    frame(5);
    EXPECT_FALSE(audio_->IsPlaying("Winning")) << "the jingle is not started again every frame";

    level_->IsloseGame = true;
    frame();
    EXPECT_FALSE(audio_->IsPlaying("Lose")) << "a level both won and lost plays only the first jingle";
    EXPECT_TRUE(ui_->LoseGameUI->activeSelf());
}

TEST_F(LevelFlowTest, TheArchersDeathLosesTheLevelAndStopsTheWaves) {
    wholeLevel();
    walkUntilStopped();
    frame(60);
    level_->IsloseGame = true;
    frame();
    EXPECT_TRUE(audio_->IsPlaying("Lose"));
    EXPECT_TRUE(ui_->LoseGameUI->activeSelf());
    EXPECT_FALSE(ui_->WinGameUI->activeSelf());

    killAll();
    frame(10);
    EXPECT_FALSE(archer_->moving) << "no wave steps after the level is lost";
    EXPECT_FALSE(level_->IsWinGame);
}

TEST_F(LevelFlowTest, AStopPointWithoutAWaveIsWalkedThroughInTheSameFrame) {
    managers();
    enemyPool();
    level<SecondWaveOnly>(-2.0f, 6.0f, 2);
    controls();
    frame();
    // Step until the first stop point is reached.
    int guard = 0;
    while (archer_->stopsEntered == 0 && guard++ < 400) frame();
    ASSERT_EQ(archer_->stopsEntered, 1);
    EXPECT_EQ(level_->stopPointstt, 1);
    EXPECT_TRUE(archer_->moving) << "nothing to fight: he walked on in the frame he arrived";
    EXPECT_EQ(level_->enemyFighting, 0);

    walkUntilStopped();
    EXPECT_EQ(archer_->stopsEntered, 2);
    EXPECT_EQ(level_->enemyFighting, 1);
    frame(30);
    killAll();
    frame();
    EXPECT_TRUE(level_->IsWinGame);
}

TEST_F(LevelFlowTest, WavesOutsideOneToFiveSpawnNothing) {
    managers();
    enemyPool();
    level(100.0f);  // far away: he does not reach it during the test
    controls();
    frame();
    for (int wave : {0, 6, -1}) {
        level_->CreateEnemy(wave);
        frame(60);
        EXPECT_EQ(level_->enemyFighting, 0) << wave;
        EXPECT_TRUE(liveEnemies().empty()) << wave;
    }
}

TEST_F(LevelFlowTest, AnEnemyThatCannotBeSpawnedDoesNotHoldTheArcherForever) {
    managers();
    auto& pooler = engine().createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
    pooler.pools = {{"ArcheryCampaignOnGround", bowmanTemplate(), 2}};  // no "ArcheryCampaignOnSky"
    auto& script = level();
    script.arrTransformEnemyWave1.clear();
    controls();
    platform::LogCapture log;
    frame();
    // Reported once when the scene starts, although three spawns of the script use the tag.
    long missing = std::count_if(log.lines().begin(), log.lines().end(), [](const platform::LogCapture::Line& l) {
        return l.level == platform::LogLevel::Error && l.text.find("\"ArcheryCampaignOnSky\"") != std::string::npos;
    });
    EXPECT_EQ(missing, 1);
    walkUntilStopped();
    EXPECT_EQ(level_->enemyFighting, 2);
    frame(60);
    EXPECT_EQ(level_->enemyFighting, 0) << "the counter only counts enemies that came";
    frame();
    EXPECT_TRUE(archer_->moving);
}

// As in the shipped levels, the pool is made after the level controller and fills its rings
// at its own scene start, after the script's: only the tag it really lacks is reported.
TEST_F(LevelFlowTest, ATagThePoolLacksIsReportedOnceWhenThePoolMadeAfterTheScriptIsFilled) {
    managers();
    level();
    auto& pooler = engine().createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
    pooler.pools = {{"ArcheryCampaignOnGround", bowmanTemplate(), 2}};  // no "ArcheryCampaignOnSky"
    controls();
    platform::LogCapture log;
    frame(5);
    ASSERT_TRUE(pooler.ringsBuilt());
    const auto reported = [&](const char* tag) {
        return std::count_if(log.lines().begin(), log.lines().end(), [tag](const platform::LogCapture::Line& l) {
            return l.level == platform::LogLevel::Error && l.text.find("the enemy pool has no") != std::string::npos &&
                   l.text.find(tag) != std::string::npos;
        });
    };
    EXPECT_EQ(reported("\"ArcheryCampaignOnSky\""), 1);
    EXPECT_EQ(reported("\"ArcheryCampaignOnGround\""), 0) << "the pool has it";
    frame(60);
    EXPECT_EQ(reported("\"ArcheryCampaignOnSky\""), 1) << "once";
}

TEST_F(LevelFlowTest, TheInterstitialIsAskedForOnce0_7SecondsOfGameTimeAfterTheEndAndPausingHoldsIt) {
    wholeLevel();
    gm_->IsAdsLoaded = true;
    level_->stopPointstt = 2;
    frame();  // won; 0.02 s of the 0.7 s counted
    ASSERT_TRUE(level_->IsWinGame);
    frame(20);
    EXPECT_FALSE(level_->WasShowAds);

    ui_->ActivatePauseGameUI();
    frame(200);
    EXPECT_FALSE(level_->WasShowAds) << "game time stands still while paused";
    ui_->DeactivatePauseGameUI();
    frame(12);  // 0.66 s in all
    EXPECT_FALSE(level_->WasShowAds);
    frame(3);
    EXPECT_TRUE(level_->WasShowAds);
    EXPECT_FALSE(gm_->IsAdsLoaded) << "the game manager was asked to show its interstitial";
    EXPECT_FLOAT_EQ(level_->timeWaitLoadAds, 0.7f);
}

TEST_F(LevelFlowTest, TheLevelTakesItsRewardRecordAndShowsItsBannerUntilItIsLeft) {
    engine().scenes().registerScene(0, "menu", [](Engine&) {});
    wholeLevel();
    EXPECT_FLOAT_EQ(level_->goldReward, 100.0f);
    EXPECT_EQ(level_->weaponPartIdReward, 1);
    EXPECT_EQ(level_->arrowIdReward, 2);
    EXPECT_EQ(level_->countArrowReward, 3);
    EXPECT_EQ(audio_->currentBackground, "Forest");
    EXPECT_TRUE(audio_->IsPlaying("Forest"));
    frame(20);
    ASSERT_EQ(service_->visibleBanners().size(), 1u);
    EXPECT_EQ(service_->visibleBanners()[0].unitId, "banner");
    EXPECT_TRUE(ads_->Rewardx2FinishCampaign && ads_->Rewardx2FinishCampaign->isLoaded())
        << "the doubling advertisement is loaded when the level starts";

    ui_->LoadLevel(0);
    EXPECT_TRUE(service_->visibleBanners().empty()) << "the banner goes before the scene does";
    EXPECT_FALSE(audio_->IsPlaying("Forest")) << "loading silences the music";
}

TEST_F(LevelFlowTest, TheDoublingAdvertisementIsLoadedAgainWhenTheReloadCheckRunsOut) {
    wholeLevel();
    const int before = service_->loadsCompleted("x2campaign");
    frame(20);
    ASSERT_EQ(service_->loadsCompleted("x2campaign"), before + 1);
    ads_->RequestX2FinishCampaign();  // as after it closed: a fresh, unloaded one
    // The level's own check, in a frame where it runs before the game manager's.
    gm_->timeCheckLoadAds = -1.0f;
    level_->update();
    EXPECT_FLOAT_EQ(gm_->timeCheckLoadAds, gm_->timeCheckLoadAdsSet) << "re-armed";
    frame(20);
    EXPECT_TRUE(ads_->Rewardx2FinishCampaign->isLoaded());
}

}  // namespace
}  // namespace campaigntest
