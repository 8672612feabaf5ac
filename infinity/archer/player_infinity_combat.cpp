/*
 * Handles the archer's shooting and his wounds: it lays out the aim dots, turns the upper body,
 * launches pooled arrows and takes blows off his health. The controller drives the aiming:
 * CreatePoints once per drag, then SetPositionPoint and Rotate while the press is held, and
 * DeletePoints before Attack on release. TakeDamage reads the zone that setAttackPoint left on the
 * controller, so the zone has to be set before the blow. Health and damage figures live in
 * PlayerInfinityStat; the arrow powers are split between the controller's flags and the ones here.
 */
#include "infinity/archer/player_infinity_combat.h"

#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/hit_zones.h"
#include "combat/if_player_arrow.h"
#include "combat/particle_player_controller.h"
#include "combat/pool_tags.h"
#include "combat/pop_up_damage.h"
#include "combat/scene_instance.h"
#include "combat/scene_tags.h"
#include "infinity/archer/player_infinity_controller.h"
#include "infinity/archer/player_infinity_stat.h"
#include "infinity/run_links.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_emitter.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/sound_names.h"

#include <algorithm>
#include <cmath>

namespace infinity {

using platform::Vec2;
using platform::Vec3;

namespace {

// A length near zero gives the zero vector instead of a division by it; an arrow launched along
// that gets no speed.
Vec3 unit(Vec3 v) {
    const float length = v.length();
    return length > 1e-6f ? v * (1.0f / length) : Vec3{};
}

}  // namespace

void PlayerInfinityCombat::awake() { combat::claimSceneInstance<combat::InfinityArcher>(*this); }

void PlayerInfinityCombat::onDestroy() { combat::releaseSceneInstance<combat::InfinityArcher>(*this); }

void PlayerInfinityCombat::start() {
    // A negative numberOfPoint gives an empty row; cast straight to size_t it would ask for an
    // enormous one.
    arrPoint.assign(static_cast<std::size_t>(std::max(numberOfPoint, 0)), {});
    arrowPooler = combat::ArrowPooler::Instance();
    playerStat = gameObject().getComponent<PlayerInfinityStat>();
    playerController = gameObject().getComponent<PlayerInfinityController>();
    particleController = gameObject().getComponent<combat::ParticlePlayerController>();
    gameManager = shell::GameManager::Instance();
    // A camera drop that is already linked is kept; the scene's instance only fills an empty link.
    if (!cameraDrop) cameraDrop = combat::CameraDrop::Instance();
}

// A blow may come before the scene has started: the parts are then looked up on the spot.
PlayerInfinityController* PlayerInfinityCombat::controller() const {
    return playerController ? playerController.get() : gameObject().getComponent<PlayerInfinityController>();
}

PlayerInfinityStat* PlayerInfinityCombat::stat() const {
    return playerStat ? playerStat.get() : gameObject().getComponent<PlayerInfinityStat>();
}

combat::ParticlePlayerController* PlayerInfinityCombat::particles() const {
    return particleController ? particleController.get() : gameObject().getComponent<combat::ParticlePlayerController>();
}

Vec3 PlayerInfinityCombat::aimDirection() const {
    if (!startPoint || !endPoint) return {1.0f, 0.0f, 0.0f};
    return unit(endPoint->transform().position() - startPoint->transform().position());
}

// --- aiming ------------------------------------------------------------------

void PlayerInfinityCombat::CreatePoints() {
    if (!point || !endPoint) return;
    // Each slot is overwritten without destroying the dot it held, so DeletePoints has to run
    // between two calls. The controller keeps to this with WasCreatePoint.
    for (auto& slot : arrPoint) {
        slot = &engine().instantiate(point, endPoint->transform().position(), {}, &endPoint->transform());
    }
}

Vec3 PlayerInfinityCombat::dotPosition(int i, float t) const {
    if (!endPoint) return {};
    // Dot 0 sits on endPoint and the rest follow at even gaps along the aim. With distancePoints
    // 0.5, t 2 and speedLerp 1, dot 3 lies 0.5 * 2 * 3 = 3 units out.
    return endPoint->transform().position() + aimDirection() * (distancePoints * t * static_cast<float>(i) * speedLerp);
}

void PlayerInfinityCombat::SetPositionPoint(float t) {
    for (std::size_t i = 0; i < arrPoint.size(); ++i) {
        if (platform::GameObject* dot = arrPoint[i].get()) dot->transform().setPosition(dotPosition(static_cast<int>(i), t));
    }
}

// Finds the dots by their tag and not through arrPoint, so anything else in the scene that carries
// the Point tag is destroyed as well.
void PlayerInfinityCombat::DeletePoints() {
    std::vector<platform::GameObject*> dots;
    engine().findObjectsWithTag(combat::scene_tags::Point, dots);
    for (platform::GameObject* dot : dots) engine().destroy(*dot);
}

// Turns the upper body to the angle of the drag from the press to the current pointer. A pointer
// level with the press or left of it changes nothing, so the last angle stays.
void PlayerInfinityCombat::Rotate(Vec3 mousePosDown) {
    const PlayerInfinityController* player = controller();
    if (!player || !player->upperBodyGO) return;
    const Vec2 w = player->pointerWorld().xy();
    const Vec2 press = mousePosDown.xy();
    if (!(press.x < w.x) || !(Vec2::distance(w, press) > 0.0f)) return;
    Vec2 u = (w - press).normalized();
    // Limits how steeply he can aim. With minAimX 0.5, a drag almost straight up, about (0, 1),
    // becomes (0.5, 1), which is some 63 degrees instead of 90.
    u.x = std::max(u.x, player->aimRules.minAimX);
    const float degrees = std::atan2(u.y, u.x) * platform::kRadToDeg;
    const Vec3 own = transform().eulerAngles();
    player->upperBodyGO->transform().setEulerAngles({own.x, own.y, own.z + degrees});
}

// --- shooting ----------------------------------------------------------------

void PlayerInfinityCombat::launchArrow(std::string_view tag, Vec3 direction, float force) {
    combat::ArrowPooler* pool = arrowPooler ? arrowPooler.get() : combat::ArrowPooler::Instance();
    if (!pool || !startPoint) return;
    // The rotation is only a start: the arrow turns its nose along its flight.
    platform::GameObject* arrow = pool->SpawnFromPool(tag, startPoint->transform().position(), {});
    if (!arrow) return;
    // The arrow takes the powers he owns when it is armed; set them again in case it was armed
    // before the last ability.
    if (auto* flight = arrow->getComponent<combat::IfPlayerArrow>()) flight->fireAs(arrowSkills());
    // The direction has unit length (or is zero), so force is the arrow's speed when the aim lies
    // in the plane.
    if (auto* body = arrow->getComponent<platform::Rigidbody2D>()) body->setVelocity(direction.xy() * force);
}

// Fires along the aim and, for the triple arrow, sends two more from the same point at the same
// force. Each arrow has its own pool tag, so one that fails to spawn does not hold back the
// others.
void PlayerInfinityCombat::Attack(float force, bool IsMultipleArrow) {
    const Vec3 dir = aimDirection();
    launchArrow(combat::arrow_tags::Arrow, dir, force);
    if (!IsMultipleArrow || !startPoint || !endPoint) return;
    const Vec3 from = startPoint->transform().position();
    const Vec3 end = endPoint->transform().position();
    // The offset shifts the target point, not the angle, so the fan widens as endPoint nears
    // startPoint. With endPoint 1 unit to the right and offsetY 0.1, the side arrows leave about 6
    // degrees above and below the middle one.
    launchArrow(combat::arrow_tags::ArrowUp, unit(Vec3(end.x, end.y + offsetY, end.z) - from), force);
    launchArrow(combat::arrow_tags::ArrowDown, unit(Vec3(end.x, end.y - offsetY, end.z) - from), force);
}

// --- taking hits -------------------------------------------------------------

int PlayerInfinityCombat::damageAfterReduction(int damage) const {
    const PlayerInfinityStat* s = stat();
    const float reduce = s ? s->reduceDamage : 0.0f;
    // The saved part is cut to a whole number: 15 percent of 33 is 4.95, so 4 is saved and 29 is
    // lost. A blow of 10 at 5 percent saves 0.5, cut to 0, and costs the full 10.
    return damage - static_cast<int>(std::trunc(reduce * static_cast<float>(damage) / 100.0f));
}

void PlayerInfinityCombat::emitOnce(platform::GameObject& made) const {
    // A hit particle without a steady flow plays once, all at the moment of the blow.
    if (auto* emitter = made.getComponent<platform::ParticleEmitter>(); emitter && emitter->settings().ratePerSecond <= 0.0f)
        emitter->burst(emitter->settings().maxParticles);
}

// Chooses the marker from the controller's attackPoint. The head gets one free particle; body and
// legs get two, one attached to the marker so that it moves with him and one left turned in the
// world. An unknown zone shows nothing.
void PlayerInfinityCombat::hitParticle() {
    const PlayerInfinityController* player = controller();
    const combat::ParticlePlayerController* markers = particles();
    if (!player || !markers || !particleHeal) return;
    const Vec3 turned{0.0f, 90.0f, 0.0f};
    if (player->attackPoint == combat::hit_zones::Head) {
        if (const platform::GameObject* head = markers->head.get())
            emitOnce(engine().instantiate(particleHeal, head->transform().position(), turned));
        return;
    }
    platform::GameObject* marker = nullptr;
    if (player->attackPoint == combat::hit_zones::Body) marker = markers->body.get();
    else if (player->attackPoint == combat::hit_zones::Legs) marker = markers->legs.get();
    if (!marker) return;
    emitOnce(engine().instantiate(particleHeal, marker->transform().position(), {}, &marker->transform()));
    emitOnce(engine().instantiate(particleHeal, marker->transform().position(), turned));
}

void PlayerInfinityCombat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    if (combat::CameraDrop* shake = cameraDrop.get()) shake->IsTimeDrop = true;
    hitParticle();
    if (auto* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Hurt);
    PlayerInfinityStat* s = stat();
    if (s) {
        s->health -= static_cast<float>(damageAfterReduction(damage));
        s->UpdateUI();
    }
    // The pop-up shows the damage before reduction, so it can be more than the health lost. A
    // headshot takes precedence over a critical hit, and the two are not flagged together.
    combat::showDamagePopup(gameObject(), damage, !IsHeadShot && IsCriticalHit, IsHeadShot);
    if (!s) return;
    PlayerInfinityController* player = controller();
    if (s->health <= 0.0f) {
        // Only the flag is raised here; the controller's update counts the death from it. The
        // return keeps the low-health warning from appearing over a death.
        if (player) player->IsDie = true;
        return;
    }
    // With lowHealthShare 0.25 and a maximum of 100, the warning is asked for below 25, not at 25,
    // and again on each further blow he survives down there.
    if (player && s->health < player->lowHealthShare * s->maxHealth()) {
        if (auto* screens = combat::sceneInstance<InfinityScreens>()) screens->ActivateShowLowHP();
    }
}

