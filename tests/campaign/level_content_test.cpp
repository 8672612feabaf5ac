// Level 1 as shipped: its layout files load, a bad layout is refused naming the field, and
// the scene built from them plays its two waves with the real archer and soldiers.

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_stat.h"
#include "campaign/load_level_controller.h"
#include "campaign/pause_campaign_ui.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/object_pooler.h"
#include "content/app/app_managers.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/campaign/campaign_scenes.h"
#include "content/campaign/hud_layout.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/audio_manager.h"
#include "shell/game_ui.h"
#include "shell/stat.h"
#include "level_scene_world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

using namespace leveltest;

namespace {

// Goes through text, not the json object, so each spoiled layout takes the parser's whole path
// from a string. The file name passed here is only the prefix of the error messages, and the
// shipped music list is what musicName is checked against.
content::LevelLayoutLoad parse(const json& layout) {
    return content::parseLevelLayout(layout.dump(), "level_01.json", shippedMusic());
}

TEST(LevelLayoutTest, TheShippedLayoutsLoadAndCoverLevel1sScript) {
    const auto level = content::LevelCatalogue::shipped().load(1, shippedMusic());
    ASSERT_TRUE(level.layout) << level.error;
    // The catalogue counts levels from 1 while the layout's id counts from 0, so load(1) gives id
    // 0.
    EXPECT_EQ(level.layout->id, 0);
    EXPECT_EQ(level.layout->maxWave, 2);
    const auto& script = level.layout->script;
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(level.layout->waves.size(), script.waves.size());
    // Spare spawn points are allowed, but a wave with more enemies than points is not. Hence at
    // least as many, not equal.
    for (std::size_t w = 0; w < script.waves.size(); ++w) EXPECT_GE(level.layout->waves[w].size(), script.waves[w].size());
    const auto hud = content::loadHudLayout(assetPath(content::kHudLayoutFile));
    EXPECT_TRUE(hud.layout) << hud.error;
}

TEST(LevelLayoutTest, ABadLayoutIsRefusedNamingTheFieldAndTheProblem) {
    // One way to break a good layout: spoil edits the copy it is given, error is the complete
    // expected message, and what labels the case when it fails.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* error;
    };
    // Each case breaks one thing, so the whole message can be compared. Indexes in the messages
    // count from 0, as in the JSON: erasing y from j["waves"][0][1] must be reported as
    // waves[0][1].y.
    const Case cases[] = {
        {"no music", [](json& j) { j.erase("musicName"); }, "level_01.json: musicName: missing"},
        {"music the game does not have", [](json& j) { j["musicName"] = "Polka"; },
         "level_01.json: musicName: \"Polka\" is not music of the sound bank"},
        {"a word for a number", [](json& j) { j["timeWaitCreateEnemy"] = "soon"; },
         "level_01.json: timeWaitCreateEnemy: must be a number"},
        {"no wait between spawns", [](json& j) { j["timeWaitCreateEnemy"] = 0; },
         "level_01.json: timeWaitCreateEnemy: must be between 0.05 and 60"},
        {"a stop point that does not move", [](json& j) { j["DistanceStopPoint"] = 0; },
         "level_01.json: DistanceStopPoint: must be between 0.5 and 1000"},
        {"more stop points than spawn-point lists", [](json& j) { j["maxWave"] = 3; },
         "level_01.json: waves: lists 2 waves, maxWave is 3"},
        {"a spawn point without its height", [](json& j) { j["waves"][0][1].erase("y"); },
         "level_01.json: waves[0][1].y: missing"},
        {"one wave listed", [](json& j) { j["waves"].erase(1); }, "level_01.json: waves: lists 1 waves, maxWave is 2"},
        {"a stop point behind the archer", [](json& j) { j["stopPoint"]["centre"]["x"] = -20; },
         "level_01.json: stopPoint.centre.x: must lie ahead of archerX"},
        {"a cloud without a size", [](json& j) { j["scenery"]["clouds"][0].erase("size"); },
         "level_01.json: scenery.clouds[0].size: missing"},
        {"a level number past the campaign", [](json& j) { j["id"] = 25; }, "level_01.json: id: must be between 0 and 24"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, otherwise the damage of earlier cases would pile up and the
        // wrong field could be reported first.
        json layout = shippedLevel1();
        c.spoil(layout);
        const auto load = parse(layout);
        EXPECT_FALSE(load.layout) << c.what;
        EXPECT_EQ(load.error, c.error) << c.what;
    }
    const auto garbage = content::parseLevelLayout("{\"id\": ", "level_01.json");
    EXPECT_FALSE(garbage.layout);
    // The cut-off text is seven characters long, counting the trailing space, so the parser runs
    // out of input at column 8.
    EXPECT_EQ(garbage.error, "level_01.json: not valid JSON (line 1, column 8)");
}

TEST_F(LevelSceneTest, TheShippedLevelIsPlayedThroughItsTwoWavesToTheWinPanel) {
    ASSERT_TRUE(build(assetPath(content::kLevel1LayoutFile)));
    frames(1);
    auto* level = campaign::CampaignManager::Instance();
    auto* controls = campaign::CampaignUIController::Instance();
    auto* archer = campaign::CPlayerController::Instance();
    ASSERT_TRUE(level && controls && archer);
    EXPECT_EQ(level->id, 0);
    EXPECT_EQ(shell::AudioManager::Instance()->currentBackground, "BackgroundForest1");
    EXPECT_TRUE(archer->IsMoving);
    ASSERT_TRUE(archer->cPlayerStat && archer->cPlayerStat->healthStat) << "the archer's health bar is the level's";
    EXPECT_FALSE(controls->WinGameUI->activeSelf());

    walkTo(1);
    ASSERT_EQ(level->stopPointstt, 1) << "the archer reaches the first stop point";
    EXPECT_FALSE(archer->IsMoving);
    EXPECT_EQ(level->enemyFighting, 2);
    // At 50 frames to the second, 200 frames are 4 s, which leaves a second to spare after the 3 s
    // the two spawns take.
    frames(200);  // both bowmen are out after 2 x 1.5 s
    auto enemies = liveEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    for (auto* e : enemies) e->TakeDamage(100000, false, false);
    // No frame runs between the blows and this check: the count has to fall inside TakeDamage
    // itself, not in a later update.
    EXPECT_EQ(level->enemyFighting, 0);

    walkTo(2);
    ASSERT_EQ(level->stopPointstt, 2);
    frames(200);
    // Collected anew, because the earlier list holds the first wave's dead.
    enemies = liveEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    for (auto* e : enemies) e->TakeDamage(100000, false, false);
    // The win is noticed by the level's frame update rather than by the last blow, so frames must
    // pass before the flags and the panel are checked.
    frames(2);
    EXPECT_TRUE(level->IsWinGame);
    EXPECT_TRUE(archer->WinGame);
    EXPECT_TRUE(controls->WinGameUI->activeSelf());
}

// Its pool holds every kind its script sends, so starting it reports nothing amiss.
TEST_F(LevelSceneTest, TheShippedLevelStartsWithoutAnError) {
    // Capturing starts before the build, so errors logged while the scene is being constructed
    // count too.
    platform::LogCapture log;
    ASSERT_TRUE(build(assetPath(content::kLevel1LayoutFile)));
    frames(10);
    // Without filled rings the clean log would prove little, since the pool's tags are compared
    // with the script's once the pool is ready.
    ASSERT_TRUE(engine_->findObjectOfType<combat::ObjectPooler>()->ringsBuilt());
    for (const platform::LogCapture::Line& line : log.lines()) {
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    }
    EXPECT_EQ(log.count("the enemy pool has no"), 0u);
}

TEST_F(LevelSceneTest, ABadLayoutShowsItsErrorInsteadOfAHalfBuiltLevel) {
    json layout = shippedLevel1();
    // Leaves wave 1 with one spawn point where the wave table sends two enemies. The layout is
    // still well-formed JSON, so only the comparison with the table can refuse it.
    layout["waves"][0].erase(0);
    const auto file = temp_.path() / "level_01.json";
    // The stream is a temporary, closed and flushed at the end of the statement, so the file is
    // complete before build reads it. The wave table below is written the same way, beside the
    // layout.
    std::ofstream(file) << layout.dump();
    std::ofstream(temp_.path() / content::kWaveTableFileName) << shippedWaveTable().dump();
    EXPECT_FALSE(build(file));
    frames(1);
    EXPECT_EQ(campaign::CampaignManager::Instance(), nullptr);
    EXPECT_EQ(campaign::CPlayerController::Instance(), nullptr);
    EXPECT_EQ(engine_->findObjectOfType<combat::ObjectPooler>(), nullptr);
    const GameObject* reason = engine_->find("Reason");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->getComponent<ui::Label>()->text(),
              "level_01.json: waves[0]: has 1 spawn points, wave 1 of level 1 in wave_table.json needs 2");
}

