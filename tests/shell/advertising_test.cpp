/*
 * Runs the advertisement component, the game manager and the audio manager together on a simulated
 * advertisement service, with time moved on by frames. A test waits for the loads, asks for an
 * advertisement, then ends or closes it through the service and runs one more frame before it
 * looks at the reward flags and the music. The waits are counted against the durations chosen in
 * SetUp, so changing one means recounting the frames.
 */
#include "ads/google_ads.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "shell/audio_manager.h"
#include "shell/shell_world.h"

namespace {

using shell::AudioManager;
using shell::GameManager;

class AdvertisingTest : public shell_test::ShellWorld {
protected:
    void SetUp() override {
        ShellWorld::SetUp();
        platform::SimulatedAdSettings settings;
        settings.loadDelaySeconds = 1.0;
        settings.interstitialSeconds = 2.0;
        settings.rewardedSeconds = 3.0;
        service_ = std::make_unique<platform::SimulatedAdService>(settings);
        // The system is given a reference to the service, which this fixture owns, so the service
        // has to outlive the engine.
        engine().addSystem<platform::AdServiceSystem>(engine(), *service_);
        audio_ = &engine().createObject("AudioManager").addComponent<AudioManager>(shell_test::smallSoundTable());
        ads::AdSettings units;
        units.interstitialUnitId = "inter";
        units.rewarded = {"treasure", "gold", "gem", "x2spin", "again", "x2infinity", "reborn", "x2campaign", "skill"};
        units.timeCheckLoadAdsSet = 5.0f;
        ads_ = &engine().createObject("GoogleAds").addComponent<ads::GoogleAds>(units);
        gm_ = &createGameManager();
    }
    void TearDown() override {
        // The engine goes first because its advertisement system refers to the service. Left to
        // the destructors, the order would be wrong: members of this class are destroyed before
        // those of its base.
        engine_.reset();
        service_.reset();
        ShellWorld::TearDown();
    }
    // At the default quarter second, 8 frames are 2 s, enough for a 1 s load, and 40 frames are 10
    // s.
    void frames(int n, double seconds = 0.25) {
        for (int i = 0; i < n; ++i) frame(seconds);
    }

    std::unique_ptr<platform::SimulatedAdService> service_;
    AudioManager* audio_ = nullptr;
    ads::GoogleAds* ads_ = nullptr;
    GameManager* gm_ = nullptr;
};

TEST_F(AdvertisingTest, ARewardedAdvertisementSilencesTheGameAndTheMusicComesBackAfterIt) {
    audio_->PlayBackgroundMusic("BackgroundMenu");
    audio_->Play("Attack");
    frames(8);  // the start-up loads finish
    ASSERT_TRUE(ads_->rewardGoldDaily && ads_->rewardGoldDaily->isLoaded());

    ads_->ShowRewardGoldDailyAds();
    frame();
    EXPECT_FALSE(audio_->IsPlaying("BackgroundMenu"));
    EXPECT_FALSE(audio_->IsPlaying("Attack"));

    ASSERT_TRUE(service_->watchToEnd());
    frame();
    EXPECT_TRUE(gm_->IsGotRewardGoldDaily) << "the earned reward reaches the game manager's flag";
    EXPECT_TRUE(audio_->IsPlaying("BackgroundMenu"));
    // Only the music comes back; an effect cut off by the advertisement is not replayed.
    EXPECT_FALSE(audio_->IsPlaying("Attack"));
}

TEST_F(AdvertisingTest, ClosingEarlyPaysNothingButStillResumesTheMusic) {
    audio_->PlayBackgroundMusic("BackgroundMenu");
    frames(8);
    ads_->ShowRewardTreasureAds();
    frame();
    ASSERT_TRUE(service_->closeShowing());
    frame();
    // The reward depends on watching to the end, while the music depends only on the advertisement
    // being gone.
    EXPECT_FALSE(gm_->IsGotRewardTreasure);
    EXPECT_TRUE(audio_->IsPlaying("BackgroundMenu"));
}

TEST_F(AdvertisingTest, TheMusicStaysOffAfterAnAdvertisementWhenSwitchedOff) {
    audio_->PlayBackgroundMusic("BackgroundMenu");
    // Switched off while the piece is playing, so the return from the advertisement must respect
    // the switch and not just the remembered name. The reward is still paid.
    gm_->OnOffMusic();
    frames(8);
    ads_->ShowRewardGemDailyAds();
    frame();
    ASSERT_TRUE(service_->watchToEnd());
    frame();
    EXPECT_TRUE(gm_->IsGotRewardGemDaily);
    EXPECT_FALSE(audio_->IsPlaying("BackgroundMenu"));
}

TEST_F(AdvertisingTest, TwoInterstitialRequestsInARowShowAtMostOne) {
    frames(8);
    // Only 2 s have passed, so the flag is still down although the 1 s loads have had time to
    // finish; the next 40 frames bring the total to 12 s.
    ASSERT_FALSE(gm_->IsAdsLoaded);
    frames(40);  // past the 10 s gap
    ASSERT_TRUE(gm_->IsAdsLoaded);
    ASSERT_TRUE(ads_->interstitial && ads_->interstitial->isLoaded());
    gm_->ShowInterstitialAds();
    // Asked for before any frame has run. The check after the first show has ended proves that
    // this second request was not kept for later.
    gm_->ShowInterstitialAds();
    frame();
    ASSERT_TRUE(service_->showing());
    ASSERT_TRUE(service_->watchToEnd());
    frame();
    EXPECT_FALSE(service_->showing());
    gm_->ShowInterstitialAds();
    frame();
    EXPECT_FALSE(service_->showing()) << "the gap starts again after a show";
}

TEST_F(AdvertisingTest, ThePeriodicCheckReloadsWhatIsNotLoaded) {
    frames(8);
    EXPECT_FALSE(ads_->RewardReborn->isLoaded()) << "only four advertisements are loaded at start-up";
    // With the first 8 frames this makes 7 s, past the check at 5 s; the 8 frames after it give
    // the 1 s loads time to finish.
    frames(20);  // the 5 s check runs
    frames(8);
    EXPECT_TRUE(ads_->RewardReborn->isLoaded());
    EXPECT_TRUE(ads_->RewardChangeSkill->isLoaded());
    EXPECT_FALSE(ads_->Rewardx2FinishCampaign->isLoaded()) << "the campaign loads its own doubling advertisement";
}

}  // namespace
