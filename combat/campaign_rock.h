#pragma once
// The rock of the campaign GodFather. It is no Rock: campaign arrows pass it unbroken.

#include "combat/thrown_rock.h"

namespace combat {

class CampaignRock : public ThrownRock {};

}  // namespace combat
