#pragma once
// The infinity archer as enemies and bosses see him in their tests: both the one enemies hit
// (combat::InfinityArcher), answering from his ArcherState, and the one a boss's entrance
// holds (infinity::InfinityRunArcher). Each test world gives him his own crit damage.

#include "combat/combat_world.h"
#include "content/bosses/boss_stand_ins.h"

namespace combattest {

class RunArcherStandIn : public TestInfinityArcher, public content::HeldArcherStandIn {
public:
    RunArcherStandIn() { chance = 0.0f; }
    void awake() override {
        TestInfinityArcher::awake();
        claimSceneInstance<infinity::InfinityRunArcher>(*this);
    }
    void onDestroy() override {
        TestInfinityArcher::onDestroy();
        releaseSceneInstance<infinity::InfinityRunArcher>(*this);
    }
    bool IsDie() const override { return s.dead; }
};

}  // namespace combattest
