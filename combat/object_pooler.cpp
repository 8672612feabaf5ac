/*
 * Hands out a pooled enemy and resets its controller and whichever movers it has. The parts are
 * looked up in children because the enemy may ride on a carrier.
 */
#include "combat/object_pooler.h"

#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "combat/enemy_move.h"
#include "combat/enemy_move_lr.h"
#include "combat/enemy_move_tb.h"

namespace combat {

platform::GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, platform::Vec3 position, platform::Vec3 rotation,
                                                  bool IsInfitinyGame, bool IsMoveLeft, int level, float forceAttack) {
    platform::GameObject* object = handOut(tag, position, rotation);
    if (!object) return nullptr;
    if (auto* controller = object->getComponentInChildren<EnemyController>()) {
        // EnemyStat::SetUp chooses its formulas by this flag, so it has to be in place before the
        // set-up.
        controller->IsInfinityGame = IsInfitinyGame;
        controller->SetUp(level, forceAttack);
    }
    if (auto* horse = object->getComponentInChildren<HorseMover>()) horse->SetUp();
    // A patrol takes its current position as one end, so this must follow the hand-out.
    if (auto* patrol = object->getComponentInChildren<EnemyMoveLR>()) patrol->SetUp(IsMoveLeft);
    if (auto* patrol = object->getComponentInChildren<EnemyMoveTB>()) patrol->SetUp(IsMoveLeft);
    if (auto* walker = object->getComponentInChildren<EnemyMove>()) walker->SetUp();
    return object;
}

}  // namespace combat
