// The run controller's flow with stand-ins for the archer and the screens: the run's start,
// the stop-point chain and the wave counter, experience and level-ups, which choice follows
// which wave, the finish once, the cleared-wave pause in game time, what keeps a wave open,
// the touch area, the reborn offer, the bouncy wall and the leapfrogging scenery.

#include "combat/follow_player_infinity.h"
#include "economy/items_manager.h"
#include "infinity/run/back_ground_controller.h"
#include "infinity/run/wave_framing.h"
#include "platform/core/camera.h"
#include "platform/ui/label.h"
#include "run_world.h"

namespace {

using namespace runtest;

class RunFlowTest : public RunWorld {
protected:
    // Wave by wave: the archer arrives, every enemy of the wave is sent and killed, and the
    // run is stepped until it has moved on (or the finish screen is up); what the screens
    // opened for the wave is returned. The player then chooses.
    std::vector<std::string> playWave() {
        const int wave = run_->stopPointstt;
        arrive();
        const std::size_t before = screens_->calls.size();
        for (int guard = 0; guard < 2000 && run_->stopPointstt == wave; ++guard) {
            frames(1);
            killAll();
        }
        std::vector<std::string> opened(screens_->calls.begin() + static_cast<long>(before), screens_->calls.end());
        choose();
        return opened;
    }
};

TEST_F(RunFlowTest, TheRunStartsAtTheFirstStopPointWithTheFirstOffer) {
    economy::Catalogue catalogue;
    catalogue.arrSkills.resize(3);
    for (auto& skill : catalogue.arrSkills) skill.WasOwned = true;
    engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(std::move(catalogue));
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}, {1}}));
    EXPECT_EQ(run.stopPointstt, 1);
    EXPECT_EQ(run.enemysFighting, 0);
    EXPECT_EQ(run.timeWasReborn, 0);
    EXPECT_FALSE(run.wasFinishGame);
    EXPECT_TRUE(archer_->moving);
    EXPECT_EQ(screens_->calls, std::vector<std::string>{"offer(first)"});
    EXPECT_EQ(engine().time().timeScale, 0.0f) << "the first offer holds the game";
    ASSERT_NE(run.stopPointInfo.get(), nullptr);
    EXPECT_EQ(run.stopPointInfo->transform().position().x, 5.0f);
    EXPECT_EQ(markers(), 1);
    for (const auto& skill : economy::ItemsManager::Instance()->arrSkills)
        EXPECT_FALSE(skill.WasOwned) << "abilities last one run";
    // The run is what the other pieces reach.
    auto* view = combat::sceneInstance<infinity::InfinityRun>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->stopPointstt(), 1);
    EXPECT_EQ(view->maxWave(), 20);
    ASSERT_NE(combat::sceneInstance<combat::InfinityWaves>(), nullptr);
}

TEST_F(RunFlowTest, EachClearedWaveMovesTheStopPointOnAndCountsTheNextWave) {
    auto& label = engine().createObject("txtWave").addComponent<ui::Label>();
    infinity::sceneInfinityManager& run = buildRun(plainScript({{2}, {2}, {2}}));
    run.txtWave = &label;
    choose();
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        ASSERT_EQ(run.stopPointstt, wave);
        arrive();
        EXPECT_TRUE(run.IsFighting);
        EXPECT_EQ(label.text(), "Wave " + std::to_string(wave));
        seconds(kInterval * 2);
        ASSERT_EQ(alive().size(), 2u);
        killAll();
        frames(1);
        EXPECT_TRUE(run.IsWaveCleared);
        EXPECT_FALSE(run.IsFighting);
        frames(1);
        EXPECT_TRUE(run.IsTimeClearedWave);
        EXPECT_EQ(run.stopPointInfo.get(), nullptr) << "the cleared stop point's marker is removed";
        seconds(1.0);
        EXPECT_EQ(run.stopPointstt, wave + 1);
        EXPECT_FALSE(run.IsWaveCleared);
        EXPECT_FALSE(run.IsTimeClearedWave);
        EXPECT_EQ(run.timeWaitClearedWave, 1.0f);
        ASSERT_NE(run.stopPointInfo.get(), nullptr);
        EXPECT_FLOAT_EQ(run.stopPointInfo->transform().position().x, 5.0f + 30.0f * static_cast<float>(wave));
        EXPECT_FLOAT_EQ(run.stopPointTransform.x, 5.0f + 30.0f * static_cast<float>(wave));
        frames(1);
        EXPECT_EQ(markers(), 1);
        EXPECT_TRUE(archer_->moving);
        EXPECT_FALSE(archer_->kinematic) << "he walks on as a dynamic body";
        choose();
    }
}

