/*
 * Turns a thrower's aim into a missile in flight. A thrower first gets the reach, adds its level's
 * jitter through throwSpeedFactor, then passes the factor to launchMissile, which takes the
 * missile from the pool and sets damage and velocity.
 */
#include "enemies/foot/missile_launch.h"

#include "combat/arrow_infinity.h"
#include "combat/arrow_pooler.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_stat.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

namespace enemies {

// Upper level bounds are inclusive: level 5 still draws from -10 to 30, level 6 from -6 to 15.
JitterRange axeJitter(int level) {
    if (level <= 5) return {-10, 30};
    if (level <= 10) return {-6, 15};
    if (level <= 15) return {-4, 9};
    return {-2, 2};
}

JitterRange javelinJitter(int level) {
    if (level <= 5) return {-20, 30};
    if (level <= 10) return {-15, 20};
    if (level <= 15) return {-10, 15};
    return {-5, 5};
}

float reachTo(platform::Vec3 endPoint, platform::Vec3 thrower, platform::Vec3 archer) {
    const float D = (endPoint - archer).length();
    const float h = thrower.y - archer.y;
    // D = 10 and h = 6 give 8. The clamp keeps a negative difference out of the square root, which
    // would yield NaN.
    return std::sqrt(std::max(0.0f, D * D - h * h));
}

float throwSpeedFactor(combat::EnemyCombat& thrower, float reach, JitterRange jitter, float floor) {
    const int j = thrower.engine().random().rangeInclusive(jitter.min, jitter.max);
    return std::max(floor, reach + static_cast<float>(j));
}

platform::GameObject* launchMissile(combat::EnemyCombat& thrower, std::string_view tag, platform::Vec3 from,
                                    platform::Vec3 euler, platform::Vec3 launch, float speedFactor) {
    combat::ArrowPooler* pool = thrower.arrowPooler.get();
    if (!pool) return nullptr;
    platform::GameObject* missile = pool->SpawnFromPool(tag, from, euler);
    if (!missile) return nullptr;
    if (auto* flight = missile->getComponent<combat::ArrowInfinity>()) {
        // Setup runs before the damage is written, so nothing it resets can undo that value.
        flight->Setup();
        if (thrower.enemyStat) flight->attackDamage = thrower.enemyStat->attackDamage;
    }
    if (auto* body = missile->getComponent<platform::Rigidbody2D>()) {
        // The launch vector is not normalised, so its length counts: (0.5, 0.2) with factor 20 and
        // bonus 1 flies at (10, 4).
        body->setVelocity(launch.xy() * speedFactor * thrower.attackPowerBonus);
    }
    return missile;
}

}  // namespace enemies
