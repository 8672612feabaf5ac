/*
 * Maps each kind of bow fragment to the bow it belongs to.
 */
#include "economy/item_types.h"

namespace economy {

// Needs a case per bow because the two enumerations are ordered differently: SplitBowPart is 13
// while SplitBow is 5. When it returns false, weapon is left unchanged.
bool weaponOfPart(TypeAccessories part, TypeWeapon& weapon) {
    switch (part) {
        case TypeAccessories::BasicBowPart: weapon = TypeWeapon::BasicBow; return true;
        case TypeAccessories::SplitBowPart: weapon = TypeWeapon::SplitBow; return true;
        case TypeAccessories::NaturalBowPart: weapon = TypeWeapon::NaturalBow; return true;
        case TypeAccessories::PowerBowPart: weapon = TypeWeapon::PowerBow; return true;
        case TypeAccessories::BounceBowPart: weapon = TypeWeapon::BounceBow; return true;
        case TypeAccessories::TripleBowPart: weapon = TypeWeapon::TripleBow; return true;
        case TypeAccessories::ShieldBowPart: weapon = TypeWeapon::ShieldBow; return true;
        default: return false;
    }
}

}  // namespace economy
