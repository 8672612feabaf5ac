// The run's other screens: reborn (price, countdown, gems or an advertisement), lose (its
// markers), finish (the random reward, its doubling, paid and saved once, the daily goal), the
// entrance bars, the low-health flash, the pause screen, the stat line, the switches, the boss
// panels, the time scale each panel leaves, and every way out of the scene.

#include "persistence/save_system.h"
#include "screens_world.h"

#include <functional>
#include <set>

namespace infinity_ui_test {
namespace {

class RunScreensTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        // Empty scenes for the run to leave to (0) and to be played again in (5). Loading takes
        // two frames in the background, so tests let four pass before they look at the active
        // scene.
        for (int index : {0, 5}) engine().scenes().registerScene(index, "scene " + std::to_string(index), [](Engine&) {});
        engine().scenes().setBackgroundLoadFrames(2);
    }
    // Relies on this goal being the last in the list; one added after it would be read in its
    // place.
    int completedWithoutDying() const { return gm_->Quests.back().goal.currentAmount; }
    // Reads the file and not the purse in memory, so it proves that a payment was saved. With no
    // file it gives an empty purse, and the amounts then fail to match.
    static persistence::CurrencyData savedPurse() {
        return persistence::SaveSystem::LoadCurrency().value_or(persistence::CurrencyData{});
    }
};

// --- reborn ---------------------------------------------------------------------------

TEST_F(RunScreensTest, RebornCostsTheBasePriceRaisedToTheRebornsBoughtPlusOne) {
    // The price is 5 raised to the reborns bought plus one: 5 for the first and 5 x 5 = 25 for the
    // second. With 30 gems the first leaves 25.
    InfinityUI& ui = wholeScreen(30);
    ui.ActivateRebornUI();
    EXPECT_EQ(reborn_->txtPrice->text(), "5");
    reborn_->UseGemToReborn();
    EXPECT_EQ(gems(), 25);
    EXPECT_EQ(run_->reborns, 1);
    EXPECT_FALSE(shown(ui.RebornUI));

    currency_->AddGem(-5);  // 20 left for a second reborn of 25
    ui.ActivateRebornUI();
    EXPECT_EQ(reborn_->txtPrice->text(), "25");
    reborn_->UseGemToReborn();
    EXPECT_EQ(gems(), 20) << "too few gems: nothing happens";
    EXPECT_EQ(run_->reborns, 1);
    EXPECT_TRUE(shown(ui.RebornUI));
    // Brings the purse to exactly 25, the edge where the second reborn can just be paid.
    currency_->AddGem(5);
    reborn_->UseGemToReborn();
    EXPECT_EQ(gems(), 0) << "never below zero";
    EXPECT_EQ(run_->reborns, 2);
}

TEST_F(RunScreensTest, RebornPressedTwiceSpendsOnce) {
    InfinityUI& ui = wholeScreen(100);
    run_->name = "keeps the screen";
    ui.ActivateRebornUI();
    // A run controller that is slow to hide the screen still gets one life per offer.
    ui.RebornUI->setActive(true);
    reborn_->UseGemToReborn();
    ui.RebornUI->setActive(true);
    reborn_->UseGemToReborn();
    // One price of 5 is gone. A second sale would have cost 25 more and left 70.
    EXPECT_EQ(gems(), 95);
    EXPECT_EQ(run_->reborns, 1);
}

TEST_F(RunScreensTest, AWatchedRebornAdvertisementGivesOneLife) {
    InfinityUI& ui = wholeScreen();
    loadAds();
    ui.ActivateRebornUI();
    reborn_->WatchAdsForReborn();
    watch();
    EXPECT_EQ(run_->reborns, 1);
    // The flag is cleared as the life is given, so one advertisement cannot pay again in a later
    // frame.
    EXPECT_FALSE(ads_->GotRewardReborn);
    EXPECT_FALSE(shown(ui.RebornUI));
}

TEST_F(RunScreensTest, ARebornAdvertisementClosedEarlyPaysNothingAndTheScreenStillWorks) {
    InfinityUI& ui = wholeScreen(5);
    loadAds();
    ui.ActivateRebornUI();
    reborn_->WatchAdsForReborn();
    closeEarly();
    EXPECT_EQ(run_->reborns, 0);
    EXPECT_TRUE(shown(ui.RebornUI));
    // The purse holds exactly the first price, so this also shows that the closed advertisement
    // used up neither gems nor the offer.
    reborn_->UseGemToReborn();
    EXPECT_EQ(run_->reborns, 1);
    EXPECT_EQ(gems(), 0);
}

