/*
 * Builds the item catalogue from JSON and refuses the data at the first broken rule. Each list is
 * first parsed entry by entry, then most go through a check of the rules between entries: order,
 * counts, uniqueness. Bows are read before their fragment lots, because that check compares the
 * two lists position by position. Both entry points wrap readCatalogue and return either a
 * catalogue or an error text. The checks count on fail not returning, since later lines use what
 * earlier ones tested.
 */
#include "economy/catalogue_loader.h"

#include "platform/data/data_reader.h"

#include <set>

namespace economy {

namespace {

using platform::DataField;

constexpr int kMaxPrice = 10'000'000;
// archer_skins.cpp bounds its row ids by the same number; raise both together, or an item could
// have a skin number no row can name.
constexpr int kMaxSkin = 1000;

// Reads the fields all items share. The callers list these names in their own allowOnly, so a new
// shared field must be added to all four lists. A missing idSkin becomes 0.
void readItem(const DataField& f, Item& item) {
    item.idSkin = f.has("idSkin") ? f.integerAt("idSkin", 0, kMaxSkin) : 0;
    item.name = f.nonEmptyStringAt("name");
    item.icon = f.nonEmptyStringAt("icon");
}

Weapons readWeapon(const DataField& f) {
    f.allowOnly({"idSkin", "name", "icon", "typeWeapon", "baseDamage", "damagePerLevel", "level", "maxLevel", "stars",
                 "maxStars", "PriceBase", "priceIncrease", "typePrice", "flagToUpWeapon", "WasOwned", "WasEquiped"});
    Weapons w;
    readItem(f, w);
    w.typeWeapon = f.enumAt<TypeWeapon>("typeWeapon", kTypeWeaponNames);
    w.baseDamage = static_cast<float>(f.numberAt("baseDamage", 1.0, 100000.0));
    w.damagePerLevel = static_cast<float>(f.numberAt("damagePerLevel", 0.0, 10000.0));
    // The order of these reads matters: maxStars bounds stars, and maxLevel and stars together
    // bound level.
    w.maxLevel = f.integerAt("maxLevel", 1, 1000);
    w.maxStars = f.integerAt("maxStars", 1, 20);
    // maxLevel counts per star. With maxLevel 10, a bow of 2 stars may start at levels 1 to 20,
    // and one of 0 stars only at 1.
    w.stars = f.integerAt("stars", 0, w.maxStars);
    // A bow without stars still shows level 1; otherwise the level keeps to its star cap.
    w.level = f.integerAt("level", 1, w.stars == 0 ? 1 : w.maxLevel * w.stars);
    w.PriceBase = f.integerAt("PriceBase", 0, kMaxPrice);
    w.priceIncrease = f.integerAt("priceIncrease", 0, kMaxPrice);
    w.typePrice = f.enumAt<TypePrice>("typePrice", kTypePriceNames);
    w.flagToUpWeapon = f.integerAt("flagToUpWeapon", 1, 100000);
    w.WasOwned = f.booleanOr("WasOwned", false);
    w.WasEquiped = f.booleanOr("WasEquiped", false);
    if (w.WasEquiped && !w.WasOwned) f.child("WasEquiped").fail("a bow that is not owned cannot be equipped");
    // Checked in this direction only: a bow not yet owned may have stars or none.
    if (w.WasOwned && w.stars == 0) f.child("stars").fail("an owned bow has at least one star");
    return w;
}

// The slot comes from the list the entry stands in, not from a field of the file.
Outfit readOutfit(const DataField& f, EquipmentSlot slot) {
    f.allowOnly({"idSkin", "name", "icon", "health", "blockHits", "price", "typePrice", "typeSet", "WasOwned",
                 "WasEquiped"});
    Outfit o;
    readItem(f, o);
    // Catches a missing idSkin too, which readItem turned into 0, the number that means nothing is
    // worn.
    if (o.idSkin < 1) f.child("idSkin").fail("an outfit needs a skin number of 1 or more");
    o.equipSlot = slot;
    // Health and blockHits are optional and default to 0, so an outfit can give either, both or
    // neither.
    o.health = static_cast<float>(f.has("health") ? f.numberAt("health", 0.0, 100000.0) : 0.0);
    o.blockHits = f.has("blockHits") ? f.integerAt("blockHits", 0, 100) : 0;
    // A float holds whole numbers exactly up to 16,777,216, so whole prices up to kMaxPrice lose
    // nothing here.
    o.price = static_cast<float>(f.numberAt("price", 0.0, kMaxPrice));
    o.typePrice = f.enumAt<TypePrice>("typePrice", kTypePriceNames);
    o.typeSet = f.has("typeSet") ? f.enumAt<TypeSet>("typeSet", kTypeSetNames) : TypeSet::None;
    o.WasOwned = f.booleanOr("WasOwned", false);
    o.WasEquiped = f.booleanOr("WasEquiped", false);
    if (o.WasEquiped && !o.WasOwned) f.child("WasEquiped").fail("an item that is not owned cannot be worn");
    return o;
}

// Serves arrows, boosters and bow fragments alike and takes any known kind; the check of each list
// then narrows the kinds it allows.
Accessories readAccessory(const DataField& f) {
    f.allowOnly({"idSkin", "name", "icon", "typeAccessories", "sttReward", "Price", "typePrice", "descriptions"});
    Accessories a;
    readItem(f, a);
    a.typeAccessories = f.enumAt<TypeAccessories>("typeAccessories", kTypeAccessoriesNames);
    a.sttReward = f.integerAt("sttReward", 1, 1'000'000);
    a.Price = f.integerAt("Price", 0, kMaxPrice);
    a.typePrice = f.enumAt<TypePrice>("typePrice", kTypePriceNames);
    a.descriptions = f.nonEmptyStringAt("descriptions");
    return a;
}

Skill readSkill(const DataField& f) {
    f.allowOnly({"idSkin", "name", "icon", "description", "IsCanBeCumulative"});
    Skill s;
    readItem(f, s);
    s.description = f.nonEmptyStringAt("description");
    // Must be written out for every ability, unlike the owned and equipped flags, which default to
    // false.
    s.IsCanBeCumulative = f.booleanAt("IsCanBeCumulative");
    return s;
}

// Entries keep the order of the file, which matters because a position is an item's number. An
// empty list is refused for every kind of item.
template <class T, class ReadOne>
std::vector<T> readList(const DataField& root, std::string_view key, ReadOne readOne) {
    const DataField list = root.child(key);
    std::vector<T> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(readOne(list.element(i)));
    if (out.empty()) list.fail("must not be empty");
    return out;
}

// The error names the later of two equal entries. Heads and clothes are checked separately, so a
// head and a clothes item may share a number.
void checkUniqueSkins(const DataField& list, const std::vector<Outfit>& items) {
    std::set<int> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!seen.insert(items[i].idSkin).second) list.element(i).child("idSkin").fail("is used twice in this list");
    }
}

