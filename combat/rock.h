#pragma once
// The rock of the infinity GodFather; the archer's arrows can break it in flight.

#include "combat/thrown_rock.h"

namespace combat {

class Rock : public ThrownRock {};

}  // namespace combat
