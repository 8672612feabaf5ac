#pragma once
// The infinity run's screens for the tests: the app-wide managers over a temporary data folder
// with a simulated advertising service, a catalogue of 17 abilities (0 to 3 may be taken
// again) and the six wheel abilities, stand-ins for the run controller and the archer that
// record what the screens ask of them, and the screen controller with every panel built from
// plain widgets.

#include "ads/google_ads.h"
#include "combat/camera_drop.h"
#include "combat/scene_instance.h"
#include "content/bosses/boss_stand_ins.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "economy/managers_world.h"
#include "infinity/run_links.h"
#include "infinity/ui/finish_game_controller.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/intro_controller.h"
#include "infinity/ui/lose_game_controller.h"
#include "infinity/ui/lower_hp_controller.h"
#include "infinity/ui/parent_skills.h"
#include "infinity/ui/parent_skills_pause_game.h"
#include "infinity/ui/reborn_ui_controller.h"
#include "infinity/ui/skillbox.h"
#include "infinity/ui/spin.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel_animator.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/level_loader.h"
#include "shell/notif_faled.h"
#include "shell/shell_world.h"
#include "shell/stat.h"

#include <string>
#include <vector>

namespace infinity_ui_test {

using namespace platform;
using infinity::InfinityUI;

// Seconds in one simulated frame, so 5 frames make 0.1 s and 50 make 1 s. Tests that count frames
// depend on this step.
inline constexpr float kFrame = 0.02f;
inline constexpr int kAbilities = 17;
inline constexpr int kCumulative = 4;  // abilities 0 .. 3 may be taken again

// The run controller as the screens see it; a bought life hides the reborn screen, as the
// real one does.
class StandInRun : public Component, public infinity::InfinityRun {
public:
    StandInRun() : Component(Tick::None) {}
    // Plain fields behind the getters below: a test sets them to put the screens at a given point
    // of the run, for instance the last wave with wave = waves.
    int wave = 1;
    int waves = 20;
    int reborns = 0;
    int adsRemoved = 0;
    std::string name = "Dark Forest";

    // Claims the slot under the interface type and not under StandInRun, because the screens look
    // the run up as infinity::InfinityRun. The release in onDestroy() pairs with it, so the slot
    // does not keep pointing at a destroyed object.
    void awake() override { combat::claimSceneInstance<infinity::InfinityRun>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityRun>(*this); }
    int stopPointstt() const override { return wave; }
    int maxWave() const override { return waves; }
    int timeWasReborn() const override { return reborns; }
    const std::string& nameDungeon() const override { return name; }
    void ArrivedAtStopPoint() override {}
    void StartIntro(float) override {}
    void EndIntro() override {}
    void CheckReborn() override {}
    void UpdateLife() override {
        ++reborns;
        if (auto* screens = combat::sceneInstance<infinity::InfinityScreens>()) screens->DeactivateRebornUI();
    }
    void checkBouncyArrow() override {}
    void DestroyAds() override { ++adsRemoved; }
};

// The archer as the screens see him: what he was given.
class StandInArcher : public Component, public content::HeldArcherStandIn {
public:
    StandInArcher() : Component(Tick::None) {}
    std::vector<int> abilities;
    // Holds positions in the wheel's list of six, not positions in the full ability list; position
    // 1, for example, stands for ability 4.
    std::vector<int> spinAbilities;
    std::vector<std::pair<std::string, std::string>> labels;

