#pragma once
// Plays the infinity run as a player would, through the game's own touch input only. While the
// archer stands at a stop point it shoots at the nearest enemy on the screen (the eye and hand
// of the campaign's player); it takes an offered ability by a fixed preference of ability
// numbers, spins the wheel and closes it, buys a reborn for gems when the purse allows, closes
// an advertisement that covers the screen, and when the run ends prints one line
// "result: finished wave 20 time 812.4 s level 17 lives-used 1 abilities 19", follows the
// finish or lose screen home (so the reward is paid as for a player) and, once the menu has
// loaded, asks the app to quit (status 0). A run that does not start or does not end ends
// with status 1. It lives as an engine system, so it outlasts the scene loads.

#include "content/autoplay/aiming_hand.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/autoplay/run_result.h"
#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/core/handle.h"
#include "platform/core/random.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
}

namespace content {

inline constexpr const char* kRunAutoplayFile = "infinity/autoplay.json";

struct RunAutoplaySettings {
    AutoplaySettings hand;               // the seed, the hand's numbers, the panels' settling, giving up
    std::vector<int> abilityPreference;  // ability numbers, most wanted first
};

struct RunAutoplayLoad {
    std::optional<RunAutoplaySettings> settings;
    std::string error;  // "<file>: <field>: <problem>"
};

// The preference of assets/infinity/autoplay.json, on top of `hand`.
RunAutoplayLoad loadRunAutoplay(const std::filesystem::path& file, const AutoplaySettings& hand);

class RunAutoplayer : public platform::EngineSystem {
public:
    enum class Phase { WaitingForRun, Playing, LeavingPanel, LoadingMenu, Done };

    RunAutoplayer(platform::Engine& engine, RunAutoplaySettings settings);

    // Adds the player to the engine (once; a second call returns the first).
    static RunAutoplayer& start(platform::Engine& engine, const RunAutoplaySettings& settings);

    void lateFrame() override;

    Phase phase() const { return phase_; }
    const RunResult& result() const { return result_; }
    bool done() const { return phase_ == Phase::Done; }

private:
    void play();
    void finishRun(bool finished);
    void leavePanel();
    void waitForMenu();
    void giveUp(const std::string& reason);
    // Presses the button once it has been on the screen, settled, for a moment; true when it
    // was pressed this frame.
    bool pressWhenSettled(platform::ui::Button& button);
    void tap(platform::ui::Button& button);
    // An advertisement over the screen is closed once its close button is offered; true while
    // one covers the screen.
    bool closeAdvertisement();

    platform::Engine& engine_;
    RunAutoplaySettings settings_;
    platform::Random random_;
    AimingHand hand_;
    Phase phase_ = Phase::WaitingForRun;
    RunResult result_;
    double startedAt_ = 0.0;
    double runStart_ = 0.0;
    bool wasDead_ = false;

    double panelSince_ = -1.0;
    bool resultTold_ = false;
    double pressedAt_ = -1.0;
    bool releasePending_ = false;
    platform::Vec2 tapAt_;
    platform::Ref<platform::ui::Button> pressedButton_;
};

}  // namespace content
