/*
 * Turns what the eye sees into injected pointer events. Each call of step first updates the target
 * and his smoothed velocity, then moves the hand through resting, pulling and holding. planShot
 * draws a shot's random choices once, while aimedDrag solves the drag again during the pull from
 * those stored choices, so the aim follows the soldier without the slip jittering. Aiming is done
 * in world units and converted to pixels just before the pointer is moved.
 */
#include "content/autoplay/aiming_hand.h"

#include "combat/enemy_controller.h"
#include "combat/hit_zones.h"
#include "content/autoplay/level_autoplayer.h"
#include "platform/core/camera.h"

#include <algorithm>
#include <cmath>

namespace content {

using platform::Vec2;

namespace {

// Where a finger may go down on the field: above the bottom row of buttons and the banner,
// below the health bar and the pause button (shares of the screen).
constexpr float kFieldBottom = 0.37f;
constexpr float kFieldTop = 0.88f;
// kPressX is the usual place of the press; this is how far left it may be pushed when a long pull
// needs the room.
constexpr float kFieldLeft = 0.04f;
constexpr float kPressX = 0.09f;

Vec2 rotated(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool shown(const platform::GameObject* o) { return o && o->activeInHierarchy() && !o->isBeingDestroyed(); }

}  // namespace

// Keeps references to all three, so the settings and the generator must outlive the hand.
AimingHand::AimingHand(platform::Engine& engine, const AutoplaySettings& settings, platform::Random& random)
    : engine_(engine), settings_(settings), random_(random) {}

// --- the eye ---------------------------------------------------------------------

Vec2 AimingHand::screenOf(Vec2 world) const {
    const platform::Camera* camera = engine_.mainCamera();
    return camera ? camera->worldToScreen({world.x, world.y, 0.0f}) : world;
}

float AimingHand::pixelsPerUnit() const {
    // Measures one world unit through the camera, so its zoom is included and its position cancels
    // out. The floor keeps the scale above zero.
    return std::max((screenOf({1.0f, 0.0f}) - screenOf({0.0f, 0.0f})).length(), 1e-3f);
}

combat::EnemyController* AimingHand::nearestEnemy(Vec2 from) const {
    const Vec2 screen = engine_.screenSize();
    combat::EnemyController* nearest = nullptr;
    float best = 0.0f;
    for (const auto& object : engine_.objects()) {
        if (!shown(object.get())) continue;
        auto* soldier = object->getComponent<combat::EnemyController>();
        if (!soldier || soldier->IsEnemyDead || !soldier->enabled()) continue;
        const Vec2 at = aimPointOf(*soldier, true);
        const Vec2 onScreen = screenOf(at);
        // Judged by the head: a soldier whose head is off the screen is no target, even if the
        // rest of him shows.
        if (onScreen.x < 0.0f || onScreen.x > screen.x || onScreen.y < 0.0f || onScreen.y > screen.y) continue;
        // dragToHit has no answer for a target that is not to the right of the bow.
        if (at.x <= from.x) continue;
        const float distance = Vec2::distance(at, from);
        if (!nearest || distance < best) {
            nearest = soldier;
            best = distance;
        }
    }
    return nearest;
}

Vec2 AimingHand::aimPointOf(const combat::EnemyController& soldier, bool head) {
    const platform::Transform& own = soldier.transform();
    const std::string_view zone = head ? combat::hit_zones::Head : combat::hit_zones::Body;
    // A foot soldier's zones hang on him; a rider's on the rider, who sits on the horse.
    const platform::Transform* part = own.find(zone);
    if (!part) {
        if (const platform::Transform* rider = own.find("Rider")) part = rider->find(zone);
    }
    if (part) return part->position().xy();
    // With no such zone on the figure, a fixed height above his own position stands in for it.
    return own.position().xy() + Vec2{0.0f, head ? 1.7f : 1.15f};
}

// --- the hand --------------------------------------------------------------------

std::optional<Vec2> AimingHand::aimedDrag(const BowInHand& bow) {
    combat::EnemyController* soldier = target_.get();
    if (!soldier || soldier->IsEnemyDead) return std::nullopt;
    // Lead a moving soldier by how far he goes while the arrow flies.
    Vec2 aim = aimPointOf(*soldier, aimAtHead_);
    std::optional<Vec2> drag;
    // The lead depends on the flight time, and the flight time on the drag, so the two are refined
    // in turn. The first pass aims at where he stands; if that flight takes 0.8 s and he comes
    // closer at 1 unit per second, the second aims 0.8 units nearer, and the third corrects for
    // the changed flight time.
    for (int pass = 0; pass < 3; ++pass) {
        drag = dragToHit(bow.bow, aim, dragLength_, bow.rules);
        if (!drag) return std::nullopt;
        const float seconds = flightSeconds(*drag, aim.x - bow.bow.x, bow.rules);
        aim = aimPointOf(*soldier, aimAtHead_) + seenVelocity_ * seconds;
    }
    // The slip is turned in last, after the solving, so the solver cannot correct it away.
    return rotated(*drag, slipRadians_);
}

bool AimingHand::planShot(const BowInHand& bow) {
    aimAtHead_ = random_.chance(settings_.headShotShare);
    const float slip = settings_.aimSlipDegrees * platform::kDegToRad;
    slipRadians_ = random_.range(-slip, slip);
    // The slip can carry the length past the settings' range; dragToHit brings it back within the
    // bow's own limits.
    dragLength_ = random_.range(settings_.dragMin, settings_.dragMax) *
                  (1.0f + random_.range(-settings_.dragSlip, settings_.dragSlip));
    const std::optional<Vec2> drag = aimedDrag(bow);
    // Nothing has been pressed yet, so the next frame can simply try again with fresh draws.
    if (!drag) return false;
    const Vec2 screen = engine_.screenSize();
    dragScreen_ = *drag * pixelsPerUnit();
    // Down beside the archer, so the whole pull stays on the field where it can.
    float x = screen.x * kPressX;
    // A long pull shifts the press left until its end lies at 98% of the width. On a 1000 pixel
    // screen a pull of 920 starts at 60 instead of 90.
    if (x + dragScreen_.x > screen.x * 0.98f) x = std::max(screen.x * kFieldLeft, screen.x * 0.98f - dragScreen_.x);
    const float low = screen.y * kFieldBottom;
    const float high = screen.y * kFieldTop;
    // Centres the pull on mid-screen, then shifts it to keep its far end inside the field. At a
    // height of 1000 an upward pull of 400 would start at 300; the lower bound lifts that to 370,
    // and it ends at 770.
    float y = screen.y * 0.5f - dragScreen_.y * 0.5f;
    y = std::min(y, high - std::max(dragScreen_.y, 0.0f));
    y = std::max(y, low - std::min(dragScreen_.y, 0.0f));
    pressScreen_ = {x, std::clamp(y, low, high)};
    return true;
}

void AimingHand::release() {
    hand_ = Hand::Resting;
    // Sends a lift just for a press that was sent, so this can be called in any state.
    if (!touching_) return;
    engine_.input().injectPointerUp(pressScreen_ + dragScreen_);
    touching_ = false;
}

bool AimingHand::step(bool standing, Vec2 from, const std::optional<BowInHand>& bow) {
    const double now = engine_.time().time;
    // Follow the soldier in sight: who he is and how he moves.
    combat::EnemyController* nearest = standing ? nearestEnemy(from) : nullptr;
    // The target changes only at rest, so a shot under way keeps its soldier even if another comes
    // nearer. A change, also to nobody while the archer may not shoot, restarts the reaction time
    // and forgets the old velocity.
    if (hand_ == Hand::Resting && nearest != target_.get()) {
        target_ = nearest;
        targetSince_ = now;
        lastSeenAt_ = -1.0;
        seenVelocity_ = {};
    }
    if (combat::EnemyController* soldier = target_.get()) {
        const Vec2 at = aimPointOf(*soldier, true);
        const double dt = now - lastSeenAt_;
        // Blends 40% of the newest speed into the estimate to smooth out jerks: a steady 2 units
        // per second reads 0.8, then 1.28, then 1.57. A negative lastSeenAt_ means there is no
        // earlier sighting to compare with, and a frame without elapsed time is skipped.
        if (lastSeenAt_ >= 0.0 && dt > 1e-6)
            seenVelocity_ = seenVelocity_ * 0.6f + ((at - lastSeen_) * (1.0f / static_cast<float>(dt))) * 0.4f;
        lastSeen_ = at;
        lastSeenAt_ = now;
    }

    const float elapsed = static_cast<float>(now - handSince_);
    switch (hand_) {
        case Hand::Resting:
            if (!standing || !target_ || !bow || elapsed < restFor_) return false;
            if (now - targetSince_ < settings_.reactionSeconds) return false;
            if (!planShot(*bow)) return false;
            engine_.input().injectPointerDown(pressScreen_);
            touching_ = true;
            hand_ = Hand::Pulling;
            handSince_ = now;
            return false;
        case Hand::Pulling:
        case Hand::Holding: {
            // The pull is broken off without counting as an arrow, and with no rest to wait out a
            // new shot can be planned as soon as he stands again.
            if (!standing || !bow) {
                release();
                handSince_ = now;
                restFor_ = 0.0f;
                return false;
            }
            // The eye follows the soldier while the hand pulls.
            if (const std::optional<Vec2> drag = aimedDrag(*bow)) dragScreen_ = *drag * pixelsPerUnit();
            const float k =
                hand_ == Hand::Holding ? 1.0f : std::min(1.0f, elapsed / std::max(settings_.pullSeconds, 1e-3f));
            engine_.input().injectPointerMove(pressScreen_ + dragScreen_ * k);
            // Letting go is left to a later frame, so at least one frame passes at full draw.
            if (hand_ == Hand::Pulling && k >= 1.0f) {
                hand_ = Hand::Holding;
                handSince_ = now;
            } else if (hand_ == Hand::Holding && elapsed >= settings_.holdSeconds) {
                release();
                handSince_ = now;
                restFor_ = random_.range(settings_.restMin, settings_.restMax);
                return true;
            }
            return false;
        }
    }
    return false;
}

}  // namespace content
