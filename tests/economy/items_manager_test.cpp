/*
 * Runs ItemsManager on a small catalogue with real save files in a temporary folder, and checks
 * how saved progress is merged, how equipping moves flags and slots, and what reaches Items.vesk.
 * A test that needs earlier progress writes it with saveEarlierRun() before create(), since
 * create() builds the manager and runs its first frame. create() then restarts the write record,
 * so writes() and changedFiles() tell what the test itself caused. The current bow and outfits are
 * pointers into the manager's own lists, which is why the checks compare addresses and not values.
 */
#include "economy/items_manager.h"
#include "economy/managers_world.h"
#include "economy/worn_skins.h"
#include "persistence/save_system.h"
#include "platform/core/log.h"

namespace {

using economy::EquipmentSlot;
using economy::ItemsManager;
using economy::TypeSet;

// currentOutfit is indexed by the slot's number, so the enum is turned into an index once here.
constexpr auto kHead = static_cast<std::size_t>(EquipmentSlot::Head);
constexpr auto kClothes = static_cast<std::size_t>(EquipmentSlot::Clothes);

class ItemsManagerTest : public managers_test::ManagersWorld {
protected:
    // The frame comes before the snapshot, so a write made during start-up is not counted against
    // the test. The engine owns the returned component, and TearDown destroys it.
    ItemsManager& create(economy::Catalogue catalogue = managers_test::smallCatalogue()) {
        auto& items = engine().createObject("ItemsManager").addComponent<ItemsManager>(std::move(catalogue));
        frame();
        snapshot();
        return items;
    }
    // Writes an items file as an earlier run would have left it.
    void saveEarlierRun(const std::function<void(economy::Catalogue&)>& change) {
        // Starting from the same catalogue that create() uses means the saved file differs from
        // the designer values only where the test changes it.
        auto catalogue = managers_test::smallCatalogue();
        change(catalogue);
        // SaveItems takes an object with these three list names. The members are references to the
        // local catalogue, so nothing is copied here and the catalogue has to outlive the view.
        struct View {
            std::vector<economy::Weapons>& arrWeapons;
            std::vector<economy::Outfit>& arrHeads;
            std::vector<economy::Outfit>& arrClothes;
        } view{catalogue.arrWeapons, catalogue.arrHeads, catalogue.arrClothes};
        // A failed ASSERT returns from this helper and not from the calling test, which goes on
        // but is marked as failed.
        ASSERT_TRUE(persistence::SaveSystem::SaveItems(view));
    }
};

TEST_F(ItemsManagerTest, WithoutASaveTheDesignerValuesStand) {
    auto& items = create();
    ASSERT_NE(items.currentWeapon, nullptr);
    EXPECT_EQ(items.currentWeapon, &items.arrWeapons[0]);
    EXPECT_EQ(items.currentOutfit[kHead], nullptr);
    EXPECT_EQ(items.currentOutfit[kClothes], nullptr);
    EXPECT_FALSE(items.arrWeapons[1].WasOwned);
    // Loading without a save must not create one: the file appears after a change, not after
    // start-up.
    EXPECT_FALSE(fileExists("Items.vesk"));
}

TEST_F(ItemsManagerTest, SavedProgressIsMergedByPositionAndLevelsKeepTheirDamage) {
    saveEarlierRun([](economy::Catalogue& c) {
        c.arrWeapons[0].level = 4;  // levelled up three times
        c.arrWeapons[0].WasEquiped = false;
        c.arrWeapons[2].level = 2;
        c.arrWeapons[2].stars = 1;
        c.arrWeapons[2].WasOwned = true;
        c.arrWeapons[2].WasEquiped = true;
        c.arrWeapons[2].idSkin = 1;  // ids are not consulted
        c.arrWeapons[0].idSkin = 3;
        // Two heads are flagged at once on purpose. Loading gives the slot to the later one but
        // leaves both flags set, and the end of the test relies on that.
        c.arrHeads[0].WasEquiped = true;
        c.arrHeads[2].WasEquiped = true;
        c.arrClothes[1].WasOwned = false;
    });
    auto& items = create();
    EXPECT_EQ(items.arrWeapons[0].level, 4);
    EXPECT_FLOAT_EQ(items.arrWeapons[0].baseDamage, 16.0f) << "10 + 2 per level above the catalogue's level 1";
    EXPECT_EQ(items.arrWeapons[2].stars, 1);
    // 20 + 2 * (2 - 1) = 22. The saved catalogue still had 20 as its base damage, so the extra 2
    // comes from applying the saved level on load.
    EXPECT_FLOAT_EQ(items.arrWeapons[2].baseDamage, 22.0f);
    EXPECT_EQ(items.currentWeapon, &items.arrWeapons[2]);
    EXPECT_EQ(items.arrWeapons[0].idSkin, 1) << "the catalogue's skin ids stay";
    EXPECT_EQ(items.currentOutfit[kHead], &items.arrHeads[2]) << "the later worn head in catalogue order wins";
    EXPECT_FALSE(items.arrClothes[1].WasOwned);

    // Equipping a third head clears only the flag of the one in the slot.
    items.Equip(items.arrHeads[1]);
    EXPECT_TRUE(items.arrHeads[0].WasEquiped);
    EXPECT_TRUE(items.arrHeads[1].WasEquiped);
    EXPECT_FALSE(items.arrHeads[2].WasEquiped);
}

TEST_F(ItemsManagerTest, ASaveFromALargerOrSmallerCatalogueLoadsByPosition) {
    saveEarlierRun([](economy::Catalogue& c) {
        c.arrWeapons.resize(2);  // an older catalogue with fewer bows
        c.arrWeapons[1].WasOwned = true;
        c.arrWeapons[1].stars = 2;
        // The copy lands at index 3, one past the three heads that create() will have, so there is
        // no entry to merge it into.
        c.arrHeads.push_back(c.arrHeads[0]);  // and more heads than now
        c.arrHeads.back().WasEquiped = true;
    });
    auto& items = create();
    EXPECT_EQ(items.arrWeapons.size(), 3u);
    EXPECT_EQ(items.arrWeapons[1].stars, 2);
    EXPECT_FALSE(items.arrWeapons[2].WasOwned) << "a bow past the saved ones keeps its designer values";
    EXPECT_EQ(items.currentOutfit[kHead], nullptr) << "the extra saved head is ignored";
}

// The archer figures then show the default head and clothes; the log says so once per list,
// however many entries past the end the save wears.
TEST_F(ItemsManagerTest, ASaveWearingEntriesPastTheCatalogueWearsNoneAndSaysSoOnce) {
    saveEarlierRun([](economy::Catalogue& c) {
        for (int extra = 0; extra < 3; ++extra) {
            // The extra heads take indices 3, 4 and 5, and the extra clothes below take index 2.
            // The log is expected to name the first of each list, 3 and 2.
            c.arrHeads.push_back(c.arrHeads[0]);
            c.arrHeads.back().WasEquiped = true;
        }
        c.arrClothes.push_back(c.arrClothes[0]);
        c.arrClothes.back().WasEquiped = true;
    });
    // The capture has to exist before create(), because the messages are logged while the save is
    // merged.
    platform::LogCapture log;
    auto& items = create();
    EXPECT_EQ(items.currentOutfit[kHead], nullptr);
    EXPECT_EQ(items.currentOutfit[kClothes], nullptr);
    // With both outfit slots null the head and body skins come out as 0, while the bow still gives
    // its own skin id.
    const economy::WornSkins worn = economy::wornSkins(items);
    EXPECT_EQ(worn.head, 0);
    EXPECT_EQ(worn.body, 0);
    EXPECT_EQ(worn.weapon, items.arrWeapons[0].idSkin);
    EXPECT_EQ(log.count("items: the save wears head item 3, which the catalogue does not have"), 1u);
    EXPECT_EQ(log.count("items: the save wears clothes item 2, which the catalogue does not have"), 1u);
    // Counting by the shared beginning catches messages about heads 4 and 5 too, so a total of two
    // proves that they were not logged.
    EXPECT_EQ(log.count("items: the save wears"), 2u);
}

TEST_F(ItemsManagerTest, ASaveWithNoBowEquippedStillLeavesTheArcherABow) {
    // The first bow is the one the small catalogue equips, so clearing its flag leaves a save with
    // none equipped. The manager has to fall back to the first bow and set its flag again.
    saveEarlierRun([](economy::Catalogue& c) { c.arrWeapons[0].WasEquiped = false; });
    auto& items = create();
    ASSERT_NE(items.currentWeapon, nullptr);
    EXPECT_EQ(items.currentWeapon, &items.arrWeapons[0]);
    EXPECT_TRUE(items.arrWeapons[0].WasEquiped);
}

TEST_F(ItemsManagerTest, EquipAndUnequipSwapTheSlotAndSaveOnce) {
    auto& items = create();
    items.Equip(items.arrClothes[0]);
    // The first Equip wrote the file too; the new snapshot leaves just the swap to be counted.
    snapshot();
    items.Equip(items.arrClothes[1]);
    EXPECT_FALSE(items.arrClothes[0].WasEquiped);
    EXPECT_TRUE(items.arrClothes[1].WasEquiped);
    EXPECT_EQ(items.currentOutfit[kClothes], &items.arrClothes[1]);
    // The swap changes two flags, one cleared and one set, yet must end in a single write.
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(changedFiles(), std::set<std::string>{"Items.vesk"});
    auto saved = persistence::SaveSystem::LoadItems();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->OutfitSkinDatas[0].WasEquiped);
    EXPECT_TRUE(saved->OutfitSkinDatas[1].WasEquiped);

