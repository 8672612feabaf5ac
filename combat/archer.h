#pragma once
// The archer as the battle sees him: where he stands, whether he still lives, the special
// arrow in force, and the one damage entry enemy missiles and blows use. The archer's combat
// component implements it: CPlayerCombat the CampaignArcher, the infinity archer's combat
// component InfinityArcher. It must be that component itself, on the archer's object (or on
// an object above his colliders), not an object it holds: a soldier's blow finds the archer
// it strikes by looking for the interface on the struck collider's object and its parents.
// Each claims itself as the scene's instance of its interface when it wakes and gives it back
// when removed:
//     void awake() override { combat::claimSceneInstance<combat::CampaignArcher>(*this); }
//     void onDestroy() override { combat::releaseSceneInstance<combat::CampaignArcher>(*this); }
// so enemies, missiles and coins of either mode find the archer they are about.
// A hit on him always sets the zone first (setAttackPoint), then calls TakeDamage.

#include "platform/core/math.h"

#include <string_view>

namespace combat {

// The special-arrow kind in force; at most one is set. The campaign archer keeps all four on
// his controller; the infinity archer keeps the light arrow (IsGotPiercingArrow) on his combat
// part and the three elements on his controller.
struct ArrowSkills {
    bool IsGotFireSkill = false;
    bool IsGotPoisonSkill = false;
    bool IsGotIceSkill = false;
    bool IsGotPiercingArrow = false;
};

class Archer {
public:
    virtual ~Archer() = default;

    virtual platform::Vec3 archerPosition() const = 0;
    // Health has reached 0 (and, in infinity mode, he has not been reborn yet).
    virtual bool IsDie() const = 0;
    // Zone of the hit that follows at once: "Head", "Body" or "Legs".
    virtual void setAttackPoint(std::string_view zone) = 0;
    virtual void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) = 0;
    virtual ArrowSkills arrowSkills() const = 0;
    // The equipped bow's plain damage (stat attackDamage).
    virtual float attackDamage() const = 0;

protected:
    Archer() = default;
    Archer(const Archer&) = default;
    Archer& operator=(const Archer&) = default;
};

class CampaignArcher : public Archer {};

class InfinityArcher : public Archer {
public:
    // The stat values the infinity arrow rolls its damage from.
    virtual float headShotDamage() const = 0;
    virtual float critChance() const = 0;
    virtual float critDamage() const = 0;
    // A kill heals him a little: RegenHP, then the health bar is refreshed.
    virtual void RegenHP() = 0;
};

// The archer of a mode, or null when the scene has none.
Archer* archerOfMode(bool IsInfinityGame);

}  // namespace combat