    void awake() override { combat::claimSceneInstance<infinity::InfinityRunArcher>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityRunArcher>(*this); }
    // The archer counts as alive throughout, so no screen takes a path meant for a dead one.
    bool IsDie() const override { return false; }
    void AcceptAbility(int id) override { abilities.push_back(id); }
    void AcceptSkillSpin(int id) override { spinAbilities.push_back(id); }
    // Both views are copied into strings, because the text they point at need not outlive the call
    // while the tests read the labels much later.
    void AcceptCurrencySpin(std::string_view icon, std::string_view text) override {
        labels.emplace_back(std::string(icon), std::string(text));
    }
};

// Extends the small catalogue shared with the manager tests instead of starting from nothing, so
// whatever that one supplies stays in place. The number in the name, icon and description lets a
// test tell which ability a box shows.
inline economy::Catalogue screensCatalogue() {
    economy::Catalogue c = managers_test::smallCatalogue();
    for (int i = 0; i < kAbilities; ++i) {
        economy::Skill s;
        s.name = "ability " + std::to_string(i);
        s.icon = "skill-" + std::to_string(i);
        s.description = "does " + std::to_string(i);
        // True for 0 to 3 and false for 4 to 16, so the wheel's set below mixes both kinds: 0 and
        // 3 may be taken again, 4, 5, 10 and 12 may not.
        s.IsCanBeCumulative = i < kCumulative;
        c.arrSkills.push_back(s);
    }
    // Runs after the loop because it copies finished entries. They are separate copies, so marking
    // a wheel entry as owned leaves its twin in arrSkills unchanged, and the other way round.
    for (int id : {0, 4, 5, 3, 10, 12}) c.arrSpinSkills.push_back(c.arrSkills[static_cast<std::size_t>(id)]);
    c.arrTypePrice = {"gold", "gem"};
    return c;
}

inline shell::GameManagerData screensManagerData() {
    shell::GameManagerData d = shell_test::smallManagerData();
    // Appended at the end, so the quests that smallManagerData() brings keep their positions.
    d.Quests.push_back(managers_test::quest(progress::GoalTypeDaily::CompleteLevelWithOutDie, 1, 10));
    return d;
}

// Fixture for tests that need the run's screens. A test calls wholeScreen() first, or the separate
// builders in the same order; the helpers further down dereference pointers which those builders
// fill.
class ScreensWorld : public managers_test::ManagersWorld {
protected:
    void SetUp() override {
        // The base comes first because the lines below already use its engine.
        ManagersWorld::SetUp();
        AppRegistry::get().setService<AudioDevice>(&device_);
        // A fixed seed makes the random draws repeat from run to run; a test that needs a certain
        // draw reseeds just before it.
        engine().random().reseed(7);
        ui::UiSystem::ensure(engine());
        SimulatedAdSettings adSettings;
        adSettings.loadDelaySeconds = 0.1;
        adSettings.rewardedSeconds = 1.0;
        // Has to exist before the system below, which is handed a reference to it. The fixture
        // keeps the ownership so that tests can end or close an advertisement themselves.
        service_ = std::make_unique<SimulatedAdService>(adSettings);
        engine().addSystem<AdServiceSystem>(engine(), *service_);
    }
    void TearDown() override {
        // The engine goes before the service, because its advertising system was built on a
        // reference to the service. The other order would leave that reference dangling while the
        // engine shuts down.
        engine_.reset();
        service_.reset();
        ManagersWorld::TearDown();
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) frame(kFrame);
    }
    // 0 while a screen holds the game paused, 1 when it runs normally.
    float timeScale() { return engine().time().timeScale; }

    // The app-wide managers, the purse and the advertising controller.
    void managers(int gems = 0) {
        using shell_test::entry;
        audio_ = &engine().createObject("AudioManager").addComponent<shell::AudioManager>(std::vector<SoundEntry>{
            entry("BtnClick", 0.2), entry("Winning", 2.0), entry("Lose", 2.0), entry("Spin", 1.0),
            entry("AcceptedSkill", 0.5), entry("BackgroundForest1", 4.0, true)});
        ads::AdSettings units;
        units.bannerUnitId = "banner";
        units.interstitialUnitId = "inter";
        units.rewarded = {"treasure", "gold", "gem", "x2spin", "again", "x2infinity", "reborn", "x2campaign", "skill"};
        ads_ = &engine().createObject("GoogleAds").addComponent<ads::GoogleAds>(units);
        items_ = &engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(screensCatalogue());
        gm_ = &engine().createObject("GameManager").addComponent<shell::GameManager>(screensManagerData());
        currency_ = &engine().createObject("Currency").addComponent<economy::Currency>();
        frames();
        // The purse is filled after the frame above, so the new components have had a frame before
        // the balance changes. With 0 or a negative count nothing is added.
        if (gems > 0) currency_->AddGem(gems);
    }

    // Kept apart from managers() so that a test can set up the two layers separately. Both objects
    // have to be in the scene before the screens start looking for a run and an archer.
    void standIns() {
        run_ = &engine().createObject("sceneInfinityManager").addComponent<StandInRun>();
        archer_ = &engine().createObject("Archer").addComponent<StandInArcher>();
    }

