#pragma once
// The pieces every enemy template (foot soldiers, riders, bosses) is assembled from: the
// engine's figure library, a child part at a local place, a trigger hit zone from its tuning,
// and the status effects and hit particles on its parts.

#include "content/enemies/soldier_tuning.h"
#include "platform/anim/figure_library.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

#include <string_view>

namespace content {

// The engine's figure library, made on first use over assets/figures.
platform::FigureLibrary& enemyFigures(platform::Engine& engine);

// A child of `parent` named `name` at the local place `at`.
platform::GameObject& childPart(platform::GameObject& parent, std::string_view name, platform::Vec2 at);

inline platform::Vec2 vec(PointTuning p) { return {p.x, p.y}; }

// A trigger box on `layer`, placed and sized by `zone` times `scale`.
platform::GameObject& hitZone(platform::GameObject& owner, std::string_view name, int layer, const ZoneTuning& zone,
                              float scale = 1.0f);

// The parts of an enemy a hit lands on, where its particles play; the torso also burns and
// carries the poison.
struct HitParts {
    platform::GameObject* head = nullptr;
    platform::GameObject* torso = nullptr;
    platform::GameObject* legs = nullptr;
};

// Fire, poison and ice (EffectDamage) and the hit particles (Particles) on `parts`. A boss is
// never frozen by ice arrows.
void addHitEffects(platform::GameObject& o, const SoldierTuning& t, const HitParts& parts, bool boss = false);

}  // namespace content
