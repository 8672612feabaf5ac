// The twenty waves as shipped in assets/infinity/waves.json: how many enemies each sub-wave
// sends and at what count the later ones start, hand-picked spawns, the pair of 14.2, the
// level-1 spawn of 20.2, wave 13's alternation and the four bosses.

#include "combat/pool_tags.h"
#include "content/infinity/run_data.h"
#include "content/infinity/wave_file.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using infinity::BossPanel;

// Reads the file afresh for every caller. A failed load is reported with the loader's error, but
// the expectation doesn't stop the test: the caller gets an empty script, and so each test asserts
// twenty waves before it reaches into one.
infinity::InfinityWaveScript shipped() {
    const content::WaveFileLoad load = content::loadInfinityWaves(platform::assetPath(content::kInfinityWavesFile));
    EXPECT_TRUE(load.script) << load.error;
    return load.script.value_or(infinity::InfinityWaveScript{});
}

// Wave, sub-wave and entry all count from 1, as the tables do: 5, 2, 4 reads index 3 of the spawns
// in index 1 of wave 5's sub-waves. The wave must exist, since its pointer isn't checked; a
// sub-wave or entry out of range throws from at(). The reference points into the script, so the
// script has to outlive it.
const infinity::InfinitySpawn& spawnOf(const infinity::InfinityWaveScript& script, int wave, int subWave, int entry) {
    return script.wave(wave)
        ->subWaves.at(static_cast<std::size_t>(subWave - 1))
        .spawns.at(static_cast<std::size_t>(entry - 1));
}

TEST(ShippedWavesTest, EachWaveSendsItsSubWavesAndStartsThemAtItsThresholds) {
    struct Row {
        int total;
        std::vector<int> perSubWave;
        std::vector<int> thresholds;  // T1, T2
    };
    // Row w - 1 belongs to wave w. Each listed threshold equals the enemies in the sub-waves still
    // to come: wave 5 sends 4, 4, 2 and 1, so T1 is 2 + 4 + 1 = 7 and T2 is 2 + 1 = 3. The step to
    // a lone boss has no threshold listed: wave 10 sends 6, 3 and 1, and only T1 = 3 + 1 = 4 is
    // given. When a count changes, the total and the thresholds before it change too.
    const Row rows[] = {
        {4, {4}, {}},
        {8, {4, 4}, {4}},
        {12, {4, 4, 4}, {8, 4}},
        {8, {4, 4}, {4}},
        {11, {4, 4, 2, 1}, {7, 3}},
        {15, {6, 5, 4}, {9, 4}},
        {11, {7, 4}, {4}},
        {14, {5, 5, 4}, {9, 4}},
        {12, {4, 5, 3}, {8, 3}},
        {10, {6, 3, 1}, {4}},
        {14, {6, 8}, {8}},
        {15, {7, 8}, {8}},
        {10, {10}, {}},
        {17, {7, 6, 4}, {10, 4}},
        {10, {5, 4, 1}, {5}},
        {14, {7, 7}, {7}},
        {18, {6, 7, 5}, {12, 5}},
        {19, {7, 6, 6}, {12, 6}},
        {15, {5, 4, 6}, {10, 6}},
        {18, {6, 6, 5, 1}, {12, 6}},
    };
    const infinity::InfinityWaveScript script = shipped();
    ASSERT_EQ(script.waves.size(), 20u);
    int spawns = 0;
    for (int w = 1; w <= 20; ++w) {
        SCOPED_TRACE("wave " + std::to_string(w));
        const Row& row = rows[w - 1];
        const infinity::InfinityWave& wave = *script.wave(w);
        EXPECT_EQ(wave.total(), row.total);
        std::vector<int> counts;
        for (const infinity::SubWave& sub : wave.subWaves) counts.push_back(sub.enemies());
        EXPECT_EQ(counts, row.perSubWave);
        // Only the listed thresholds are compared, so a wave with a single sub-wave checks none.
        // Index k stands for T(k + 1), because threshold() is asked from 1.
        for (std::size_t k = 0; k < row.thresholds.size(); ++k) {
            EXPECT_EQ(wave.threshold(static_cast<int>(k) + 1), row.thresholds[k]) << "T" << k + 1;
        }
        spawns += wave.total();
    }
    // Summed from the loaded waves rather than the table, so a row edited together with the file
    // still has to be squared with this total.
    EXPECT_EQ(spawns, 255);
}

