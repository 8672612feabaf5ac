/*
 * Handles the boss's throws, his barrage rocks and the hits he takes. TakeDamage is the link to
 * the controller: it drains powerFill during a charge and raises IsLowHP once enough damage has
 * built up, which the controller answers with a charge and a barrage. AttackSKill is called frame
 * after frame during the barrage and spaces the rocks by its own deadline. update times the short
 * spell in which a hit boss is drawn on the Player layer.
 */
#include "enemies/bosses/godfather20_combat.h"

#include "combat/archer.h"
#include "combat/enemy_stat.h"
#include "enemies/bosses/godfather20_controller.h"
#include "enemies/bosses/godfather20_stat.h"
#include "enemies/bosses/godfather_animation.h"
#include "enemies/bosses/godfather_rock_throw.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sorting_layers.h"

#include <algorithm>

namespace enemies {

float GodFather20Combat::throwForce(float distance, float height) {
    // Attack multiplies this by the distance: 10 units give 3.3 * 10 = 33. At 30 units the height
    // decides, 1.7 from 10 above the archer and 2.2 from 5 above.
    if (distance < 20.0f) return 3.3f;
    if (distance < 40.0f && height > 8.0f) return 1.7f;
    return 2.2f;
}

int GodFather20Combat::fifthOfHealth() const {
    if (!enemyStat) return 0;
    // Rounded down: level 3 with healthLevel0 104 gives 312 * 0.2 = 62.4, so 62.
    return static_cast<int>(enemyStat->healthLevel0 * static_cast<float>(enemyStat->level) * 20.0f / 100.0f);
}

void GodFather20Combat::SetUp() {
    EnemyCombat::SetUp();
    IsTimeShowInvi = false;
    timeSetUpShowInvi = timeSetUpShowInviSet;
    godFather = gameObject().getComponent<GodFather20Controller>();
    timeBetweenTwoTimeDropSkill = 0.0;
    healthLose = 0;
}

void GodFather20Combat::update() {
    if (!IsTimeShowInvi || !godFather) return;
    setFirstPartLayer(godFather->arrGodFatherBodyPart, platform::sorting_layer_names::Player);
    timeSetUpShowInvi -= engine().time().deltaTime;
    if (timeSetUpShowInvi < 0.0f) {
        setFirstPartLayer(godFather->arrGodFatherBodyPart, platform::sorting_layer_names::Default);
        IsTimeShowInvi = false;
        timeSetUpShowInvi = timeSetUpShowInviSet;
    }
}

void GodFather20Combat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    GodFather20Controller* boss = godFather.get();
    // A dead boss takes no more hits: nothing to count towards his power, nothing to show.
    if (!boss || !boss->WasIntro || IsenemyDead) return;
    // A further hit does not restart the countdown, so steady hits give repeated short spells
    // rather than one long one.
    if (!boss->IsLowHP) IsTimeShowInvi = true;
    if (boss->IsTimeCreatePower) {
        boss->powerFill = std::max(0.0f, boss->powerFill - GodFather20Controller::kPowerPerHit);
        boss->showPower();
    }
    EnemyCombat::TakeDamage(damage, IsHeadShot, IsCriticalHit);
    healthLose += damage;
    const int fifth = fifthOfHealth();
    // A fifth of 0 (no stats) never starts an event. Damage past the mark is dropped: with a fifth
    // of 60, hits of 50 and 30 start one and the count restarts at 0, not 20.
    if (fifth > 0 && healthLose >= fifth) {
        boss->IsLowHP = true;
        boss->IsAttacking = false;
        healthLose = 0;
    }
    if (auto* stat = gameObject().getComponent<GodFather20Stat>()) stat->UpdateUI();
}

void GodFather20Combat::Attack() {
    const combat::Archer* archer = player();
    if (!archer || !startPoint || !endPoint) return;
    const platform::Vec3 target = archer->archerPosition();
    const platform::Vec3 here = transform().position();
    const float distance = platform::Vec2::distance(target.xy(), here.xy());
    attackPowerBonus = throwForce(distance, here.y - target.y);
    throwRock(rockGO, *startPoint, *endPoint, attackPowerBonus * distance);
}

void GodFather20Combat::AttackSKill() {
    const double now = engine().time().time;
    if (now <= timeBetweenTwoTimeDropSkill) return;
    const combat::Archer* archer = player();
    if (!rockGO || !archer) return;
    const platform::Vec3 centre = attackSkillPoint ? attackSkillPoint->transform().position() : transform().position();
    platform::Random& random = engine().random();
    const int dx = random.range(-2, 2);
    const int dy = random.range(-2, 2);
    const platform::Vec3 at{centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy), centre.z};
    platform::GameObject& rock = engine().instantiate(rockGO, at, {0.0f, 0.0f, 0.0f});
    if (auto* body = rock.getComponent<platform::Rigidbody2D>()) {
        body->setGravityScale(0.0f);
        // The offset is not normalised, so the rock reaches the aimed spot in 1 / moveSpeedSkill
        // seconds from any distance: at 2, one starting 10 units away flies at 20 per second.
        body->setVelocity((archer->archerPosition() - at).xy() * moveSpeedSkill);
    }
    timeBetweenTwoTimeDropSkill = now + timeBetweenTwoTimeDropSKillSet;
}

}  // namespace enemies