// Over the whole run: 2 experience a wave on stop points 1 to 5 and 1 after, a level-up at
// 2 in the same pause; the wheel after every third wave, the offer after the others but the
// last; the finish screen once, a second after the last wave is dead.
TEST_F(RunFlowTest, ExperienceChoicesAndTheFinishFollowTheWaves) {
    std::vector<std::vector<int>> oneEach(20, std::vector<int>{1});
    infinity::sceneInfinityManager& run = buildRun(plainScript(oneEach));
    choose();
    const std::vector<int> levelUpWaves = {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 17, 19};
    std::vector<int> levelledAfter;
    for (int wave = 1; wave <= 20; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const int ups = archer_->levelUps;
        const std::vector<std::string> opened = playWave();
        if (archer_->levelUps > ups) {
            levelledAfter.push_back(wave);
            EXPECT_EQ(archer_->expAtLevelUp.back(), 2);
        }
        if (wave == 6) {
            EXPECT_EQ(archer_->exp, 1) << "wave 6 leaves one point";
        }
        if (wave == 20) {
            EXPECT_EQ(opened, std::vector<std::string>{"finish"});
        } else if (wave % 3 == 0) {
            EXPECT_EQ(opened, std::vector<std::string>{"wheel"});
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{"offer"});
        }
    }
    EXPECT_EQ(levelledAfter, levelUpWaves);
    EXPECT_EQ(run.stopPointstt, 21);
    EXPECT_TRUE(run.wasFinishGame);
    EXPECT_FALSE(archer_->moving) << "after the last wave he stays standing";
    const int exp = archer_->exp;
    engine().setTimeScale(0.0f);
    frames(300);
    choose();
    frames(300);
    EXPECT_EQ(screens_->count("finish"), 1) << "the finish screen opens once";
    EXPECT_EQ(archer_->exp, exp) << "nothing is cleared past the last wave";
    EXPECT_EQ(run.stopPointstt, 21);
}

TEST_F(RunFlowTest, TheFinishOpensOneSecondAfterTheLastDeath) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}}));
    run.maxWave = 1;
    choose();
    arrive();
    seconds(kInterval);
    ASSERT_EQ(alive().size(), 1u);
    killAll();
    frames(45);
    EXPECT_FALSE(run.wasFinishGame);
    frames(10);
    EXPECT_TRUE(run.wasFinishGame);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
}

TEST_F(RunFlowTest, ThePauseAfterAClearedWaveStandsStillWhileTheGameIsPaused) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}, {1}}));
    choose();
    arrive();
    seconds(kInterval);
    killAll();
    frames(10);
    ASSERT_TRUE(run.IsTimeClearedWave);
    const float left = run.timeWaitClearedWave;
    engine().setTimeScale(0.0f);
    frames(500);
    EXPECT_EQ(run.timeWaitClearedWave, left);
    EXPECT_EQ(run.stopPointstt, 1);
    choose();
    seconds(1.0);
    EXPECT_EQ(run.stopPointstt, 2);
}

