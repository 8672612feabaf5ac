// The shipped level 1 keeps its own managers, controls, archer and pools when copies of them
// turn up: each copy removes itself, and the level plays on with the first ones.

#include "ads/google_ads.h"
#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/cplayer_controller.h"
#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/level_links.h"
#include "combat/object_pooler.h"
#include "combat/scene_instance.h"
#include "content/app/app_managers.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shipped_level.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform;

// Builds level 1, records which object answers for each single-instance type, adds a second
// component of each type on a new object, and checks after two frames that the recorded ones still
// answer. A table of type-erased entries lets one loop treat unrelated classes alike, and the
// fixture's component count tells a removed copy from one that merely lost the instance slot. The
// order matters: pointers and counts are taken before the first copy exists. Walking to the first
// stop then shows that the surviving controller still drives the level.
class LevelSingleInstances : public campaigntest::ShippedLevel {
public:
    template <class T>
    int copiesOf() const {
        int n = 0;
        for (const auto& object : engine_->objects()) {
            std::vector<T*> found;
            object->getComponents(found);
            n += static_cast<int>(found.size());
        }
        return n;
    }
};

// Instances are handed out as untyped addresses, which is enough because they are only compared
// for identity or null.
struct Kind {
    const char* name;
    std::function<const void*()> instance;
    std::function<void(Engine&)> addCopy;
    std::function<int(const LevelSingleInstances&)> copies;
};

// The arguments and the name pointer are captured by value because addCopy runs after this
// function has returned; the name must therefore outlive the entry, as a string literal does.
template <class T, class... Args>
Kind kind(const char* name, Args... args) {
    return {name, [] { return static_cast<const void*>(T::Instance()); },
            [=](Engine& e) { e.createObject(std::string("copy of ") + name).addComponent<T>(args...); },
            [](const LevelSingleInstances& t) { return t.copiesOf<T>(); }};
}

TEST_F(LevelSingleInstances, CopiesOfTheLevelsAndTheAppsInstancesRemoveThemselvesAndTheLevelPlaysOn) {
    ASSERT_TRUE(build(assetPath(content::kLevel1LayoutFile)));
    frames(1);
    const Kind kinds[] = {
        kind<campaign::CampaignManager>("CampaignManager"),
        kind<campaign::CampaignUIController>("CampaignUIController"),
        kind<campaign::CPlayerController>("CPlayerController"),
        kind<combat::ObjectPooler>("ObjectPooler"),
        kind<combat::ArrowPooler>("ArrowPooler"),
        kind<combat::CameraDrop>("CameraDrop"),
        kind<economy::Currency>("Currency"),
        kind<economy::ItemsManager>("ItemsManager", economy::Catalogue{}),
        kind<shell::AudioManager>("AudioManager", std::vector<SoundEntry>{}),
        kind<ads::GoogleAds>("GoogleAds", ads::AdSettings{}),
        kind<shell::GameManager>("GameManager", shell::GameManagerData{}),
    };
    std::vector<const void*> firsts;
    for (const Kind& k : kinds) {
        // A null here would let the later comparison pass as null equal to null, so the test stops
        // at once.
        ASSERT_NE(k.instance(), nullptr) << k.name;
        ASSERT_EQ(k.copies(*this), 1) << k.name;
        firsts.push_back(k.instance());
    }
    auto* waves = combat::sceneInstance<combat::CampaignWaves>();
    auto* levelArcher = combat::sceneInstance<campaign::LevelArcher>();

    // Capturing starts before the copies are added, so a line logged while a component is being
    // added is counted too.
    LogCapture log;
    for (const Kind& k : kinds) k.addCopy(*engine_);
    frames(2);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const Kind& k = kinds[i];
        EXPECT_EQ(k.instance(), firsts[i]) << k.name << ": the first stays";
        // One before, two with the copy, one again: together with the unchanged pointer this shows
        // that the copy went and not the first.
        EXPECT_EQ(k.copies(*this), 1) << k.name << ": the copy removed itself";
        EXPECT_EQ(log.count(std::string(k.name) + ": "), 1u) << k.name << ": one line names it";
        EXPECT_NE(engine_->find(std::string("copy of ") + k.name), nullptr) << k.name << ": its object stays";
    }
    EXPECT_EQ(combat::sceneInstance<combat::CampaignWaves>(), waves);
    EXPECT_EQ(combat::sceneInstance<campaign::LevelArcher>(), levelArcher);

    // The first level controller still runs the level: the archer walks to the stop point
    // and its wave comes.
    walkTo(1);
    EXPECT_EQ(campaign::CampaignManager::Instance()->stopPointstt, 1);
    frames(200);
    EXPECT_FALSE(liveEnemies().empty()) << "the first wave is out";
}

}  // namespace
