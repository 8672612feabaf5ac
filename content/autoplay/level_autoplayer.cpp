/*
 * Plays levels from the menu to the result by looking at the live game objects and injecting
 * touches. lateFrame runs a phase machine: wait for a level while walking the menu, play it, leave
 * its result panel, wait for the menu, then go round again or ask to quit. A tap is split over two
 * frames by tapAt_ and releasePending_, while panelSince_ and pressedAt_ pace the button presses
 * and are reset as phases change. The shopper works through the same press functions, so it shares
 * that state.
 */
#include "content/autoplay/level_autoplayer.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/cplayer_combat.h"
#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_stat.h"
#include "campaign/detail_level.h"
#include "campaign/load_level_controller.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "combat/hit_zones.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/result_shown.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "shell/game_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace content {

using platform::Vec2;

namespace {

// The menu's build index.
constexpr int kMenuScene = 0;
// A press on a button that did nothing is tried again after this many real seconds.
constexpr double kRetapSeconds = 2.0;

// Accepts null, and treats an object that is being destroyed as already gone.
bool shown(const platform::GameObject* o) { return o && o->activeInHierarchy() && !o->isBeingDestroyed(); }

}  // namespace

// The hand is given the members settings_ and random_ by reference, not the parameter, which does
// not outlive the constructor. The generator is seeded from the settings alone, so equal seeds
// give equal draws.
LevelAutoplayer::LevelAutoplayer(platform::Engine& engine, AutoplaySettings settings)
    : engine_(engine),
      settings_(settings),
      random_(settings.seed * 0x9E3779B97F4A7C15ull + 0x5DEECE66Dull),
      startedAt_(engine.time().time),
      hand_(engine, settings_, random_) {
    // Shopping takes place between two levels, so a run of one level needs no shopper.
    if (!settings_.shop || settings_.levels < 2) return;
    ShoppingPolicyLoad policy = loadShoppingPolicy(platform::assetPath(kShoppingPolicyFile));
    if (!policy.policy) {
        // The start-up check refuses such a file; a run without it plays on without shopping.
        platform::Log::error("autoplay: " + policy.error);
        return;
    }
    // The shopper presses through this object's own functions and so keeps to the same tap and
    // settling state. The closures hold this, so the autoplayer must stay at its address while the
    // shopper lives.
    MenuHand hand;
    hand.pressWhenSettled = [this](platform::ui::Button& button) { pressWhenSettled(button); };
    hand.busy = [this] { return releasePending_; };
    hand.closeAd = [this] { return closeAdOverScreen(); };
    shopper_.emplace(engine_, std::move(*policy.policy), std::move(hand));
}

std::vector<ShoppingVisit> LevelAutoplayer::shoppingVisits() const {
    return shopper_ ? shopper_->visits() : std::vector<ShoppingVisit>{};
}

LevelAutoplayer& LevelAutoplayer::start(platform::Engine& engine, const AutoplaySettings& settings) {
    // A second start returns the player already running, and the settings passed with it are not
    // used.
    if (LevelAutoplayer* running = engine.findSystem<LevelAutoplayer>()) return *running;
    // The run is over when the player says so; stopping earlier is a failure.
    QuitRequest::expectAsk();
    return engine.addSystem<LevelAutoplayer>(engine, settings);
}

void LevelAutoplayer::lateFrame() {
    // Lifts the finger in the frame after the press, so the down and the up reach the game apart.
    // It comes before the phases, so they are free to tap again in the same frame, and it still
    // works once the run is done.
    if (releasePending_) {
        engine_.input().injectPointerUp(tapAt_);
        releasePending_ = false;
    }
    switch (phase_) {
        case Phase::WaitingForLevel: {
            const campaign::CampaignManager* level = campaign::CampaignManager::Instance();
            if (!level || !campaign::CPlayerController::Instance()) {
                // A scene other than the menu without a level in it is a level that could not
                // be built (its error screen).
                const int active = engine_.scenes().activeBuildIndex();
                if (active >= 0 && active != kMenuScene) {
                    giveUp("the level did not start");
                } else if (engine_.time().time - startedAt_ > settings_.giveUpSeconds) {
                    // The limit covers the whole stay in the menu, shopping included, and counts
                    // afresh after each return from a level.
                    giveUp("no level started");
                } else {
                    walkTheMenu();
                }
                return;
            }
            levelStart_ = engine_.time().time;
            // Remembered so that the later phases can tell when the game has left this scene.
            levelScene_ = engine_.scenes().activeBuildIndex();
            panelSince_ = -1.0;
            pressedAt_ = -1.0;
            result_ = {};
            // The manager's id counts from 0, the result from 1.
            result_.level = level->id + 1;
            hand_.restFrom(levelStart_);
            phase_ = Phase::Playing;
            break;
        }
        case Phase::Playing: play(); break;
        case Phase::LeavingPanel: leavePanel(); break;
        case Phase::LoadingMenu: waitForMenu(); break;
        case Phase::Done: break;
    }
}

