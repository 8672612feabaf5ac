// One line per content module: its header above, its register call below, and
// its library in BOWFALL_SCENE_LIBRARIES (apps/game/CMakeLists.txt).
#include "apps/game/registered_scenes.h"

#include "content/archer/archer_scene.h"
#include "content/archer/wardrobe_scene.h"
#include "content/bosses/viking_and_mask_scene.h"
#include "content/bosses/godfather_scene/godfather_showcase.h"
#include "content/campaign/campaign_scenes.h"
#include "content/demo/demo_scene.h"
#include "content/enemies/enemies_scene.h"
#include "content/figures/figures_scene.h"
#include "content/gallery/gallery_scene.h"
#include "content/level_map/level_map_scene.h"
#include "content/goal_screens/goal_screens_scene.h"
#include "content/infinity/infinity_scenes.h"
#include "content/infinity_ui/infinity_screens_scene.h"
#include "content/infinity_archer/infinity_archer_scene.h"

namespace game {

// runGame calls this on a new directory before it lists the scenes, looks up --scene or starts
// one; a scene whose module is not called here ends in the "no scene" message and status 2. One of
// these calls has to supply kDefaultScene, or a start without --scene fails the same way. The
// asset folder, storage and engine are set up only afterwards, so a register call cannot count on
// them.
void registerScenes(content::SceneDirectory& directory) {
    content::registerDemoScenes(directory);
    content::registerFigureScenes(directory);
    content::registerGalleryScenes(directory);
    content::registerArcherScenes(directory);
    content::registerWardrobeScenes(directory);
    content::registerCampaignScenes(directory);
    content::registerEnemyScenes(directory);
    content::registerVikingAndMaskScenes(directory);
    content::registerGodFatherScenes(directory);
    content::registerLevelMapScenes(directory);
    content::registerGoalScreenScenes(directory);
    content::registerInfinityScenes(directory);
    content::registerInfinityScreenScenes(directory);
    content::registerInfinityArcherScenes(directory);
}

}  // namespace game
