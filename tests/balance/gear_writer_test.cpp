// The gear writer fills a data folder through the game's own managers; what it wrote is read
// back through the save system and by a level the game builds from that folder.

#include "apps/balance/gear_writer.h"
#include "balance/shipped_designer_data.h"
#include "campaign/campaign_manager.h"
#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_stat.h"
#include "content/campaign/campaign_scenes.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/scene_directory.h"
#include "economy/items_manager.h"
#include "persistence/save_system.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/ads/simulated_ad_settings_loader.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace platform;

// Far enough into the campaign that the gear includes clothes and a head item, with eleven won
// levels behind it.
constexpr int kLevel = 12;

// Shares a temporary folder, the shipped data and a fake clock. Each test gets its own instance,
// so files written or data changed by one test are not seen by another. The registry is global and
// holds pointers to services living in the tests, which is why it is reset around their use.
class GearWriter : public ::testing::Test {
protected:
    // Also runs when an ASSERT leaves a test early, before the test's own reset.
    void TearDown() override { AppRegistry::get().reset(); }

    // The shipped progression's gear of `level`, and the folder it went into.
    std::filesystem::path written(int level) {
        const auto folder = temp_.path() / ("gear-" + std::to_string(level));
        const std::string problem = balance::writeExpectedGear(folder, level, data_.sources());
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(problem, "");
        return folder;
    }
    // Reads the folder's save files as the game would.
    template <class F>
    void withFolder(const std::filesystem::path& folder, F read) {
        // Clears what an earlier user of the registry may have left, so that the reads go to this
        // folder's storage.
        AppRegistry::get().reset();
        Storage storage(folder);
        AppRegistry::get().setService<Storage>(&storage);
        AppRegistry::get().setService<Clock>(&clock_);
        // An ASSERT failing in the callback returns from the callback alone, so the reset after it
        // still happens. That reset must come before the local storage is destroyed, or the
        // registry would keep a dangling pointer.
        read();
        AppRegistry::get().reset();
    }

    storage_test::TempFolder temp_;
    balance_test::ShippedDesignerData data_ = balance_test::shippedDesignerData();
    FakeClock clock_;
};

TEST_F(GearWriter, TheSavesHoldTheLevelsGearThePurseLeftAndTheLevelsWon) {
    const content::ExpectedGear& gear = *data_.progression.find(kLevel);
    const auto folder = written(kLevel);
    // The save lists follow the catalogue's order, so these indexes are used for both.
    const auto bow = content::indexOfBow(data_.game.catalogue, gear.bow);
    const auto clothes = content::indexOfClothes(data_.game.catalogue, gear.clothes);
    const auto head = content::indexOfHead(data_.game.catalogue, gear.head);
    ASSERT_TRUE(bow && clothes && head) << "level 12 wears clothes and a head item";
    const content::Earnings earned = content::earningsBefore(data_.progression, kLevel, data_.rules());
    withFolder(folder, [&] {
        const auto items = persistence::SaveSystem::LoadItems();
        ASSERT_TRUE(items);
        // Guards the indexing below, which is not range checked.
        ASSERT_GT(items->weaponDatas.size(), *bow);
        EXPECT_EQ(items->weaponDatas[*bow].Level, gear.bowLevel);
        EXPECT_EQ(items->weaponDatas[*bow].Star, gear.bowStars);
        EXPECT_TRUE(items->weaponDatas[*bow].WasEquiped);
        EXPECT_TRUE(items->OutfitSkinDatas[*clothes].WasEquiped);
        EXPECT_TRUE(items->OutfitSkinDatas[*clothes].WasOwned);
        EXPECT_TRUE(items->HeadSkinDatas[*head].WasEqiped);

        const auto purse = persistence::SaveSystem::LoadCurrency();
        ASSERT_TRUE(purse);
        // The gear's gold is the running total since level 1, so it is taken off the earnings once
        // and not level by level.
        EXPECT_EQ(purse->gold, earned.gold - gear.gold) << "what the gear left of the earnings";
        EXPECT_EQ(purse->gem, earned.gem - gear.gem);
        // Expects these fragments to be untouched, which holds as long as the shipped gear up to
        // this level spends none of them on stars.
        EXPECT_EQ(purse->fragmentsOfBasicBow, earned.fragments[0]);
        // The arrows of the first-win rewards on top of the new player's.
        int fire = data_.game.purse.fireArrow;
        // Indexes 0 to 10 are the rewards of levels 1 to 11; the level about to be played has paid
        // nothing yet.
        for (int i = 0; i < kLevel - 1; ++i) {
            const auto& r = data_.game.manager.arrEnchantedLevel[static_cast<std::size_t>(i)];
            // The reward names its arrow by index into the catalogue, and other kinds of arrows
            // must not be added to the fire arrow count.
            if (data_.game.catalogue.arrArrows[static_cast<std::size_t>(r.arrowIdReward)].typeAccessories ==
                economy::TypeAccessories::FireArrow)
                fire += r.countArrowReward;
        }
        EXPECT_EQ(purse->fireArrow, fire);

        const auto won = persistence::SaveSystem::LoadCampaignReward();
        ASSERT_TRUE(won);
        ASSERT_EQ(won->Levels.size(), static_cast<std::size_t>(shell::kCampaignLevelCount));
        for (int i = 0; i < shell::kCampaignLevelCount; ++i) {
            // Levels 1 to 11 are marked as won and level 12 onwards is not, so the first win of
            // the level itself is still to come.
            EXPECT_EQ(won->Levels[static_cast<std::size_t>(i)].WasGetReward, i < kLevel - 1) << "level " << i + 1;
        }

        // The catalogue's manager merges the saved level back into the bow's damage.
        Engine engine;
        auto& manager = engine.createObject("ItemsManager").addComponent<economy::ItemsManager>(data_.game.catalogue);
        // The frame lets the manager start and merge the saves; the current weapon is read only
        // after it.
        engine.runFrame(1.0 / 60.0);
        const economy::Weapons& shipped = data_.game.catalogue.arrWeapons[*bow];
        // Only the levels gained above the shipped one add damage: a bow shipped at level 1 and
        // saved at level 5 gains four times damagePerLevel.
        EXPECT_FLOAT_EQ(
            manager.currentWeapon->baseDamage,
            shipped.baseDamage + shipped.damagePerLevel * static_cast<float>(gear.bowLevel - shipped.level));
        // Compares addresses: the worn outfit has to be the manager's own entry, not an equal one
        // from the shipped catalogue.
        EXPECT_EQ(manager.currentOutfit[static_cast<std::size_t>(economy::EquipmentSlot::Clothes)],
                  &manager.arrClothes[*clothes]);
    });
}

