// The battle archer of level 1, built from the shipped templates, wears what ItemsManager
// says is equipped: the head item, the clothes and the bow, each on its own part of his
// figure. A catalogue number the skin tables cannot dress shows the default, said once.

#include "campaign/cplayer_controller.h"
#include "economy/items_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "shipped_level.h"

#include <map>
#include <string>

namespace {

using campaign::CPlayerController;
using economy::ItemsManager;

// The skin every slot of each part of the archer's figure shows ("mixed" when a part's slots
// disagree), and whether each slot that shows something finds it.
struct Looks {
    std::map<std::string, std::string> skinByPart;
    bool everySlotDrawn = true;
};

Looks looksOf(platform::SkeletonAnimation& figure) {
    Looks looks;
    const platform::Skeleton& skeleton = figure.posedSkeleton();
    for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
        const int slot = static_cast<int>(i);
        const std::string& part = skeleton.data().slots[i].part;
        const std::string& skin = skeleton.slotSkin(slot).name;
        auto [it, added] = looks.skinByPart.emplace(part, skin);
        if (!added && it->second != skin) it->second = "mixed";
        if (skeleton.slotAttachmentName(slot) != platform::kNoAttachment && !skeleton.slotAttachment(slot))
            looks.everySlotDrawn = false;
    }
    return looks;
}

struct Outfit {
    const char* name;
    int head;     // index in arrHeads; -1: none worn
    int clothes;  // index in arrClothes; -1: none worn
    int bow;      // index in arrWeapons
    const char* headSkin;
    const char* bodySkin;
    const char* bowSkin;
};

class DressedArcher : public campaigntest::ShippedLevel, public ::testing::WithParamInterface<Outfit> {
protected:
    void wear(const Outfit& outfit) {
        ItemsManager& items = *ItemsManager::Instance();
        if (outfit.head >= 0) items.Equip(items.arrHeads.at(static_cast<std::size_t>(outfit.head)));
        if (outfit.clothes >= 0) items.Equip(items.arrClothes.at(static_cast<std::size_t>(outfit.clothes)));
        items.EquipWeapon(items.arrWeapons.at(static_cast<std::size_t>(outfit.bow)));
    }
    platform::SkeletonAnimation& archerFigure() {
        CPlayerController* archer = CPlayerController::Instance();
        EXPECT_NE(archer, nullptr);
        EXPECT_TRUE(archer->figure);
        return *archer->figure;
    }
};

TEST_P(DressedArcher, Level1sArcherWearsTheEquippedHeadClothesAndBow) {
    const Outfit& outfit = GetParam();
    wear(outfit);
    ASSERT_TRUE(build(platform::assetPath(content::kLevel1LayoutFile)));
    frames(2);
    const Looks dressed = looksOf(archerFigure());
    EXPECT_EQ(dressed.skinByPart.at("head"), outfit.headSkin);
    EXPECT_EQ(dressed.skinByPart.at("body"), outfit.bodySkin);
    EXPECT_EQ(dressed.skinByPart.at("bow"), outfit.bowSkin);
    EXPECT_TRUE(dressed.everySlotDrawn);

    // He walks into the battle as he was dressed.
    walkTo(1);
    frames(50);
    const Looks fighting = looksOf(archerFigure());
    EXPECT_EQ(fighting.skinByPart, dressed.skinByPart);
    EXPECT_TRUE(fighting.everySlotDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Outfits, DressedArcher,
    ::testing::Values(Outfit{"NothingWorn", -1, -1, 0, "outfit-default", "outfit-default", "bowbasic_4"},
                      Outfit{"CaptainsCostume", 1, 1, 1, "outfit-captain", "outfit-captain", "bowbounce_3"},
                      Outfit{"KnightsHelmOnRangerGarb", 16, 8, 6, "head-real-helm", "outfit-robinhood", "bowtriple_2"},
                      Outfit{"ClothesAlone", -1, 3, 3, "outfit-default", "outfit-cowboy", "bowpower_3"}),
    [](const ::testing::TestParamInfo<Outfit>& info) { return std::string(info.param.name); });

// A catalogue number without a row (a catalogue newer than the tables, a designer's slip).
struct BadNumber {
    const char* name;
    const char* list;  // "head", "clothes" or "bow"
    int idSkin;
    const char* part;
    const char* shown;
};

class BadSkinNumber : public campaigntest::ShippedLevel, public ::testing::WithParamInterface<BadNumber> {};

TEST_P(BadSkinNumber, ShowsTheDefaultAndIsSaidOnce) {
    const BadNumber& bad = GetParam();
    ItemsManager& items = *ItemsManager::Instance();
    const std::string list = bad.list;
    if (list == "head") {
        items.arrHeads[0].idSkin = bad.idSkin;
        items.Equip(items.arrHeads[0]);
    } else if (list == "clothes") {
        items.arrClothes[0].idSkin = bad.idSkin;
        items.Equip(items.arrClothes[0]);
    } else {
        items.currentWeapon->idSkin = bad.idSkin;
    }
    platform::LogCapture log;
    ASSERT_TRUE(build(platform::assetPath(content::kLevel1LayoutFile)));
    frames(100);
    CPlayerController* archer = CPlayerController::Instance();
    ASSERT_NE(archer, nullptr);
    const Looks looks = looksOf(*archer->figure);
    EXPECT_EQ(looks.skinByPart.at(bad.part), bad.shown);
    EXPECT_TRUE(looks.everySlotDrawn);
    EXPECT_EQ(log.count("wardrobe: "), 1u);
    EXPECT_EQ(log.count("skin number " + std::to_string(bad.idSkin) + " has no row"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Numbers, BadSkinNumber,
                         ::testing::Values(BadNumber{"NegativeHead", "head", -3, "head", "outfit-default"},
                                           BadNumber{"HeadPastTheTable", "head", 26, "head", "outfit-default"},
                                           BadNumber{"ClothesPastTheTable", "clothes", 11, "body", "outfit-default"},
                                           BadNumber{"NegativeBow", "bow", -1, "bow", "bow_2"},
                                           BadNumber{"BowPastTheTable", "bow", 1000, "bow", "bow_2"}),
                         [](const ::testing::TestParamInfo<BadNumber>& info) { return std::string(info.param.name); });

}  // namespace