// --- as the battle sees him ---------------------------------------------------

Vec3 PlayerInfinityCombat::archerPosition() const { return transform().position(); }

bool PlayerInfinityCombat::IsDie() const {
    const PlayerInfinityController* player = controller();
    return player && player->IsDie;
}

void PlayerInfinityCombat::setAttackPoint(std::string_view zone) {
    if (PlayerInfinityController* player = controller()) player->attackPoint = zone;
}

// Fire, poison and ice are flags on the controller, piercing is a flag here. Without a controller
// the first three keep the defaults of ArrowSkills.
combat::ArrowSkills PlayerInfinityCombat::arrowSkills() const {
    const PlayerInfinityController* player = controller();
    combat::ArrowSkills kind;
    if (player) {
        kind.IsGotFireSkill = player->IsGotFireSkill;
        kind.IsGotPoisonSkill = player->IsGotPoisonSkill;
        kind.IsGotIceSkill = player->IsGotIceSkill;
    }
    kind.IsGotPiercingArrow = IsGotPiercingArrow;
    return kind;
}

float PlayerInfinityCombat::attackDamage() const {
    const PlayerInfinityStat* s = stat();
    return s ? s->attackDamage : 0.0f;
}

float PlayerInfinityCombat::headShotDamage() const {
    const PlayerInfinityStat* s = stat();
    return s ? s->headShotDamage : 0.0f;
}

float PlayerInfinityCombat::critChance() const {
    const PlayerInfinityStat* s = stat();
    return s ? s->critChance : 0.0f;
}

float PlayerInfinityCombat::critDamage() const {
    const PlayerInfinityStat* s = stat();
    return s ? s->critDamage : 0.0f;
}

void PlayerInfinityCombat::RegenHP() {
    PlayerInfinityStat* s = stat();
    if (!s) return;
    s->RegenHP();
    s->UpdateUI();
}

}  // namespace infinity