TEST_F(GearWriter, LevelOnesFolderIsTheNewPlayers) {
    const auto folder = written(1);
    withFolder(folder, [&] {
        const auto purse = persistence::SaveSystem::LoadCurrency();
        ASSERT_TRUE(purse);
        // Level 1 has no levels before it, so no reward is added and no gear is bought: the whole
        // purse must equal the new player's.
        EXPECT_EQ(*purse, data_.game.purse);
        const auto items = persistence::SaveSystem::LoadItems();
        ASSERT_TRUE(items);
        for (std::size_t i = 0; i < items->OutfitSkinDatas.size(); ++i)
            EXPECT_FALSE(items->OutfitSkinDatas[i].WasEquiped);
        EXPECT_TRUE(items->weaponDatas[0].WasEquiped);
        EXPECT_EQ(items->weaponDatas[0].Level, data_.game.catalogue.arrWeapons[0].level);
    });
}

TEST_F(GearWriter, ALevelOutsideTheCampaignIsRefused) {
    // The two numbers just outside the valid range, one on each side.
    for (const int level : {0, shell::kCampaignLevelCount + 1}) {
        EXPECT_EQ(balance::writeExpectedGear(temp_.path() / "x", level, data_.sources()),
                  "there is no campaign level " + std::to_string(level));
    }
}

