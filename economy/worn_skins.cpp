/*
 * Reads each list to its end instead of stopping at a match: two worn heads with skins 3 then 7
 * give 7.
 */
#include "economy/worn_skins.h"

namespace economy {

WornSkins wornSkins(const Catalogue& catalogue) {
    WornSkins worn;
    for (const Outfit& head : catalogue.arrHeads)
        if (head.WasEquiped) worn.head = head.idSkin;
    for (const Outfit& clothes : catalogue.arrClothes)
        if (clothes.WasEquiped) worn.body = clothes.idSkin;
    for (const Weapons& bow : catalogue.arrWeapons)
        if (bow.WasEquiped) worn.weapon = bow.idSkin;
    return worn;
}

}  // namespace economy