// --- what the player sees ------------------------------------------------------

// An arrow in the head: a soldier's health falls while his struck zone reads "Head" (his
// damage number, where the game shows one, carries the head-shot marker at that moment).
void LevelAutoplayer::countHeadShots() {
    // Entries whose soldier is gone are dropped before the search below compares against them.
    std::erase_if(watched_, [](const Watched& w) { return !w.soldier; });
    for (const auto& object : engine_.objects()) {
        if (!shown(object.get())) continue;
        auto* soldier = object->getComponent<combat::EnemyController>();
        const combat::EnemyStat* stat = soldier ? soldier->enemyStat.get() : nullptr;
        if (!stat) continue;
        auto it = std::find_if(watched_.begin(), watched_.end(), [soldier](const Watched& w) { return w.soldier.get() == soldier; });
        if (it == watched_.end()) {
            // The first sighting only notes his health, as there is no earlier value to compare it
            // with.
            watched_.push_back({soldier, stat->health});
            continue;
        }
        // A fall from 100 to 60 with the head as struck zone counts one head shot, and so do two
        // hits that land between the same two looks.
        if (stat->health < it->health && soldier->attackPoint == combat::hit_zones::Head) ++result_.headshots;
        // Noted after a rise as well, so the next fall is measured from the present value.
        it->health = stat->health;
    }
}

// --- the hand ------------------------------------------------------------------

std::optional<BowInHand> LevelAutoplayer::bowInHand() const {
    // Read afresh on each call, so a change in the archer's power or drag rules reaches the next
    // aim.
    const campaign::CPlayerController* archer = campaign::CPlayerController::Instance();
    if (!archer) return std::nullopt;
    const campaign::CPlayerCombat* bowHand = archer->playerCombat.get();
    BowInHand seen;
    // Without a start point the arrow is taken to leave 1.3 units above the archer's position.
    seen.bow = bowHand && bowHand->startPoint ? bowHand->startPoint->transform().position().xy()
                                              : archer->transform().position().xy() + Vec2{0.0f, 1.3f};
    seen.rules.power = archer->attackPower;
    // The world's gravity points down with a negative y, while the solver wants a positive
    // strength.
    seen.rules.gravity = -platform::PhysicsWorld::of(engine_).gravity().y;
    seen.rules.minDrag = archer->dragRules.minShotDrag;
    seen.rules.maxDrag = archer->dragRules.maxShotDrag;
    seen.rules.minAimX = archer->dragRules.minAimX;
    return seen;
}

// A run started on the menu goes into the current level as a player would: play on the home
// view, the current level's button on the map, play on its details.
void LevelAutoplayer::walkTheMenu() {
    if (releasePending_ || engine_.scenes().activeBuildIndex() != kMenuScene) return;
    const shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu) return;
    // While the shopper is busy it has the menu to itself, and the walk into the level waits.
    if (shopper_ && shopper_->shopping()) {
        shopper_->step(settings_.printResult);
        return;
    }
    // Gives a button only if its panel is shown, the path leads to one and the button itself is
    // shown; otherwise null, and the walk waits for a later frame.
    auto buttonAt = [](platform::GameObject* panel, const std::string& path) -> platform::ui::Button* {
        platform::Transform* at = panel && shown(panel) ? panel->transform().find(path) : nullptr;
        auto* button = at ? at->gameObject().getComponent<platform::ui::Button>() : nullptr;
        return button && shown(&button->gameObject()) ? button : nullptr;
    };
    // Asks what is open now, from the innermost view outwards: details, map, home. No step of the
    // walk has to be remembered, so a press that had no effect is simply made again.
    if (platform::GameObject* map = menu->LoadCampaignUI.get(); map && shown(map)) {
        auto* levels = map->getComponent<campaign::LoadLevelController>();
        platform::GameObject* details = levels ? levels->pnlDetailLevel.get() : nullptr;
        if (shown(details)) {
            if (platform::ui::Button* play = buttonAt(details, "Card/ArrowBoxUI/Play")) pressWhenSettled(*play);
            return;
        }
        if (!levels || levels->lateLevel < 1) return;
        // lateLevel counts from 1 and arrLevel from 0, so level 3 is entry 2. A number beyond the
        // list gives no button.
        const auto* current = levels->lateLevel <= static_cast<int>(levels->arrLevel.size())
                                  ? levels->arrLevel[static_cast<std::size_t>(levels->lateLevel - 1)].get()
                                  : nullptr;
        auto* button = current ? current->getComponent<platform::ui::Button>() : nullptr;
        if (!button) return;
        if (!button->isInteractable()) {
            // The current level has no battle yet: the campaign ends here for now.
            platform::Log::info("autoplay: level " + std::to_string(levels->lateLevel) + " has no battle yet");
            phase_ = Phase::Done;
            // Exit code 0, since running out of levels is no failure.
            QuitRequest::ask(0);
            return;
        }
        pressWhenSettled(*button);
        return;
    }
    if (platform::ui::Button* play = buttonAt(menu->playerUI.get(), "Play")) pressWhenSettled(*play);
}

