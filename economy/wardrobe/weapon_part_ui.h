#pragma once
// The bow part of an archer figure: holds the skin of the equipped bow's number.

#include "economy/wardrobe/skin_part.h"

namespace economy {

class WeaponPartUI : public SkinPart {
public:
    WeaponPartUI() : SkinPart("bow") {}

    // Puts the bow skin of the number on, re-initialises the figure and resets its slots to
    // the setup pose.
    void SetWeaponSkill(int idSkill);
};

}  // namespace economy
