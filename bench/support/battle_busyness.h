#pragma once
// How busy a battle is at this frame: the soldiers standing count most, then the missiles in
// the air (soldiers x 100 + missiles).

#include "combat/arrow_infinity.h"
#include "combat/enemy_controller.h"
#include "platform/core/engine.h"

namespace bench {

struct BattleCrowd {
    int soldiers = 0;
    int missiles = 0;
    int busyness() const { return soldiers * 100 + missiles; }
};

inline BattleCrowd battleCrowd(const platform::Engine& engine) {
    BattleCrowd crowd;
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        if (const auto* s = object->getComponent<combat::EnemyController>(); s && !s->IsEnemyDead) ++crowd.soldiers;
        if (const auto* m = object->getComponent<combat::ArrowInfinity>(); m && !m->hasHit) ++crowd.missiles;
    }
    return crowd;
}

}  // namespace bench