// The healing draughts a level is played with: the new player's when the progression says
// nothing, else the count it carries into every level after the first (level 1 is the new
// player's own). It cannot carry more than the new player was given, since nothing pays for
// them.
TEST_F(GearWriter, ALevelIsPlayedWithTheHealersTheProgressionCarries) {
    const int given = data_.game.purse.healers;
    // Keeps the count of one less than given, used below, from going negative.
    ASSERT_GT(given, 0) << "the new player starts with healers";
    struct Case {
        std::optional<int> carried;
        int level;
        int healers;  // in the written purse; -1: the write is refused
    };
    const Case cases[] = {
        {std::nullopt, kLevel, given}, {0, kLevel, 0}, {given - 1, kLevel, given - 1},
        {0, 1, given},                 {given + 1, kLevel, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("carried " + (c.carried ? std::to_string(*c.carried) : std::string("unstated")) + ", level " +
                     std::to_string(c.level));
        // Changes this test's own copy of the data, and has to be done before the write below
        // reads it.
        data_.progression.healersCarried = c.carried;
        // Both the count and the level go into the name, because zero carried is written for level
        // 12 and for level 1 and the saves must not mix. An unstated count shows as -1.
        const auto folder = temp_.path() / ("healers-" + std::to_string(c.carried.value_or(-1)) + "-" +
                                            std::to_string(c.level));
        const std::string problem = balance::writeExpectedGear(folder, c.level, data_.sources());
        // A refused write leaves no purse to check, so the case ends with the error text.
        if (c.healers < 0) {
            EXPECT_EQ(problem, "the expected progression carries " + std::to_string(given + 1) +
                                   " healers into a level, more than the new player's " + std::to_string(given));
            continue;
        }
        ASSERT_EQ(problem, "");
        withFolder(folder, [&] {
            const auto purse = persistence::SaveSystem::LoadCurrency();
            ASSERT_TRUE(purse);
            EXPECT_EQ(purse->healers, c.healers);
            EXPECT_EQ(purse->shields, data_.game.purse.shields) << "the other boosters stay the new player's";
        });
    }
}

// A save that cannot be written (a folder stands where the items file goes) fails the write.
TEST_F(GearWriter, ASaveThatIsNotWrittenFailsTheWrite) {
    const auto folder = temp_.path() / "blocked";
    // The inner folder keeps the blocking one from being empty, so a plain remove or rename cannot
    // clear the way for the file.
    std::filesystem::create_directories(folder / "Items.vesk" / "inside");
    // Any error text will do; only silent success is ruled out.
    EXPECT_NE(balance::writeExpectedGear(folder, kLevel, data_.sources()), "");
}

// The archer of a level the game builds from the folder fights with the written gear.
TEST_F(GearWriter, TheLevelsArcherFightsWithTheWrittenGear) {
    const content::ExpectedGear& gear = *data_.progression.find(kLevel);
    const auto folder = written(kLevel);
    AppRegistry::get().reset();
    AppRegistry::get().logSink = [](LogLevel, std::string_view) {};
    Storage storage(folder);
    storage.setDurable(false);
    SilentAudioDevice device;
    content::QuitRequest quit;
    AppRegistry::get().setService<Storage>(&storage);
    AppRegistry::get().setService<Clock>(&clock_);
    AppRegistry::get().setService<AudioDevice>(&device);
    AppRegistry::get().setService<content::QuitRequest>(&quit);
    auto ads = loadSimulatedAdSettings(assetPath("ads/simulation.json"));
    ASSERT_TRUE(ads.settings) << ads.error;
    SimulatedAdService adService(*ads.settings);
    {
        // The inner block destroys the engine before the registry is reset and before the storage,
        // audio device, quit request and ad service go out of scope, so objects being torn down
        // can still reach them.
        Engine engine;
        engine.addSystem<AdServiceSystem>(engine, adService);
        {
            // The overlay is created while this scope is open, and the scope closes before the
            // scene starts.
            Engine::ConstructionScope scope(engine);
            SimulatedAdOverlay::create(engine);
        }
        content::SceneDirectory directory;
        content::registerCampaignScenes(directory);
        content::SceneLaunch launch;
        // The scene is level 1 while the folder holds the gear of level 12, which works because
        // the archer's gear comes from the saves and not from the number of the level.
        launch.name = "campaign:1";  // the one level every build has
        ASSERT_TRUE(directory.start(engine, launch));
        const campaign::CPlayerStat* stat = nullptr;
        // Waits up to 600 frames, ten seconds of game time, and stops at the first one where the
        // archer's stats are filled in. A maxHealth above zero is the sign of that, as the objects
        // may exist earlier.
        for (int f = 0; f < 600 && !stat; ++f) {
            engine.runFrame(1.0 / 60.0);
            const auto* archer = campaign::CPlayerController::Instance();
            if (archer && campaign::CampaignManager::Instance() && archer->cPlayerStat &&
                archer->cPlayerStat->maxHealth > 0.0f)
                stat = archer->cPlayerStat.get();
        }
        ASSERT_NE(stat, nullptr) << "the level started";
        const economy::Catalogue& c = data_.game.catalogue;
        const economy::Weapons& bow = c.arrWeapons[*content::indexOfBow(c, gear.bow)];
        EXPECT_FLOAT_EQ(stat->attackDamage,
                        bow.baseDamage + bow.damagePerLevel * static_cast<float>(gear.bowLevel - bow.level));
        // The clothes' health comes on top of the archer's own base, which is read from the
        // running game instead of being written here.
        EXPECT_FLOAT_EQ(stat->maxHealth,
                        stat->baseHealth + c.arrClothes[*content::indexOfClothes(c, gear.clothes)].health);
        EXPECT_EQ(stat->hitBlock, c.arrHeads[*content::indexOfHead(c, gear.head)].blockHits);
    }
    AppRegistry::get().reset();
}

}  // namespace
