#pragma once
// The head part of an archer figure: wears the skin of the worn head item's number.

#include "economy/wardrobe/skin_part.h"

namespace economy {

class HeadPartUI : public SkinPart {
public:
    HeadPartUI() : SkinPart("head") {}

    // Puts the head skin of the number on and resets the figure's slots to the setup pose.
    void SetHeadSkill(int idSkill);
};

}  // namespace economy
