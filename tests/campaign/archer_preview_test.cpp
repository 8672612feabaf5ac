// The menu's archer figure from the shipped templates: where it stands and how tall, idling,
// dressed in what is worn as the battle archer is, and trying catalogue entries on without
// touching what is owned or worn.

#include "content/archer/archer_preview.h"
#include "economy/items_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/log.h"
#include "shipped_level.h"

#include <string>

namespace {

using economy::ItemsManager;
using economy::PlayerUIController;

class ArcherPreviewTest : public campaigntest::ShippedLevel {
protected:
    static platform::SkeletonAnimation* figureOf(const PlayerUIController& preview) {
        return preview.arrBodyPart.empty() || !preview.arrBodyPart[0]
                   ? nullptr
                   : preview.arrBodyPart[0]->getComponent<platform::SkeletonAnimation>();
    }
    static std::string skinOf(platform::SkeletonAnimation& figure, std::string_view part) {
        const platform::Skeleton& skeleton = figure.skeleton();
        for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
            if (skeleton.data().slots[i].part == part) return skeleton.slotSkin(static_cast<int>(i)).name;
        }
        return "";
    }
    // How far above the feet the top of the head bone is, in world units.
    static float headHeight(platform::SkeletonAnimation& figure, platform::Vec2 feet) {
        return figure.boneWorldPoint("head").y - feet.y;
    }
};

TEST_F(ArcherPreviewTest, StandsOnItsFeetAtItsHeightIdlingInWhatIsWorn) {
    ItemsManager& items = *ItemsManager::Instance();
    items.Equip(items.arrHeads[3]);    // the ranch hat
    items.Equip(items.arrClothes[3]);  // the ranch duster
    const platform::Vec2 feet{2.0f, -1.5f};
    PlayerUIController* tall = nullptr;
    PlayerUIController* small = nullptr;
    {
        platform::Engine::ConstructionScope scope(*engine_);
        tall = &content::addArcherPreview(*engine_, "Menu archer", feet, 3.0f);
        small = &content::addArcherPreview(*engine_, "Small archer", {-3.0f, 0.0f}, 1.5f);
    }
    frames(1);
    EXPECT_EQ(tall->gameObject().name(), "Menu archer");
    EXPECT_EQ(PlayerUIController::Instance(), tall) << "the first figure is the menu's main one";
    platform::SkeletonAnimation* figure = figureOf(*tall);
    ASSERT_NE(figure, nullptr);
    const platform::Vec3 at = tall->gameObject().transform().position();
    EXPECT_FLOAT_EQ(at.x, feet.x);
    EXPECT_FLOAT_EQ(at.y, feet.y);
    // The head sits in the upper part of the height asked for, and a figure half as tall has
    // it half as high.
    const float head = headHeight(*figure, feet);
    EXPECT_GT(head, 0.6f * 3.0f);
    EXPECT_LT(head, 3.0f);
    EXPECT_NEAR(headHeight(*figureOf(*small), {-3.0f, 0.0f}), head * 0.5f, 0.01f);

    EXPECT_EQ(skinOf(*figure, "head"), "outfit-cowboy");
    EXPECT_EQ(skinOf(*figure, "body"), "outfit-cowboy");
    EXPECT_EQ(skinOf(*figure, "bow"), "bowbasic_4");
    EXPECT_EQ(tall->idHead, items.arrHeads[3].idSkin);
    EXPECT_EQ(tall->idClother, items.arrClothes[3].idSkin);

    ASSERT_NE(figure->currentEntry(), nullptr);
    EXPECT_EQ(figure->currentAnimationName(), "Idle");
    EXPECT_TRUE(figure->currentEntry()->loop());
    const float duration = figure->currentEntry()->animation().duration;
    frames(static_cast<int>(duration * 50.0f) + 25);
    EXPECT_EQ(figure->currentAnimationName(), "Idle") << "it idles on past its first loop";
    EXPECT_GT(figure->currentEntry()->trackTime(), duration);
    EXPECT_EQ(tall->gameObject().transform().position().y, feet.y) << "it has no body to fall with";
}

TEST_F(ArcherPreviewTest, TryingEntriesOnChangesOnlyTheFigure) {
    ItemsManager& items = *ItemsManager::Instance();
    items.Equip(items.arrHeads[0]);
    PlayerUIController* preview = nullptr;
    {
        platform::Engine::ConstructionScope scope(*engine_);
        preview = &content::addArcherPreview(*engine_, "Wardrobe archer", {0.0f, 0.0f}, 2.0f);
    }
    frames(1);
    const auto savedBefore = storage_->read("Items.vesk");
    platform::LogCapture log;

    preview->PreviewHead(16);  // the knight's helm
    preview->PreviewBody(1);   // the captain's coat
    platform::SkeletonAnimation& figure = *figureOf(*preview);
    EXPECT_EQ(skinOf(figure, "head"), "head-real-helm");
    EXPECT_EQ(skinOf(figure, "body"), "outfit-captain");
    EXPECT_TRUE(items.arrHeads[0].WasEquiped);
    EXPECT_FALSE(items.arrHeads[16].WasEquiped);
    EXPECT_FALSE(items.arrClothes[1].WasEquiped);
    EXPECT_EQ(storage_->read("Items.vesk"), savedBefore) << "nothing is saved";
    EXPECT_TRUE(log.lines().empty());

    preview->Setup();
    EXPECT_EQ(skinOf(figure, "head"), "head-another-meow") << "dressing again shows what is worn";
    EXPECT_EQ(skinOf(figure, "body"), "outfit-default");
}

}  // namespace
