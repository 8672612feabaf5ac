#pragma once
// The clothes part of an archer figure: wears the skin of the worn clothes item's number.

#include "economy/wardrobe/skin_part.h"

namespace economy {

class BodyPartUI : public SkinPart {
public:
    BodyPartUI() : SkinPart("clothes") {}

    // Puts the clothes skin of the number on and resets the figure's slots to the setup pose.
    void SetBodySkill(int idSkill);
};

}  // namespace economy
