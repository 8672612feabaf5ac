/*
 * Maps the game mode to the archer interface that is looked up in the scene.
 */
#include "combat/archer.h"

#include "combat/scene_instance.h"

namespace combat {

Archer* archerOfMode(bool IsInfinityGame) {
    if (IsInfinityGame) return sceneInstance<InfinityArcher>();
    return sceneInstance<CampaignArcher>();
}

}  // namespace combat
