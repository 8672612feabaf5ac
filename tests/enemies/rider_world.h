#pragma once
// A battlefield for the rider tests: the soldiers' test field (stand-in archers and level
// controllers, plain missiles of every enemy tag), the shipped rider tuning that a test may
// adjust before the pool is built, an enemy pool holding the rider templates of both modes,
// the damage pop-up and the sounds the riders make.

#include "soldier_world.h"

#include "content/enemies/rider_templates.h"
#include "content/enemies/rider_tuning.h"
#include "enemies/mounted/enemy_horse_move.h"
#include "enemies/mounted/horse_enemy.h"
#include "enemies/mounted/horse_stat.h"
#include "platform/audio/silent_audio_device.h"
#include "shell/audio_manager.h"

namespace soldiertest {

inline content::RiderTuning shippedRiderTuning() {
    auto loaded = content::loadRiderTuning(sourcePath("assets/enemies"), sourcePath("assets/combat"));
    EXPECT_TRUE(loaded.value.has_value()) << loaded.error;
    return loaded.value ? *loaded.value : content::RiderTuning{};
}

class RiderWorld : public SoldierWorld {
protected:
    void SetUp() override {
        SoldierWorld::SetUp();
        riders = shippedRiderTuning();
        AppRegistry::get().setService<AudioDevice>(&device_);
        std::vector<SoundEntry> sounds;
        for (const char* name : {"Attack", "Horse", "Hurt"}) {
            SoundEntry sound;
            sound.name = name;
            sound.clip = std::make_shared<AudioClip>(name, 1000, 1, std::vector<float>(1000, 0.1f));
            sounds.push_back(sound);
        }
        audio = &engine().createObject("AudioManager").addComponent<shell::AudioManager>(std::move(sounds));
        gameManager();
    }

    // The pool with every rider template of both modes, two of each, built now.
    ObjectPooler& riderPool() {
        if (riderPool_) return *riderPool_;
        GameObject& node = engine().createObject("ObjectPooler");
        riderPool_ = &node.addComponent<ObjectPooler>();
        const content::RiderTemplates templates(riders);
        content::registerCampaignRiders(*riderPool_, templates, 2);
        content::registerInfinityRiders(*riderPool_, templates, 2);
        content::setRiderCollisions(physics(), tuning.field, riders.horse.layer);
        arrowPool->buildRings();
        riderPool_->buildRings();
        return *riderPool_;
    }

    struct Rider {
        GameObject* root = nullptr;
        enemies::HorseEnemyController* controller = nullptr;
        enemies::HorseEnemyCombat* combat = nullptr;
        EnemyStat* stat = nullptr;
        enemies::EnemyHorseMove* beat = nullptr;
        enemies::HorseStat* horse = nullptr;
        SkeletonAnimation* riderFigure = nullptr;
        SkeletonAnimation* horseFigure = nullptr;

        float x() const { return root->transform().position().x; }
        float horseX() const { return controller->horse->transform().position().x; }
        bool facingRight() const { return beat->facingDirection > 0; }
    };

    Rider ride(const std::string& tag, Vec2 at, int level = 1, bool infinity = false, float forceAttack = 8.5f) {
        Rider r;
        r.root = riderPool().SpawnFromPool(tag, {at.x, at.y, 0}, {}, infinity, false, level, forceAttack);
        EXPECT_NE(r.root, nullptr) << tag;
        if (!r.root) return r;
        r.controller = r.root->getComponent<enemies::HorseEnemyController>();
        r.combat = r.root->getComponent<enemies::HorseEnemyCombat>();
        r.stat = r.root->getComponent<EnemyStat>();
        r.beat = r.root->getComponent<enemies::EnemyHorseMove>();
        EXPECT_TRUE(r.controller && r.combat && r.stat && r.beat) << tag;
        if (!r.controller) return r;
        r.horse = r.controller->horse ? r.controller->horse->getComponent<enemies::HorseStat>() : nullptr;
        EXPECT_NE(r.horse, nullptr) << tag;
        const auto& parts = r.controller->arrHorseEnemyPart;
        if (parts.size() == 2 && parts[0] && parts[1]) {
            r.riderFigure = parts[0]->getComponent<SkeletonAnimation>();
            r.horseFigure = parts[1]->getComponent<SkeletonAnimation>();
        }
        return r;
    }

    // Frames until the rider has let his missile go (or `limit` frames); true when he has.
    bool untilRelease(const Rider& r, int limit = 1000) {
        bool released = false;
        runUntil(
            [&] {
                released = released || r.controller->IsDealDamage;
                return released;
            },
            limit);
        return released;
    }

    content::RiderTuning riders;
    shell::AudioManager* audio = nullptr;

private:
    SilentAudioDevice device_;
    ObjectPooler* riderPool_ = nullptr;
};

}  // namespace soldiertest
