#pragma once
// Plays a campaign level as a player would, through the game's own touch input only. It
// watches what is on the screen - the archer, the soldiers still standing, the HUD and the
// panels - and, while the archer stands at a stop point, drags from beside him towards the
// nearest soldier (mostly at the head, with a small seeded slip of the hand), releases, rests,
// and shoots again. When the level ends it prints one result line, closes an advertisement
// that covers the screen, tells the app once the result panel has settled, presses the
// panel's home button and, once the menu scene has loaded, asks the app to quit (status 0), or
// goes on with the next level when more were asked for, shopping first on the menu by the
// rules of assets/autoplay/shopping.json (MenuShopper). On the main menu it goes in as a
// player does: the home view's play button opens the map, the current level's button (the map
// opens on it) its details, and their play button the level. It stops early, with status 0,
// when the current level has no battle yet. A level that does not start
// or does not end ends the run with status 1. It lives as an engine system, so it outlasts
// the scene loads.

#include "content/autoplay/aiming_hand.h"
#include "content/autoplay/autoplay_result.h"
#include "content/autoplay/launch_solver.h"
#include "content/autoplay/menu_shopper.h"
#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/core/handle.h"
#include "platform/core/random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace combat {
class EnemyController;
}  // namespace combat
namespace platform::ui {
class Button;
}

namespace content {

struct AutoplaySettings {
    std::uint64_t seed = 1;
    float headShotShare = 0.8f;    // of the shots aimed at the head; the rest go for the body
    float aimSlipDegrees = 0.8f;   // the hand's slip of the aim, at most, either way
    float dragSlip = 0.02f;        // and of the drag's length, as a share
    float dragMin = 14.5f;         // the drag length a shot starts from (world units)
    float dragMax = 17.5f;
    float reactionSeconds = 0.45f; // before the first shot at a soldier who has just appeared
    float pullSeconds = 0.3f;      // from the press to the full drag
    float holdSeconds = 0.12f;     // held at full drag before letting go
    float restMin = 0.45f;         // between a release and the next press
    float restMax = 0.85f;
    float healBelow = 0.35f;          // share of full health at which the healer button is pressed
    float panelSettleSeconds = 0.8f;  // real seconds a panel is looked at before a press on it
    double giveUpSeconds = 600.0;     // game time after which a level not started or not over stops the run
    bool printResult = true;          // the result line on standard output
    int levels = 1;                   // played one after the other, each from the menu
    bool shop = true;                 // between two of them, shops on the menu first
};

class LevelAutoplayer : public platform::EngineSystem {
public:
    enum class Phase { WaitingForLevel, Playing, LeavingPanel, LoadingMenu, Done };

    LevelAutoplayer(platform::Engine& engine, AutoplaySettings settings);

    // Adds the player to the engine (once; a second call returns the first).
    static LevelAutoplayer& start(platform::Engine& engine, const AutoplaySettings& settings);

    void lateFrame() override;

    Phase phase() const { return phase_; }
    const AutoplayResult& result() const { return result_; }
    // The level is over, its panel left and the menu loaded.
    bool done() const { return phase_ == Phase::Done; }
    // The shopping visits made on the menu between levels, in order.
    std::vector<ShoppingVisit> shoppingVisits() const;

private:
    // One step through the menu towards the current level's play button.
    void walkTheMenu();
    // Presses the button once it has been on the screen, settled, for a moment.
    void pressWhenSettled(platform::ui::Button& button);
    void play();
    void finishLevel(bool won);
    void leavePanel();
    void waitForMenu();
    // Presses the close of an advertisement over the screen once it is offered; true while
    // one covers the screen.
    bool closeAdOverScreen();
    // Ends the run as a failure, logging why.
    void giveUp(const std::string& reason);

    // What the player sees.
    void countHeadShots();
    // What the archer's bow does now; none without an archer.
    std::optional<BowInHand> bowInHand() const;

    void healWhenLow();
    void tap(platform::ui::Button& button);

    platform::Engine& engine_;
    AutoplaySettings settings_;
    platform::Random random_;
    Phase phase_ = Phase::WaitingForLevel;
    AutoplayResult result_;
    double startedAt_ = 0.0;
    double levelStart_ = 0.0;
    int levelScene_ = -1;
    int levelsPlayed_ = 0;

    AimingHand hand_;

    struct Watched {
        platform::Ref<combat::EnemyController> soldier;
        float health = 0.0f;
    };
    std::vector<Watched> watched_;

    double panelSince_ = -1.0;
    bool resultTold_ = false;
    double pressedAt_ = -1.0;
    bool releasePending_ = false;
    platform::Vec2 tapAt_;
    platform::Ref<platform::ui::Button> pressedButton_;  // the one being looked at before a press

    std::optional<MenuShopper> shopper_;  // when the run shops between levels
};

}  // namespace content
