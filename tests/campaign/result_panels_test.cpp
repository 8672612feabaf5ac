// The win, lose and pause panels: the first-win reward paid and saved once, the doubling
// after an earned advertisement, and where each button leads.

#include "campaign/lose_campaign_level.h"
#include "campaign/pause_campaign_ui.h"
#include "campaign/win_campaign_level.h"
#include "campaign_world.h"
#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "persistence/save_system.h"

namespace campaigntest {
namespace {

using persistence::SaveSystem;

// Drives the win, lose and pause panels of a level through their own methods and checks what was
// paid, what was saved and which scene follows. winLevel() sets up managers, level and win panel
// and steps frames until the level is won; a test then leaves or claims through the panel and
// reads the purse back from the save files, not from memory. Two tests repeat such a payment with
// a fault at each step of its saving. The level and controls have to exist before the win panel is
// built, because the panel is given references to them.
class ResultPanelsTest : public CampaignWorld {
protected:
    void SetUp() override {
        CampaignWorld::SetUp();
        // Only 0, 2 and 3 exist: the main menu, the scene the tested level replays in, and the
        // next level's. Their loads take two frames, so the frame(3) in the tests is enough to see
        // the switch.
        for (int index : {0, 2, 3}) engine().scenes().registerScene(index, "scene " + std::to_string(index), [](Engine&) {});
        engine().scenes().setBackgroundLoadFrames(2);
    }

    // The level won at its last stop point, its win panel about to open.
    void winLevel(shell::GameManagerData data = levelManagerData()) {
        managers(std::move(data));
        enemyPool();
        level(100.0f);
        controls();
        buildWinPanel();
        frame();
        level_->stopPointstt = 2;
        frame(20);  // won; the doubling advertisement has loaded
        ASSERT_TRUE(win_->gameObject().activeInHierarchy());
    }
    void buildWinPanel() {
        GameObject& panel = *ui_->WinGameUI;
        auto& win = panel.addComponent<campaign::WinCampaignLevel>();
        auto widget = [&](const char* name) {
            GameObject& w = ui::createWidget(panel, name, ui::Place::centered({100, 100}));
            return &w;
        };
        win.goldReward = widget("Gold");
        win.weaponPartReward = widget("Part");
        win.arrowReward = widget("Arrows");
        win.txtGold = &ui::createLabel(*win.goldReward, "Text", ui::Place::fill(), "");
        win.txtArrow = &ui::createLabel(*win.arrowReward, "Text", ui::Place::fill(), "");
        win.imgWeaponPart = &ui::createImage(*win.weaponPartReward, "Icon", ui::Place::fill(), Color::white());
        win.imgArrow = &ui::createImage(*win.arrowReward, "Icon", ui::Place::fill(), Color::white());
        win.goldRewardx2 = widget("Gold x2");
        win.weaponPartRewardx2 = widget("Part x2");
        win.arrowRewardx2 = widget("Arrows x2");
        for (auto* o : {win.goldRewardx2.get(), win.weaponPartRewardx2.get(), win.arrowRewardx2.get()}) o->setActive(false);
        win.txtGoldx2 = &ui::createLabel(*win.goldRewardx2, "Text", ui::Place::fill(), "");
        win.txtArrowx2 = &ui::createLabel(*win.arrowRewardx2, "Text", ui::Place::fill(), "");
        win.btnWatchAds = &ui::createButton(panel, "Watch", ui::Place::centered({100, 50}), "Watch").gameObject();
        ui::Button& claim = ui::createButton(panel, "Claim", ui::Place::centered({100, 50}), "Claim");
        claim.gameObject().setActive(false);
        win.btnClaimGO = &claim.gameObject();
        win.btnClaim = &claim;
        win.campaignUI = ui_;
        win.CampaignManagerGO = &level_->gameObject();
        win_ = &win;
    }
    // What the save files hold.
    static persistence::CurrencyData savedPurse() { return SaveSystem::LoadCurrency().value_or(persistence::CurrencyData{}); }
    // Also false when nothing has been saved yet or the saved list is too short for the id, so a
    // level without a record counts as not collected.
    static bool savedCollected(int id) {
        const auto saved = SaveSystem::LoadCampaignReward();
        return saved && id < static_cast<int>(saved->Levels.size()) && saved->Levels[static_cast<std::size_t>(id)].WasGetReward;
    }
    // Reads the last quest in the list, so the quest that counts completed levels has to stay at
    // the end of Quests.
    int completeLevelsProgress() const { return gm_->Quests.back().goal.currentAmount; }
    // Watches the doubling advertisement to its end.
    void earnDoubling() {
        // The frame after the request lets the advertisement come up before it is watched; the two
        // frames at the end let the panel take the reward and swap its buttons.
        win_->WatchAdsForX2Reward();
        frame();
        ASSERT_TRUE(service_->watchToEnd());
        frame(2);
    }
    int activeScene() const { return engine_->scenes().activeBuildIndex(); }

