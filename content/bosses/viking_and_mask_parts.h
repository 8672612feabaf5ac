#pragma once
// What the Viking's and the masked boss's templates share: the solid outline and the head,
// body and legs zones, the figure facing the archer with its animation driver, the status
// effects and hit particles (a boss is never frozen), the head-shot coin, and the shared mover
// with its fight-range probe.

#include "content/bosses/viking_tuning.h"
#include "content/enemies/soldier_tuning.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"

#include <string>

namespace combat {
class EnemyCombat;
}

namespace content {

struct BossParts {
    platform::GameObject* figure = nullptr;
    platform::SkeletonAnimation* animation = nullptr;
    platform::GameObject* head = nullptr;
    platform::GameObject* torso = nullptr;
    platform::GameObject* legs = nullptr;
};

struct BossShape {
    const std::string& figure;
    float scale;
    const ZoneTuning& outline;
    const ZoneTuning& head;
    const ZoneTuning& body;
    const ZoneTuning& legs;
};

// The body (kinematic until the boss says otherwise), its outline and zones, and the figure.
BossParts addBossFrame(platform::GameObject& o, const SoldierTuning& shared, const BossShape& shape);

// The same with the animation driver `Driver` on the figure.
template <class Driver>
BossParts addBossBody(platform::GameObject& o, const SoldierTuning& shared, const BossShape& shape) {
    BossParts parts = addBossFrame(o, shared, shape);
    if (parts.animation) parts.figure->addComponent<Driver>().skeletonAnimation = parts.animation;
    return parts;
}

// A child point `name` at `at` from the feet.
platform::GameObject& bossPoint(platform::GameObject& o, const char* name, PointTuning at);

void addBossEffects(platform::GameObject& o, const SoldierTuning& shared, const BossParts& parts);
void armBossCombat(combat::EnemyCombat& combat, const SoldierTuning& shared, const BossParts& parts,
                   float timeFromDieToDestroyObject);
// The fight-range probe goes on before the boss's controller (which reads it in the same frame)
// and the mover after it (which moves as the controller has just decided).
void addFightRangeProbe(platform::GameObject& o, const BossProbeTuning& fightRange, std::uint32_t archerLayers);
void addBossMove(platform::GameObject& o, const BossMoverTuning& mover);

}  // namespace content