void checkAtMostOneWorn(const DataField& list, const std::vector<Outfit>& items) {
    int worn = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The count rises only for worn items, so the second one is refused. A list with none worn
        // passes.
        if (items[i].WasEquiped && ++worn > 1) list.element(i).child("WasEquiped").fail("only one item of a list is worn");
    }
}

void checkWeapons(const DataField& list, const std::vector<Weapons>& bows) {
    int equipped = 0;
    std::set<TypeWeapon> kinds;
    for (std::size_t i = 0; i < bows.size(); ++i) {
        if (bows[i].WasEquiped) ++equipped;
        if (!kinds.insert(bows[i].typeWeapon).second) list.element(i).child("typeWeapon").fail("is used by two bows");
    }
    // Counting the equipped bows is enough, because readWeapon has already refused one that is
    // equipped but not owned.
    if (equipped != 1) list.fail("exactly one bow must start owned and equipped, found " + std::to_string(equipped));
}

void checkArrows(const DataField& list, const std::vector<Accessories>& arrows) {
    // Comes first because the next line reads element 0.
    if (arrows.size() < 3) list.fail("needs the plain arrow and at least two special arrows");
    if (arrows[0].typeAccessories != TypeAccessories::NormalArrow) {
        list.element(0).child("typeAccessories").fail("the first arrow must be the plain arrow (NormalArrow)");
    }
    std::set<TypeAccessories> kinds;
    for (std::size_t i = 1; i < arrows.size(); ++i) {
        const auto kind = arrows[i].typeAccessories;
        // A range test on the enum: the special arrow kinds must stay together, with FireArrow
        // first and LightArrow last. A kind inserted between them would be accepted here.
        if (kind < TypeAccessories::FireArrow || kind > TypeAccessories::LightArrow) {
            list.element(i).child("typeAccessories").fail("must be a special arrow kind");
        }
        if (!kinds.insert(kind).second) list.element(i).child("typeAccessories").fail("is sold twice");
    }
}

// Gold is allowed in the first place and nowhere else. The later entries may repeat a kind, unlike
// the special arrows.
void checkBoosters(const DataField& list, const std::vector<Accessories>& boosters) {
    if (boosters.size() < 2) list.fail("needs the gold lot and at least one booster");
    if (boosters[0].typeAccessories != TypeAccessories::Gold) {
        list.element(0).child("typeAccessories").fail("the first entry must be the gold lot (Gold)");
    }
    for (std::size_t i = 1; i < boosters.size(); ++i) {
        const auto kind = boosters[i].typeAccessories;
        if (kind != TypeAccessories::Healer && kind != TypeAccessories::Shield && kind != TypeAccessories::TripleShot) {
            list.element(i).child("typeAccessories").fail("must be Healer, Shield or TripleShot");
        }
    }
}

