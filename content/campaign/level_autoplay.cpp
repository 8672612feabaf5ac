/*
 * Plays a campaign level by feeding pointer presses, moves and releases into the engine's input,
 * as a finger would. Each shot runs through resting, pulling and holding, then back to resting;
 * one pause of the game is fitted in after the first shot. While resting, findShot picks an enemy
 * and stores the press point and pull that the later phases replay, so both stay fixed for the
 * whole shot.
 */
#include "content/campaign/level_autoplay.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/pause_campaign_ui.h"
#include "campaign/cplayer_combat.h"
#include "campaign/cplayer_controller.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace content {

using platform::Vec2;

LevelAutoplay::LevelAutoplay(Settings settings) : platform::Component(platform::Tick::Update), settings_(settings) {}

Vec2 LevelAutoplay::screenOf(Vec2 world) const {
    const platform::Camera* camera = engine().mainCamera();
    return camera ? camera->worldToScreen({world.x, world.y, 0.0f}) : world;
}

// Finds the shortest drag that hits the target at an angle within the limit, trying lengths in
// steps of 0.25 with launch speed d * power. With gravity 10, power 2 and a target 10 away at the
// same height, d = 5 gives speed 10 and 45 degrees; d = 5.25 gives about 32.5. A limit of 40
// therefore picks 5.25.
std::optional<Vec2> LevelAutoplay::dragFor(Vec2 from, Vec2 to, float gravity, float power, float minDrag, float maxDrag,
                                           float maxLaunchDegrees) {
    const float x = to.x - from.x;
    const float y = to.y - from.y;
    // Only targets to the right can be hit; this also keeps the division by gravity * x below from
    // being by zero.
    if (x <= 0.0f || power <= 0.0f || gravity <= 0.0f) return std::nullopt;
    const float maxAngle = maxLaunchDegrees * platform::kDegToRad;
    std::optional<Vec2> steepest;
    // The small tolerance lets a length equal to maxDrag through despite rounding.
    for (float d = std::max(minDrag, 0.5f); d <= maxDrag + 1e-3f; d += 0.25f) {
        const float v = d * power;
        const float root = v * v * v * v - gravity * (gravity * x * x + 2.0f * y * v * v);
        // No real solution means the arrow is too slow to reach the point; a longer drag may still
        // do it.
        if (root < 0.0f) continue;
        // The low arc of the two that pass through the target.
        const float angle = std::atan((v * v - std::sqrt(root)) / (gravity * x));
        const Vec2 drag{d * std::cos(angle), d * std::sin(angle)};
        if (angle <= maxAngle) return drag;
        // The low arc flattens as speed grows, so the first length that reaches is also the
        // steepest. It is the fallback when none meets the angle limit.
        if (!steepest) steepest = drag;
    }
    return steepest;
}

// Writes press_ and pull_ only when it returns true. It refuses while the level is decided or the
// archer is moving or dead.
bool LevelAutoplay::findShot() {
    const campaign::CampaignManager* level = campaign::CampaignManager::Instance();
    campaign::CPlayerController* archer = campaign::CPlayerController::Instance();
    if (!level || !archer || level->IsWinGame || level->IsloseGame || archer->IsMoving || archer->IsDie) return false;
    const campaign::CPlayerCombat* fight = archer->playerCombat.get();
    if (!fight || !fight->startPoint) return false;
    const Vec2 from = fight->startPoint->transform().position().xy();
    // The nearest enemy still standing.
    const platform::GameObject* target = nullptr;
    for (const auto& object : engine().objects()) {
        if (object->isBeingDestroyed() || !object->activeInHierarchy()) continue;
        const auto* enemy = object->getComponent<combat::EnemyController>();
        if (!enemy || enemy->IsEnemyDead) continue;
        // Nearest means the smallest x, whatever the height; on a tie the first one found stays.
        if (!target || object->transform().position().x < target->transform().position().x) target = object.get();
    }
    if (!target) return false;
    const Vec2 aim = target->transform().position().xy() + settings_.aimAtBody;
    // World gravity points down as a negative y, while dragFor needs a positive strength.
    const float gravity = -platform::PhysicsWorld::of(engine()).gravity().y;
    // The extra 0.5 keeps the pull clear of the shortest drag that counts as a shot.
    const auto drag = dragFor(from, aim, gravity, archer->attackPower, archer->dragRules.minShotDrag + 0.5f,
                              archer->dragRules.maxShotDrag, settings_.maxLaunchDegrees);
    if (!drag) return false;
    press_ = archer->transform().position().xy() + settings_.pressFromArcher;
    pull_ = *drag;
    return true;
}

void LevelAutoplay::pauseOnce() {
    auto* controls = campaign::CampaignUIController::Instance();
    if (!controls || !controls->PauseGameUI) return;
    pausedOnce_ = true;
    controls->ActivatePauseGameUI();
    // Kept in real time, unlike phaseStart_, which is in game time.
    pausedAtReal_ = engine().time().realtimeSinceStartup;
    phase_ = Phase::Paused;
}

void LevelAutoplay::update() {
    platform::Input& input = engine().input();
    const double now = engine().time().time;
    const float elapsed = static_cast<float>(now - phaseStart_);
    switch (phase_) {
        case Phase::Paused:
            // Game time stands still here; the panel stays for a moment of real time.
            if (engine().time().realtimeSinceStartup - pausedAtReal_ >= settings_.pauseSeconds) {
                auto* controls = campaign::CampaignUIController::Instance();
                // The panel's own resume is preferred; closing it through the controller is the
                // fallback when it has no such component.
                auto* pause = controls && controls->PauseGameUI ? controls->PauseGameUI->getComponent<campaign::PauseCampaignUI>()
                                                                : nullptr;
                if (pause) {
                    pause->ReSumeGame();
                } else if (controls) {
                    controls->DeactivatePauseGameUI();
                }
                phase_ = Phase::Resting;
                phaseStart_ = now;
            }
            break;
        case Phase::Resting:
            // With a rest of 2 seconds the pause comes 1 second after the first shot, and a full
            // rest follows it.
            if (shots_ == 1 && !pausedOnce_ && elapsed >= settings_.restSeconds * 0.5f) {
                pauseOnce();
                break;
            }
            // When no shot is found the phase stays, so the search runs again on the next update.
            if (elapsed >= settings_.restSeconds && findShot()) {
                input.injectPointerDown(screenOf(press_));
                phase_ = Phase::Pulling;
                phaseStart_ = now;
            }
            break;
        case Phase::Pulling: {
            // The share of the pull done so far, from 0 to 1: 0.1 seconds into a pull of 0.4 gives
            // 0.25. The floor of 0.01 avoids dividing by zero.
            const float k = std::min(1.0f, elapsed / std::max(settings_.pullSeconds, 0.01f));
            input.injectPointerMove(screenOf(press_ + pull_ * k));
            if (k >= 1.0f) {
                phase_ = Phase::Holding;
                phaseStart_ = now;
            }
            break;
        }
        case Phase::Holding:
            input.injectPointerMove(screenOf(press_ + pull_));
            if (elapsed >= settings_.holdSeconds) {
                // Released at the very point held, so the shot uses the full computed pull.
                input.injectPointerUp(screenOf(press_ + pull_));
                ++shots_;
                phase_ = Phase::Resting;
                phaseStart_ = now;
            }
            break;
    }
}

}  // namespace content
