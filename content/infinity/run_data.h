#pragma once
// Everything the infinity run is made from, as the designer sets it in assets/infinity:
// run.json (the run's name, its last wave, how far apart the stop points stand, the wait
// between two spawns, the scenery setting), layout.json (the ground, where the archer starts,
// the first stop point, the camera, the wall's boxes, the two scenery panels and their jump,
// and the spawn points of every sub-wave, wave1Transform ... wave204Transform, each point's x
// measured from its wave's stop point) and waves.json (wave_file.h). Loading checks every
// value and that the three fit: a last wave the script has, an array of spawn points for
// every sub-wave and as many points in it as its spawns name.

#include "content/infinity/wave_file.h"
#include "platform/core/color.h"
#include "platform/core/math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kInfinityRunFile = "infinity/run.json";
inline constexpr const char* kInfinityLayoutFile = "infinity/layout.json";

struct RunSettings {
    std::string nameDungeon;
    int maxWave = 20;
    float distanceBeetwenStopPoint = 60.0f;
    float timeWaitCreateNextEnemy = 0.0f;
    std::string scenerySetting;
    std::uint32_t scenerySeed = 0;
};

struct WallBox {
    platform::Vec2 centre;  // from the camera
    platform::Vec2 size;
};

// The run's own bars and label on the screen, in canvas units from the top-left corner: the
// archer's health and experience under the screens' stat line, and the wave label under the
// corner buttons (clear of the boss bars in the middle).
struct RunHudLayout {
    float margin = 20.0f;
    float top = 84.0f;  // from the top edge to the health bar
    platform::Vec2 healthBar{360.0f, 30.0f};
    platform::Vec2 expBar{360.0f, 14.0f};
    platform::Color expFill = platform::Color::white();  // the experience bar's fill
    float gap = 6.0f;
    float fillSpeed = 4.0f;
    platform::Vec2 waveLabel{300.0f, 44.0f};  // at the top right, under the corner buttons
    float waveLabelTop = 90.0f;
};

struct RunLayout {
    float groundTop = 0.0f;
    float archerX = 0.0f;
    platform::Vec2 stopPoint;  // centre of the first stop point's area
    platform::Vec2 stopPointSize;
    float cameraSize = 0.0f;    // half the view's height
    float cameraAheadX = 0.0f;  // how far ahead of the archer the camera looks
    float cameraY = 0.0f;       // the camera's height while the archer stands on the ground
    // Waves framed otherwise: the wave, its half height, look-ahead and height.
    struct WaveCamera {
        int wave = 0;
        float size = 0.0f;
        float aheadX = 0.0f;
        float y = 0.0f;
    };
    std::vector<WaveCamera> waveCameras;
    std::vector<WallBox> wall;
    int wallLayer = 0;       // the boxes' collision layer: only the archer's arrows meet it
    float panelLeft = 0.0f;  // the first scenery panel's left edge; the second follows it
    float panelWidth = 0.0f;
    float offsetX = 0.0f;  // how far a panel jumps
    RunHudLayout hud;
    // spawnPoints[w - 1][k - 1]: sub-wave k of wave w, x from the wave's stop point.
    std::vector<std::vector<std::vector<platform::Vec3>>> spawnPoints;
};

struct InfinityRunData {
    RunSettings settings;
    RunLayout layout;
    infinity::InfinityWaveScript script;

    // The world positions of sub-wave k of wave w's spawn points.
    std::vector<std::vector<std::vector<platform::Vec3>>> worldSpawnPoints() const;
};

struct InfinityRunLoad {
    std::optional<InfinityRunData> data;
    std::string error;  // "<file>: <field>: <problem>" when the run was refused
};

// The name of sub-wave k of a wave of `subWaves` sub-waves: wave1Transform for a wave of one,
// wave<w><k>Transform otherwise.
std::string waveTransformName(int wave, int subWave, int subWaves);

// The three texts, each named in messages by its file name. Whether the scenery setting
// exists is the scene's to check, against the settings it has.
InfinityRunLoad parseInfinityRun(std::string_view runText, std::string_view layoutText, std::string_view wavesText);
// The shipped files, or those of the folder `assets` (run.json, layout.json, waves.json under infinity/).
InfinityRunLoad loadInfinityRun();
InfinityRunLoad loadInfinityRun(const std::filesystem::path& assets);

}  // namespace content
