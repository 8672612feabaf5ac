#pragma once
// Hooks of the special enemy parts that the combat core reaches without knowing their kind.
// Each is implemented by a component of that kind and found on the scene object by lookup
// (getComponent / getComponentInParent), so a missing part simply means "not this kind".

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <vector>

namespace combat {

// A mount's own health (a horse): arrows that hit it deal the archer's plain damage.
class HorseTarget {
public:
    virtual ~HorseTarget() = default;
    virtual void TakeDamage(int damage) = 0;
};

// A boss's shield: each arrow that strikes it counts one blow.
class ShieldTarget {
public:
    virtual ~ShieldTarget() = default;
    virtual void TakeDamage() = 0;
};

// A mount's mover, armed by the enemy pool at every spawn.
class HorseMover {
public:
    virtual ~HorseMover() = default;
    virtual void SetUp() = 0;
};

// A mounted enemy's controller: the horse's body parts freeze and thaw with the rider.
class MountedEnemy {
public:
    virtual ~MountedEnemy() = default;
    virtual const std::vector<platform::Ref<platform::GameObject>>& horseParts() const = 0;
};

// A boss with a first life: a lethal hit during it beats him (WasLose) instead of killing.
class FirstLifeBoss {
public:
    virtual ~FirstLifeBoss() = default;
    virtual bool WasLose() const = 0;
    virtual void setWasLose(bool lost) = 0;
};

// A moving platform that carries an enemy; walkers stop while it touches the archer.
class PlatformContact {
public:
    virtual ~PlatformContact() = default;
    virtual bool IsTouchPlayer() const = 0;
};

}  // namespace combat
