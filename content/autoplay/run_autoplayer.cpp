/*
 * Plays one infinity run from the wait for its scene to the request to quit, as a state machine
 * that lateFrame() moves on. The phases follow each other in the order of the enum, and giveUp()
 * jumps to Done from the waiting or the playing one. A touch takes two frames: tap() puts the
 * pointer down and sets releasePending_, and the next lateFrame() lifts it before anything else.
 * The buttons share two real-time marks, panelSince_ for settling and pressedAt_ for the last
 * press, while the limits on waiting and playing use game time.
 */
#include "content/autoplay/run_autoplayer.h"

#include "combat/archer.h"
#include "combat/scene_instance.h"
#include "content/autoplay/run_seen.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/result_shown.h"
#include "infinity/run/scene_infinity_manager.h"
#include "infinity/run_links.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/core/log.h"
#include "platform/data/data_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cstdio>

namespace content {

namespace {

// While a run is awaited, this active scene means "keep waiting"; after the run it means the way
// home is complete.
constexpr int kMenuScene = 0;
// A press on a button that did nothing is tried again after this many real seconds.
constexpr double kRetapSeconds = 2.0;
constexpr int kHighestAbility = 100;

bool shown(const platform::GameObject* o) { return o && o->activeInHierarchy() && !o->isBeingDestroyed(); }

}  // namespace

// The file is laid over the caller's hand: without a giveUpSeconds of its own, the value already
// in `hand` stays.
RunAutoplayLoad loadRunAutoplay(const std::filesystem::path& file, const AutoplaySettings& hand) {
    RunAutoplayLoad load;
    RunAutoplaySettings settings;
    settings.hand = hand;
    load.error = platform::readDataFile(file, [&](const platform::DataField& root) {
        root.allowOnly({"comment", "abilityPreference", "giveUpSeconds"});
        settings.hand.giveUpSeconds = root.numberOr("giveUpSeconds", settings.hand.giveUpSeconds, 1.0, 100000.0);
        const platform::DataField list = root.child("abilityPreference");
        list.expectArray();
        if (list.size() == 0) list.fail("names at least one ability");
        for (std::size_t i = 0; i < list.size(); ++i) {
            settings.abilityPreference.push_back(list.element(i).integer(0, kHighestAbility));
        }
    });
    // After an error the half-filled settings are dropped, so a caller finds either settings or an
    // error text.
    if (load.error.empty()) load.settings = std::move(settings);
    return load;
}

// The initialisers rely on the order of the members in the class: settings_ before random_, which
// reads its seed, and both before hand_, which is given them. The unsigned arithmetic wraps, and a
// seed of 0 still gives a nonzero start, the added constant.
RunAutoplayer::RunAutoplayer(platform::Engine& engine, RunAutoplaySettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      random_(settings_.hand.seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull),
      hand_(engine, settings_.hand, random_),
      startedAt_(engine.time().time) {}

// When a player is already running, the settings of the later call are ignored.
RunAutoplayer& RunAutoplayer::start(platform::Engine& engine, const RunAutoplaySettings& settings) {
    if (RunAutoplayer* running = engine.findSystem<RunAutoplayer>()) return *running;
    QuitRequest::expectAsk();
    return engine.addSystem<RunAutoplayer>(engine, settings);
}

void RunAutoplayer::lateFrame() {
    // The lift uses the stored point of the press, so it matches even if the button has moved or
    // gone since.
    if (releasePending_) {
        engine_.input().injectPointerUp(tapAt_);
        releasePending_ = false;
    }
    switch (phase_) {
        case Phase::WaitingForRun: {
            // All three pieces are needed before playing starts, because play() gives up as soon
            // as one of them is absent.
            const bool ready = infinity::sceneInfinityManager::Instance() &&
                               combat::sceneInstance<infinity::InfinityRunArcher>() && combat::sceneInstance<RunSeen>();
            if (!ready) {
                // A scene other than the menu without a run in it is a run that could not be
                // built (its error screen).
                const int active = engine_.scenes().activeBuildIndex();
                // A negative index is not taken for a failed run; waiting goes on under the time
                // limit below.
                if (active >= 0 && active != kMenuScene) {
                    giveUp("the run did not start");
                } else if (engine_.time().time - startedAt_ > settings_.hand.giveUpSeconds) {
                    giveUp("no run started");
                }
                return;
            }
            // The limit counts anew from here: with giveUpSeconds at 600, a run may take up to 600
            // s to appear and another 600 s to play.
            runStart_ = engine_.time().time;
            hand_.restFrom(runStart_);
            result_ = {};
            wasDead_ = false;
            panelSince_ = -1.0;
            pressedAt_ = -1.0;
            phase_ = Phase::Playing;
            break;
        }
        case Phase::Playing:
            play();
            break;
        case Phase::LeavingPanel:
            leavePanel();
            break;
        case Phase::LoadingMenu:
            waitForMenu();
            break;
        case Phase::Done:
            break;
    }
}

// True means "covered", not "pressed", so callers leave everything else alone while the close
// button is still to come.
bool RunAutoplayer::closeAdvertisement() {
    const auto* ad = engine_.findObjectOfType<platform::SimulatedAdOverlay>();
    if (!ad || !ad->fullScreenVisible()) return false;
    platform::ui::Button* close = ad->closeButton();
    const double now = engine_.time().realtimeSinceStartup;
    const bool retapDue = pressedAt_ < 0.0 || now - pressedAt_ > kRetapSeconds;
    if (close && shown(&close->gameObject()) && close->isInteractable() && retapDue && !releasePending_) tap(*close);
    // Whatever lies under the advertisement has to settle again once it is uncovered.
    panelSince_ = -1.0;
    return true;
}

void RunAutoplayer::play() {
    const infinity::sceneInfinityManager* run = infinity::sceneInfinityManager::Instance();
    const infinity::InfinityRunArcher* archer = combat::sceneInstance<infinity::InfinityRunArcher>();
    const RunSeen* seen = combat::sceneInstance<RunSeen>();
    if (!run || !archer || !seen) {
        giveUp("the run or its archer is gone");
        return;
    }
    // A death he comes back from spends a life.
    if (archer->IsDie()) {
        // A death lasts many frames but counts once, on the first frame he is seen alive again; a
        // death he stays in is not counted.
        wasDead_ = true;
    } else if (wasDead_) {
        wasDead_ = false;
        ++result_.livesUsed;
    }
    // Wave and level are refreshed before the checks for the end, so the printed line has the
    // values of the last frame. The wave is capped: stop point 21 with maxWave 20 is told as 20.
    result_.wave = std::min(run->stopPointstt, run->maxWave);
    result_.level = archer->level();
    if (run->wasFinishGame) {
        finishRun(true);
        return;
    }
    if (seen->lost()) {
        finishRun(false);
        return;
    }
    // Checked after the win and the loss, so a run that ends on the very frame the limit passes
    // still gets its proper result.
    if (engine_.time().time - runStart_ > settings_.hand.giveUpSeconds) {
        giveUp("the run is not over after " + std::to_string(static_cast<int>(settings_.hand.giveUpSeconds)) + " s");
        return;
    }
    if (closeAdvertisement()) {
        hand_.release();
        return;
    }
    if (releasePending_) return;
    // The screens first: each holds the game until it is done with.
    if (platform::ui::Button* pick = seen->offerChoice(settings_.abilityPreference)) {
        hand_.release();
        // The press is reported only on its own frame, so the frames spent settling add nothing to
        // the count.
        if (pressWhenSettled(*pick)) ++result_.abilities;
        return;
    }
    for (platform::ui::Button* button : {seen->wheelButton(), seen->rebornByGems()}) {
        if (!button) continue;
        hand_.release();
        pressWhenSettled(*button);
        return;
    }
    // No button is asked for now, so the next panel starts its settling time from zero.
    panelSince_ = -1.0;
    const combat::InfinityArcher* body = combat::sceneInstance<combat::InfinityArcher>();
    // A time scale of 0 also counts as not standing, so a halted game is not shot in. The hand is
    // still stepped on such frames and told so through `standing`.
    const bool standing = body && !archer->IsMoving() && !archer->IsDie() && !archer->IsReborn() &&
                          !archer->IsIntro() && engine_.time().timeScale > 0.0f;
    const platform::Vec2 from = body ? body->archerPosition().xy() : platform::Vec2{};
    hand_.step(standing, from, seen->bow());
}

// With panelSettleSeconds at 0.5, a button first seen ready at 10.0 is pressed at 10.5; if it is
// still there, it is pressed again once 12.5 has passed, as the settling mark is kept after a
// press.
bool RunAutoplayer::pressWhenSettled(platform::ui::Button& button) {
    const double now = engine_.time().realtimeSinceStartup;
    const auto* rect = button.gameObject().getComponent<platform::ui::RectTransform>();
    const platform::Vec2 screen = engine_.screenSize();
    // Without a rect the centre falls outside the screen, so the button is refused by the same
    // test as one still sliding in.
    const platform::Vec2 centre = rect ? rect->screenRect().center() : platform::Vec2{-1.0f, -1.0f};
    const bool onScreen = centre.x > 0.0f && centre.x < screen.x && centre.y > 0.0f && centre.y < screen.y;
    if (!button.isInteractable() || !onScreen || !shown(&button.gameObject())) {
        panelSince_ = -1.0;
        return false;
    }
    // A different button starts its own settling time, even when it follows the previous one
    // without a gap.
    if (panelSince_ < 0.0 || pressedButton_.get() != &button) {
        panelSince_ = now;
        pressedButton_ = &button;
    }
    if (now - panelSince_ < settings_.hand.panelSettleSeconds) return false;
    // The last press on whichever button counts here, so a new panel's button also waits out the
    // rest of the two seconds.
    if (pressedAt_ >= 0.0 && now - pressedAt_ <= kRetapSeconds) return false;
    tap(button);
    return true;
}

void RunAutoplayer::tap(platform::ui::Button& button) {
    const auto* rect = button.gameObject().getComponent<platform::ui::RectTransform>();
    if (!rect) return;
    tapAt_ = rect->screenRect().center();
    engine_.input().injectPointerDown(tapAt_);
    releasePending_ = true;
    pressedAt_ = engine_.time().realtimeSinceStartup;
}

// Clears both marks, so the result screen settles afresh and an earlier press does not delay the
// one that leaves it.
void RunAutoplayer::finishRun(bool finished) {
    hand_.release();
    result_.finished = finished;
    result_.seconds = engine_.time().time - runStart_;
    if (settings_.hand.printResult) {
        std::printf("%s\n", result_.line().c_str());
        // Flushed at once so that a program reading the output through a pipe gets the line
        // without waiting for the exit.
        std::fflush(stdout);
    }
    panelSince_ = -1.0;
    pressedAt_ = -1.0;
    resultTold_ = false;
    phase_ = Phase::LeavingPanel;
}

void RunAutoplayer::leavePanel() {
    const RunSeen* seen = combat::sceneInstance<RunSeen>();
    // The run's pieces disappearing is the sign that the press on the leave button took effect;
    // until then it is repeated.
    if (!infinity::sceneInfinityManager::Instance() || !seen) {
        phase_ = Phase::LoadingMenu;
        return;
    }
    if (releasePending_ || closeAdvertisement()) return;
    platform::ui::Button* leave = seen->leaveResult();
    if (!leave || !shown(&leave->gameObject())) return;
    const double now = engine_.time().realtimeSinceStartup;
    if (panelSince_ < 0.0) panelSince_ = now;
    if (now - panelSince_ < settings_.hand.panelSettleSeconds) return;
    // The settled screen is the picture of the result; the press waits a frame so that the
    // next frame still shows it untouched.
    if (!resultTold_) {
        resultTold_ = true;
        ResultShown::tell();
        return;
    }
    if (leave->isInteractable() && (pressedAt_ < 0.0 || now - pressedAt_ > kRetapSeconds)) tap(*leave);
}

void RunAutoplayer::waitForMenu() {
    // Both must hold: the run's manager gone and the menu active.
    if (infinity::sceneInfinityManager::Instance() || engine_.scenes().activeBuildIndex() != kMenuScene) return;
    phase_ = Phase::Done;
    QuitRequest::ask(0);
}

void RunAutoplayer::giveUp(const std::string& reason) {
    hand_.release();
    platform::Log::error("autoplay: " + reason);
    // A run under way ends with its line; before one there is none.
    if (phase_ == Phase::Playing && settings_.hand.printResult) {
        result_.finished = false;
        result_.seconds = engine_.time().time - runStart_;
        std::printf("%s\n", result_.line().c_str());
        std::fflush(stdout);
    }
    phase_ = Phase::Done;
    QuitRequest::ask(1);
}

}  // namespace content