TEST_F(RunScreensTest, TheRebornCountdownOpensTheLoseScreenOnceAndPlaysLose) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateRebornUI();
    EXPECT_EQ(timeScale(), 1.0f) << "the game runs on behind the reborn screen";
    // The countdown starts at 5 and runs on game time: after 2 s it shows 3. With the 151 frames
    // below it has run 5.02 s, just past its end.
    frames(100);  // 2 s
    EXPECT_EQ(reborn_->txtTimeChooseReborn->text(), "3");
    EXPECT_FALSE(shown(ui.loseGameUI));
    frames(151);
    EXPECT_FALSE(shown(ui.RebornUI));
    EXPECT_TRUE(shown(ui.loseGameUI));
    EXPECT_TRUE(audio_->IsPlaying("Lose"));
    // Stopped by hand, so a screen that started the sound again in any of the next 50 frames would
    // be caught.
    audio_->Stop("Lose");
    frames(50);
    EXPECT_FALSE(audio_->IsPlaying("Lose")) << "played once, not again every frame";
    EXPECT_FALSE(shown(ui.RebornUI));
    EXPECT_EQ(run_->reborns, 0);
}

// --- lose -----------------------------------------------------------------------------

TEST_F(RunScreensTest, DyingInWaveNineLightsTheMarkersOfWavesZeroFourAndEight) {
    InfinityUI& ui = wholeScreen();
    run_->wave = 9;
    ui.ActivateLoseGameUI();
    // Wave 9 of 20 fills the line to 0.45.
    EXPECT_FLOAT_EQ(lose_->timelineWave->fillAmount(), 9.0f / 20.0f);
    for (std::size_t i = 0; i < 6; ++i) {
        // Shape 0 is the lit marker and shape 1 the unlit one. Markers 0, 1 and 2 stand for waves
        // 0, 4 and 8, which wave 9 has passed.
        const VectorShape& expected = lose_->arrSpriteWave[i < 3 ? 0 : 1];
        ASSERT_TRUE(lose_->arrImageWave[i]->shape().has_value());
        EXPECT_EQ(lose_->arrImageWave[i]->shape()->kind, expected.kind) << "marker " << i;
    }
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(RunScreensTest, PlayingAgainRemovesTheBannerAndLoadsThisSceneAgain) {
    wholeScreen();
    // Moves the game to scene 5 first, so that playing again must use the active scene's index and
    // not a fixed one such as 0.
    engine().scenes().load(5);
    frames(2);
    ASSERT_EQ(engine().scenes().activeBuildIndex(), 5);
    // The scene just loaded is empty; build the screens again in it.
    wholeScreen();
    lose_->RePlay();
    EXPECT_EQ(run_->adsRemoved, 1);
    frames(4);
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 5);
}

// --- finish ---------------------------------------------------------------------------

TEST_F(RunScreensTest, TheFinishRewardIsDrawnFromItsRanges) {
    InfinityUI& ui = wholeScreen();
    // Sets keep each value once. Comparing the whole set checks two things: nothing outside the
    // range is drawn, and every value inside it does turn up within 200 draws.
    std::set<int> golds, gemCounts, parts, kinds;
    for (int i = 0; i < 200; ++i) {
        // Closed before each opening, because a reward is drawn as the screen opens.
        ui.DeactivateFinishGameUI();
        ui.ActivateFinishGameUI();
        golds.insert(finish_->goldReward);
        gemCounts.insert(finish_->gemReward);
        parts.insert(finish_->weaponPartReward);
        kinds.insert(finish_->idWeaponPartReward);
    }
    EXPECT_EQ(golds, (std::set<int>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(gemCounts, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(parts, (std::set<int>{2, 3}));
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2})) << "one of the catalogue's three fragment lots";
    EXPECT_EQ(finish_->txtGoldReward->text(), "x" + std::to_string(finish_->goldReward));
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(RunScreensTest, TheDoubledClaimPaysTwiceEachSavesOnceAndLeaves) {
    InfinityUI& ui = wholeScreen();
    loadAds();
    ui.ActivateFinishGameUI();
    EXPECT_TRUE(shown(finish_->btnWatchAds));
    finish_->WatchAdsForX2Reward();
    watch();
    EXPECT_TRUE(shown(finish_->btnx2Reward));
    EXPECT_FALSE(shown(finish_->btnWatchAds));
    EXPECT_FALSE(ads_->GotX2RewardFinishInfinity);
    // The fields keep the single amounts even after the advertisement; the doubling is applied
    // when the claim is paid.
    const int gold = finish_->goldReward;
    const int gem = finish_->gemReward;
    const int partCount = finish_->weaponPartReward;
    const int kind = finish_->idWeaponPartReward;
    // Taken just before the claim, so the files and writes counted below belong to the claim
    // alone.
    snapshot();
    finish_->ClaimX2Reward(0);
    // Were this press also paid, the purse would hold three times the gold instead of twice.
    finish_->ClaimReward(0);  // the other button, pressed before the scene goes
    // Two files are written but one name is listed, since the goals go back with the content they
    // had.
    EXPECT_EQ(changedFiles(), std::set<std::string>{"Currency.vesk"});
    EXPECT_EQ(writes(), 2) << "one commit: the purse and the bow-owning goals, each written once";
    const persistence::CurrencyData purse = savedPurse();
    EXPECT_EQ(purse.gold, 2 * gold);
    EXPECT_EQ(purse.gem, 2 * gem);
    // In the order of the reward's kind: 0 basic, 1 bounce, 2 triple.
    const std::int32_t fragments[] = {purse.fragmentsOfBasicBow, purse.fragmentsOfBounceBow, purse.fragmentsOfTripleBow};
    EXPECT_EQ(fragments[kind], 2 * partCount);
    EXPECT_EQ(run_->adsRemoved, 1);
    frames(4);
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 0);
}