    // Returns a recipe that furnishes an object handed to it as one ability box. It captures
    // nothing, so it can be static and does not depend on the fixture's lifetime.
    static Template boxTemplate() {
        return [](GameObject& o) {
            o.setName("Skillbox");
            auto& box = o.addComponent<infinity::Skillbox>();
            box.txtName = &ui::createLabel(o, "Name", ui::Place::centered({100, 20}), "");
            box.txtDescription = &ui::createLabel(o, "Description", ui::Place::centered({100, 20}), "");
            box.imgSkill = &ui::createImage(o, "Icon", ui::Place::centered({40, 40}), Color::white());
            // Any picture name gives an empty shape, so the boxes need no artwork; tests identify
            // a box by its idSkill.
            box.pictures = [](std::string_view) { return VectorShape{}; };
        };
    }

    // The panel is switched off before its content is added, so children and components are built
    // under an inactive parent and the panel appears when the controller opens it.
    GameObject& hidden(GameObject& root, const char* name) {
        GameObject& p = ui::createWidget(root, name, ui::Place::fill());
        p.setActive(false);
        return p;
    }

    // The screen controller with every panel, hidden, from plain widgets; started.
    InfinityUI& screens() {
        ui::Canvas& canvas = ui::createCanvas(engine(), "InfinityCanvas");
        GameObject& root = canvas.gameObject();
        // Stored for the notice factory below, which runs long after this method has returned and
        // can no longer use the local root.
        canvas_ = &root;
        auto& ui = engine().createObject("InfinityUI").addComponent<InfinityUI>();
        ui_ = &ui;
        ui.txtGemRerollSkill = &ui::createLabel(root, "RerollPrice", ui::Place::centered({40, 20}), "");
        ui.txtNotifPickedSkill = &ui::createLabel(root, "Picked", ui::Place::centered({40, 20}), "");
        ui.txtAttackDamage = &ui::createLabel(root, "Damage", ui::Place::centered({40, 20}), "");
        ui.txtCritChance = &ui::createLabel(root, "Crit", ui::Place::centered({40, 20}), "");
        ui.txtCritDamage = &ui::createLabel(root, "Shield", ui::Place::centered({40, 20}), "");
        ui.txtLevel = &ui::createLabel(root, "Level", ui::Place::centered({40, 20}), "");

        GameObject& offer = hidden(root, "GetSkillsUI");
        offer.addComponent<ui::PanelAnimator>().useOpenClose(0.25f, 0.2f);
        ui.GetSkillsUI = &offer;
        ui.pnlChildGetSkillsUI = &ui::createWidget(offer, "Child", ui::Place::fill());
        ui.txtTitlePickSkill = &ui::createLabel(*ui.pnlChildGetSkillsUI, "Title", ui::Place::centered({100, 20}), "");
        ui.GroundButtonsUI = &ui::createWidget(*ui.pnlChildGetSkillsUI, "Rerolls", ui::Place::centered({100, 40}));
        GameObject& list = ui::createWidget(*ui.pnlChildGetSkillsUI, "List", ui::Place::fill());
        offer_ = &list.addComponent<infinity::parentSkills>();
        offer_->itemBox = boxTemplate();
        ui.offerList = offer_;
        // Every call builds a fresh notice on the canvas and returns a pointer to it without
        // handing over ownership. The lambda holds the fixture's this, so it must not be called
        // after the fixture is gone.
        ui.notifFailed = [this]() -> shell::NotifFaled* {
            GameObject& n = ui::createWidget(*canvas_, "NotifFaled", ui::Place::fill());
            auto& notice = n.addComponent<shell::NotifFaled>();
            notice.txtTittle = &ui::createLabel(n, "Title", ui::Place::centered({40, 20}), "");
            notice.txtContent = &ui::createLabel(n, "Content", ui::Place::centered({40, 20}), "");
            notice.txtButton = &ui::createLabel(n, "Caption", ui::Place::centered({40, 20}), "");
            notice.imgPrice = &ui::createImage(n, "Price", ui::Place::centered({40, 20}), Color::white());
            return &notice;
        };

        GameObject& wheelPanel = hidden(root, "SpinUI");
        ui.SpinUI = &wheelPanel;
        // The button and the advertisement group are siblings of the wheel, so they keep still
        // while it turns; the ability icon is its child and turns with it. The component's own
        // wheel reference stays unset, and the tests read the rotation from the component's
        // transform.
        GameObject& wheel = ui::createWidget(wheelPanel, "Wheel", ui::Place::centered({200, 200}));
        spin_ = &wheel.addComponent<infinity::Spin>();
        spin_->btnSpin = &ui::createWidget(wheelPanel, "btnSpin", ui::Place::centered({40, 20}));
        spin_->buttonGroupUI = &ui::createWidget(wheelPanel, "AdButtons", ui::Place::centered({40, 20}));
        spin_->imgIconSkill = &ui::createImage(wheel, "Ability", ui::Place::centered({40, 40}), Color::white());

        GameObject& pause = hidden(root, "PauseGameUI");
        ui.PauseGameUI = &pause;
        ui.txtNameDungeon = &ui::createLabel(pause, "Name", ui::Place::centered({40, 20}), "");
        ui.txtWave = &ui::createLabel(pause, "Wave", ui::Place::centered({40, 20}), "");
        GameObject& owned = ui::createWidget(pause, "Owned", ui::Place::fill());
        pauseList_ = &owned.addComponent<infinity::parentSkillsPauseGame>();
        pauseList_->imgSkill = [](GameObject& o) {
            o.setName("OwnedIcon");
            ui::createImage(o, "Icon", ui::Place::centered({40, 40}), Color::white());
        };
        ui.pauseSkillList = pauseList_;

        GameObject& intro = hidden(root, "IntrolUI");
        ui.IntrolUI = &intro;
        intro_ = &intro.addComponent<infinity::IntroController>();
        intro_->speedFillAmount = 2.0f;
        intro_->imgTop = &ui::createImage(intro, "Top", ui::Place::centered({40, 20}), Color::black());
        intro_->imgBot = &ui::createImage(intro, "Bot", ui::Place::centered({40, 20}), Color::black());
        intro_->imgTop->setFilled(true);
        intro_->imgBot->setFilled(true);

        GameObject& lose = hidden(root, "loseGameUI");
        ui.loseGameUI = &lose;
        lose_ = &lose.addComponent<infinity::LoseGameController>();
        lose_->timelineWave = &ui::createImage(lose, "Timeline", ui::Place::centered({40, 20}), Color::white());
        lose_->timelineWave->setFilled(true);
        // The markers share one name, so they are told apart by their position in arrImageWave.
        for (int i = 0; i < 6; ++i) {
            lose_->arrImageWave.emplace_back(&ui::createImage(lose, "Marker", ui::Place::centered({10, 10}), Color::white()));
        }
        // Two distinct pictures, a rectangle at index 0 and a circle at index 1, let a test see
        // which state a marker shows.
        lose_->arrSpriteWave = {VectorShape::rectangle({1.0f, 1.0f}, Color::white()),
                                VectorShape::circle(0.5f, Color::black())};

        GameObject& reborn = hidden(root, "RebornUI");
        ui.RebornUI = &reborn;
        reborn_ = &reborn.addComponent<infinity::RebornUIController>();
        reborn_->timeChooseRebornSet = 5.0f;
        reborn_->priceNeedToRebornPerTime = 5;
        reborn_->txtPrice = &ui::createLabel(reborn, "Price", ui::Place::centered({40, 20}), "");
        reborn_->txtTimeChooseReborn = &ui::createLabel(reborn, "Time", ui::Place::centered({40, 20}), "");

        GameObject& finish = hidden(root, "FinishGameUI");
        ui.FinishGameUI = &finish;
        finish_ = &finish.addComponent<infinity::FinishGameController>();
        finish_->txtGoldReward = &ui::createLabel(finish, "Gold", ui::Place::centered({40, 20}), "");
        finish_->txtGemReward = &ui::createLabel(finish, "Gem", ui::Place::centered({40, 20}), "");
        finish_->txtWeaponPartReward = &ui::createLabel(finish, "Parts", ui::Place::centered({40, 20}), "");
        finish_->btnWatchAds = &ui::createWidget(finish, "Watch", ui::Place::centered({40, 20}));
        finish_->btnx2Reward = &ui::createWidget(finish, "ClaimX2", ui::Place::centered({40, 20}));
        // Switched off on its own, in addition to the hidden panel around it, so opening the panel
        // shows the watch button without the doubled claim.
        finish_->btnx2Reward->setActive(false);

        GameObject& flash = hidden(root, "showLowHPUI");
        ui.showLowHPUI = &flash;
        flash_ = &flash.addComponent<infinity::LowerHPController>();

        const char* bosses[] = {"statSVikingUI", "statSecretUI", "statGodFather15UI", "statGodFather20UI"};
        // Runs parallel to the names above: index i in both belongs to the same boss. The entries
        // point at the controller's own fields, so the assignment at the end of the loop wires the
        // controller directly.
        Ref<GameObject>* slots[] = {&ui.statSVikingUI, &ui.statSecretUI, &ui.statGodFather15UI, &ui.statGodFather20UI};
        for (int i = 0; i < 4; ++i) {
            GameObject& panel = hidden(root, bosses[i]);
            GameObject& bar = ui::createWidget(panel, "Bar", ui::Place::centered({100, 10}));
            // The fill image is created before Stat joins the bar, so the component finds its
            // child in place from the start.
            ui::createImage(bar, "Fill", ui::Place::fill(), Color::white());
            bar.addComponent<shell::Stat>();
            *slots[i] = &panel;
        }
        ui.InforPlayerUI = &hidden(root, "InforPlayerUI");
        ui.imgBGMusic = &ui::createImage(root, "Music", ui::Place::centered({40, 40}), Color::white());
        ui.imgSound = &ui::createImage(root, "Sound", ui::Place::centered({40, 40}), Color::white());
        // Four circles of sizes 0.1, 0.2, 0.3 and 0.4, so no two pictures are equal and a swapped
        // one can be noticed.
        for (int i = 0; i < 4; ++i) ui.arrSpriteMusic[static_cast<std::size_t>(i)] = VectorShape::circle(0.1f * static_cast<float>(i + 1), Color::white());
        loader_ = &ui.gameObject().addComponent<shell::LevelLoader>();
        // This frame comes last on purpose: the components meet their first update with the
        // references above already filled in.
        frames();
        return ui;
    }

