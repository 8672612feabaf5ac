// Live objects and records meet by position: these stand-ins carry the live objects' field
// names plus designer values a copy-back must not touch.

#include "persistence/copy_back.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace persistence;

struct Bow {
    int idSkin;
    int level;
    int stars;
    bool WasOwned;
    bool WasEquiped;
    float baseDamage = 10.0f;
};

struct Outfit {
    int idSkin;
    bool WasOwned;
    bool WasEquiped;
};

struct Catalogue {
    std::vector<Bow> arrWeapons;
    std::vector<Outfit> arrHeads;
    std::vector<Outfit> arrClothes;
};

struct Goal {
    int requiedAmount;
    int currentAmount;
};

struct Quest {
    bool isActive;
    Goal goal;
};

struct Level {
    bool WasGetReward;
    float goldReward = 50.0f;
};

struct Purse {
    int gold = 0, gem = 0, fragmentsOfBasicBow = 0, fragmentsOfBounceBow = 0, fragmentsOfNaturalBow = 0,
        fragmentsOfPowerBow = 0, fragmentsOfShieldBow = 0, fragmentsOfSplitBow = 0, fragmentsOfTripleBow = 0,
        fireArrow = 0, iceArrow = 0, poisonArrow = 0, thunderArrow = 0, ExplosiveArrow = 0, lightArrow = 0,
        healers = 0, shields = 0, tripleShots = 0;
};

TEST(CopyBack, ItemsRecordIsBuiltFromTheCatalogueInOrder) {
    const Catalogue catalogue{{{1, 5, 2, true, false}, {2, 1, 1, false, true}},
                              {{20, true, true}},
                              {{30, false, false}, {31, true, true}}};
    const ItemsData d(catalogue);
    EXPECT_EQ(d.weaponDatas, (std::vector<WeaponData>{{1, 5, 2, true, false}, {2, 1, 1, false, true}}));
    EXPECT_EQ(d.HeadSkinDatas, (std::vector<HeadSkinData>{{20, true, true}}));
    EXPECT_EQ(d.OutfitSkinDatas, (std::vector<OutfitSkinData>{{30, false, false}, {31, true, true}}));
}

// Bows saved with their ids swapped still load by position: the saved id is not consulted.
TEST(CopyBack, ItemsMatchByPositionNotById) {
    Catalogue live{{{1, 1, 1, false, false}, {2, 1, 1, false, false}}, {{20, false, false}}, {{30, false, false}}};
    ItemsData saved;
    saved.weaponDatas = {{2, 7, 3, true, true}, {1, 4, 2, true, false}};
    saved.HeadSkinDatas = {{99, true, true}};
    saved.OutfitSkinDatas = {{98, true, false}};
    copyBackItems(saved, live);

    EXPECT_EQ(live.arrWeapons[0].idSkin, 1);
    EXPECT_EQ(live.arrWeapons[0].level, 7);
    EXPECT_EQ(live.arrWeapons[0].stars, 3);
    EXPECT_TRUE(live.arrWeapons[0].WasEquiped);
    EXPECT_EQ(live.arrWeapons[1].idSkin, 2);
    EXPECT_EQ(live.arrWeapons[1].level, 4);
    EXPECT_EQ(live.arrWeapons[1].stars, 2);
    EXPECT_FLOAT_EQ(live.arrWeapons[1].baseDamage, 10.0f);
    EXPECT_TRUE(live.arrHeads[0].WasEquiped) << "from the head record's WasEqiped";
    EXPECT_EQ(live.arrHeads[0].idSkin, 20);
    EXPECT_TRUE(live.arrClothes[0].WasOwned);
}

