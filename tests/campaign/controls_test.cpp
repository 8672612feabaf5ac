// The level's controls: special-arrow toggles, boosters and their cool-down, pause, and the
// head-shot gold counter.

#include "campaign/pause_campaign_ui.h"
#include "campaign_world.h"

namespace campaigntest {
namespace {

// Each test calls a HUD handler directly, then reads the archer's skills, the purse, the labels or
// the clock to see what it changed. start() fills the purse before the level and the controls are
// made, then runs one frame, so the labels already show the stock when a test begins.
class ControlsTest : public CampaignWorld {
protected:
    // A level that stays on its way to a far stop point, with stock in the purse first.
    void start(int fire, int ice, int healers, int tripleShots) {
        managers();
        currency_->fireArrow = fire;
        currency_->iceArrow = ice;
        currency_->healers = healers;
        currency_->tripleShots = tripleShots;
        enemyPool();
        level(100.0f);
        controls();
        frame();
    }
    // The HUD's booster fields hold game objects, so their button has to be looked up as a
    // component.
    ui::Button* button(const Ref<GameObject>& object) const { return object->getComponent<ui::Button>(); }
};

TEST_F(ControlsTest, TheLastArrowSelectedIsInForceAndTurningItsButtonOffKeepsIt) {
    start(3, 2, 0, 0);
    EXPECT_EQ(ui_->txtArrow1->text(), "x3");
    EXPECT_EQ(ui_->txtArrow2->text(), "x2");

    ui_->UserArrow1();  // arrow slot 1: "Fire Arrow"
    EXPECT_TRUE(archer_->skills.IsGotFireSkill);
    ui_->UserArrow2();  // arrow slot 2: "Ice Arrow"
    // Choosing slot 2 does not clear slot 1's highlight, so both frames are lit here. Only the
    // skill flags exclude one another.
    EXPECT_TRUE(ui_->focusArrow1->activeSelf());
    EXPECT_TRUE(ui_->focusArrow2->activeSelf());
    EXPECT_TRUE(archer_->skills.IsGotIceSkill);
    EXPECT_FALSE(archer_->skills.IsGotFireSkill) << "at most one kind in force";

    // A second call for the same slot is the way to turn it off. The skill flag is not cleared
    // with the toggle.
    ui_->UserArrow2();
    EXPECT_FALSE(ui_->usingarrow2);
    EXPECT_FALSE(ui_->focusArrow2->activeSelf());
    EXPECT_TRUE(archer_->skills.IsGotIceSkill) << "turning the button off leaves the kind in force";
}

TEST_F(ControlsTest, EachArrowNameSelectsItsKindAndAnyOtherNameNothing) {
    start(0, 0, 0, 0);
    // The new entry copies entry 0 and changes only the name, so nothing but its name and its
    // place in the list marks it as poison.
    items_->arrArrows.push_back(items_->arrArrows[0]);
    items_->arrArrows.back().name = "Poison Arrow";
    struct Case {
        int id;
        combat::ArrowSkills expected;
    };
    const Case cases[] = {
        {1, {.IsGotFireSkill = true}},
        {2, {.IsGotIceSkill = true}},
        {3, {.IsGotPiercingArrow = true}},
        {4, {.IsGotPoisonSkill = true}},
    };
    // The cases run one after another on the same archer with no reset, and all four flags are
    // compared each time. A flag left over from the case before therefore fails the next one.
    for (const Case& c : cases) {
        level_->UserArrow(c.id);
        EXPECT_EQ(archer_->skills.IsGotFireSkill, c.expected.IsGotFireSkill) << c.id;
        EXPECT_EQ(archer_->skills.IsGotIceSkill, c.expected.IsGotIceSkill) << c.id;
        EXPECT_EQ(archer_->skills.IsGotPoisonSkill, c.expected.IsGotPoisonSkill) << c.id;
        EXPECT_EQ(archer_->skills.IsGotPiercingArrow, c.expected.IsGotPiercingArrow) << c.id;
    }
    // Case 4 left poison in force, so a poison flag that is still set shows that these ids
    // selected nothing and cleared nothing.
    for (int other : {0, 99, -1}) {
        level_->UserArrow(other);  // the plain arrow, or no such entry
        EXPECT_TRUE(archer_->skills.IsGotPoisonSkill) << other;
    }
}

TEST_F(ControlsTest, AnArrowWithoutStockLocksItsButtonAndTurnsItOff) {
    start(1, 0, 0, 0);
    EXPECT_TRUE(ui_->btnArrow1->interactable());
    EXPECT_FALSE(ui_->btnArrow2->interactable()) << "no ice arrows in the purse";
    ui_->UserArrow1();
    // The second argument is a change, not a new total: 1 + (-1) = 0, shown below as "x0".
    currency_->SetCountArrow(1, -1);  // the shot took the last one
    // The refresh locks the button and also drops the toggle and its highlight, with no further
    // UserArrow1 call.
    level_->UpdateArrowUI();
    EXPECT_FALSE(ui_->btnArrow1->interactable());
    EXPECT_FALSE(ui_->usingarrow1);
    EXPECT_FALSE(ui_->focusArrow1->activeSelf());
    EXPECT_EQ(ui_->txtArrow1->text(), "x0");
}

TEST_F(ControlsTest, TheLastHealerHealsFullyThenTheButtonCoolsDownAndAfterwardsOnlyClicks) {
    start(0, 0, 1, 0);
    ui::Button* healer = button(ui_->healthGO);
    auto* coolDown = ui_->healthGO->getComponent<campaign::UseSkillController>();
    EXPECT_EQ(ui_->txtHealth->text(), "1");
    ASSERT_TRUE(healer->interactable());

    ui_->UseHealth();
    EXPECT_EQ(archer_->fullHeals, 1);
    EXPECT_EQ(currency_->healers, 0);
    EXPECT_EQ(ui_->Health, 0);
    EXPECT_EQ(ui_->txtHealth->text(), "0");
    frame();
    EXPECT_FALSE(healer->interactable());
    EXPECT_TRUE(coolDown->imgBG->gameObject().activeSelf());
    EXPECT_EQ(coolDown->imgSkill->color(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // One frame lasts 0.02 s, so after the first of them the shade is at 0.02 / 2.0 = 0.01.
    float fill = coolDown->imgBG->fillAmount();
    EXPECT_NEAR(fill, 0.02f / 2.0f, 1e-4f);
    // With the frame already run this makes 50 frames: 50 x 0.02 s = 1 s, half of the cool-down.
    frame(49);  // 1 s of the 2 s cool-down
    EXPECT_NEAR(coolDown->imgBG->fillAmount(), 0.5f, 1e-3f) << "the shade grows from empty to full";
    EXPECT_FALSE(healer->interactable());
    // Now 101 frames have run, 2.02 s, which is one frame past the end, so rounding in the summed
    // time cannot leave the cool-down unfinished.
    frame(51);
    EXPECT_FALSE(coolDown->IsUsedSkill);
    EXPECT_TRUE(healer->interactable()) << "usable again after the cool-down, stock or not";
    EXPECT_FALSE(coolDown->imgBG->gameObject().activeSelf());
    EXPECT_EQ(coolDown->imgSkill->color(), Color::white());
    EXPECT_FLOAT_EQ(coolDown->timeWait, 0.0f);

    healer->press();
    // The stock is 0 before this call and must stay 0 rather than drop to -1.
    ui_->UseHealth();
    EXPECT_EQ(archer_->fullHeals, 1) << "no healer left: only the click";
    EXPECT_EQ(currency_->healers, 0);
}

TEST_F(ControlsTest, TheTripleShotBoosterArmsTheArcherAndCountsItsUse) {
    start(0, 0, 0, 2);
    // One use takes the stock from 2 to 1 and starts the booster's own cool-down. Its label is the
    // bare number, without the "x" of the arrow labels.
    ui_->UseMultipArrow();
    EXPECT_TRUE(archer_->multiArrow);
    EXPECT_EQ(currency_->tripleShots, 1);
    EXPECT_EQ(ui_->txtMultipArrow->text(), "1");
    EXPECT_TRUE(ui_->multipArrowGO->getComponent<campaign::UseSkillController>()->IsUsedSkill);
}

TEST_F(ControlsTest, PauseStopsGameTimeAndResumeBringsItBack) {
    start(0, 0, 0, 0);
    ui_->ActivatePauseGameUI();
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.0f);
    EXPECT_TRUE(ui_->PauseGameUI->activeSelf());
    const double before = engine().time().time;
    // The stop point is far off, so the archer would be walking now. If he stands still over the
    // next 30 frames, the pause is the cause.
    const float archerX = archer_->transform().position().x;
    frame(30);
    EXPECT_DOUBLE_EQ(engine().time().time, before);
    EXPECT_FLOAT_EQ(archer_->transform().position().x, archerX) << "the archer stands still while paused";

    // The panel's component is added by the test, and resuming through it must both restore the
    // time scale and hide the panel.
    auto& pause = ui_->PauseGameUI->addComponent<campaign::PauseCampaignUI>();
    pause.ReSumeGame();
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_FALSE(ui_->PauseGameUI->activeSelf());
    frame(5);
    EXPECT_GT(archer_->transform().position().x, archerX);
}

TEST_F(ControlsTest, ThePausePanelSwitchesMusicAndSoundAndShowsTheirState) {
    start(0, 0, 0, 0);
    ui_->ActivatePauseGameUI();
    auto& pause = ui_->PauseGameUI->addComponent<campaign::PauseCampaignUI>();
    auto& music = ui::createLabel(*ui_->PauseGameUI, "Music", ui::Place::centered({200, 40}), "");
    auto& sound = ui::createLabel(*ui_->PauseGameUI, "Sound", ui::Place::centered({200, 40}), "");
    // The component is added bare, so its two labels are assigned by hand before the switches
    // write to them.
    pause.txtMusic = &music;
    pause.txtSound = &sound;
    // The track must be playing first, or finding it silent after the switch would prove nothing.
    ASSERT_TRUE(audio_->IsPlaying("Forest"));

    pause.OnOffBackgroundMusic();
    EXPECT_TRUE(gm_->MusicOff);
    EXPECT_FALSE(audio_->IsPlaying("Forest"));
    EXPECT_EQ(music.text(), "Music: Off");
    pause.OnOffSounds();
    EXPECT_TRUE(gm_->SoundOff);
    EXPECT_EQ(sound.text(), "Sound: Off");
    pause.OnOffBackgroundMusic();
    EXPECT_TRUE(audio_->IsPlaying("Forest")) << "the level's music comes back";
    EXPECT_EQ(music.text(), "Music: On");
}

TEST_F(ControlsTest, TheHeadShotCounterStartsAtZeroAndAddsEachCoin) {
    start(0, 0, 0, 0);
    EXPECT_EQ(level_->coinHeadshot, 0);
    EXPECT_EQ(ui_->txtGoldHeadShot->text(), "0");
    auto* waves = combat::sceneInstance<combat::CampaignWaves>();
    ASSERT_NE(waves, nullptr) << "the level controller is the scene's wave counter";
    // The first 5 goes in through the interface and the second through the level itself. The total
    // of 10 shows that both reach one counter.
    waves->UpdateCoinHeadShot(5);
    level_->UpdateCoinHeadShot(5);
    EXPECT_EQ(level_->coinHeadshot, 10);
    EXPECT_EQ(ui_->txtGoldHeadShot->text(), "10");
}

}  // namespace
}  // namespace campaigntest
