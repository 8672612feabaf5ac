#pragma once
// Everything that flies in a battle: it falls under gravity with its nose along its velocity,
// finds hits with a small probe circle at its tip (head before body before legs), sticks in
// what it strikes and is put back under the arrow pool after a while or after its flight limit.
// Damage follows the zone the probe found; the physical contact only makes it stick, after
// which the probe looks once more, where it stuck.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>
#include <string>

namespace platform {
class Collider2D;
class Rigidbody2D;
}  // namespace platform

namespace combat {

class ArrowInfinity : public platform::Component {
public:
    platform::Ref<platform::Rigidbody2D> rb;
    float timeDestroyArrowSet = 2.0f;
    float vision = 0.0f;
    float timeDisableColliderSet = 0.0f;
    platform::Ref<platform::GameObject> eye;
    std::uint32_t HeadEnemy = 0;
    std::uint32_t BodyEnemy = 0;
    std::uint32_t LegsEnemy = 0;
    bool hasHit = false;
    bool IsDealDamageEnemy = false;
    bool IsHitEnemy = false;
    float attackDamage = 0.0f;
    float timeDestroyArrow = 0.0f;
    float timeDisableCollider = 0.0f;
    platform::Ref<platform::GameObject> arrowsPooler;
    float timeDisableArrow = 7.0f;

    // The flight limit every launch gets.
    static constexpr float kFlightLimit = 7.0f;

    // Arms a projectile that nothing has armed yet. One the pool handed out is armed already,
    // and its scene start (a frame later, on its first flight) leaves what its launcher set.
    void start() override;
    // Arms the projectile for a new flight (the arrow pool calls it at every launch).
    virtual void Setup();
    void update() override;
    virtual void IsTouchEnemy();
    virtual void SetDealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) = 0;
    void onCollisionEnter(const platform::Collision2D& collision) override;

    void DestroyArrow();
    void DealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint);
    void fixedUpdate() override;

    // The centre of the tip probe in the world.
    platform::Vec2 eyePosition() const;

protected:
    ArrowInfinity() = default;

    // The first collider found on a layer set around the tip, or null.
    platform::Collider2D* probe(std::uint32_t layers) const;
    // Stuck in the object of the collider it struck: no more flight, no more probing.
    void stick(platform::Collision2D const& collision);
    // Back into the pool: hidden and re-attached under the pool's node (or the scene's top).
    void putAway();
    void setBoxColliderEnabled(bool enabled);
    // The part of arming every projectile shares, except taking the pool node.
    void armFlight();

private:
    bool armed_ = false;
    bool lookWhereStuck_ = false;  // stuck since the last probe: one more look at the tip
};

}  // namespace combat
