#pragma once
// The whole item catalogue as the designer made it, in the order the game and the save file
// rely on (an entry's position is its number everywhere).

#include "economy/catalogue_records.h"

#include <array>
#include <string>
#include <vector>

namespace economy {

struct Catalogue {
    std::vector<Outfit> arrHeads;
    std::vector<Outfit> arrClothes;
    std::vector<Weapons> arrWeapons;
    std::vector<Accessories> arrArrows;  // element 0 is the plain arrow, which has no count
    std::vector<Accessories> arrBoosters;  // an entry of kind Gold sells gold
    std::vector<Accessories> arrWeaponParts;  // entry i is the fragment lot of bow i
    std::vector<Skill> arrSkills;  // position = ability number
    std::vector<Skill> arrSpinSkills;  // the six abilities of the wheel
    std::array<std::string, 2> arrTypePrice;  // currency icons by TypePrice
};

}  // namespace economy
