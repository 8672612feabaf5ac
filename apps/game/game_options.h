#pragma once
// The game's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The longest run a command line can ask for (--seconds, --at): a day of game time.
inline constexpr double kMaxRunSeconds = 24.0 * 60.0 * 60.0;

struct ScreenshotRequest {
    std::filesystem::path file;
    double atSeconds = 0.0;  // of fixed-step game time since the scene started
};

struct GameOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::string scene;  // empty: the default scene
    std::vector<ScreenshotRequest> screenshots;
    // The run's last picture: a self-played level's result panel once it has settled,
    // otherwise the last frame of a run with a set end.
    std::optional<std::filesystem::path> endScreenshot;
    std::optional<int> frames;
    std::optional<double> seconds;
    bool autoplay = false;
    int levels = 1;  // a self-played run's levels, one after the other
    int fromWave = 1;  // the infinity run starts at this wave (for trying the late waves)
    int width = 1280;  // window or offscreen surface, in pixels
    int height = 720;
    bool listScenes = false;
    bool verbose = false;  // the debug log lines on standard error too
    bool frameReport = false;  // how long the frames took, printed when the run ends
    bool traceSpawns = false;  // a line per campaign enemy as it appears
    bool help = false;
};

// False with a message naming the bad argument.
bool parseGameOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error);
const char* gameUsage();

}  // namespace game
