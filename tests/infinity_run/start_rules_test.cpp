// The wave scripts' start rules and sub-wave sequences on plain enemies: when each sub-wave
// starts, how its spawns are timed, how a boss wave waits for an empty field and shows the
// boss's panel, and what a spawn that cannot appear does.

#include "platform/core/log.h"
#include "run_world.h"

namespace {

using namespace runtest;
using infinity::BossPanel;

// Tests here run one script from the moment after choose(). The run then waits for the test to
// call arrive(), and from there the test steps time itself, so every start and spawn can be tied
// to one frame.
class StartRulesTest : public RunWorld {
protected:
    // The script is moved into the run, so changes to its waves have to be made before this call.
    // choose() is made once only; a test of several waves has to choose again for each.
    infinity::sceneInfinityManager& start(infinity::InfinityWaveScript script) {
        infinity::sceneInfinityManager& run = buildRun(std::move(script));
        choose();
        return run;
    }
};

TEST_F(StartRulesTest, AOneSequenceWaveSetsItsCounterOnArrivalAndSendsOneEnemyPerInterval) {
    // The outer list holds the waves and each inner list the sizes of that wave's sub-waves: {{4}}
    // is one wave with a single sequence of four.
    infinity::sceneInfinityManager& run = start(plainScript({{4}}));
    arrive();
    frames(1);
    // The counter takes the size of the whole wave at once, so enemies not yet sent already count
    // as fighting and the wave cannot look cleared between two spawns.
    EXPECT_EQ(run.enemysFighting, 4) << "in the frame after he arrives";
    EXPECT_TRUE(run.IsCreatedEnemy);
    EXPECT_EQ(sent().size(), 0u);
    // One enemy per interval, the first one interval after the start.
    for (std::size_t n = 1; n <= 4; ++n) {
        // Stops one frame short of the interval, so the single frame after the check must be the
        // one that sends enemy n. The two steps add up to one interval, which keeps the passes
        // from drifting against the spawn timer.
        frames(static_cast<int>(kInterval / kFrame) - 1);
        EXPECT_EQ(sent().size(), n - 1) << "just before enemy " << n;
        frames(1);
        EXPECT_EQ(sent().size(), n) << "enemy " << n;
    }
    // A long wait after the fourth enemy shows that the sequence ends with its list and does not
    // begin again.
    frames(200);
    EXPECT_EQ(sent().size(), 4u);
    const std::vector<SentEnemy*> out = sent();
    for (int i = 0; i < 4; ++i) {
        // Spawn i uses point i, expected at x = 10 + i, so the third enemy must stand at 12.
        // Sending them all to one point or in another order fails here.
        EXPECT_EQ(out[static_cast<std::size_t>(i)]->transform().position().x, 10.0f + static_cast<float>(i))
            << "at its point";
        EXPECT_TRUE(out[static_cast<std::size_t>(i)]->IsInfinityGame);
    }
}

TEST_F(StartRulesTest, ALaterSubWaveStartsInTheFrameTheLastEnemyBeforeItDies) {
    infinity::sceneInfinityManager& run = start(plainScript({{4, 4}}));
    arrive();
    seconds(kInterval * 4);
    std::vector<SentEnemy*> first = alive();
    ASSERT_EQ(first.size(), 4u);
    // 4 + 4: the counter covers the second sub-wave too, though only the first four are out.
    EXPECT_EQ(run.enemysFighting, 8);
    // IsCreatedSubWave_1 marks a sub-wave with another still to follow; IsCreatedEnemy is set only
    // when the wave's last one starts, which is why the single sequence above sets it straight
    // away.
    EXPECT_TRUE(run.IsCreatedSubWave_1);
    EXPECT_FALSE(run.IsCreatedEnemy);
    for (int i = 0; i < 3; ++i) kill(*first[static_cast<std::size_t>(i)]);
    // Three dead leave the counter at 5, one above the 4 that lets the second sub-wave start.
    // Three intervals are long enough for a sub-wave started too early to show itself in alive().
    seconds(kInterval * 3);
    EXPECT_FALSE(run.IsCreatedEnemy) << "one of the first four still fights";
    EXPECT_EQ(alive().size(), 1u);
    kill(*first[3]);
    frames(1);
    EXPECT_TRUE(run.IsCreatedEnemy);
    EXPECT_FALSE(run.IsCreatedSubWave_1) << "the flags are cleared for the next wave";
    EXPECT_EQ(run.enemysFighting, 4) << "only the first sub-wave sets the counter";
    seconds(kInterval * 4);
    EXPECT_EQ(alive().size(), 4u);
}

TEST_F(StartRulesTest, AThreeSubWaveWaveStartsEachAsTheOnesBeforeItAreDead) {
    // The counter runs 6, then 4 when the first two are dead, then 1 when the next three are, and
    // 0 when the last one falls. The second and third sub-waves start at 4 and 1.
    infinity::sceneInfinityManager& run = start(plainScript({{2, 3, 1}}));
    arrive();
    seconds(kInterval * 2);
    EXPECT_EQ(run.enemysFighting, 6);
    killAll();
    frames(1);
    EXPECT_TRUE(run.IsCreatedSubWave_2);
    EXPECT_FALSE(run.IsCreatedEnemy);
    seconds(kInterval * 3);
    ASSERT_EQ(alive().size(), 3u);
    kill(*alive()[0]);
    // alive() is gathered afresh and leaves out the dead, so index 0 is another enemy this time.
    // One of the three remains and must hold the last sub-wave back.
    kill(*alive()[0]);
    frames(10);
    EXPECT_FALSE(run.IsCreatedEnemy);
    killAll();
    frames(1);
    EXPECT_TRUE(run.IsCreatedEnemy);
    EXPECT_FALSE(run.IsCreatedSubWave_1 || run.IsCreatedSubWave_2 || run.IsCreatedSubWave_3);
    seconds(kInterval);
    ASSERT_EQ(alive().size(), 1u);
    killAll();
    frames(1);
    EXPECT_TRUE(run.IsWaveCleared);
}

// A boss wave of 4, 4, 2 soldiers and the Viking: the boss comes only once all ten are dead
// and no pool enemy lives; his panel opens when he is sent, his stat part is handed its bar,
// and the panel closes when the wave is cleared.
TEST_F(StartRulesTest, TheBossComesOnAnEmptyFieldAndShowsHisPanel) {
    // The fourth sub-wave is made empty and gets the boss by hand below, so he is alone in it.
    infinity::InfinityWaveScript script = plainScript({{4, 4, 2, 0}});
    script.waves[0].boss = BossPanel::Viking;
    // The 5.5 and the 19 are the force and level that the sent boss must report further down.
    script.waves[0].subWaves[3].spawns.push_back({{"VikingBoss", 5.5f, 0}, 19, false});
    infinity::sceneInfinityManager& run = start(std::move(script));
    arrive();
    seconds(kInterval * 4);
    // 4 + 4 + 2 soldiers and the boss make 11.
    EXPECT_EQ(run.enemysFighting, 11);
    killAll();
    frames(1);
    EXPECT_TRUE(run.IsCreatedSubWave_2);
    seconds(kInterval * 4);
    killAll();
    frames(1);
    EXPECT_TRUE(run.IsCreatedSubWave_3);
    seconds(kInterval * 2);
    ASSERT_EQ(alive().size(), 2u);
    kill(*alive()[0]);
    // A pool enemy that still lives (here one sent by hand) holds the boss back, though the
    // counter says only he is left.
    SentEnemy* straggler = alive()[0];
    kill(*straggler);
    // Waking the dead soldier by hand brings him back to the field without touching the counter.
    // It stays at 1, the boss's own, so only the look at living enemies can hold the boss back.
    straggler->gameObject().setActive(true);
    straggler->IsEnemyDead = false;
    ASSERT_EQ(run.enemysFighting, 1);
    seconds(kInterval * 4);
    EXPECT_FALSE(run.IsCreatedEnemy);
    EXPECT_FALSE(screens_->panelShown[BossPanel::Viking]);
    kill(*straggler);
    // The straggler was counted off at his first death, so a second kill must not use up the
    // boss's place. The counter is put back to 1 before the next frame reads it.
    run.enemysFighting = 1;
    frames(1);
    EXPECT_TRUE(run.IsCreatedEnemy);
    // The boss keeps the same interval as a plain enemy: his sub-wave starts now, he is sent one
    // interval later, and the panel must not open in the time between.
    frames(static_cast<int>(kInterval / kFrame) - 1);
    EXPECT_FALSE(screens_->panelShown[BossPanel::Viking]) << "not before he is out";
    frames(1);
    ASSERT_EQ(alive().size(), 1u);
    SentEnemy* boss = alive()[0];
    EXPECT_EQ(boss->tag, "VikingBoss");
    EXPECT_EQ(boss->sentLevel, 19);
    EXPECT_FLOAT_EQ(boss->sentForce, 5.5f);
    EXPECT_TRUE(screens_->panelShown[BossPanel::Viking]);
    // Pointers are compared, not values: his stat part must write to the very bar drawn on the
    // Viking panel, as an equal looking bar elsewhere would never move on screen.
    EXPECT_EQ(boss->gameObject().getComponent<enemies::VikingBossStat>()->healstat.get(),
              screens_->bars[BossPanel::Viking]);
    kill(*boss);
    frames(2);
    EXPECT_TRUE(run.IsTimeClearedWave);
    EXPECT_FALSE(screens_->panelShown[BossPanel::Viking]) << "closed with the wave";
}

// Each boss's own stat part is handed the bar of his own panel.
class BossPanelTest : public RunWorld {};

TEST_F(BossPanelTest, EachBossShowsHisHealthOnHisOwnPanel) {
    struct Boss {
        BossPanel panel;
        const char* tag;
        // Reads the bar held by the boss's stat part. The four bosses have four different part
        // types, whose members are also spelled differently, so each needs a function of its own.
        std::function<const shell::Stat*(GameObject&)> shownOn;
    };
    const Boss bosses[] = {
        {BossPanel::Viking, "VikingBoss",
         [](GameObject& o) { return o.getComponent<enemies::VikingBossStat>()->healstat.get(); }},
        {BossPanel::SecretMask, "SecretMaskBoss",
         [](GameObject& o) { return o.getComponent<enemies::SecretBossStat>()->healthStat.get(); }},
        {BossPanel::GodFather15, "GodFatherWave15",
         [](GameObject& o) { return o.getComponent<enemies::GodFatherEnemyStat>()->healthStat.get(); }},
        {BossPanel::GodFather20, "GodFatherWave20",
         [](GameObject& o) { return o.getComponent<enemies::GodFather20Stat>()->healStat.get(); }},
    };
    // Four waves of one plain enemy and an empty sub-wave for the boss. They share one run, so
    // each panel is also tested after the earlier ones were opened and closed.
    infinity::InfinityWaveScript script = plainScript({{1, 0}, {1, 0}, {1, 0}, {1, 0}});
    for (std::size_t i = 0; i < 4; ++i) {
        script.waves[i].boss = bosses[i].panel;
        script.waves[i].subWaves[1].spawns.push_back({{bosses[i].tag, 0.0f, 0}, 19, false});
    }
    // buildRun is used instead of start(), because every wave in the loop makes its own choose()
    // and arrive().
    infinity::sceneInfinityManager& run = buildRun(std::move(script));
    for (const Boss& boss : bosses) {
        SCOPED_TRACE(boss.tag);
        choose();
        arrive();
        seconds(kInterval);
        killAll();
        // The extra 0.1 s covers the frame in which the boss's sub-wave starts, before his
        // interval begins to run.
        seconds(kInterval + 0.1);
        ASSERT_EQ(alive().size(), 1u);
        SentEnemy* sentBoss = alive()[0];
        EXPECT_EQ(sentBoss->tag, boss.tag);
        EXPECT_TRUE(screens_->panelShown[boss.panel]);
        EXPECT_EQ(boss.shownOn(sentBoss->gameObject()), screens_->bars[boss.panel]);
        const int wave = run.stopPointstt;
        kill(*sentBoss);
        // Waits for the run to move to its next stop point. The limit of 200 frames ends the loop
        // if it never moves.
        for (int f = 0; f < 200 && run.stopPointstt == wave; ++f) frames(1);
        EXPECT_FALSE(screens_->panelShown[boss.panel]);
    }
}

TEST_F(StartRulesTest, AThreeSubWaveBossWaveSendsTheBossAfterTheOthers) {
    // With the boss added the counter starts at 3 + 2 + 1 = 6. The second sub-wave may start at 3
    // and the boss at 1.
    infinity::InfinityWaveScript script = plainScript({{3, 2, 0}});
    script.waves[0].boss = BossPanel::SecretMask;
    script.waves[0].subWaves[2].spawns.push_back({{"SecretMaskBoss", 7.0f, 0}, 19, false});
    infinity::sceneInfinityManager& run = start(std::move(script));
    arrive();
    seconds(kInterval * 3);
    EXPECT_EQ(run.enemysFighting, 6);
    kill(*alive()[0]);
    kill(*alive()[0]);
    // Two of the first three are dead and the counter stands at 4, so the second sub-wave still
    // has to wait.
    frames(5);
    EXPECT_FALSE(run.IsCreatedSubWave_2);
    killAll();
    frames(1);
    EXPECT_TRUE(run.IsCreatedSubWave_2);
    EXPECT_FALSE(run.IsCreatedEnemy);
    seconds(kInterval * 2);
    killAll();
    frames(1);
    EXPECT_TRUE(run.IsCreatedEnemy);
    seconds(kInterval);
    ASSERT_EQ(alive().size(), 1u);
    EXPECT_EQ(alive()[0]->tag, "SecretMaskBoss");
    EXPECT_TRUE(screens_->panelShown[BossPanel::SecretMask]);
}

TEST_F(StartRulesTest, APairComesInOneStepAndASpawnMayHaveItsOwnLevel) {
    infinity::InfinityWaveScript script = plainScript({{4}});
    // A reference into the script, so these edits must come before the script is moved into the
    // run.
    auto& spawns = script.waves[0].subWaves[0].spawns;
    spawns[2].withPrevious = true;  // the second and third together
    spawns[3].level = 1;
    // Levels are set spawn by spawn: three of 7 and a last one of 1. A level taken from the
    // sub-wave as a whole would give the last enemy a 7.
    for (int i = 0; i < 3; ++i) spawns[static_cast<std::size_t>(i)].level = 7;
    start(std::move(script));
    arrive();
    seconds(kInterval * 2);
    std::vector<SentEnemy*> out = sent();
    ASSERT_EQ(out.size(), 3u) << "two steps: one, then the pair";
    seconds(kInterval);
    out = sent();
    ASSERT_EQ(out.size(), 4u) << "three steps in all";
    EXPECT_EQ(out[0]->sentLevel, 7);
    EXPECT_EQ(out[2]->sentLevel, 7);
    EXPECT_EQ(out[3]->sentLevel, 1);
}

TEST_F(StartRulesTest, AnEnemyThatCannotAppearIsCountedOff) {
    infinity::InfinityWaveScript script = plainScript({{2}, {1}});
    script.waves[0].subWaves[0].spawns[1].enemy.point = 50;  // past the sub-wave's points
    LogCapture log;
    infinity::sceneInfinityManager& run = start(std::move(script));
    // Both enemies are counted on arrival. The second finds no point 50 and must lower the counter
    // from 2 to 1 without ever being sent; otherwise the wave would wait for an enemy nobody can
    // kill.
    arrive();
    seconds(kInterval * 2);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(run.enemysFighting, 1);
    // The message counts from one, so waves[0].subWaves[0] is reported as 1.1.
    EXPECT_EQ(log.count("infinity wave 1.1: \"SwordEnemy\" could not be spawned"), 1u);
    killAll();
    frames(2);
    EXPECT_TRUE(run.IsTimeClearedWave) << "the wave can still be cleared";
}

TEST_F(StartRulesTest, AStopPointPastTheScriptStartsNothing) {
    infinity::sceneInfinityManager& run = start(plainScript({{1}}));
    // The script has a single wave, so index 5 names none. Arriving must not read past the list:
    // the counter stays at 0 and the wave passes as cleared at once.
    run.stopPointstt = 5;
    arrive();
    frames(1);
    EXPECT_EQ(run.enemysFighting, 0);
    EXPECT_TRUE(run.IsWaveCleared);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
