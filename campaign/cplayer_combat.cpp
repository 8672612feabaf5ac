/*
 * Carries out the aiming, shooting and wounding of the campaign archer, while the controller
 * decides when. A held drag runs through CreatePoints, SetPositionPoint and Rotate; a release runs
 * through DeletePoints and Attack. Shots take their direction from startPoint to endPoint, not
 * from the drag itself. A blow arrives in TakeDamage, which relies on the zone last given to
 * setAttackPoint. Health is kept in CPlayerStat, and the death flag, struck zone and arrow kind in
 * CPlayerController.
 */
#include "campaign/cplayer_combat.h"

#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_stat.h"
#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/hit_zones.h"
#include "combat/if_player_arrow.h"
#include "combat/pool_tags.h"
#include "combat/pop_up_damage.h"
#include "combat/scene_instance.h"
#include "combat/scene_tags.h"
#include "economy/currency.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/sound_names.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace campaign {

using platform::Vec2;
using platform::Vec3;

namespace {

// A vector of a millionth of a unit or less has no usable direction and gives zero, which keeps
// the division from blowing up.
Vec3 unit(Vec3 v) {
    const float length = v.length();
    return length > 1e-6f ? v * (1.0f / length) : Vec3{};
}

// Arrow catalogue indices of the special arrows, in the order their flags are tried.
constexpr int kFireArrow = 1;
constexpr int kIceArrow = 2;
constexpr int kPoisonArrow = 3;
constexpr int kLightArrow = 4;

}  // namespace

void CPlayerCombat::awake() { combat::claimSceneInstance<combat::CampaignArcher>(*this); }

void CPlayerCombat::onDestroy() { combat::releaseSceneInstance<combat::CampaignArcher>(*this); }

// Until this has run the links may be empty, so the methods that use them test for null first.
void CPlayerCombat::start() {
    playerController = gameObject().getComponent<CPlayerController>();
    playerStat = gameObject().getComponent<CPlayerStat>();
    currency = economy::Currency::Instance();
    arrowPooler = combat::ArrowPooler::Instance();
    gameManager = shell::GameManager::Instance();
    cameraDrop = combat::CameraDrop::Instance();
}

// Before the scene has started (a hit may come first) the parts are looked up on the spot.
CPlayerController* CPlayerCombat::controller() const {
    return playerController ? playerController.get() : gameObject().getComponent<CPlayerController>();
}

CPlayerStat* CPlayerCombat::stat() const {
    return playerStat ? playerStat.get() : gameObject().getComponent<CPlayerStat>();
}

// With either point missing the aim is level along +x. Otherwise it has unit length, so
// multiplying it by a force gives a speed and by a distance an offset.
Vec3 CPlayerCombat::aimDirection() const {
    if (!startPoint || !endPoint) return {1.0f, 0.0f, 0.0f};
    return unit(endPoint->transform().position() - startPoint->transform().position());
}

// --- aiming ------------------------------------------------------------------

void CPlayerCombat::Rotate(platform::Transform& upperBody, Vec3 mousePosDown, Vec3 pointerAt, float minAimX) {
    const Vec2 pointer = pointerAt.xy();
    const Vec2 press = mousePosDown.xy();
    // A drag to the left or straight up or down leaves the body at its last angle. Written as
    // negated comparisons, the test also turns away a NaN pointer.
    if (!(pointer.x > press.x) || !(Vec2::distance(pointer, press) > 0.0f)) return;
    Vec2 u = (pointer - press).normalized();
    // The floor keeps the bow within about 73 degrees of level, up or down.
    if (u.x < minAimX) u.x = minAimX;
    // Only the ratio of the two parts counts, so u need not be normalised again after the floor. A
    // drag of (3, 4) gives (0.6, 0.8) and about 53 degrees.
    const float degrees = std::atan2(u.y, u.x) * platform::kRadToDeg;
    const Vec3 own = transform().eulerAngles();
    upperBody.setEulerAngles({own.x, own.y, own.z + degrees});
}