void checkWeaponParts(const DataField& list, const std::vector<Accessories>& parts, const std::vector<Weapons>& bows) {
    // Equal lengths are what lets the loop below index both lists with the same i.
    if (parts.size() != bows.size()) list.fail("needs exactly one fragment lot per bow, in bow order");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        TypeWeapon weapon{};
        // Refuses a kind that is no bow fragment as well as the fragment of another bow: entry 2
        // must belong to bow 2. As no two bows share a kind, no fragment kind can appear twice
        // either.
        if (!weaponOfPart(parts[i].typeAccessories, weapon) || weapon != bows[i].typeWeapon) {
            list.element(i).child("typeAccessories").fail("must be the fragment kind of bow " + std::to_string(i));
        }
    }
}

void checkSkills(const DataField& list, const std::vector<Skill>& skills) {
    // An ability's number is its position, so a missing or extra entry would not match the fixed
    // count. Only the number of entries is checked; their order is up to the file.
    if (skills.size() != kAbilityCount) list.fail("must hold the " + std::to_string(kAbilityCount) + " abilities in ability order");
    int cumulative = 0;
    for (const auto& s : skills) cumulative += s.IsCanBeCumulative ? 1 : 0;
    // The offer draws three different abilities, so at least three must always stay allowed.
    if (cumulative < 3) list.fail("at least three abilities must be cumulative");
}

Catalogue readCatalogue(const DataField& root) {
    root.allowOnly({"currencyIcons", "arrWeapons", "arrHeads", "arrClothes", "arrArrows", "arrBoosters",
                    "arrWeaponParts", "arrSkills", "arrSpinSkills"});
    Catalogue c;
    const DataField icons = root.child("currencyIcons");
    icons.allowOnly({"gold", "gem"});
    // Position is meaning here: gold has to stay first and gem second, as the icons are looked up
    // by currency.
    c.arrTypePrice = {icons.nonEmptyStringAt("gold"), icons.nonEmptyStringAt("gem")};

    c.arrWeapons = readList<Weapons>(root, "arrWeapons", readWeapon);
    checkWeapons(root.child("arrWeapons"), c.arrWeapons);
    c.arrHeads = readList<Outfit>(root, "arrHeads", [](const DataField& f) { return readOutfit(f, EquipmentSlot::Head); });
    c.arrClothes =
        readList<Outfit>(root, "arrClothes", [](const DataField& f) { return readOutfit(f, EquipmentSlot::Clothes); });
    for (const char* key : {"arrHeads", "arrClothes"}) {
        // Compared as a string_view so that the text decides, not the address of the literal.
        const auto& items = std::string_view(key) == "arrHeads" ? c.arrHeads : c.arrClothes;
        checkUniqueSkins(root.child(key), items);
        checkAtMostOneWorn(root.child(key), items);
    }
    c.arrArrows = readList<Accessories>(root, "arrArrows", readAccessory);
    checkArrows(root.child("arrArrows"), c.arrArrows);
    c.arrBoosters = readList<Accessories>(root, "arrBoosters", readAccessory);
    checkBoosters(root.child("arrBoosters"), c.arrBoosters);
    c.arrWeaponParts = readList<Accessories>(root, "arrWeaponParts", readAccessory);
    // Needs arrWeapons already filled and checked for duplicate kinds.
    checkWeaponParts(root.child("arrWeaponParts"), c.arrWeaponParts, c.arrWeapons);
    c.arrSkills = readList<Skill>(root, "arrSkills", readSkill);
    checkSkills(root.child("arrSkills"), c.arrSkills);
    c.arrSpinSkills = readList<Skill>(root, "arrSpinSkills", readSkill);
    // The wheel's abilities are held to their number only; the rule about cumulative ones applies
    // to arrSkills.
    if (c.arrSpinSkills.size() != kWheelAbilityCount) root.child("arrSpinSkills").fail("must hold the six wheel abilities");
    return c;
}

}  // namespace

CatalogueLoad parseCatalogue(std::string_view jsonText, std::string_view sourceName) {
    CatalogueLoad out;
    out.error = platform::readDataText(jsonText, sourceName,
                                       [&](const DataField& root) { out.catalogue = readCatalogue(root); });
    // Keeps the result to one or the other: with an error text there is no catalogue.
    if (!out.error.empty()) out.catalogue.reset();
    return out;
}

// Same reading and same rules as parseCatalogue, with the text taken from a file.
CatalogueLoad loadCatalogue(const std::filesystem::path& file) {
    CatalogueLoad out;
    out.error = platform::readDataFile(file, [&](const DataField& root) { out.catalogue = readCatalogue(root); });
    if (!out.error.empty()) out.catalogue.reset();
    return out;
}

}  // namespace economy