    // Managers, stand-ins and screens, started.
    InfinityUI& wholeScreen(int gems = 0) {
        // The order matters: the screens come last because they look for the managers and for the
        // claimed run and archer. On return three frames, 0.06 s, have passed.
        managers(gems);
        standIns();
        InfinityUI& ui = screens();
        frames();
        return ui;
    }

    // Ability numbers in the order of the boxes, so a test can check both the choice and its
    // order. Needs screens() to have run.
    std::vector<int> offered() const {
        std::vector<int> out;
        for (const auto& box : offer_->arrSkills) out.push_back(box->idSkill);
        return out;
    }
    // Reads the object's own flag, so a button inside a closed panel can still count as shown. An
    // unset reference counts as not shown.
    bool shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    int gems() const { return currency_->GetGem(); }
    int gold() const { return currency_->gold; }

    // Watches the rewarded advertisement now showing to its end, or closes it early.
    void watch() {
        // The first frame lets a request made just before reach the screen, and the two after the
        // end let the reward arrive and the screens react. A failed assertion here leaves this
        // helper but not the calling test, which goes on to its own checks.
        frames();
        ASSERT_TRUE(service_->watchToEnd());
        frames(2);
    }
    // Keeps the same frame rhythm as watch(), so the two outcomes differ in nothing but how the
    // advertisement ended.
    void closeEarly() {
        frames();
        ASSERT_TRUE(service_->closeShowing());
        frames(2);
    }
    // Loads every rewarded advertisement the run's screens offer.
    void loadAds() {
        ads_->LoadRewardX2Spin();
        ads_->LoadRewardSpinAgain();
        ads_->LoadX2FinishInfinity();
        ads_->LoadRebornReward();
        ads_->LoadRrwardChangeSkill();
        // 15 frames are 0.3 s, three times the 0.1 s load delay set in SetUp().
        frames(15);
    }

