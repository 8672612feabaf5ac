#pragma once
// The infinity archer's arrow. Beyond heads, bodies and legs its probe also finds horses,
// shields and helmets: a shield takes a blow, a helmet stops the arrow's damage for the rest
// of its flight, a horse takes the archer's plain damage. Its hits roll the archer's damage
// and start the special arrow's effect; a light arrow pierces and can strike again.

#include "combat/arrow_infinity.h"
#include "platform/core/engine.h"

#include <vector>

namespace combat {

class Archer;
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

    void start() override { Setup(); }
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
    std::vector<platform::Ref<platform::GameObject>> trails_;
};

}  // namespace combat
