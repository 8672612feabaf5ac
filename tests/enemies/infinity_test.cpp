// The infinity soldiers against a stand-in infinity archer: their templates, the blows and
// missiles meant for him and never for the campaign archer, the infinity missile tags, and the
// bowmen's shot sound that only the infinity kinds make.

#include "soldier_world.h"

#include "combat/pool_tags.h"
#include "enemies/foot/axe_thrower.h"
#include "enemies/foot/javelin_thrower.h"
#include "enemies/foot/sword_soldier.h"
#include "enemies/ranged/crossbowman.h"
#include "enemies/ranged/enemy_archer.h"
#include "platform/audio/silent_audio_device.h"
#include "shell/audio_manager.h"

namespace soldiertest {
namespace {

class Infinity : public SoldierWorld {
protected:
    void SetUp() override {
        SoldierWorld::SetUp();
        AppRegistry::get().setService<AudioDevice>(&device_);
        platform::SoundEntry attack;
        attack.name = "Attack";
        attack.clip = std::make_shared<AudioClip>("Attack", 1000, 1, std::vector<float>(1000, 0.1f));
        audio = &engine().createObject("AudioManager").addComponent<shell::AudioManager>(std::vector<SoundEntry>{attack});
        for (content::SoldierKindTuning* k : {&tuning.axe, &tuning.javelin, &tuning.archer, &tuning.crossbow}) k->attackSpeed = 0.5f;
    }
    SilentAudioDevice device_;
    shell::AudioManager* audio = nullptr;
};

TEST_F(Infinity, EveryInfinitySoldierTagBuildsTheInfinityKind) {
    standingInfinityArcher();
    EXPECT_EQ(content::infinitySoldierTags().size(), 20u);
    for (const std::string& tag : content::infinitySoldierTags()) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(isEnemyPoolTag(tag));
        Spawned s = spawn(tag, {3, 0}, 4, 7.0f, true);
        ASSERT_NE(s.controller, nullptr);
        EXPECT_TRUE(s.controller->IsInfinityGame);
        EXPECT_EQ(s.combat->attackPowerBonus, 7.0f);
        EXPECT_FLOAT_EQ(s.stat->attackSpeed, 0.36f);
        // None of the campaign classes, which would fight the other archer.
        EXPECT_EQ(dynamic_cast<enemies::SwordCampaignCombat*>(s.combat), nullptr);
        EXPECT_EQ(dynamic_cast<enemies::AxeCampaignCOmbat*>(s.combat), nullptr);
        EXPECT_EQ(dynamic_cast<enemies::JavelinCampaignCombat*>(s.combat), nullptr);
        EXPECT_EQ(dynamic_cast<enemies::ArcheryCampaignCombat*>(s.combat), nullptr);
        EXPECT_EQ(dynamic_cast<enemies::CrossBowCampaignCombat*>(s.combat), nullptr);
        s.root->setActive(false);
    }
}

TEST_F(Infinity, ShootersUseTheInfinityMissilesAndOnlyTheBowmenSoundTheirShot) {
    // Each mode's bowmen aim at their own archer.
    standingInfinityArcher({-6, 0});
    standingArcher({-6, 0});
    struct Case {
        const char* tag;
        const char* missile;
        bool infinity;
        bool sounds;
    };
    const Case cases[] = {
        {"AxeEnemy", "Axe", true, false},
        {"JavelinEnemy", "Javelin", true, false},
        {"ArcherEnemy", "EnemyArrow", true, true},
        {"CrossBow", "EnemyArrow", true, true},
        {"ArcheryCampaignOnGround", "EnemyArrowCampaign", false, false},
        {"CrossBowCampaignOnGround", "EnemyArrowCampaign", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        audio->StopAll();
        const int before = flying(c.missile);
        Spawned s = spawn(c.tag, {5, 0}, 1, 8.5f, c.infinity);
        runUntil([&] { return flying(c.missile) > before; }, 100);
        EXPECT_EQ(flying(c.missile), before + 1);
        EXPECT_EQ(audio->IsPlaying("Attack"), c.sounds);
        s.root->setActive(false);
    }
}

TEST_F(Infinity, TheInfinityBlowLandsOnTheInfinityArcherOnly) {
    tuning.sword.attackSpeed = 1.0f;
    auto& runner = standingInfinityArcher({-4, 0});
    auto& campaign = standingArcher({-30.0f, 0});
    Spawned s = spawn("SwordEnemy", {-2.5f, 0}, 12, 0.0f, true);
    runUntil([&] { return !runner.s.hits.empty(); }, 100);
    ASSERT_EQ(runner.s.hits.size(), 1u);
    // Level 12 in infinity: the damage grows by a tenth per level.
    EXPECT_EQ(runner.s.hits[0].damage, static_cast<int>(s.stat->attackDamage));
    EXPECT_FLOAT_EQ(s.stat->attackDamage, tuning.sword.damageLevel0 * 2.2f);
    // The campaign archer is found by nobody in this run: the infinity kind knows only the runner.
    campaign.transform().setPosition({-4, 0, 0});
    runner.transform().setPosition({-40, 0, 0});
    frame(200);
    EXPECT_TRUE(campaign.s.hits.empty());
}

}  // namespace
}  // namespace soldiertest