void LevelAutoplayer::pressWhenSettled(platform::ui::Button& button) {
    // Real time, so the waits do not depend on how the game clock runs.
    const double now = engine_.time().realtimeSinceStartup;
    const auto* rect = button.gameObject().getComponent<platform::ui::RectTransform>();
    const Vec2 screen = engine_.screenSize();
    // A button without a rectangle gets a centre outside the screen and so counts as not ready.
    const Vec2 centre = rect ? rect->screenRect().center() : Vec2{-1.0f, -1.0f};
    const bool onScreen = centre.x > 0.0f && centre.x < screen.x && centre.y > 0.0f && centre.y < screen.y;
    if (!button.isInteractable() || !onScreen) {
        // A button that is disabled or still off the screen starts the settling time over.
        panelSince_ = -1.0;
        return;
    }
    // So does a change to another button; each has to stand still for the full time.
    if (panelSince_ < 0.0 || pressedButton_.get() != &button) {
        panelSince_ = now;
        pressedButton_ = &button;
    }
    if (now - panelSince_ < settings_.panelSettleSeconds) return;
    // pressedAt_ is shared by all buttons: after a press at 10 s, the next one comes later than 12
    // s, whichever button it is for.
    if (pressedAt_ < 0.0 || now - pressedAt_ > kRetapSeconds) tap(button);
}

// Low on health, the healer button (while it offers a healer and is not cooling down).
void LevelAutoplayer::healWhenLow() {
    const campaign::CPlayerController* archer = campaign::CPlayerController::Instance();
    const campaign::CampaignUIController* controls = campaign::CampaignUIController::Instance();
    const campaign::CPlayerStat* stat = archer ? archer->cPlayerStat.get() : nullptr;
    if (!stat || !controls || archer->IsDie || stat->maxHealth <= 0.0f) return;
    // With healBelow at 0.4 and a maximum of 100, the healer is called at 40 or less.
    if (stat->health > stat->maxHealth * settings_.healBelow) return;
    if (controls->Health <= 0) return;
    platform::GameObject* healer = controls->healthGO.get();
    auto* button = healer ? healer->getComponent<platform::ui::Button>() : nullptr;
    if (button && shown(healer) && button->isInteractable()) tap(*button);
}

void LevelAutoplayer::tap(platform::ui::Button& button) {
    const auto* rect = button.gameObject().getComponent<platform::ui::RectTransform>();
    // Without a rectangle there is no place to press, and the tap state stays as it was.
    if (!rect) return;
    tapAt_ = rect->screenRect().center();
    engine_.input().injectPointerDown(tapAt_);
    // Only the press is sent here; lateFrame lifts the finger at the same point in the next frame.
    releasePending_ = true;
    pressedAt_ = engine_.time().realtimeSinceStartup;
}

// --- the level -------------------------------------------------------------------

void LevelAutoplayer::play() {
    campaign::CampaignManager* level = campaign::CampaignManager::Instance();
    campaign::CPlayerController* archer = campaign::CPlayerController::Instance();
    // Losing either in the middle of a level counts as a failed run, not as a lost level.
    if (!level || !archer) {
        giveUp("the level or its archer is gone");
        return;
    }
    // Comes before the test for the end, so that a head shot that ends the level is still counted.
    countHeadShots();
    if (level->IsWinGame || level->IsloseGame) {
        finishLevel(level->IsWinGame);
        return;
    }
    const double now = engine_.time().time;
    if (now - levelStart_ > settings_.giveUpSeconds) {
        giveUp("the level is not over after " + std::to_string(static_cast<int>(settings_.giveUpSeconds)) + " s");
        return;
    }
    const bool standing = !archer->IsMoving && !archer->IsDie;
    // Healer and bow share one injected pointer, so the healer is tapped only while the hand rests
    // and no tap awaits its lift.
    if (hand_.resting() && !releasePending_) healWhenLow();
    if (hand_.step(standing, archer->transform().position().xy(), bowInHand())) ++result_.arrows;
}

