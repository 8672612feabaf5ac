// The level's sounds are ready for the audio device before the level's first frame: the
// scene loader prepares them while its panel shows and the scene waits until they are.

#include "campaign_world.h"
#include "content/campaign/campaign_scenes.h"
#include "shell/audio_manager.h"
#include "shipped_level.h"

#include <algorithm>

namespace campaigntest {
namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The shipped main menu and level 1: play is pressed on the menu, the loader takes over.
class LevelSoundsTest : public ShippedLevel {
protected:
    void SetUp() override {
        ShippedLevel::SetUp();
        content::registerCampaignBuildScenes(*engine_);
    }
    platform::AudioClip& clipOf(const std::string& name) {
        for (const shell::Sound& sound : shell::AudioManager::Instance()->sounds) {
            if (sound.name == name) return const_cast<platform::AudioClip&>(*sound.clip);
        }
        ADD_FAILURE() << "no sound " << name;
        static platform::AudioClip none("none", 1, 1, {0.0f});
        return none;
    }
    // Frames until level 1 stands, its first frame not yet run.
    bool untilTheLevelIsBuilt() {
        for (int i = 0; i < 200; ++i) {
            frames(1);
            if (engine_->scenes().activeBuildIndex() == content::kLevel1SceneIndex) return true;
        }
        return false;
    }
};

TEST_F(LevelSoundsTest, TheLevelsMusicIsPreparedBeforeItsFirstFrameAndItsFirstPlayFindsItReady) {
    ASSERT_TRUE(engine_->scenes().load(content::kMenuSceneIndex));
    frames(2);
    auto* loader = shell::LevelLoader::find(*engine_->find("GameUI"));
    ASSERT_NE(loader, nullptr);
    loader->LoadLevel(content::kLevel1SceneIndex);
    ASSERT_TRUE(untilTheLevelIsBuilt());

    const campaign::CampaignManager* level = campaign::CampaignManager::Instance();
    ASSERT_NE(level, nullptr);
    const std::string music = level->musicName;
    ASSERT_FALSE(music.empty());
    const shell::AudioManager& audio = *shell::AudioManager::Instance();
    for (const shell::Sound& sound : audio.sounds) {
        EXPECT_TRUE(device_.isPrepared(*sound.clip, sound.pitch)) << sound.name << " is ready before the first frame";
    }
    frames(3);
    EXPECT_TRUE(audio.IsPlaying(music)) << "the level's music plays from its first frame";
    EXPECT_FALSE(contains(device_.unpreparedPlays(), music)) << "and its first play found it ready";
}

// Without the loader (the level built on the spot) the first play finds the music unprepared:
// the book the device keeps would show a stall.
TEST_F(LevelSoundsTest, ALevelLoadedWithoutTheLoaderPlaysItsMusicUnprepared) {
    ASSERT_TRUE(engine_->scenes().load(content::kLevel1SceneIndex));
    frames(3);
    const std::string music = campaign::CampaignManager::Instance()->musicName;
    EXPECT_FALSE(device_.isPrepared(clipOf(music), 1.0f));
    EXPECT_TRUE(contains(device_.unpreparedPlays(), music));
}

}  // namespace
}  // namespace campaigntest