TEST_F(LevelSceneTest, ABrokenArcherFigureShowsItsErrorInsteadOfALevelWithoutHim) {
    // The figure is spoiled in a private copy of the whole asset folder, so the shipped files stay
    // untouched for other tests.
    const auto assets = temp_.path() / "assets";
    std::filesystem::copy(assetRoot(), assets, std::filesystem::copy_options::recursive);
    // Read in full before the file is opened for writing, because trunc empties it at once.
    // Writing back the first half leaves JSON that breaks off in the middle.
    const std::string figure = readText(assets / "figures/archer.json");
    std::ofstream(assets / "figures/archer.json", std::ios::trunc) << figure.substr(0, figure.size() / 2);
    AssetFolder folder{assets};
    // The registry is handed a pointer to a local object, so it must be cleared before this test
    // returns. That is why the check on build is an EXPECT: an ASSERT failing there would return
    // early and leave the pointer behind.
    AppRegistry::get().setService<AssetFolder>(&folder);
    EXPECT_FALSE(build(assets / content::kLevel1LayoutFile));
    frames(1);
    AppRegistry::get().clearService<AssetFolder>(&folder);
    EXPECT_EQ(campaign::CampaignManager::Instance(), nullptr);
    EXPECT_EQ(engine_->findObjectOfType<combat::ObjectPooler>(), nullptr);
    const GameObject* reason = engine_->find("Reason");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->getComponent<ui::Label>()->text(), "the campaign archer's figure \"archer\" did not load");
}

}  // namespace