TEST_F(RunScreensTest, TheSingleClaimPaysOnce) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateFinishGameUI();
    const int gold = finish_->goldReward;
    finish_->ClaimReward(0);
    finish_->ClaimReward(0);
    // Two presses, one payment: the saved purse holds the reward once.
    EXPECT_EQ(savedPurse().gold, gold);
}

TEST_F(RunScreensTest, OnlyARunWithoutABoughtRebornCountsAsCompletedWithoutDying) {
    InfinityUI& ui = wholeScreen();
    run_->reborns = 1;
    snapshot();
    ui.ActivateFinishGameUI();
    EXPECT_EQ(completedWithoutDying(), 0);
    // The goal did not move, so its file must not change either.
    EXPECT_FALSE(changedFiles().contains("quests.vesk"));
    ui.DeactivateFinishGameUI();
    // The same screen is opened again for a run without a bought reborn. The snapshot is still the
    // one from before the first opening.
    run_->reborns = 0;
    ui.ActivateFinishGameUI();
    EXPECT_EQ(completedWithoutDying(), 1);
    EXPECT_TRUE(changedFiles().contains("quests.vesk")) << "saved as it moves";
}

// --- entrance bars and flash ---------------------------------------------------------

TEST_F(RunScreensTest, TheEntranceBarsCloseInShakeTheCameraAndOpenAtHalfSpeed) {
    InfinityUI& ui = wholeScreen();
    auto& camera = engine().createObject("Camera").addComponent<combat::CameraDrop>();
    camera.timeDropCameraSet = 0.1f;
    camera.timeDropCamera = 0.1f;
    GameObject& touch = engine().createObject("HuntSpace");
    // The touch area must be off from the moment the bars appear until they are gone, so that the
    // archer cannot be steered during the entrance.
    intro_->huntSpace = &touch.addComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
    ui.ActivateIntroUI(1.0f);
    frames();
    EXPECT_TRUE(camera.IsTimeDrop) << "the first shake comes at once";
    EXPECT_FALSE(intro_->huntSpace->enabled());
    // With the frame above that makes ten, 0.2 s: at speed 2 the bars are 0.4 closed.
    frames(9);  // 0.2 s at speed 2
    EXPECT_NEAR(intro_->imgTop->fillAmount(), 0.4f, 0.001f);
    EXPECT_NEAR(intro_->imgBot->fillAmount(), 0.4f, 0.001f);
    frames(10);
    // Cleared by hand, so that only a new shake can set it again.
    camera.IsTimeDrop = false;
    // 52 frames in all, 1.04 s. The bars were full after 0.5 s and must stay at 1 without running
    // over.
    frames(32);  // past 1 s of game time
    EXPECT_TRUE(camera.IsTimeDrop) << "a shake every second";
    EXPECT_FLOAT_EQ(intro_->imgTop->fillAmount(), 1.0f);

    ui.DeactivateIntroUI();
    // Opening runs at speed 1, so 0.2 s takes the bars from 1.0 to 0.8.
    frames(10);  // 0.2 s at half speed
    EXPECT_NEAR(intro_->imgTop->fillAmount(), 0.8f, 0.001f);
    EXPECT_FALSE(intro_->IsOnTimeStartIntro);
    EXPECT_TRUE(shown(ui.IntrolUI));
    // 62 frames after the end, 1.24 s. Panel and touch area wait for 1.2 s, which leaves the bars
    // the full second they need to open.
    frames(52);  // past 1.2 s after the end
    EXPECT_FALSE(shown(ui.IntrolUI));
    EXPECT_TRUE(intro_->huntSpace->enabled());
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(RunScreensTest, TheLowHealthFlashHidesItselfAfterItsTime) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateShowLowHP();
    // Still visible at 0.28 s and gone at 0.32 s.
    frames(14);
    EXPECT_TRUE(shown(ui.showLowHPUI));
    frames(2);
    EXPECT_FALSE(shown(ui.showLowHPUI));
}

