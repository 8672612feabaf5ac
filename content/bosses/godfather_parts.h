#pragma once
// The pieces both GodFather templates are built from: his figure with its driver, the status
// effects and hit particles every enemy carries, his rock, the rock's broken pieces, the stars
// of his dizzy spell, the wave-20 form's platform and power bar.

#include "content/bosses/godfather_tuning.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace combat {
class EnemyCombat;
}

namespace content {

// His figure, facing the archer on the left, with its driver.
platform::GameObject& godFatherFigure(platform::GameObject& owner, const GodFatherLook& look);

// Head, body and legs zones on the enemy layers.
struct GodFatherZones {
    platform::GameObject* head = nullptr;
    platform::GameObject* body = nullptr;
    platform::GameObject* legs = nullptr;
};
GodFatherZones godFatherZones(platform::GameObject& owner, const GodFatherLook& look, const BattlefieldTuning& field);

// The status effects, hit particles and coin of the shared soldier tuning.
void addGodFatherEffects(platform::GameObject& owner, combat::EnemyCombat& combat, const SoldierTuning& shared,
                         const GodFatherZones& zones);

// A rock that breaks on the archer or the ground and makes the archer dizzy; its probe looks
// for the archer's zones.
platform::Template godFatherRockTemplate(const GodFatherRockTuning& rock, const BattlefieldTuning& field);
// Stars spinning over his head for `lifetime` seconds.
platform::Template dizzyStarsTemplate(float lifetime);
// A stone slab whose top is `top` above its object. He stands on it held in place (his body is
// kinematic once he has landed), so it has no collider: his rocks and the archer's arrows fly
// past it.
platform::Template godFatherPlatformTemplate(PointTuning size, float top);

// The power bar: its background (hidden until he charges) holding the fill, which grows from
// the bar's left end.
struct PowerBar {
    platform::GameObject* background = nullptr;
    platform::GameObject* fill = nullptr;
};
PowerBar godFatherPowerBar(platform::GameObject& owner, PointTuning centre, PointTuning size);

}  // namespace content