// Expects no row to be standing, because the entries of arrPoint are overwritten. The controller's
// WasCreatePoint sees to that.
void CPlayerCombat::CreatePoints() {
    if (!point || !endPoint) return;
    const auto count = static_cast<int>(arrPoint.size());
    for (int i = 0; i < count; ++i) {
        platform::GameObject& dot =
            engine().instantiate(point, endPoint->transform().position(), {}, &endPoint->transform());
        // Later dots are smaller and fainter, so the row reads as a path leading away.
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        // With five dots and dotShrink 0.6 the middle one gets size 0.7 and the last 0.4. A lone
        // dot keeps its full size, as along is then 0.
        const float size = 1.0f - platform::clamp01(dotShrink) * along;
        const Vec3 scale = dot.transform().localScale();
        dot.transform().setLocalScale({scale.x * size, scale.y * size, scale.z});
        if (auto* look = dot.getComponent<platform::Renderer>()) {
            const platform::Color c = look->color();
            // The fade scales the template's own alpha: 0.5 with dotFade 0.8 leaves the last dot
            // at 0.1.
            look->setColor(c.withAlpha(c.a * (1.0f - platform::clamp01(dotFade) * along)));
        }
        arrPoint[static_cast<std::size_t>(i)] = &dot;
    }
}

Vec3 CPlayerCombat::dotPosition(int i, float t, float force) const {
    if (!startPoint || !endPoint) return {};
    const Vec3 from = startPoint->transform().position();
    const Vec3 end = endPoint->transform().position();
    const Vec3 dir = aimDirection();
    const float s = platform::clamp01(speedLerp);
    // Dot 0 has no spread, so it sits on endPoint unless the fall is shown.
    const float spread = distancePoints * t * static_cast<float>(i);
    Vec3 target = end + dir * spread;
    const auto* physics = engine().findSystem<platform::PhysicsWorld>();
    if (dotsShowFall && physics) {
        // The point the arrow of this drag passes when it has come that far along the aim.
        if (force > 1e-4f) {
            // The flight begins at startPoint, so the stretch up to endPoint counts too. With 2
            // units between the points, a spread of 3 and a force of 10, the arrow takes 0.5 s,
            // and a gravity of -9.81 lowers the dot by about 1.23. The test above keeps a force
            // near zero out of the division.
            const float along = (end - from).length() + spread;
            const float seconds = along / force;
            const Vec2 fall = physics->gravity() * (0.5f * seconds * seconds);
            target = target + Vec3(fall, 0.0f);
        }
    }
    // speedLerp is a fixed share of the way, not a motion over time: 1 puts the dot on its target,
    // 0 leaves the whole row on endPoint.
    return end + (target - end) * s;
}

void CPlayerCombat::SetPositionPoint(float t, float force) {
    for (std::size_t i = 0; i < arrPoint.size(); ++i) {
        if (platform::GameObject* dot = arrPoint[i].get())
            dot->transform().setPosition(dotPosition(static_cast<int>(i), t, force));
    }
}

// Finds the dots by tag, not through arrPoint, so the dot template must carry the Point tag, and
// other objects with that tag go too. arrPoint keeps its length, which sets the size of the next
// row.
void CPlayerCombat::DeletePoints() {
    std::vector<platform::GameObject*> dots;
    engine().findObjectsWithTag(combat::scene_tags::Point, dots);
    for (platform::GameObject* dot : dots) engine().destroy(*dot);
}

// --- shooting ----------------------------------------------------------------