// --- pause, stats, switches, boss panels, time scale ----------------------------------

TEST_F(RunScreensTest, ThePauseScreenListsTheOwnedAbilitiesAndTheRun) {
    InfinityUI& ui = wholeScreen();
    items_->arrSkills[3].WasOwned = true;
    items_->arrSkills[11].WasOwned = true;
    run_->wave = 7;
    ui.ActivatePauseGame();
    // The second opening must replace the icons of the first and not add to them.
    ui.ActivatePauseGame();  // opened twice: still one icon each
    EXPECT_EQ(ui.txtNameDungeon->text(), "Dark Forest");
    EXPECT_EQ(ui.txtWave->text(), "7/20");
    std::vector<int> slots;
    for (std::size_t i = 0; i < pauseList_->arrSkills.size(); ++i) {
        // The list has a slot for each ability id and leaves the slots of abilities not owned
        // empty, so the filled indexes are the owned ids.
        if (pauseList_->arrSkills[i]) slots.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(slots, (std::vector<int>{3, 11}));
    // Counts the objects themselves, which would catch icons left behind after their slot was
    // filled again.
    EXPECT_EQ(pauseList_->transform().childCount(), 2u);
    ui.DeactivatePauseGame();
    // The icons are gone from the list a frame after closing.
    frames();
    EXPECT_EQ(pauseList_->transform().childCount(), 0u);
    EXPECT_FALSE(shown(ui.PauseGameUI));
}

TEST_F(RunScreensTest, TheStatLineShowsDamageCritAndReduction) {
    InfinityUI& ui = wholeScreen();
    // Fractions show only where there are any: 27.5 keeps its half, 15.0 becomes 15%. The third
    // number, the reduction, is written to txtCritDamage.
    ui.UpdateStatUI(27.5f, 15.0f, 5.0f, 4);
    EXPECT_EQ(ui.txtAttackDamage->text(), "27.5");
    EXPECT_EQ(ui.txtCritChance->text(), "15%");
    EXPECT_EQ(ui.txtCritDamage->text(), "5%");
    EXPECT_EQ(ui.txtLevel->text(), "Lv 4");
}

TEST_F(RunScreensTest, TheSwitchesShowTheSettingTheyLeave) {
    InfinityUI& ui = wholeScreen();
    // The four pictures differ in size only.
    const auto sprite = [&](const Ref<ui::Image>& image) {
        for (int i = 0; i < 4; ++i) {
            if (image->shape() && image->shape()->size.x == ui.arrSpriteMusic[static_cast<std::size_t>(i)].size.x) return i;
        }
        // No picture has this index, so an image without a shape, or with an unknown size, fails
        // the comparisons below.
        return -1;
    };
    // Pictures 0 and 1 are music on and off, 2 and 3 sound on and off. Each switch moves to its
    // own second picture and must not touch the other pair.
    EXPECT_EQ(sprite(ui.imgBGMusic), 0);
    EXPECT_EQ(sprite(ui.imgSound), 2);
    ui.OnOffBackgroundMusic();
    EXPECT_TRUE(gm_->MusicOff);
    EXPECT_EQ(sprite(ui.imgBGMusic), 1);
    ui.OnOffSound();
    EXPECT_TRUE(gm_->SoundOff);
    EXPECT_EQ(sprite(ui.imgSound), 3);
}

TEST_F(RunScreensTest, EachBossPanelShowsItsOwnBar) {
    InfinityUI& ui = wholeScreen();
    const infinity::BossPanel panels[] = {infinity::BossPanel::Viking, infinity::BossPanel::SecretMask,
                                          infinity::BossPanel::GodFather15, infinity::BossPanel::GodFather20};
    // In the same order as panels, so that index i names one boss in both.
    const Ref<GameObject>* objects[] = {&ui.statSVikingUI, &ui.statSecretUI, &ui.statGodFather15UI, &ui.statGodFather20UI};
    std::set<shell::Stat*> bars;
    for (int i = 0; i < 4; ++i) {
        ui.ActivateStatsBoss(panels[i]);
        EXPECT_TRUE(shown(*objects[i]));
        shell::Stat* bar = ui.bossStat(panels[i]);
        ASSERT_NE(bar, nullptr);
        // The bar has to hang directly under its own panel. Together with the four different
        // pointers counted below, this shows that no two panels share a bar.
        EXPECT_EQ(bar->gameObject().transform().parent(), &(*objects[i])->transform());
        bars.insert(bar);
        ui.DeactivateStatsBoss(panels[i]);
        EXPECT_FALSE(shown(*objects[i]));
    }
    EXPECT_EQ(bars.size(), 4u);
    // A second way to open the Viking's panel, which must reach the same object.
    ui.ActivateStatsVikingBoss();
    EXPECT_TRUE(shown(ui.statSVikingUI));
    EXPECT_EQ(timeScale(), 1.0f);
}

// whileOpen is the time scale expected right after opening. Closing must give 1 in every case, so
// that field is not needed.
struct PauseCase {
    const char* panel;
    std::function<void(InfinityUI&)> open;
    std::function<void(InfinityUI&)> close;
    float whileOpen;
};

TEST_F(RunScreensTest, EachPanelLeavesTheTimeScaleItNeeds) {
    const PauseCase cases[] = {
        {"information", [](InfinityUI& u) { u.ActivateInforPlayerUI(); }, [](InfinityUI& u) { u.DeactivateInforPlayerUI(); }, 0.0f},
        {"pause", [](InfinityUI& u) { u.ActivatePauseGame(); }, [](InfinityUI& u) { u.DeactivatePauseGame(); }, 0.0f},
        {"wheel", [](InfinityUI& u) { u.ActivateSpinUI(); }, [](InfinityUI& u) { u.DeactivateSpinUI(); }, 0.0f},
        {"offer", [](InfinityUI& u) { u.ActivateGetSkillsUI(false); }, [](InfinityUI& u) { u.DeactivateGetSkillsUI(); }, 0.0f},
        {"reborn", [](InfinityUI& u) { u.ActivateRebornUI(); }, [](InfinityUI& u) { u.DeactivateRebornUI(); }, 1.0f},
        {"lose", [](InfinityUI& u) { u.ActivateLoseGameUI(); }, [](InfinityUI& u) { u.DeactivateLoseGameUI(); }, 1.0f},
        {"intro", [](InfinityUI& u) { u.ActivateIntroUI(1.0f); }, [](InfinityUI& u) { u.DeactivateIntroUI(); }, 1.0f},
        {"flash", [](InfinityUI& u) { u.ActivateShowLowHP(); }, [](InfinityUI& u) { u.DeactivateShowLowHP(); }, 1.0f},
    };
    InfinityUI& ui = wholeScreen();
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.panel);
        c.open(ui);
        EXPECT_EQ(timeScale(), c.whileOpen);
        c.close(ui);
        EXPECT_EQ(timeScale(), 1.0f);
        // 1.6 s, enough for the slow closings to finish, such as the offer's second and the
        // entrance's 1.2 s, so they cannot reach into the next case.
        frames(80);
    }
}

TEST_F(RunScreensTest, ARunEnteredWithGameTimeStoppedStartsItAgain) {
    managers();
    standIns();
    // Set up step by step and not through wholeScreen(), because time must be stopped before the
    // screens are built. A scene left while paused would otherwise hand its stopped time to the
    // run.
    engine().setTimeScale(0.0f);
    screens();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(RunScreensTest, TheInformationPanelRefreshesAsItOpens) {
    InfinityUI& ui = wholeScreen();
    int refreshed = 0;
    // The hook must be called once per opening, so that the numbers are up to date when the panel
    // shows.
    ui.updateInforPlayerUI = [&] { ++refreshed; };
    ui.ActivateInforPlayerUI();
    EXPECT_TRUE(shown(ui.InforPlayerUI));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(RunScreensTest, LeavingTheRunRemovesTheBannerFirst) {
    InfinityUI& ui = wholeScreen();
    ui.LoadLevel(0);
    // Checked before any frame has passed, while the old scene is still active: the banner goes at
    // the call and not when the new scene arrives.
    EXPECT_EQ(run_->adsRemoved, 1);
    frames(4);
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 0);
}

}  // namespace
}  // namespace infinity_ui_test
