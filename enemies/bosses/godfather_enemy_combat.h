#pragma once
// The wave-15 GodFather's rock and his hits: unhurt until his growl at the archer is over; a
// blow that would kill him beats him instead (his first life); each hit refreshes his bar.

#include "combat/enemy_combat.h"

#include <string>

namespace enemies {

class GodFatherEnemyCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> startPoint;
    platform::Ref<platform::GameObject> endPoint;
    platform::Template rockGO;

    // The force of a throw from `distance` units; a far throw keeps `current`.
    static float throwForce(float distance, float current);

    void SetUp() override;
    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;
    // Lobs a rock at the archer.
    void Attack() override;
    // A burn that empties his health beats him as a blow does: his first life never ends in
    // the death of an ordinary enemy, and he is counted and paid for once.
    void Die(const std::string& currentEffect) override;

private:
    void beatenByBurn();
};

}  // namespace enemies