TEST(ShippedWavesTest, HandPickedSpawnsAreSentAsTheDesignSays) {
    struct Pick {
        int wave, subWave, entry;
        const char* tag;
        int point;
        float force;
        int level;
    };
    // The point is an index from 0 and is usually the entry less one, but not in 2.1, where entry
    // 1 goes to point 2 and entry 3 to point 3. The level isn't the wave number either: wave 4
    // sends level 3 and wave 20 sends level 11.
    const Pick picks[] = {
        {1, 1, 1, "ArcherEnemy", 0, 8.0f, 1},
        {1, 1, 4, "ArcherEnemyOnSky", 3, 9.0f, 1},
        {2, 1, 1, "ArcherEnemyOnSkyLR", 2, 8.0f, 2},
        {2, 1, 3, "HorseBowEnemyOnKy", 3, 8.0f, 2},
        {3, 3, 1, "JavelinEnemyOnSkyTB", 0, 5.5f, 3},
        {4, 1, 1, "AxeEnemy", 0, 13.5f, 3},
        {5, 1, 4, "AxeEnemyOnSkyBT", 3, 14.0f, 4},
        {5, 2, 4, "HorseJavelinEnemyOnSky", 3, 3.0f, 4},
        {6, 2, 5, "AxeEnemyOnSkyLR", 4, 10.5f, 5},
        {7, 1, 4, "CrossBowOnSkyTB", 3, 10.0f, 5},
        {7, 1, 5, "HorseJavelinEnemyOnSky", 4, 1.0f, 5},
        {8, 1, 1, "SpearEnemy", 0, 0.0f, 5},
        {9, 3, 3, "SwordEnemy", 2, 0.0f, 6},
        {11, 2, 8, "AxeEnemyOnSky", 7, 13.0f, 6},
        {12, 2, 5, "CrossBow", 4, 10.0f, 6},
        {12, 2, 8, "CrossBowOnSky", 7, 10.0f, 6},
        {14, 1, 3, "HorseJavelinEnemy", 2, 3.5f, 7},
        {14, 3, 1, "HorseBowEnemy", 0, 8.5f, 7},
        {15, 1, 1, "HorseJavelinEnemyOnSky", 0, 2.3f, 8},
        {16, 1, 3, "JavelinEnemyOnSky", 2, 6.2f, 8},
        {17, 1, 6, "AxeEnemyOnSky", 5, 18.0f, 9},
        {17, 2, 7, "JavelinEnemy", 6, 5.5f, 9},
        {18, 2, 3, "AxeEnemyOnSky", 2, 18.0f, 10},
        {19, 2, 3, "AxeEnemyOnSky", 2, 20.0f, 10},
        {19, 3, 5, "HorseBowEnemy", 4, 10.0f, 10},
        {20, 1, 1, "CrossBow", 0, 9.0f, 11},
        {20, 3, 2, "HorseJavelinEnemyOnSky", 1, 7.5f, 11},
        {20, 3, 5, "JavelinEnemyOnSky", 4, 7.5f, 11},
    };
    const infinity::InfinityWaveScript script = shipped();
    ASSERT_EQ(script.waves.size(), 20u);
    for (const Pick& p : picks) {
        SCOPED_TRACE(std::to_string(p.wave) + "." + std::to_string(p.subWave) + " entry " + std::to_string(p.entry));
        const infinity::InfinitySpawn& s = spawnOf(script, p.wave, p.subWave, p.entry);
        EXPECT_EQ(s.enemy.tag, p.tag);
        EXPECT_EQ(s.enemy.point, p.point);
        EXPECT_FLOAT_EQ(s.enemy.forceAttack, p.force);
        EXPECT_EQ(s.level, p.level);
        // This holds for every pick because the one paired spawn, entry 4 of 14.2, isn't among
        // them.
        EXPECT_FALSE(s.withPrevious);
    }
}