combat::ArrowSkills CPlayerCombat::CheckArrowUse(combat::ArrowSkills kind) {
    economy::Currency* purse = currency.get();
    if (!purse) return kind;
    struct Stock {
        bool& flag;
        int index;
    };
    // The flags are references into the by-value parameter, so clearing one changes the returned
    // kind and not the caller's.
    Stock stocks[] = {{kind.IsGotFireSkill, kFireArrow},
                      {kind.IsGotIceSkill, kIceArrow},
                      {kind.IsGotPoisonSkill, kPoisonArrow},
                      {kind.IsGotPiercingArrow, kLightArrow}};
    for (Stock& stock : stocks) {
        // The first flagged kind with stock pays and ends the loop, so a shot costs one arrow even
        // with several flags set. With fire at 0 and ice at 4, fire is passed over and ice drops
        // to 3.
        if (!stock.flag || purse->GetCountArrow(stock.index) <= 0) continue;
        // The -1 is a change to the count, not a new value. The count is then read again: from 1
        // it comes to 0 and the flag is cleared, from 2 the flag stays.
        purse->SetCountArrow(stock.index, -1);
        if (purse->GetCountArrow(stock.index) <= 0) stock.flag = false;
        break;
    }
    return kind;
}

void CPlayerCombat::launchArrow(Vec3 direction, float force, const combat::ArrowSkills& kind) {
    combat::ArrowPooler* pool = arrowPooler.get();
    if (!pool || !startPoint) return;
    // The rotation is only a start: the arrow turns its nose along its velocity in flight.
    platform::GameObject* arrow = pool->SpawnFromPool(combat::arrow_tags::ArrowCampaign, startPoint->transform().position(),
                                                      {direction.x, direction.y, direction.z});
    if (!arrow) return;
    // A pooled arrow may have flown before, so its kind and velocity are both set afresh at
    // launch.
    if (auto* flight = arrow->getComponent<combat::IfPlayerArrow>()) flight->fireAs(kind);
    if (auto* body = arrow->getComponent<platform::Rigidbody2D>()) body->setVelocity(direction.xy() * force);
}

combat::ArrowSkills CPlayerCombat::Attack(float force, bool IsMultipleArrow, const combat::ArrowSkills& kind) {
    // The shot flies as the kind chosen when it is loosed, also the one that takes the last
    // arrow of its kind: the kind is cleared for the shots after it only.
    const combat::ArrowSkills left = CheckArrowUse(kind);
    const Vec3 dir = aimDirection();
    launchArrow(dir, force, kind);
    if (!IsMultipleArrow || !startPoint || !endPoint) return left;
    const Vec3 from = startPoint->transform().position();
    const Vec3 end = endPoint->transform().position();
    // The outer arrows aim offsetY above and below endPoint. With the points 2 apart on the level
    // and offsetY 0.5, they leave about 14 degrees off the middle one. Normalising gives all three
    // the same speed, and the stock is still charged once.
    launchArrow(unit(Vec3(end.x, end.y + offsetY, end.z) - from), force, kind);
    launchArrow(unit(Vec3(end.x, end.y - offsetY, end.z) - from), force, kind);
    return left;
}

// --- taking hits -------------------------------------------------------------

void CPlayerCombat::applyDamage(int damage) {
    if (auto* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Hurt);
    // Health is not clamped and may drop below zero, so TakeDamage tests for death with <= 0.
    if (CPlayerStat* s = stat()) s->health -= static_cast<float>(damage);
    CreateParticleHealth();
    if (combat::CameraDrop* shake = cameraDrop.get()) shake->IsTimeDrop = true;
    flashHurt();
}

void CPlayerCombat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    CPlayerStat* s = stat();
    // Helmet blocks count against head hits only; a hit elsewhere costs health and leaves hitBlock
    // alone.
    if (!IsHeadShot) {
        applyDamage(damage);
        combat::showDamagePopup(gameObject(), damage, IsCriticalHit, false);
    } else if (s && s->hitBlock > 0) {
        const shell::GameManager* manager = gameManager.get();
        if (manager && manager->popupBlockhit)
            engine().instantiate(manager->popupBlockhit, transform().position(), {}, &transform());
        // The block is used up even when there is no pop-up to show. It replaces the whole of
        // applyDamage, so a blocked hit brings no sound, shake or flash.
        s->hitBlock -= 1;
    } else {
        applyDamage(damage);
        combat::showDamagePopup(gameObject(), damage, false, true);
    }
    if (!s) return;
    s->UpdateUI();
    if (s->health <= 0.0f) {
        // Death is only flagged here; the controller breaks off aiming and walking in its own
        // update.
        if (CPlayerController* player = controller()) player->IsDie = true;
    }
}