namespace {

class AutoplayTest : public LevelSceneTest {
protected:
    // Starts the autoplayer before the level is built and passes on whether the build succeeded.
    // The seed is fixed so that runs can be repeated. The construction scope lasts until the
    // return expression has been evaluated, so the whole build happens inside it.
    bool buildPlayed() {
        content::AutoplaySettings settings;
        settings.seed = 5;
        settings.printResult = false;
        content::LevelAutoplayer::start(*engine_, settings);
        Engine::ConstructionScope scope(*engine_);
        return content::buildCampaignLevel(*engine_, assetPath(content::kLevel1LayoutFile));
    }
};

TEST_F(AutoplayTest, TheSelfPlayingArcherWinsLevel1) {
    ASSERT_TRUE(buildPlayed());
    auto* level = campaign::CampaignManager::Instance();
    int seconds = 0;
    // Each pass is 50 frames, one second of game time. The limit of 240 passes ends a run that
    // neither wins nor loses, and the checks below then fail with the time reached.
    for (; seconds < 240 && !level->IsWinGame && !level->IsloseGame; ++seconds) {
        frames(50);
    }
    EXPECT_TRUE(level->IsWinGame) << "after " << seconds << " s";
    EXPECT_EQ(level->stopPointstt, 2);
    EXPECT_FALSE(level->IsloseGame);
}

}  // namespace

namespace {

TEST_F(LevelSceneTest, TheMenusPlayOpensTheMapAndLevel1sDetailsLoadItBehindTheLoadingPanel) {
    // Scenes are loaded by build index, so they have to be registered before the first load.
    content::registerCampaignBuildScenes(*engine_);
    engine_->scenes().load(content::kMenuSceneIndex);
    frames(2);
    ASSERT_EQ(engine_->scenes().activeBuildIndex(), 0);
    EXPECT_EQ(shell::AudioManager::Instance()->currentBackground, "BackgroundMenu");
    const shell::GameUI* menu = shell::GameUI::Instance();
    ASSERT_NE(menu, nullptr);
    Transform* play = menu->playerUI->transform().find("Play");
    ASSERT_NE(play, nullptr);
    play->gameObject().getComponent<ui::Button>()->press();
    frames(30);
    ASSERT_TRUE(menu->LoadCampaignUI->activeInHierarchy()) << "play opens the map";
    auto* map = menu->LoadCampaignUI->getComponent<campaign::LoadLevelController>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->lateLevel, 1);
    // Level 1 sits at index 0 of the map's buttons. Pressing it may only open the details; the
    // scene changes after the second play button.
    map->arrLevel.at(0)->getComponent<ui::Button>()->press();
    frames(30);
    ASSERT_TRUE(map->pnlDetailLevel->activeInHierarchy()) << "the level's button opens its details";
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), 0) << "nothing loads before the details' play";
    Transform* go = map->pnlDetailLevel->transform().find("Card/ArrowBoxUI/Play");
    ASSERT_NE(go, nullptr);
    go->gameObject().getComponent<ui::Button>()->press();
    // A single frame, to catch the loading panel while it is up. The 30 frames further down let
    // the load finish.
    frames(1);
    const GameObject* loading = engine_->find("LoadingUI");
    ASSERT_NE(loading, nullptr) << "the loading panel is up while level 1 loads";
    EXPECT_FALSE(shell::AudioManager::Instance()->IsPlaying("BackgroundMenu"));
    frames(30);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kLevel1SceneIndex);
    ASSERT_NE(campaign::CampaignManager::Instance(), nullptr);
    EXPECT_EQ(campaign::CampaignManager::Instance()->id, 0);
}

}  // namespace

namespace {

TEST_F(LevelSceneTest, QuittingAPausedLevelToTheTitleSetsGameTimeGoingAgain) {
    content::registerCampaignBuildScenes(*engine_);
    engine_->scenes().load(content::kLevel1SceneIndex);
    frames(3);
    auto* controls = campaign::CampaignUIController::Instance();
    ASSERT_NE(controls, nullptr);
    controls->ActivatePauseGameUI();
    // Has to be an ASSERT: if pausing had not stopped the time, the final check for 1 would pass
    // without proving anything.
    ASSERT_FLOAT_EQ(engine_->time().timeScale, 0.0f);
    controls->PauseGameUI->getComponent<campaign::PauseCampaignUI>()->QuitGame();
    frames(30);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex);
    // The time scale belongs to the engine, not to the scene, so changing scenes does not by
    // itself reset it. Left at 0, it would keep game time standing still in the menu.
    EXPECT_FLOAT_EQ(engine_->time().timeScale, 1.0f);
}

}  // namespace