TEST(ShippedWavesTest, SubWave14_2SendsTwoAxeThrowersInItsThirdStep) {
    const infinity::InfinityWaveScript script = shipped();
    ASSERT_EQ(script.waves.size(), 20u);
    // wave() counts from 1 but subWaves from 0, so at(1) is 14.2.
    const infinity::SubWave& sub = script.wave(14)->subWaves.at(1);
    ASSERT_EQ(sub.spawns.size(), 6u);
    std::vector<bool> paired;
    std::vector<int> points;
    for (const infinity::InfinitySpawn& s : sub.spawns) {
        EXPECT_EQ(s.enemy.tag, "AxeEnemyOnSky");
        paired.push_back(s.withPrevious);
        points.push_back(s.enemy.point);
    }
    // A spawn marked withPrevious shares the step of the one before it. The mark on the fourth
    // entry joins it to the third, so six enemies go out in five steps of 1, 1, 2, 1 and 1.
    EXPECT_EQ(paired, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(sub.spawns[2].enemy.forceAttack, 13.0f);
    EXPECT_FLOAT_EQ(sub.spawns[3].enemy.forceAttack, 13.0f);
    // Nowhere else does a spawn come with another.
    int pairs = 0;
    // The count takes in 14.2 itself, whose single mark was found above, so a total of 1 leaves
    // none for the other sub-waves.
    for (const auto& wave : script.waves) {
        for (const auto& s : wave.subWaves)
            pairs += static_cast<int>(
                std::count_if(s.spawns.begin(), s.spawns.end(), [](const auto& x) { return x.withPrevious; }));
    }
    EXPECT_EQ(pairs, 1);
}

TEST(ShippedWavesTest, SubWave20_2SendsItsFourthAtLevelOne) {
    const infinity::InfinityWaveScript script = shipped();
    ASSERT_EQ(script.waves.size(), 20u);
    const infinity::SubWave& sub = script.wave(20)->subWaves.at(1);
    ASSERT_EQ(sub.spawns.size(), 6u);
    std::vector<int> levels;
    for (const infinity::InfinitySpawn& s : sub.spawns) levels.push_back(s.level);
    // The 1 is expected as it stands: bringing the fourth spawn up to the 11 of its neighbours
    // fails here. Only its level differs in kind, as it still takes point 3, its own place in the
    // order.
    EXPECT_EQ(levels, (std::vector<int>{11, 11, 11, 1, 11, 11}));
    EXPECT_EQ(sub.spawns[3].enemy.point, 3);
}

TEST(ShippedWavesTest, Wave13AlternatesSpearAndSwordOnTheSky) {
    const infinity::InfinityWaveScript script = shipped();
    ASSERT_EQ(script.waves.size(), 20u);
    const infinity::InfinityWave& wave = *script.wave(13);
    ASSERT_EQ(wave.subWaveCount(), 1);
    const auto& spawns = wave.subWaves[0].spawns;
    ASSERT_EQ(spawns.size(), 10u);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        // Even indexes are spears and odd ones swords, so index 0 opens with a spear, index 9
        // closes with a sword, and there are five of each.
        EXPECT_EQ(spawns[i].enemy.tag, i % 2 == 0 ? "SpearEnemyOnSky" : "SwordEnemyOnSky") << i;
        EXPECT_EQ(spawns[i].enemy.point, static_cast<int>(i));
        EXPECT_EQ(spawns[i].level, 7);
        EXPECT_EQ(spawns[i].enemy.forceAttack, 0.0f);
    }
}