// --- as the battle sees him ---------------------------------------------------

Vec3 CPlayerCombat::archerPosition() const { return transform().position(); }

bool CPlayerCombat::IsDie() const {
    const CPlayerController* player = controller();
    return player && player->IsDie;
}

// Must be called before TakeDamage, since CreateParticleHealth picks its spot from this zone. The
// text is copied into the controller's string, so the view need not outlive the call.
void CPlayerCombat::setAttackPoint(std::string_view zone) {
    if (CPlayerController* player = controller()) player->attackPoint = zone;
}

combat::ArrowSkills CPlayerCombat::arrowSkills() const {
    const CPlayerController* player = controller();
    return player ? player->arrowKind() : combat::ArrowSkills{};
}

float CPlayerCombat::attackDamage() const {
    const CPlayerStat* s = stat();
    return s ? s->attackDamage : 0.0f;
}

void CPlayerCombat::CreateParticleHealth() {
    const CPlayerController* player = controller();
    if (!player || !particleHeal) return;
    const platform::GameObject* at = nullptr;
    if (player->attackPoint == combat::hit_zones::Head) at = headParticle.get();
    else if (player->attackPoint == combat::hit_zones::Body) at = bodyParticle.get();
    else if (player->attackPoint == combat::hit_zones::Legs) at = legsParticle.get();
    // An unknown zone, or one whose spot object is not set, shows no particle.
    if (!at) return;
    platform::GameObject& made = engine().instantiate(particleHeal, at->transform().position(), {0.0f, 90.0f, 0.0f});
    // A hit particle without a steady flow plays once, all at the moment of the blow.
    if (auto* emitter = made.getComponent<platform::ParticleEmitter>(); emitter && emitter->settings().ratePerSecond <= 0.0f)
        emitter->burst(emitter->settings().maxParticles);
}

void CPlayerCombat::flashHurt() {
    platform::Renderer* look = hurtFlashRenderer.get();
    // A flash time of zero switches the flash off, which also keeps update from dividing by zero.
    if (!look || hurtFlashTimeSet <= 0.0f) return;
    // A second hit during a flash finds the renderer already tinted; saving that colour would
    // leave the tint on him for good.
    if (!flashing_) flashRestoreColor_ = look->color();
    flashing_ = true;
    look->setColor(hurtFlashColor);
    hurtFlashTime = hurtFlashTimeSet;
}

void CPlayerCombat::update() {
    if (!flashing_) return;
    hurtFlashTime -= engine().time().deltaTime;
    platform::Renderer* look = hurtFlashRenderer.get();
    if (!look) {
        flashing_ = false;
        return;
    }
    if (hurtFlashTime <= 0.0f) {
        look->setColor(flashRestoreColor_);
        flashing_ = false;
        return;
    }
    // The red fades back to the figure's own colour.
    const float k = platform::clamp01(hurtFlashTime / hurtFlashTimeSet);
    // k falls from 1 to 0: with 0.05 s left of 0.2 s it is 0.25, a quarter flash colour and three
    // quarters his own.
    const platform::Color& a = flashRestoreColor_;
    const platform::Color& b = hurtFlashColor;
    look->setColor({platform::lerp(a.r, b.r, k), platform::lerp(a.g, b.g, k), platform::lerp(a.b, b.b, k),
                    platform::lerp(a.a, b.a, k)});
}

}  // namespace campaign