    items.Equip(items.arrHeads[0]);
    items.Unequip(items.arrHeads[0]);
    EXPECT_EQ(items.currentOutfit[kHead], nullptr);
    EXPECT_FALSE(items.arrHeads[0].WasEquiped);
    // The earlier result holds what the file had before the head was touched, so the file is read
    // again.
    saved = persistence::SaveSystem::LoadItems();
    EXPECT_FALSE(saved->HeadSkinDatas[0].WasEqiped);
}

TEST_F(ItemsManagerTest, OnlyCatalogueEntriesCanBeWorn) {
    auto& items = create();
    platform::LogCapture log;
    // The copy has the same values as the catalogue's head but another address. Equip has to
    // refuse it, or the slot would point at an object outside the manager's lists. The copied bow
    // below tests the same rule.
    economy::Outfit stray = items.arrHeads[0];
    items.Equip(stray);
    EXPECT_EQ(items.currentOutfit[kHead], nullptr);
    EXPECT_EQ(writes(), 0);
    economy::Weapons strayBow = items.arrWeapons[1];
    items.EquipWeapon(strayBow);
    EXPECT_EQ(items.currentWeapon, &items.arrWeapons[0]);
}

TEST_F(ItemsManagerTest, EquippingABowMovesTheFlagAndTheSameBowStaysEquipped) {
    auto& items = create();
    items.EquipWeapon(items.arrWeapons[1]);
    EXPECT_FALSE(items.arrWeapons[0].WasEquiped);
    EXPECT_TRUE(items.arrWeapons[1].WasEquiped);
    // Here the old bow and the new one are the same. If the old flag were cleared after the new
    // one was set, the bow would end up unequipped.
    items.EquipWeapon(items.arrWeapons[1]);
    EXPECT_TRUE(items.arrWeapons[1].WasEquiped);
    // Equipping the same bow again still writes, hence two writes for two calls.
    EXPECT_EQ(writes(), 2);
    auto saved = persistence::SaveSystem::LoadItems();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->weaponDatas[1].WasEquiped);
    EXPECT_FALSE(saved->weaponDatas[0].WasEquiped);
}