TEST(ShippedWavesTest, TheBossesComeLastAtLevel19) {
    struct Boss {
        int wave;
        const char* tag;
        float force;
        BossPanel panel;
    };
    // Waves missing from this table are checked too: the loop below walks all twenty and expects
    // no boss panel on the other sixteen.
    const Boss bosses[] = {
        {5, "VikingBoss", 5.5f, BossPanel::Viking},
        {10, "SecretMaskBoss", 7.0f, BossPanel::SecretMask},
        {15, "GodFatherWave15", 2.2f, BossPanel::GodFather15},
        {20, "GodFatherWave20", 0.0f, BossPanel::GodFather20},
    };
    const infinity::InfinityWaveScript script = shipped();
    ASSERT_EQ(script.waves.size(), 20u);
    for (int w = 1; w <= 20; ++w) {
        const auto boss =
            std::find_if(std::begin(bosses), std::end(bosses), [w](const Boss& b) { return b.wave == w; });
        const infinity::InfinityWave& wave = *script.wave(w);
        if (boss == std::end(bosses)) {
            EXPECT_FALSE(wave.boss) << "wave " << w;
            continue;
        }
        SCOPED_TRACE("wave " + std::to_string(w));
        ASSERT_TRUE(wave.boss);
        EXPECT_EQ(*wave.boss, boss->panel);
        const infinity::SubWave& last = wave.subWaves.back();
        // The boss is alone in the closing sub-wave, which is the final 1 in the per-sub-wave
        // counts of waves 5, 10, 15 and 20. The level is 19 in all four, whatever level the rest
        // of the wave has.
        ASSERT_EQ(last.spawns.size(), 1u);
        EXPECT_EQ(last.spawns[0].enemy.tag, boss->tag);
        EXPECT_EQ(last.spawns[0].enemy.point, 0);
        EXPECT_EQ(last.spawns[0].level, 19);
        EXPECT_FLOAT_EQ(last.spawns[0].enemy.forceAttack, boss->force);
        // The boss comes nowhere else.
        for (std::size_t k = 0; k + 1 < wave.subWaves.size(); ++k) {
            for (const auto& s : wave.subWaves[k].spawns) EXPECT_NE(s.enemy.tag, boss->tag);
        }
    }
}

// The run as shipped: twenty waves, and a named array of spawn points for each of the 52
// sub-waves in the layout.
TEST(ShippedWavesTest, TheShippedRunHasEverySubWavesSpawnPoints) {
    const content::InfinityRunLoad load = content::loadInfinityRun();
    ASSERT_TRUE(load.data) << load.error;
    // A reference into load, which therefore has to stay in scope to the end of the test.
    const content::InfinityRunData& run = *load.data;
    EXPECT_EQ(run.settings.maxWave, 20);
    ASSERT_EQ(run.layout.spawnPoints.size(), 20u);
    std::size_t arrays = 0;
    for (std::size_t w = 0; w < 20; ++w) {
        // Points are matched to sub-waves by position, so a sub-wave added to the script needs its
        // array in the layout at the same index.
        ASSERT_EQ(run.layout.spawnPoints[w].size(), run.script.waves[w].subWaves.size());
        arrays += run.layout.spawnPoints[w].size();
    }
    EXPECT_EQ(arrays, 52u);
    // The arguments are the wave, the sub-wave and how many sub-waves the wave has. With just one,
    // the sub-wave number is left out; otherwise it follows the wave number with no separator, so
    // 2 and 1 give 21, and 20 and 4 give 204. Giving a one-part wave a second sub-wave thus
    // renames its first array.
    EXPECT_EQ(content::waveTransformName(1, 1, 1), "wave1Transform");
    EXPECT_EQ(content::waveTransformName(13, 1, 1), "wave13Transform");
    EXPECT_EQ(content::waveTransformName(2, 1, 2), "wave21Transform");
    EXPECT_EQ(content::waveTransformName(20, 4, 4), "wave204Transform");
    // Indexes count from 0, so [12][0] is 13.1, whose ten spawns use points 0 to 9. Likewise
    // [10][1] is 11.2, whose eighth entry uses point 7 and so needs at least eight points.
    EXPECT_EQ(run.layout.spawnPoints[12][0].size(), 10u) << "wave13Transform";
    EXPECT_GE(run.layout.spawnPoints[10][1].size(), 8u) << "wave112Transform";
    // Each wave's points stand ahead of its own stop point.
    const auto world = run.worldSpawnPoints();
    // Layout points are relative to the wave's stop point, and wave w's stop point lies w - 1
    // distances past the first. Wave 20 is therefore moved by 19 of them: at a distance of 30 that
    // would be 570, plus the first stop point's x. The point compared is the one the last boss
    // uses.
    EXPECT_FLOAT_EQ(world[19][3][0].x, run.layout.spawnPoints[19][3][0].x + run.layout.stopPoint.x +
                                           19.0f * run.settings.distanceBeetwenStopPoint);
}

}  // namespace
