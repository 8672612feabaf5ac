/*
 * Fills the lose screen from the run's reached and highest wave, and restarts by loading the
 * active scene again, through the level loader if one is found.
 */
#include "infinity/ui/lose_game_controller.h"

#include "combat/scene_instance.h"
#include "infinity/run_links.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "shell/level_loader.h"

namespace infinity {

void LoseGameController::SetUp() {
    const InfinityRun* run = combat::sceneInstance<InfinityRun>();
    if (!run) return;
    const int reached = run->stopPointstt();
    if (timelineWave && run->maxWave() > 0) {
        // Both sides become floats first, as whole-number division would give 0 for each wave
        // below the last; 10 of 40 gives 0.25.
        timelineWave->setFillAmount(static_cast<float>(reached) / static_cast<float>(run->maxWave()));
    }
    for (std::size_t i = 0; i < arrImageWave.size(); ++i) {
        if (platform::ui::Image* marker = arrImageWave[i].get()) {
            // Reaching wave 9 lights markers 0, 1 and 2 (waves 0, 4, 8) but not marker 3 (wave
            // 12).
            marker->setShape(arrSpriteWave[4 * static_cast<int>(i) <= reached ? 0 : 1]);
        }
    }
}

void LoseGameController::RePlay() {
    if (InfinityRun* run = combat::sceneInstance<InfinityRun>()) run->DestroyAds();
    const int scene = engine().scenes().activeBuildIndex();
    if (shell::LevelLoader* loader = shell::LevelLoader::find(gameObject())) {
        loader->LoadLevel(scene);
    } else {
        engine().scenes().load(scene);
    }
}

}  // namespace infinity
