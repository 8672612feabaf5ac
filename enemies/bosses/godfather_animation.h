#pragma once
// What both GodFather forms share around their controllers: handing the state to every
// animated part, the infinity archer held by an entrance, and moving the first part's figure
// between the sorting layers.

#include "combat/enemy_controller.h"

#include <string_view>
#include <vector>

namespace enemies {

enum class GodFatherForm { Wave15, Wave20 };

// The part state a controller state shows, or empty when the part is not told: the wave-15
// form shows "Die" itself; the wave-20 form shows its three death states as "Die".
std::string_view godFatherPartState(std::string_view state, GodFatherForm form);

// Every part with a GodFatherBodyPart plays the controller's state; while the archer lies dead
// and the boss lives, controller and parts idle.
void setGodFatherAnimation(combat::EnemyController& controller,
                           const std::vector<platform::Ref<platform::GameObject>>& parts, GodFatherForm form);

// Holds (or frees) the infinity archer for a boss's entrance, when the scene has one.
void holdArcherForIntro(bool held);

// The first part's renderer on a sorting layer ("Player" while he is hit or throws).
void setFirstPartLayer(const std::vector<platform::Ref<platform::GameObject>>& parts, std::string_view layer);

}  // namespace enemies
