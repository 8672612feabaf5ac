/*
 * Covers the audio manager's rules: which sounds the switches let through, one channel per table
 * entry, one piece of music at a time, and a single player across scenes. Most checks ask
 * IsPlaying() by name or look at each entry's source. The name in currentBackground is followed
 * separately, because it outlives silence and is what a resume works from.
 */
#include "shell/audio_manager.h"
#include "shell/shell_world.h"

namespace {

using shell::AudioManager;

class AudioManagerTest : public shell_test::ShellWorld {
protected:
    // Runs one frame before returning, so that a test meets the component after its first update
    // and not straight after construction.
    AudioManager& createAudio() {
        auto& audio = engine().createObject("AudioManager").addComponent<AudioManager>(shell_test::smallSoundTable());
        frame();
        return audio;
    }
};

TEST_F(AudioManagerTest, SwitchesDecideWhatSoundsAndTheMusicIsRememberedEitherWay) {
    auto& gm = createGameManager();
    auto& audio = createAudio();
    gm.SoundOff = true;
    gm.MusicOff = true;
    // An effect refused here is lost, while the music request below still leaves its name behind.
    audio.Play("BtnClick");
    audio.PlayBackgroundMusic("BackgroundMenu");
    EXPECT_FALSE(audio.IsPlaying("BtnClick"));
    EXPECT_FALSE(audio.IsPlaying("BackgroundMenu"));
    EXPECT_EQ(audio.currentBackground, "BackgroundMenu");

    gm.SoundOff = false;
    gm.MusicOff = false;
    audio.Play("BtnClick");
    // Takes no name: it starts the piece remembered while the music was off. The effect above had
    // to be asked for again.
    audio.ResumeBackgroundMusic();
    EXPECT_TRUE(audio.IsPlaying("BtnClick"));
    EXPECT_TRUE(audio.IsPlaying("BackgroundMenu"));
    audio.Stop("BackgroundMenu");
    EXPECT_FALSE(audio.IsPlaying("BackgroundMenu"));
}

TEST_F(AudioManagerTest, UnknownNamesDoNothingButTheMusicNameIsKept) {
    auto& audio = createAudio();
    audio.Play("Trumpet");
    audio.Stop("Trumpet");
    audio.PlayBackgroundMusic("BackgroundNowhere");
    EXPECT_EQ(audio.currentBackground, "BackgroundNowhere");
    // Looks at every source, so an unknown name that started some other entry would be caught too.
    for (const auto& sound : audio.sounds) EXPECT_FALSE(sound.source->isPlaying()) << sound.name;
}

TEST_F(AudioManagerTest, EachEntryHasItsOwnChannel) {
    auto& audio = createAudio();
    audio.Play("Attack");
    audio.Play("BtnClick");
    EXPECT_TRUE(audio.IsPlaying("Attack"));
    EXPECT_TRUE(audio.IsPlaying("BtnClick")) << "two effects sound at once";

    // Moves playback on without running a frame. At 0.6 s only Attack is restarted; at 1.2 s
    // BtnClick has run out while Attack is 0.6 s into its replay, and 0.5 s later, at 1.1 s,
    // Attack has ended as well.
    device_.update(0.6);
    audio.Play("Attack");  // restarts this one only
    device_.update(0.6);
    EXPECT_TRUE(audio.IsPlaying("Attack")) << "1.2 s after the first start, 0.6 s into the replay";
    EXPECT_FALSE(audio.IsPlaying("BtnClick"));
    device_.update(0.5);
    EXPECT_FALSE(audio.IsPlaying("Attack"));
}

TEST_F(AudioManagerTest, StopAllSilencesEverythingAndANewPieceReplacesTheOld) {
    auto& audio = createAudio();
    audio.PlayBackgroundMusic("BackgroundMenu");
    audio.PlayBackgroundMusic("BackgroundForest1");
    EXPECT_FALSE(audio.IsPlaying("BackgroundMenu")) << "two pieces of music never sound together";
    audio.Play("Attack");
    audio.StopAll();
    for (const auto& sound : audio.sounds) EXPECT_FALSE(sound.source->isPlaying()) << sound.name;
    // StopAll() silences the sources but keeps the name, so the piece can still be resumed.
    EXPECT_EQ(audio.currentBackground, "BackgroundForest1");
}

// Both scenes create a player of their own, as each would when started alone; the one from the
// first scene must survive the load and keep playing.
TEST_F(AudioManagerTest, ASecondSceneKeepsTheFirstPlayerAndItsMusic) {
    engine().scenes().registerScene(0, "menu", [](platform::Engine& e) {
        e.createObject("AudioManager").addComponent<AudioManager>(shell_test::smallSoundTable());
    });
    engine().scenes().registerScene(2, "level1", [](platform::Engine& e) {
        e.createObject("AudioManager").addComponent<AudioManager>(shell_test::smallSoundTable());
    });
    engine().scenes().load(0);
    frame();
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    first->PlayBackgroundMusic("BackgroundMenu");
    engine().scenes().load(2);
    frame();
    frame();
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_TRUE(first->IsPlaying("BackgroundMenu"));
    int players = 0;
    // Counts components over all objects, because Instance() alone would not reveal a second
    // player left in the scene.
    for (const auto& o : engine().objects()) players += o->getComponent<AudioManager>() != nullptr ? 1 : 0;
    EXPECT_EQ(players, 1);
}

TEST_F(AudioManagerTest, WithoutADeviceNothingSoundsAndNothingBreaks) {
    // The device is withdrawn and the log capture opened before the manager exists, since the
    // message is expected by the time createAudio() returns.
    platform::AppRegistry::get().clearService<platform::AudioDevice>(&device_);
    platform::LogCapture log;
    auto& audio = createAudio();
    EXPECT_TRUE(log.contains("no audio device"));
    audio.Play("BtnClick");
    audio.PlayBackgroundMusic("BackgroundMenu");
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying("BtnClick"));
}

}  // namespace
