#pragma once
// The infinity archer's arrow. Beyond heads, bodies and legs its probe also finds horses,
// shields and helmets: a shield takes a blow, a helmet stops the arrow's damage for the rest
// of its flight, a horse takes the archer's plain damage. Its hits roll the archer's damage
// and start the special arrow's effect; a light arrow pierces and can strike again.
// An arrow keeps the special-arrow kind it was fired with, from launch to its last hit: its
// trail, the effect it starts and piercing follow that kind, whatever the archer selects
// while it flies.

#include "combat/archer.h"
#include "combat/arrow_infinity.h"
#include "platform/core/engine.h"

#include <vector>

namespace combat {

class EnemyCombat;

class IfPlayerArrow : public ArrowInfinity {
public:
    std::uint32_t HorseEnemy = 0;
    std::uint32_t shieldEnemy = 0;
    std::uint32_t HelmEnemy = 0;
    platform::Template particleFire;
    platform::Template particlePoison;
    platform::Template particleIce;
    bool IsTouchedShield = false;
    bool IsTouchedHelm = false;
    bool IsDealDamage = false;

    // The archer who shot it, or null when the scene has none.
    virtual Archer* player() const;

    // The kind it flies as: armed with the kind in force on the archer at launch, or the kind
    // its bow says it was fired with (which replaces the trail when it differs).
    const ArrowSkills& firedAs() const { return firedAs_; }
    void fireAs(const ArrowSkills& kind);

    void Setup() override;
    void update() override;
    void IsTouchEnemy() override;
    void SetDealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) override;
    void onCollisionEnter(const platform::Collision2D& collision) override;
    virtual void SetTakeDamage(EnemyCombat& EC);

protected:
    // Zone of the hit being dealt right now (set just before SetTakeDamage).
    std::string zone_;

    // The shared parts of both archers' arrows; `campaign` picks the campaign rules.
    void armArrow(bool campaign);
    void probeTargets(bool campaign);
    void pierce();
    void dealToEnemy(platform::Collider2D& attackPointCollider, const std::string& attackPoint);
    // Starts the special arrow's effect on a struck enemy.
    void applyEffects(EnemyCombat& EC) const;

private:
    // The trails of its kind, in place of those of an earlier kind or flight.
    void attachTrails();

    std::vector<platform::Ref<platform::GameObject>> trails_;
    ArrowSkills firedAs_;
    bool trailAtOwnPosition_ = false;  // the campaign arrow's trails start at its position, not its tip
};

}  // namespace combat
