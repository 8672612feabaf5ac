/*
 * Carries the infinity archer's arrow from launch to its last hit. Arming copies the archer's
 * skills into firedAs_, which then drives the trails, piercing and effects. While it flies, the
 * probe looks for shield, helmet, body zones and horse in that order, and a zone hit passes
 * through SetDealDamage and dealToEnemy to SetTakeDamage, which rolls the damage. Two flags limit
 * repeated blows: IsDealDamage blocks shield and zone blows until piercing clears it, and
 * IsDealDamageEnemy lasts as long as a touch goes on. Physical collisions are handled apart from
 * the probe and decide where the arrow sticks.
 */
#include "combat/if_player_arrow.h"

#include "combat/archer.h"
#include "combat/effect_damage.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "combat/hit_zones.h"
#include "combat/rock.h"
#include "combat/scene_instance.h"
#include "combat/scene_tags.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"

namespace combat {

Archer* IfPlayerArrow::player() const { return sceneInstance<InfinityArcher>(); }

// Readies a pooled arrow for a new flight. The kind and trailAtOwnPosition_ must be set before
// attachTrails, which reads both. With no archer in the scene the arrow flies without skills or
// trails.
void IfPlayerArrow::armArrow(bool campaign) {
    ArrowInfinity::Setup();
    const Archer* archer = player();
    firedAs_ = archer ? archer->arrowSkills() : ArrowSkills{};
    trailAtOwnPosition_ = campaign;
    attachTrails();
    IsDealDamage = false;
}

// Only the three skills that have a trail are compared, so a change in piercing alone takes effect
// without rebuilding the trails.
void IfPlayerArrow::fireAs(const ArrowSkills& kind) {
    const bool sameTrails = kind.IsGotFireSkill == firedAs_.IsGotFireSkill &&
                            kind.IsGotPoisonSkill == firedAs_.IsGotPoisonSkill &&
                            kind.IsGotIceSkill == firedAs_.IsGotIceSkill;
    firedAs_ = kind;
    if (!sameTrails) attachTrails();
}

void IfPlayerArrow::attachTrails() {
    // Trails of an earlier flight (or kind) of this pooled arrow go before the new ones come.
    for (auto& trail : trails_) {
        // A trail may already have gone by itself, or be on its way out, so both are checked
        // before destroying it.
        if (trail && !trail->isBeingDestroyed()) engine().destroy(*trail);
    }
    trails_.clear();
    const platform::Vec3 at =
        trailAtOwnPosition_ ? transform().position() : platform::Vec3(eyePosition(), transform().position().z);
    auto attach = [&](const platform::Template& trail) {
        if (!trail) return;
        // The trail becomes a child of the arrow and so travels with it. A kind with several
        // skills gets one trail for each.
        platform::GameObject& made = engine().instantiate(trail, at, transform().eulerAngles(), &transform());
        trails_.emplace_back(&made);
    };
    if (firedAs_.IsGotFireSkill) attach(particleFire);
    if (firedAs_.IsGotPoisonSkill) attach(particlePoison);
    if (firedAs_.IsGotIceSkill) attach(particleIce);
}

void IfPlayerArrow::Setup() { armArrow(false); }

// After a hit, a piercing arrow keeps its collider off until the timer runs out, then may deal
// damage again. With 0.1 s set and 0.04 s frames that is the third frame. The cycle repeats for as
// long as IsHitEnemy stays set.
void IfPlayerArrow::pierce() {
    if (!IsHitEnemy || !firedAs_.IsGotPiercingArrow) return;
    setBoxColliderEnabled(false);
    timeDisableCollider -= engine().time().deltaTime;
    if (timeDisableCollider < 0.0f) {
        IsDealDamage = false;
        setBoxColliderEnabled(true);
        timeDisableCollider = timeDisableColliderSet;
    }
}

void IfPlayerArrow::update() {
    ArrowInfinity::update();
    pierce();
}

void IfPlayerArrow::probeTargets(bool campaign) {
    platform::Collider2D* head = probe(HeadEnemy);
    platform::Collider2D* body = probe(BodyEnemy);
    platform::Collider2D* legs = probe(LegsEnemy);
    platform::Collider2D* horse = probe(HorseEnemy);
    platform::Collider2D* shield = probe(shieldEnemy);
    platform::Collider2D* helm = probe(HelmEnemy);
    IsTouchedShield = shield != nullptr;
    IsTouchedHelm = helm != nullptr;

    if (shield) {
        auto* blocker = shield->gameObject().getComponentInParent<ShieldTarget>();
        if (blocker && !IsDealDamage) {
            blocker->TakeDamage();
            IsDealDamage = true;
        }
        // The shield hides everything behind it: zones and horse are not looked at while the probe
        // touches it.
        return;
    }
    if (helm) {
        // The helmet takes the arrow's one blow: nothing gets through for the rest of the flight.
        if (campaign) IsHitEnemy = true;
        if (!IsDealDamage) IsDealDamage = true;
        return;
    }
    // When the tip overlaps several zones, the head wins over the body and the body over the legs.
    platform::Collider2D* zoneCollider = head ? head : (body ? body : legs);
    if (zoneCollider) {
        const std::string zone(head ? hit_zones::Head : (body ? hit_zones::Body : hit_zones::Legs));
        IsHitEnemy = true;
        if (IsDealDamage) return;
        timeDisableCollider = timeDisableColliderSet;
        // Piercing may have cleared IsDealDamage while the tip is still inside the same enemy.
        // This second flag then prevents another blow, yet the timer still restarts.
        if (!IsDealDamageEnemy) {
            SetDealDamage(*zoneCollider, zone);
            IsDealDamageEnemy = true;
        }
        IsDealDamage = true;
        return;
    }
    if (horse) {
        IsHitEnemy = true;
        // The horse shares this flag with the body zones, so an arrow passing from horse to rider
        // without a gap strikes only the first of them.
        if (!IsDealDamageEnemy) {
            auto* mount = horse->gameObject().getComponentInParent<HorseTarget>();
            const Archer* archer = player();
            if (mount && archer) mount->TakeDamage(static_cast<int>(archer->attackDamage()));
            IsDealDamageEnemy = true;
        }
        return;
    }
    // Reached only when the probe finds nothing at all. The touch is over, so the next enemy can
    // be struck.
    IsDealDamageEnemy = false;
}

void IfPlayerArrow::IsTouchEnemy() { probeTargets(false); }

void IfPlayerArrow::dealToEnemy(platform::Collider2D& attackPointCollider, const std::string& attackPoint) {
    auto* controller = attackPointCollider.gameObject().getComponentInParent<EnemyController>();
    if (!controller) return;
    controller->attackPoint = attackPoint;
    EnemyCombat* combat = controller->gameObject().getComponent<EnemyCombat>();
    if (!combat) return;
    // SetTakeDamage takes no zone argument and reads zone_ instead, so it must be set first.
    zone_ = attackPoint;
    SetTakeDamage(*combat);
}

void IfPlayerArrow::SetDealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) {
    dealToEnemy(attackPointCollider, attackPoint);
}

