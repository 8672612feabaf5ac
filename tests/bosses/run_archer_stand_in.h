#pragma once
// The infinity archer as enemies and bosses see him in their tests: both the one enemies hit
// (combat::InfinityArcher), answering from his ArcherState, and the one a boss's entrance
// holds (infinity::InfinityRunArcher). Each test world gives him his own crit damage.

#include "combat/combat_world.h"
#include "content/bosses/boss_stand_ins.h"

namespace combattest {

class RunArcherStandIn : public Component, public InfinityArcher, public content::HeldArcherStandIn {
public:
    RunArcherStandIn() : Component(Tick::None) {}
    ArcherState s;
    int regens = 0;
    void awake() override {
        claimSceneInstance<InfinityArcher>(*this);
        claimSceneInstance<infinity::InfinityRunArcher>(*this);
    }
    void onDestroy() override {
        releaseSceneInstance<InfinityArcher>(*this);
        releaseSceneInstance<infinity::InfinityRunArcher>(*this);
    }
    Vec3 archerPosition() const override { return transform().position(); }
    bool IsDie() const override { return s.dead; }
    void setAttackPoint(std::string_view zone) override { s.attackPoint = zone; }
    void TakeDamage(int damage, bool head, bool crit) override { s.hits.push_back({damage, head, crit, s.attackPoint}); }
    ArrowSkills arrowSkills() const override { return s.skills; }
    float attackDamage() const override { return s.damage; }
    float headShotDamage() const override { return 50.0f; }
    float critChance() const override { return 0.0f; }
    void RegenHP() override { ++regens; }
};

}  // namespace combattest
