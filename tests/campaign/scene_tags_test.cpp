// The shipped level tags its objects with the names the battle code compares: a misspelt or
// missing tag would let arrows fly through the ground and the archer walk past his stop
// without a word.

#include "combat/scene_tags.h"
#include "campaign/cplayer_combat.h"
#include "campaign/cplayer_controller.h"
#include "content/campaign/level_scene.h"
#include "platform/core/camera.h"
#include "platform/storage/asset_folder.h"
#include "shipped_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

class LevelTagsTest : public campaigntest::ShippedLevel {};

TEST_F(LevelTagsTest, EveryTagInTheShippedLevelIsOneTheBattleComparesAndTheNeededOnesAreThere) {
    ASSERT_TRUE(build(platform::assetPath(content::kLevel1LayoutFile)));
    frames(1);
    auto* archer = campaign::CPlayerController::Instance();
    ASSERT_TRUE(archer && archer->playerCombat);
    archer->playerCombat->CreatePoints();  // the aim dots exist only while he aims
    frames(1);

    std::map<std::string, int> counts;
    for (const auto& object : engine_->objects()) {
        if (object->isBeingDestroyed()) continue;
        const std::string& tag = object->tag();
        ++counts[tag];
        const bool known =
            tag == "Untagged" || tag == platform::kMainCameraTag ||
            std::find(combat::kSceneTags.begin(), combat::kSceneTags.end(), tag) != combat::kSceneTags.end();
        EXPECT_TRUE(known) << object->name() << " is tagged \"" << tag << "\"";
    }
    // Pooled soldiers and arrows are made up front, inactive, so they count here too.
    for (std::string_view needed : {combat::scene_tags::Player, combat::scene_tags::Enemy, combat::scene_tags::Ground,
                                    combat::scene_tags::StopPoint, combat::scene_tags::Point, combat::scene_tags::Arrow,
                                    platform::kMainCameraTag}) {
        EXPECT_GT(counts[std::string(needed)], 0) << "nothing is tagged \"" << needed << "\"";
    }
}

}  // namespace