    // The registry holds a plain pointer to this member, so it lives in the fixture and outlasts
    // the engine, which TearDown() resets.
    SilentAudioDevice device_;
    std::unique_ptr<SimulatedAdService> service_;
    // From here on the pointers are borrowed: the engine's objects own the components, and nothing
    // here may delete them.
    shell::AudioManager* audio_ = nullptr;
    ads::GoogleAds* ads_ = nullptr;
    economy::ItemsManager* items_ = nullptr;
    shell::GameManager* gm_ = nullptr;
    economy::Currency* currency_ = nullptr;
    StandInRun* run_ = nullptr;
    StandInArcher* archer_ = nullptr;
    GameObject* canvas_ = nullptr;
    InfinityUI* ui_ = nullptr;
    infinity::parentSkills* offer_ = nullptr;
    infinity::Spin* spin_ = nullptr;
    infinity::parentSkillsPauseGame* pauseList_ = nullptr;
    infinity::IntroController* intro_ = nullptr;
    infinity::LoseGameController* lose_ = nullptr;
    infinity::RebornUIController* reborn_ = nullptr;
    infinity::FinishGameController* finish_ = nullptr;
    infinity::LowerHPController* flash_ = nullptr;
    shell::LevelLoader* loader_ = nullptr;
};

}  // namespace infinity_ui_test