// Rolls the damage for zone_ and leaves the result in attackDamage, where applyEffects picks it
// up. Any archer other than an InfinityArcher deals nothing here.
void IfPlayerArrow::SetTakeDamage(EnemyCombat& EC) {
    const auto* archer = dynamic_cast<const InfinityArcher*>(player());
    if (!archer) return;
    platform::Random& random = engine().random();
    // Asked before the blow lands, so that the effect depends on the enemy's state when struck and
    // not on what the blow did to it.
    const bool hurtable = EC.IsTakingHits();
    if (zone_ == hit_zones::Head) {
        attackDamage = archer->headShotDamage() + static_cast<float>(random.range(0, 30));
        EC.TakeDamage(static_cast<int>(attackDamage), true, false);
    } else {
        const int r = random.range(1, 100);
        // The comparison is strict: a chance of 20 is critical for rolls up to 19.
        const bool critical = archer->critChance() > static_cast<float>(r);
        if (critical) {
            attackDamage = archer->critDamage() + static_cast<float>(random.range(0, 30));
        } else {
            attackDamage = archer->attackDamage() + static_cast<float>(random.range(0, 10));
        }
        EC.TakeDamage(static_cast<int>(attackDamage), false, critical);
    }
    if (hurtable) applyEffects(EC);
}

// Only marks the effects on the enemy's EffectDamage. Fire and poison both hand over the damage
// just dealt, with its fraction cut off; ice carries no damage and is withheld from bosses.
void IfPlayerArrow::applyEffects(EnemyCombat& EC) const {
    auto* effects = EC.gameObject().getComponent<EffectDamage>();
    if (!effects) return;
    const ArrowSkills& skills = firedAs_;
    if (skills.IsGotFireSkill) {
        effects->IsGotArrowFire = true;
        effects->damageGet = static_cast<int>(attackDamage);
    }
    if (skills.IsGotPoisonSkill) {
        effects->IsGotArrowPoison = true;
        effects->damageGet = static_cast<int>(attackDamage);
    }
    if (skills.IsGotIceSkill && !effects->IsBoss) effects->IsGotArrowIce = true;
}

void IfPlayerArrow::onCollisionEnter(const platform::Collision2D& collision) {
    if (!collision.gameObject) return;
    platform::GameObject& other = *collision.gameObject;
    // A helmet does not hold the arrow; its blow is settled by the probe.
    if (other.compareTag(scene_tags::HelmEnemy)) return;
    if (other.compareTag(scene_tags::ShieldEnemy)) {
        stick(collision);
        setBoxColliderEnabled(false);
        return;
    }
    if (other.compareTag(scene_tags::Ground) || other.compareTag(scene_tags::GroundOnSky) ||
        other.compareTag(scene_tags::Enemy)) {
        stick(collision);
        setBoxColliderEnabled(false);
        return;
    }
    // A rock breaks, but the arrow does not stick in it and keeps its collider.
    if (other.compareTag(scene_tags::Rock)) {
        if (auto* rock = other.getComponent<Rock>()) rock->Broken();
    }
}

}  // namespace combat