// A wave is over only when its counter is down, no pool enemy still lives and the archer
// stands alive: a body playing its death does not hold it, a living one does, and so does
// the archer lying dead.
TEST_F(RunFlowTest, WhatKeepsAWaveOpen) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{3}, {1}}));
    choose();
    arrive();
    seconds(kInterval * 3);
    std::vector<SentEnemy*> enemies = alive();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(run.liveEnemyCount(), 3);

    kill(*enemies[0], false);
    kill(*enemies[1], false);
    EXPECT_EQ(run.liveEnemyCount(), 1) << "the dying are not counted";
    run.enemysFighting = 0;  // a counter run down early
    frames(20);
    EXPECT_FALSE(run.IsWaveCleared) << "one still lives";

    archer_->dead = true;
    enemies[2]->IsEnemyDead = true;
    frames(100);
    EXPECT_FALSE(run.IsWaveCleared) << "the archer lies dead";
    archer_->dead = false;
    frames(1);
    EXPECT_TRUE(run.IsWaveCleared) << "the two bodies still dying do not keep it open";
    EXPECT_EQ(sent().size(), 3u);
}

TEST_F(RunFlowTest, TheTouchAreaWorksOnlyWhileHeStandsAlive) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}}));
    GameObject& area = engine().createObject("HuntSpace");
    auto& box = area.addComponent<BoxCollider2D>(Vec2{20.0f, 10.0f});
    box.setTrigger(true);
    run.huntSpace = &area;
    struct Case {
        bool moving, dead, reborn, usable;
    };
    const Case cases[] = {
        {true, false, false, false}, {false, false, false, true}, {false, true, false, false},
        {false, false, true, false}, {true, true, false, false},  {false, false, false, true},
    };
    for (const Case& c : cases) {
        archer_->moving = c.moving;
        archer_->dead = c.dead;
        archer_->reborn = c.reborn;
        frames(1);
        EXPECT_EQ(box.enabled(), c.usable) << "moving " << c.moving << " dead " << c.dead << " reborn " << c.reborn;
    }
}

TEST_F(RunFlowTest, TheRebornIsOfferedOncePerDeathAndABoughtLifeIsGranted) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}}));
    archer_->lives = 1;
    run.CheckReborn();
    EXPECT_EQ(screens_->count("reborn"), 0) << "a spare life revives him by itself";
    archer_->lives = 0;
    run.CheckReborn();
    run.CheckReborn();
    EXPECT_EQ(screens_->count("reborn"), 1);
    EXPECT_TRUE(run.WasCallCheckReborn);
    combat::sceneInstance<infinity::InfinityRun>()->UpdateLife();
    EXPECT_EQ(screens_->count("reborn closed"), 1);
    EXPECT_EQ(archer_->lives, 1);
    EXPECT_EQ(run.timeWasReborn, 1);
    EXPECT_FALSE(run.WasCallCheckReborn);
    archer_->lives = 0;  // he spent it and died again
    run.CheckReborn();
    EXPECT_EQ(screens_->count("reborn"), 2);
}

TEST_F(RunFlowTest, ABossEntranceOpensAndClosesTheBars) {
    buildRun(plainScript({{1}}));
    auto* run = combat::sceneInstance<infinity::InfinityRun>();
    run->StartIntro(0.75f);
    run->EndIntro();
    EXPECT_EQ(screens_->count("intro " + std::to_string(0.75f)), 1);
    EXPECT_EQ(screens_->count("intro closed"), 1);
}

TEST_F(RunFlowTest, TheBouncyArrowMakesTheWallSolidForTheRestOfTheRun) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}}));
    GameObject& wall = engine().createObject("Wall");
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 3; ++i) {
        GameObject& part = engine().createObject("WallBox", &wall.transform());
        boxes.push_back(&part.addComponent<BoxCollider2D>(Vec2{1.0f, 10.0f}));
        boxes.back()->setTrigger(true);
    }
    run.Wall = &wall;
    run.checkBouncyArrow();
    for (auto* box : boxes) EXPECT_TRUE(box->isTrigger()) << "arrows pass while he lacks the ability";
    archer_->bouncy = true;
    combat::sceneInstance<infinity::InfinityRun>()->checkBouncyArrow();
    for (auto* box : boxes) EXPECT_FALSE(box->isTrigger());
    archer_->bouncy = false;
    run.checkBouncyArrow();
    frames(10);
    for (auto* box : boxes) EXPECT_FALSE(box->isTrigger()) << "never turned back";
}