void LevelAutoplayer::finishLevel(bool won) {
    // Lifts the finger first, so that a pull cut short by the end of the level does not stay down
    // over the result panel.
    hand_.release();
    result_.finished = true;
    result_.won = won;
    result_.seconds = engine_.time().time - levelStart_;
    // If the archer or his stat is gone, health and maximum stay at 0 from the reset at the
    // level's start.
    if (const campaign::CPlayerController* archer = campaign::CPlayerController::Instance()) {
        if (const campaign::CPlayerStat* stat = archer->cPlayerStat.get()) {
            // A killing blow may take health below zero; the result then says 0.
            result_.health = static_cast<int>(std::lround(std::max(stat->health, 0.0f)));
            result_.maxHealth = static_cast<int>(std::lround(stat->maxHealth));
        }
    }
    if (settings_.printResult) {
        std::printf("%s\n", result_.line().c_str());
        // Flushed at once, so that a program reading the output sees the line while the game still
        // runs.
        std::fflush(stdout);
    }
    panelSince_ = -1.0;
    pressedAt_ = -1.0;
    resultTold_ = false;
    phase_ = Phase::LeavingPanel;
}

void LevelAutoplayer::leavePanel() {
    const double now = engine_.time().realtimeSinceStartup;
    // Either sign will do: the manager is gone or another scene is active. The tap below does not
    // change the phase itself, so a press without effect is repeated until the scene is really
    // left.
    if (!campaign::CampaignManager::Instance() || engine_.scenes().activeBuildIndex() != levelScene_) {
        phase_ = Phase::LoadingMenu;
        return;
    }
    if (releasePending_) return;
    const bool retapDue = pressedAt_ < 0.0 || now - pressedAt_ > kRetapSeconds;
    // An advertisement over the screen is closed first.
    if (closeAdOverScreen()) return;
    const campaign::CampaignUIController* controls = campaign::CampaignUIController::Instance();
    if (!controls) return;
    // The two outcomes have separate panels, and only the one that fits the result is waited for.
    platform::GameObject* panel = result_.won ? controls->WinGameUI.get() : controls->LoseGameUI.get();
    if (!shown(panel)) return;
    // Settling is timed from the first frame in which the panel is seen.
    if (panelSince_ < 0.0) panelSince_ = now;
    if (now - panelSince_ < settings_.panelSettleSeconds || !retapDue) return;
    // The settled panel is the picture of the result; the press waits a frame so that the
    // next frame still shows it untouched.
    if (!resultTold_) {
        resultTold_ = true;
        ResultShown::tell();
        return;
    }
    platform::Transform* home = panel->transform().find("Card/Home");
    auto* button = home ? home->gameObject().getComponent<platform::ui::Button>() : nullptr;
    if (button && shown(&button->gameObject()) && button->isInteractable()) tap(*button);
}

// True for as long as an advertisement covers the screen, even in a frame without a press, so that
// callers leave what lies beneath alone.
bool LevelAutoplayer::closeAdOverScreen() {
    const auto* ad = engine_.findObjectOfType<platform::SimulatedAdOverlay>();
    if (!ad || !ad->fullScreenVisible()) return false;
    const double now = engine_.time().realtimeSinceStartup;
    const bool retapDue = pressedAt_ < 0.0 || now - pressedAt_ > kRetapSeconds;
    platform::ui::Button* close = ad->closeButton();
    if (close && shown(&close->gameObject()) && close->isInteractable() && retapDue && !releasePending_) tap(*close);
    // What is under the advertisement has to settle anew once it is closed.
    panelSince_ = -1.0;
    return true;
}

void LevelAutoplayer::waitForMenu() {
    // The menu stands once the level is gone and no load is under way any more.
    if (campaign::CampaignManager::Instance() || engine_.scenes().activeBuildIndex() == levelScene_) return;
    ++levelsPlayed_;
    // With levels set to 3, the first and second returns to the menu lead into another level, and
    // the third ends the run.
    if (result_.finished && levelsPlayed_ < settings_.levels) {
        // The next one, from the menu again, after shopping there.
        if (shopper_) shopper_->begin(result_.level, result_.won);
        phase_ = Phase::WaitingForLevel;
        // Gives the next walk through the menu its full time limit.
        startedAt_ = engine_.time().time;
        panelSince_ = -1.0;
        pressedAt_ = -1.0;
        return;
    }
    phase_ = Phase::Done;
    QuitRequest::ask(result_.finished ? 0 : 1);
}

void LevelAutoplayer::giveUp(const std::string& reason) {
    // Lifts a finger that may be in the middle of a pull before the run stops.
    hand_.release();
    platform::Log::error("autoplay: " + reason);
    // A level under way ends with its unfinished result line; before one there is none.
    if (phase_ == Phase::Playing && settings_.printResult) {
        result_.finished = false;
        result_.seconds = engine_.time().time - levelStart_;
        std::printf("%s\n", result_.line().c_str());
        std::fflush(stdout);
    }
    // From here on lateFrame does nothing but lift a tap still pending, and exit code 1 reports
    // the failure.
    phase_ = Phase::Done;
    QuitRequest::ask(1);
}

}  // namespace content