TEST_F(ItemsManagerTest, CheckTypeSetLogsTheSetsWorn) {
    auto& items = create();
    struct Case {
        const char* what;
        int head;     // -1: none worn
        int clothes;  // -1: none worn
        std::vector<std::string> lines;
    };
    // With both slots filled, the head's set is logged first, then that of the clothes, then the
    // verdict. With a slot empty, just the verdict is logged.
    const std::vector<Case> cases = {
        {"a whole cowboy set", 0, 0, {"Cowboy", "Cowboy", "Cowboy set Equiped"}},
        {"sets that differ", 0, 1, {"Cowboy", "Clown", "no any set equiped!"}},
        {"a head of no set", 2, 0, {"None", "Cowboy", "no any set equiped!"}},
        {"an empty slot", -1, 0, {"no any set equiped!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case needs this call to empty the head slot although head 2, not head 0, was
        // worn in the case before.
        items.Unequip(items.arrHeads[0]);
        items.Unequip(items.arrClothes[0]);
        if (c.head >= 0) items.Equip(items.arrHeads[static_cast<std::size_t>(c.head)]);
        if (c.clothes >= 0) items.Equip(items.arrClothes[static_cast<std::size_t>(c.clothes)]);
        // Equip logs the set lines as well, so the capture starts after the outfits are on and
        // sees CheckTypeSet alone.
        platform::LogCapture log;
        items.CheckTypeSet();
        std::vector<std::string> lines;
        for (const auto& line : log.lines()) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(ItemsManagerTest, EverySetHasItsOwnLine) {
    auto& items = create();
    // Ordered by the number of the TypeSet, starting at 1: set 3 is compared with lines[2],
    // "Cowboy set Equiped". The texts must match letter for letter, spelling included.
    const char* lines[] = {"Dragon set Equiped",  "Olympic set Equiped", "Cowboy set Equiped",   "Prirate set Equiped",
                           "Clown set Equiped",   "PoolParty set Equiped", "Doctor set Equiped", "Iron set Equiped",
                           "Captain set Equiped", "Princess set Equiped", "Sailor set Equiped"};
    for (int set = 1; set <= 11; ++set) {
        // The set is changed in the manager's own entries, because the small catalogue has outfits
        // for just a few sets.
        items.arrHeads[0].typeSet = static_cast<TypeSet>(set);
        items.arrClothes[0].typeSet = static_cast<TypeSet>(set);
        platform::LogCapture log;
        items.Equip(items.arrHeads[0]);
        items.Equip(items.arrClothes[0]);
        ASSERT_FALSE(log.lines().empty());
        // The last line is the verdict after the clothes went on, when both slots hold the set
        // under test.
        EXPECT_EQ(log.lines().back().text, lines[set - 1]);
    }
}

TEST_F(ItemsManagerTest, TheFirstInstanceStaysAcrossScenes) {
    auto& items = create();
    // A second manager on another object must not take over Instance().
    auto& second = engine().createObject("second").addComponent<ItemsManager>(managers_test::smallCatalogue());
    (void)second;
    frame();
    EXPECT_EQ(ItemsManager::Instance(), &items);
    EXPECT_TRUE(items.gameObject().survivesSceneLoad());
}

}  // namespace