    // Set by buildWinPanel() and good until TearDown(). Once the fixture is rebuilt, winLevel()
    // has to run again before this is used.
    campaign::WinCampaignLevel* win_ = nullptr;
};

TEST_F(ResultPanelsTest, AFirstWinShowsTheRewardAndNextLevelPaysSavesAndLeaves) {
    winLevel();
    EXPECT_TRUE(win_->goldReward->activeSelf());
    EXPECT_EQ(win_->txtGold->text(), "x100");
    EXPECT_EQ(win_->txtArrow->text(), "x3");
    const int questBefore = completeLevelsProgress();

    win_->NextLevel();
    // Read with no frame in between: the payment has to be in the save files when NextLevel()
    // returns, ahead of the scene change.
    const persistence::CurrencyData purse = savedPurse();
    EXPECT_EQ(purse.gold, 100);
    EXPECT_EQ(purse.fragmentsOfBounceBow, 1) << "one fragment of the bow at weaponPartIdReward 1";
    EXPECT_EQ(purse.iceArrow, 3) << "three arrows of arrowIdReward 2";
    EXPECT_TRUE(savedCollected(0));
    EXPECT_TRUE(gm_->arrEnchantedLevel[0].WasGetReward);
    EXPECT_EQ(completeLevelsProgress(), questBefore + 1);

    frame(3);
    EXPECT_EQ(activeScene(), 3) << "the next level's scene, id + 3";
    EXPECT_EQ(savedPurse().gold, 100) << "paid once";
}

TEST_F(ResultPanelsTest, ALevelWonBeforeShowsNoRewardAndPaysNothing) {
    shell::GameManagerData data = levelManagerData();
    // The mark is set before the managers are built, so the panel opens on a level whose reward is
    // already collected.
    data.arrEnchantedLevel[0].WasGetReward = true;
    winLevel(std::move(data));
    EXPECT_FALSE(win_->goldReward->activeSelf());
    EXPECT_FALSE(win_->weaponPartReward->activeSelf());
    EXPECT_FALSE(win_->arrowReward->activeSelf());
    const int questBefore = completeLevelsProgress();
    win_->GoHome();
    EXPECT_EQ(savedPurse().gold, 0);
    EXPECT_EQ(completeLevelsProgress(), questBefore);
    frame(3);
    EXPECT_EQ(activeScene(), 0);
}

TEST_F(ResultPanelsTest, LeavingTwiceFromTheSamePanelPaysOnce) {
    winLevel();
    win_->GoHome();
    // No frame has run since GoHome(), so the scene has not changed and the panel takes a second
    // call; it must not pay again.
    win_->NextLevel();
    EXPECT_EQ(savedPurse().gold, 100);
    EXPECT_EQ(savedPurse().iceArrow, 3);
}

TEST_F(ResultPanelsTest, AWatchedAdvertisementDoublesTheRewardOnce) {
    winLevel();
    EXPECT_TRUE(win_->btnWatchAds->activeSelf());
    EXPECT_FALSE(win_->btnClaimGO->activeSelf());
    earnDoubling();
    EXPECT_TRUE(win_->btnClaimGO->activeSelf());
    EXPECT_FALSE(win_->btnWatchAds->activeSelf());
    EXPECT_TRUE(win_->goldRewardx2->activeSelf());
    EXPECT_EQ(win_->txtGoldx2->text(), "x100");
    EXPECT_FALSE(ads_->GotX2RewardCampaign) << "the panel took the earned reward";

    win_->btnClaim->press();  // locked by the claim itself; a press adds nothing more
    win_->X2Reward();
    EXPECT_EQ(savedPurse().gold, 100);
    EXPECT_FALSE(win_->btnClaim->interactable());
    win_->btnClaim->press();
    EXPECT_EQ(savedPurse().gold, 100) << "claimed once per panel";
    EXPECT_FALSE(savedCollected(0)) << "the doubling does not mark the level";

    // Leaving still pays the plain reward because the claim did not mark the level: 100 + 100
    // gold, 1 + 1 fragments, 3 + 3 arrows.
    win_->NextLevel();
    const persistence::CurrencyData purse = savedPurse();
    EXPECT_EQ(purse.gold, 200);
    EXPECT_EQ(purse.fragmentsOfBounceBow, 2);
    EXPECT_EQ(purse.iceArrow, 6);
    EXPECT_TRUE(savedCollected(0));
}

// The fault behind a first-win reward paid twice: the purse saved, the level's mark not, and
// the next run's win paid it again. Interrupted at any step of its saving (failing, or the
// process dying there), the reward and its mark are both old or both new at the next start,
// and winning the level once more leaves exactly one reward in the purse.
TEST_F(ResultPanelsTest, AFirstWinInterruptedAtAnyStepOfItsSavingIsNeverPaidTwice) {
    persistence_test::FaultScript script;
    // Each run rebuilds the fixture and wins the level anew, so the payment under test is a first
    // win every time.
    script.prepare = [&] {
        TearDown();
        SetUp();
        winLevel();
    };
    script.act = [&] { win_->NextLevel(); };
    script.restart = [&] {
        TearDown();
        SetUp();
        EXPECT_FALSE(persistence::openSaveFolder(*storage_));
    };
    int paidAtRestart = 0;
    // The storage is reached through a lambda because the runs rebuild the fixture; a reference
    // bound once here could outlive the object behind it.
    const int steps = persistence_test::runAtEveryFault(
        [&]() -> Storage& { return *storage_; }, script, [&](const persistence_test::FaultRun& run) {
            persistence_test::expectAllOrNothing(*storage_, run);
            persistence_test::expectTidyFolder(*storage_);
            EXPECT_EQ(savedPurse().gold == 100, savedCollected(0)) << "paid exactly when marked";
            if (savedCollected(0)) ++paidAtRestart;
            // winLevel() hands in level data that is not marked, so after a commit only the mark
            // read from the save keeps the purse at 100. Without a commit the purse holds 0 and
            // this win pays the 100.
            winLevel();
            win_->NextLevel();
            const persistence::CurrencyData purse = savedPurse();
            EXPECT_EQ(purse.gold, 100) << "one reward in all";
            EXPECT_EQ(purse.fragmentsOfBounceBow, 1);
            EXPECT_EQ(purse.iceArrow, 3);
            EXPECT_TRUE(savedCollected(0));
            EXPECT_EQ(completeLevelsProgress(), 1) << "the level counted once";
        });
    // Guards against an empty pass: with no faulted step, or none after the commit, the checks
    // above would not have covered both outcomes.
    EXPECT_GT(steps, 0);
    EXPECT_GT(paidAtRestart, 0) << "some faults come after the commit";
}

TEST_F(ResultPanelsTest, AClaimedDoublingInterruptedAtAnyStepIsPaidWholeOrNotAtAll) {
    persistence_test::FaultScript script;
    script.prepare = [&] {
        TearDown();
        SetUp();
        winLevel();
        earnDoubling();
    };
    // NextLevel() is not called, so the purse holds the doubling alone: 100 gold, 3 arrows and 1
    // fragment, or none of them.
    script.act = [&] { win_->X2Reward(); };
    script.restart = [&] {
        TearDown();
        SetUp();
        EXPECT_FALSE(persistence::openSaveFolder(*storage_));
    };
    persistence_test::runAtEveryFault([&]() -> Storage& { return *storage_; }, script,
                                      [&](const persistence_test::FaultRun& run) {
                                          persistence_test::expectAllOrNothing(*storage_, run);
                                          const persistence::CurrencyData purse = savedPurse();
                                          EXPECT_EQ(purse.gold == 100, purse.iceArrow == 3);
                                          EXPECT_EQ(purse.gold == 100, purse.fragmentsOfBounceBow == 1);
                                      });
}

TEST_F(ResultPanelsTest, ClosingTheAdvertisementEarlyPaysNothingExtra) {
    winLevel();
    win_->WatchAdsForX2Reward();
    frame();
    ASSERT_TRUE(service_->closeShowing());
    frame(3);
    EXPECT_TRUE(win_->btnWatchAds->activeSelf());
    EXPECT_FALSE(win_->btnClaimGO->activeSelf());
    win_->GoHome();
    EXPECT_EQ(savedPurse().gold, 100);
}

TEST_F(ResultPanelsTest, NextLevelAfterTheLastLevelGoesToTheMainMenu) {
    shell::GameManagerData data = levelManagerData();
    // The level is won under its usual id, which changes only afterwards; NextLevel() works out
    // the scene when it is called and falls back to scene 0.
    winLevel(std::move(data));
    level_->id = 2;  // scene id + 3 = 5 does not exist here
    win_->NextLevel();
    frame(3);
    EXPECT_EQ(activeScene(), 0);
}

TEST_F(ResultPanelsTest, TheLosePanelReplaysOrGoesHomeAndItsMapButtonDoesNothing) {
    struct Case {
        const char* button;
        int scene;
    };
    // The active index is -1 as long as no scene has been loaded, so -1 shows that BackMap()
    // started nothing.
    const Case cases[] = {{"BackMap", -1}, {"RePlayLevel", 2}, {"GoHome", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        managers();
        enemyPool();
        level(100.0f);
        controls();
        auto& lose = ui_->LoseGameUI->addComponent<campaign::LoseCampaignLevel>();
        lose.CampaignManagerGO = &level_->gameObject();
        frame();
        level_->IsloseGame = true;
        frame();
        const std::string button = c.button;
        if (button == "BackMap") lose.BackMap();
        if (button == "RePlayLevel") lose.RePlayLevel();
        if (button == "GoHome") lose.GoHome();
        frame(3);
        EXPECT_EQ(activeScene(), c.scene);
        // The fixture is rebuilt at the end of a pass, not at its start: the first case uses the
        // one the test framework set up, and the last leaves a fresh one for the framework's own
        // TearDown().
        TearDown();
        SetUp();
    }
}

TEST_F(ResultPanelsTest, QuittingFromThePauseLoadsTheMainMenuAndLeavesTheGamePaused) {
    managers();
    enemyPool();
    level(100.0f);
    controls();
    auto& pause = ui_->PauseGameUI->addComponent<campaign::PauseCampaignUI>();
    frame();
    // The pause holds the time scale at 0, yet the load finishes within three frames because its
    // length is set in frames, not seconds.
    ui_->ActivatePauseGameUI();
    pause.QuitGame();
    frame(3);
    EXPECT_EQ(activeScene(), 0);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.0f) << "the main menu's preview sets it back";
}

}  // namespace
}  // namespace campaigntest
