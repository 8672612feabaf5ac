#pragma once
// The infinity run's scene, "infinity": the road in its setting with the two leapfrogging
// scenery panels, the stop-point marker, the run controller with its wave script and spawn
// points, the wall, the enemy and arrow pools, the camera easing after the archer, the wave
// label and the scene's purse. The archer, the run's screens and the bosses' templates are
// pieces of their own, handed in; the shipped pieces are gathered by buildInfinityRun(engine).
// A run that could not end is refused by name on an error screen instead: bad data, a wave
// sending a kind the enemy pool has no template for, or a pool too small for a wave.

#include "combat/tagged_pool.h"
#include "content/infinity/run_data.h"
#include "content/infinity/run_hud.h"
#include "platform/core/engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* kInfinitySceneName = "infinity";
inline constexpr int kInfinitySceneIndex = 1;  // between the menu (0) and the first level (2)

// What the archer's piece placed: his object (the camera eases after it), his touch area, the
// collision layer of his body and that of his arrows (the only thing the wall stops).
struct PlacedRunArcher {
    platform::GameObject* archer = nullptr;
    platform::GameObject* huntSpace = nullptr;
    int playerLayer = 0;
    int arrowLayer = -1;  // none: the wall stops nothing
};

struct InfinityRunPieces {
    // The template of an enemy pool tag the soldiers and riders do not serve (the bosses);
    // empty where the piece has none.
    std::function<platform::Template(std::string_view tag)> enemyTemplate;
    // Places the archer with his feet at `feet` (his arrows into the scene's arrow pool), his
    // health and experience on the run's bars.
    std::function<PlacedRunArcher(platform::Engine&, platform::Vec3 feet, const RunHud& hud)> placeArcher;
    // Builds the run's screens.
    std::function<void(platform::Engine&)> addScreens;
};

// The shipped pieces (run_pieces.h).

// The run from the shipped data; false (and the error screen) when it cannot be played.
// `fromWave` above 1 starts it at that wave's stop point (for trying the late waves).
bool buildInfinityRun(platform::Engine& engine, int fromWave = 1);
bool buildInfinityRun(platform::Engine& engine, const InfinityRunPieces& pieces, int fromWave = 1);
// The same from the run's files in another asset folder (infinity/run.json, layout.json, waves.json).
bool buildInfinityRun(platform::Engine& engine, const std::filesystem::path& assets, const InfinityRunPieces& pieces,
                      int fromWave = 1);

// Why the enemy pool list cannot carry the script through: the first sub-wave's tag that has
// no template, or a tag whose pool is smaller than the enemies of that tag one wave sends
// (they may all be alive at once, or still dying); empty when it can.
std::string poolProblem(const infinity::InfinityWaveScript& script, const std::vector<combat::Pool>& pools);

// Registers the scene under its build index and name, so that it can be loaded by name; each
// load starts the run at `fromWave`.
void registerInfinityBuildScene(platform::Engine& engine, int fromWave = 1);

}  // namespace content
