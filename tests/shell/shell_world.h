#pragma once
// Set-up for the app shell's tests: small designer data for the game manager, a silent
// audio device, and a sound table of short clips.

#include "economy/managers_world.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/audio/sound_bank.h"
#include "shell/game_manager.h"

namespace shell_test {

inline shell::GameManagerData smallManagerData() {
    using managers_test::achievement;
    using managers_test::quest;
    using progress::GoalTypeAchievement;
    using progress::GoalTypeDaily;
    shell::GameManagerData d;
    d.Quests = {quest(GoalTypeDaily::SpendGold, 100, 10), quest(GoalTypeDaily::HeadShots, 3, 0, 1)};
    d.achievements = {achievement(GoalTypeAchievement::PlayGame, 3, 3, 0, 2),
                      achievement(GoalTypeAchievement::KillEnemys, 10, 10, 50)};
    d.arrEnchantedLevel.resize(3);
    d.countdowns.timeCheckLoadAdsSet = 5.0f;
    d.countdowns.timeLoadInterstitialAdsSet = 10.0f;
    d.countdowns.timeLoadRewardTreasureAdsSet = 20.0f;
    d.countdowns.timeLoadRewardGoldDailyAdsSet = 300.0f;
    d.countdowns.timeLoadRewardGemDailyAdsSet = 30.0f;
    d.countdowns.timeResetAccessoryShopSet = 60.0f;
    return d;
}

// A clip of `seconds` of quiet samples at a low rate (the silent device only keeps time).
inline platform::SoundEntry entry(const std::string& name, double seconds, bool loop = false) {
    const int rate = 1000;
    platform::SoundEntry e;
    e.name = name;
    e.clip = std::make_shared<platform::AudioClip>(name, rate, 1,
                                                   std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.1f));
    e.loop = loop;
    e.isMusic = loop;
    return e;
}

inline std::vector<platform::SoundEntry> smallSoundTable() {
    return {entry("BtnClick", 0.2), entry("Attack", 1.0), entry("BackgroundMenu", 4.0, true),
            entry("BackgroundForest1", 4.0, true)};
}

class ShellWorld : public managers_test::ManagersWorld {
protected:
    void SetUp() override {
        ManagersWorld::SetUp();
        platform::AppRegistry::get().setService<platform::AudioDevice>(&device_);
    }
    shell::GameManager& createGameManager(shell::GameManagerData data = smallManagerData()) {
        auto& gm = engine().createObject("GameManager").addComponent<shell::GameManager>(std::move(data));
        frame();
        return gm;
    }
    platform::SilentAudioDevice device_;
};

}  // namespace shell_test
