/*
 * Drives a boss drill while it runs. The entrance component spawns the boss on its first update,
 * gives him to the archer as target and ties his stats to the health bar; the archer then fires
 * pooled arrows at him on a timer, leading his walk. The archer and the screens register
 * themselves under the combat and run interfaces in awake and withdraw in onDestroy, so every
 * claim needs its matching release. The intro calls switch the bars and a repeating camera shake,
 * which the screens' update paces.
 */
#include "content/bosses/viking_and_mask_drill.h"

#include "combat/animation_states.h"
#include "combat/arrow_pooler.h"
#include "combat/body_part.h"
#include "combat/camera_drop.h"
#include "combat/enemy_controller.h"
#include "combat/pool_tags.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/secret_mask_boss_stat.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody2d.h"

#include <cmath>
#include <numbers>

namespace content {

using namespace platform;

namespace {

// flatAngle solves the arc with this value, so arrows pass through the aimed point only while the
// physics world pulls them down at the same rate.
constexpr float kGravity = 9.81f;
constexpr float kShootPose = 0.35f;  // seconds the release pose shows
constexpr int kHeadShotEvery = 4;    // every fourth arrow goes for the head

// The flatter of the two arcs from the bow through `offset` at `speed`; 45 degrees when the
// point is out of reach.
float flatAngle(Vec2 offset, float speed) {
    // Solves tan(angle) = (v2 - sqrt(disc)) / (g * x); the minus sign picks the flatter root. At
    // speed 16 and offset {12, 0}, v2 is 256, disc about 51678 and its root 227.3, so 28.7 / 117.7
    // gives about 13.7 degrees.
    const float v2 = speed * speed;
    const float disc = v2 * v2 - kGravity * (kGravity * offset.x * offset.x + 2.0f * offset.y * v2);
    // A negative disc has no real root, and an offset.x of zero would divide by zero; a target
    // behind the bow gets the same 45 degrees, so he shoots to the right.
    if (disc < 0.0f || offset.x <= 0.0f) return std::numbers::pi_v<float> / 4.0f;
    return std::atan((v2 - std::sqrt(disc)) / (kGravity * offset.x));
}

}  // namespace

void DrillArcher::awake() {
    combat::claimSceneInstance<combat::InfinityArcher>(*this);
    combat::claimSceneInstance<infinity::InfinityRunArcher>(*this);
}

void DrillArcher::onDestroy() {
    combat::releaseSceneInstance<combat::InfinityArcher>(*this);
    combat::releaseSceneInstance<infinity::InfinityRunArcher>(*this);
}

void DrillArcher::TakeDamage(int amount, bool, bool) {
    ++hitsTaken;
    damageTaken += amount;
}

void DrillArcher::playOnFigure(std::string_view state) {
    for (const auto& part : figureParts) {
        if (!part) continue;
        if (auto* body = part->getComponent<combat::BodyPart>()) body->SetCharacterState(state);
    }
}

void DrillArcher::update() {
    const float dt = engine().time().deltaTime;
    // Comparing the timer before and after the step catches the one frame that crosses the mark.
    // With 0.8 seconds between shots the pose returns to idle as the timer passes 0.45, which is
    // 0.35 seconds after the arrow left.
    const float before = untilShot_;
    untilShot_ -= dt;
    if (before > secondsBetweenShots - kShootPose && untilShot_ <= secondsBetweenShots - kShootPose) {
        playOnFigure(combat::archer_states::ShootIdle);
    }
    // The timer keeps falling during the intro and while there is no live target, so the next
    // arrow leaves in the first frame that allows it.
    if (intro || untilShot_ > 0.0f) return;
    GameObject* boss = target.get();
    const auto* enemy = boss ? boss->getComponent<combat::EnemyController>() : nullptr;
    if (!boss || !boss->activeInHierarchy() || !enemy || enemy->IsEnemyDead) return;
    shoot(*boss);
    untilShot_ = secondsBetweenShots;
}

void DrillArcher::shoot(GameObject& boss) {
    combat::ArrowPooler* pool = combat::ArrowPooler::Instance();
    if (!pool) return;
    static_assert(kHeadShotEvery > 0);
    ++shots_;
    const float height = shots_ % kHeadShotEvery == 0 ? headHeight : aimHeight;
    const Vec2 bow = transform().position().xy() + bowAt;
    Vec2 aim = boss.transform().position().xy() + Vec2{0.0f, height};
    // Lead a walking boss by the arrow's time of flight.
    const auto* body = boss.getComponent<Rigidbody2D>();
    const Vec2 walk = body ? body->velocity() : Vec2{};
    // Flight time depends on the aim and the aim on flight time, so two passes settle them. Both
    // start again from the boss's present position, so the lead is replaced and not added up. At
    // 10 units, level, with the boss walking at -2, the flight takes 0.64 seconds and the aim
    // moves to 8.73; the second pass gives 0.55 seconds and 8.89.
    for (int pass = 0; pass < 2; ++pass) {
        const Vec2 offset = aim - bow;
        const float angle = flatAngle(offset, arrowSpeed);
        // The floor of 0.1 keeps the division finite when arrowSpeed is zero.
        const float seconds = offset.x / std::max(0.1f, arrowSpeed * std::cos(angle));
        aim = boss.transform().position().xy() + Vec2{0.0f, height} + Vec2{walk.x, 0.0f} * seconds;
    }
    const float angle = flatAngle(aim - bow, arrowSpeed);
    const float degrees = angle * 180.0f / std::numbers::pi_v<float>;
    GameObject* arrow = pool->SpawnFromPool(combat::arrow_tags::Arrow, {bow.x, bow.y, 0.0f}, {0.0f, 0.0f, degrees});
    if (!arrow) return;
    if (auto* flight = arrow->getComponent<Rigidbody2D>()) {
        flight->setVelocity({arrowSpeed * std::cos(angle), arrowSpeed * std::sin(angle)});
    }
    playOnFigure(combat::archer_states::ShootShoot);
}

void DrillScreens::awake() {
    combat::claimSceneInstance<infinity::InfinityScreens>(*this);
    combat::claimSceneInstance<infinity::InfinityRun>(*this);
    combat::claimSceneInstance<combat::InfinityWaves>(*this);
}

void DrillScreens::onDestroy() {
    combat::releaseSceneInstance<infinity::InfinityScreens>(*this);
    combat::releaseSceneInstance<infinity::InfinityRun>(*this);
    combat::releaseSceneInstance<combat::InfinityWaves>(*this);
}

void DrillScreens::ActivateIntroUI(float timeBetweenDropCamera) {
    for (const auto& bar : introBars) {
        if (bar) bar->setActive(true);
    }
    intro_ = true;
    shakeEvery_ = timeBetweenDropCamera;
    // Zero makes the first shake come on the next update instead of one interval later; an
    // interval of zero or less shows the bars without shakes.
    untilShake_ = 0.0f;
}

void DrillScreens::DeactivateIntroUI() {
    for (const auto& bar : introBars) {
        if (bar) bar->setActive(false);
    }
    intro_ = false;
}

void DrillScreens::ActivateStatsBoss(infinity::BossPanel) {
    if (bossPanel) bossPanel->setActive(true);
}

void DrillScreens::DeactivateStatsBoss(infinity::BossPanel) {
    if (bossPanel) bossPanel->setActive(false);
}

void DrillScreens::update() {
    if (!intro_ || shakeEvery_ <= 0.0f) return;
    untilShake_ -= engine().time().deltaTime;
    if (untilShake_ > 0.0f) return;
    untilShake_ = shakeEvery_;
    if (auto* shake = combat::CameraDrop::Instance()) shake->IsTimeDrop = true;
}

void DrillEntrance::update() {
    if (done_) return;
    // Set before the attempt, so a missing pool or a failed spawn is not tried again.
    done_ = true;
    combat::ObjectPooler* enemies = pool.get();
    if (!enemies) return;
    GameObject* boss = enemies->SpawnFromPool(tag, {at.x, at.y, 0.0f}, {}, true, false, level, forceAttack);
    if (!boss) return;
    if (DrillArcher* shooter = archer.get()) shooter->target = boss;
    DrillScreens* ui = screens.get();
    if (!ui) return;
    ui->ActivateStatsBoss(panel);
    // The two bosses carry different stat components; the one found on this boss is given the bar.
    if (auto* stat = boss->getComponent<enemies::VikingBossStat>()) stat->SetupShowStat(ui->bossStat(panel));
    if (auto* stat = boss->getComponent<enemies::SecretBossStat>()) stat->SetupShowStat(ui->bossStat(panel));
}

}  // namespace content