TEST_F(RunFlowTest, TheScenePanelsLeapfrogAtEveryFourthStopPoint) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}}));
    GameObject& a = engine().createObject("panelA");
    GameObject& b = engine().createObject("panelB");
    b.transform().setPosition({100.0f, 0.0f, 0.0f});
    infinity::BackGroundController* scenery = nullptr;
    {
        Engine::ConstructionScope scope(engine());
        scenery = &engine().createObject("BackGroundController").addComponent<infinity::BackGroundController>();
        scenery->arrBackground = {&a, &b};
        scenery->offsetX = 200.0f;
    }
    frames(1);
    // Where the two panels stand at each count of the stop points.
    const std::vector<std::pair<float, float>> expected = {
        {0, 100},   {0, 100},   {0, 100},   {200, 100}, {200, 100}, {200, 100}, {200, 100},
        {200, 300}, {200, 300}, {200, 300}, {200, 300}, {400, 300}, {400, 300}, {400, 300},
        {400, 300}, {400, 500}, {400, 500}, {400, 500}, {400, 500}, {600, 500},
    };
    for (int count = 1; count <= 20; ++count) {
        run.stopPointstt = count;
        frames(3);  // one jump per stop point, however many frames it lasts
        EXPECT_EQ(a.transform().position().x, expected[static_cast<std::size_t>(count - 1)].first) << "count " << count;
        EXPECT_EQ(b.transform().position().x, expected[static_cast<std::size_t>(count - 1)].second)
            << "count " << count;
        EXPECT_EQ(scenery->IsTimeSetBackGround, count % 4 == 0);
    }
}

// A wave framed wider eases the camera out to it, the wall keeping to the view's edges, and a
// wave of the usual framing eases it back.
TEST_F(RunFlowTest, AWaveFramedWiderEasesTheCameraOutAndTheWallWithIt) {
    infinity::sceneInfinityManager& run = buildRun(plainScript({{1}}));
    choose();
    infinity::WaveFraming* framing = nullptr;
    BoxCollider2D* box = nullptr;
    Camera* camera = nullptr;
    {
        Engine::ConstructionScope scope(engine());
        GameObject& cameraObject = engine().createObject("Main Camera");
        camera = &cameraObject.addComponent<Camera>();
        auto& follow = cameraObject.addComponent<combat::FollowPlayerInfinity>();
        GameObject& wall = engine().createObject("Wall", &cameraObject.transform());
        GameObject& part = engine().createObject("WallBox", &wall.transform());
        part.transform().setLocalPosition({11.8f, 0.0f, 0.0f});
        box = &part.addComponent<BoxCollider2D>(Vec2{0.4f, 14.0f});
        framing = &cameraObject.addComponent<infinity::WaveFraming>();
        framing->usual = {6.5f, 6.0f, 3.5f};
        framing->waves = {{20, {10.0f, 11.0f, 7.5f}}};
        framing->wall = &wall;
        (void)follow;
    }
    frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.5f);
    run.stopPointstt = 20;
    seconds(6.0);
    EXPECT_NEAR(camera->orthographicSize(), 10.0f, 0.01f);
    EXPECT_NEAR(framing->current().aheadX, 11.0f, 0.01f);
    EXPECT_NEAR(box->transform().localPosition().x, 11.8f * 10.0f / 6.5f, 0.02f);
    EXPECT_NEAR(box->size().y, 14.0f * 10.0f / 6.5f, 0.02f);
    run.stopPointstt = 19;
    seconds(6.0);
    EXPECT_NEAR(camera->orthographicSize(), 6.5f, 0.01f);
    EXPECT_NEAR(box->transform().localPosition().x, 11.8f, 0.02f);
}

}  // namespace