TEST(CopyBack, LongerSavedArraysAreCutAndShorterOnesKeepDesignerValues) {
    Catalogue live{{{1, 1, 1, false, false}, {2, 3, 2, true, false}}, {}, {{30, true, true}, {31, false, false}}};
    ItemsData saved;
    saved.weaponDatas = {{1, 9, 4, true, true}};  // shorter than the catalogue
    saved.HeadSkinDatas = {{20, true, true}, {21, true, true}};  // the catalogue has no heads
    saved.OutfitSkinDatas = {{30, false, false}, {31, true, true}, {32, true, true}};  // longer
    copyBackItems(saved, live);

    EXPECT_EQ(live.arrWeapons[0].level, 9);
    EXPECT_EQ(live.arrWeapons[1].level, 3) << "past the saved length the designer values stay";
    EXPECT_TRUE(live.arrWeapons[1].WasOwned);
    EXPECT_TRUE(live.arrHeads.empty());
    ASSERT_EQ(live.arrClothes.size(), 2u);
    EXPECT_FALSE(live.arrClothes[0].WasOwned);
    EXPECT_TRUE(live.arrClothes[1].WasOwned);
}

TEST(CopyBack, QuestsAchievementsAndLevels) {
    std::vector<Quest> quests = {{false, {5, 0}}, {false, {3, 1}}};
    copyBackQuests(QuestsData(std::vector<QuestData>{{true, 4}}), quests);
    EXPECT_TRUE(quests[0].isActive);
    EXPECT_EQ(quests[0].goal.currentAmount, 4);
    EXPECT_EQ(quests[0].goal.requiedAmount, 5) << "a quest's target is designer data";
    EXPECT_EQ(quests[1].goal.currentAmount, 1);
    EXPECT_EQ(questProgress(quests), (std::vector<QuestData>{{true, 4}, {false, 1}}));

    std::array<Quest, 1> achievements = {{{false, {10, 0}}}};
    copyBackAchievements(AchievementsData(std::vector<AchievementData>{{true, 12, 20}, {true, 1, 1}}), achievements);
    EXPECT_TRUE(achievements[0].isActive);
    EXPECT_EQ(achievements[0].goal.currentAmount, 12);
    EXPECT_EQ(achievements[0].goal.requiedAmount, 20);
    EXPECT_EQ(achievementProgress(achievements), (std::vector<AchievementData>{{true, 12, 20}}));

    std::vector<Level> levels(3, Level{false});
    copyBackLevels(CampaignRewardData(std::vector<sLevelCampaignData>{{true}, {true}}), levels);
    EXPECT_TRUE(levels[0].WasGetReward);
    EXPECT_TRUE(levels[1].WasGetReward);
    EXPECT_FALSE(levels[2].WasGetReward);
    EXPECT_EQ(levelRewardFlags(levels), (std::vector<sLevelCampaignData>{{true}, {true}, {false}}));
}

TEST(CopyBack, CurrencyCopiesAllEighteenCounts) {
    Purse purse;
    int value = 1;
    for (int* field : {&purse.gold, &purse.gem, &purse.fragmentsOfBasicBow, &purse.fragmentsOfBounceBow,
                       &purse.fragmentsOfNaturalBow, &purse.fragmentsOfPowerBow, &purse.fragmentsOfShieldBow,
                       &purse.fragmentsOfSplitBow, &purse.fragmentsOfTripleBow, &purse.fireArrow, &purse.iceArrow,
                       &purse.poisonArrow, &purse.thunderArrow, &purse.ExplosiveArrow, &purse.lightArrow,
                       &purse.healers, &purse.shields, &purse.tripleShots}) {
        *field = value++;
    }
    const CurrencyData saved(purse);
    EXPECT_EQ(saved.gold, 1);
    EXPECT_EQ(saved.lightArrow, 15);
    EXPECT_EQ(saved.tripleShots, 18);
    Purse restored;
    copyBack(saved, restored);
    EXPECT_EQ(CurrencyData(restored), saved);
}

// The list records copy what they are given; changing the caller's list afterwards changes nothing.
TEST(CopyBack, ListRecordsOwnTheirElements) {
    std::vector<QuestData> quests = {{true, 1}};
    const QuestsData record(quests);
    quests[0].currentAmount = 50;
    EXPECT_EQ(record.arrQuests[0].currentAmount, 1);
}

}  // namespace
