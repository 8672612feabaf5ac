#pragma once
// A campaign level for the tests: the app-wide managers over a temporary data folder, a
// simulated advertising service, an enemy pool of killable bowmen, a stop-point area, a
// stand-in archer that walks right and stops in the area as the real one does, the level
// controller with a wave script, and the level's controls built from plain widgets.

#include "ads/google_ads.h"
#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/enemy_level_1.h"
#include "campaign/level_archer.h"
#include "campaign/use_skill_controller.h"
#include "combat/combat_world.h"
#include "combat/object_pooler.h"
#include "combat/scene_tags.h"
#include "economy/items_manager.h"
#include "economy/managers_world.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "shell/audio_manager.h"
#include "shell/level_loader.h"
#include "shell/shell_world.h"

#include <type_traits>

namespace campaigntest {

using namespace platform;
using campaign::CampaignManager;
using campaign::CampaignUIController;

inline constexpr int kWalkSpeed = 4;

// Walks right while IsMoving; entering the stop-point area stops him, makes him kinematic
// and tells the level controller, like the campaign archer.
class WalkingArcher : public Component, public campaign::LevelArcher {
public:
    WalkingArcher() : Component(Tick::FixedUpdate) {}
    bool moving = false;
    bool won = false;
    bool multiArrow = false;
    combat::ArrowSkills skills;
    int fullHeals = 0;
    int stopsEntered = 0;

    void awake() override { combat::claimSceneInstance<campaign::LevelArcher>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<campaign::LevelArcher>(*this); }
    bool IsMoving() const override { return moving; }
    void setIsMoving(bool m) override {
        moving = m;
        if (m) body()->setKinematic(false);
    }
    void setWinGame(bool w) override { won = w; }
    void setIsGotMultiArrow(bool on) override { multiArrow = on; }
    void setArrowSkills(const combat::ArrowSkills& s) override { skills = s; }
    void RestoreFullHealth() override { ++fullHeals; }

    void fixedUpdate() override { body()->setVelocity({moving ? float(kWalkSpeed) : 0.0f, 0.0f}); }
    void onTriggerEnter(Collider2D& other) override {
        if (!other.gameObject().compareTag(combat::scene_tags::StopPoint)) return;
        ++stopsEntered;
        moving = false;
        body()->setVelocity({0, 0});
        body()->setKinematic(true);
        if (CampaignManager* level = CampaignManager::Instance()) {
            level->IsFighting = true;
            level->UpdateStopPoint();
        }
    }
    Rigidbody2D* body() const { return gameObject().getComponent<Rigidbody2D>(); }
};

inline std::vector<SoundEntry> levelSounds() {
    using shell_test::entry;
    return {entry("BtnClick", 0.2), entry("Winning", 2.0), entry("Lose", 2.0), entry("Hurt", 0.2),
            entry("Forest", 4.0, true), entry("BackgroundMenu", 4.0, true)};
}

// Arrows named as the shop names them, at the catalogue indices the rewards use.
inline economy::Catalogue levelCatalogue() {
    economy::Catalogue c = managers_test::smallCatalogue();
    const char* names[] = {"Normal Arrow", "Fire Arrow", "Ice Arrow", "Light Arrow"};
    for (std::size_t i = 0; i < c.arrArrows.size(); ++i) c.arrArrows[i].name = names[i];
    // The boosters in the shop's order: the healer at 1, the triple shot at 3.
    c.arrBoosters.resize(4);
    const economy::TypeAccessories kinds[] = {economy::TypeAccessories::Gold, economy::TypeAccessories::Healer,
                                              economy::TypeAccessories::Shield, economy::TypeAccessories::TripleShot};
    for (std::size_t i = 0; i < 4; ++i) c.arrBoosters[i].typeAccessories = kinds[i];
    return c;
}

// Level 1's waves, for the level built here by hand: two bowmen on ledges, then one on the
// ground and one on a ledge, all of level 1.
inline campaign::LevelScript level1Waves() {
    return {1,
            {{{"ArcheryCampaignOnSky", 8.5f, 0}, {"ArcheryCampaignOnSky", 8.5f, 1}},
             {{"ArcheryCampaignOnGround", 8.5f, 0}, {"ArcheryCampaignOnSky", 8.5f, 1}}}};
}

// Level rewards: level 1 pays 100 gold, a fragment of bow 1 and three ice arrows.
inline shell::GameManagerData levelManagerData() {
    shell::GameManagerData d = shell_test::smallManagerData();
    d.Quests.push_back(managers_test::quest(progress::GoalTypeDaily::CompleteLevels, 2, 10));
    d.arrEnchantedLevel[0] = {false, 100.0f, 1, 2, 3};
    d.arrEnchantedLevel[1] = {false, 125.0f, 0, 1, 2};
    return d;
}

class CampaignWorld : public combattest::CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        AppRegistry::get().setService<AudioDevice>(&device_);
        ui::UiSystem::ensure(engine());
        SimulatedAdSettings adSettings;
        adSettings.loadDelaySeconds = 0.1;
        adSettings.rewardedSeconds = 1.0;
        service_ = std::make_unique<SimulatedAdService>(adSettings);
        engine().addSystem<AdServiceSystem>(engine(), *service_);
    }
    void TearDown() override {
        engine_.reset();
        service_.reset();
        CombatWorld::TearDown();
    }

    // The app-wide managers, the purse and the advertising controller.
    void managers(shell::GameManagerData data = levelManagerData()) {
        audio_ = &engine().createObject("AudioManager").addComponent<shell::AudioManager>(levelSounds());
        ads::AdSettings units;
        units.bannerUnitId = "banner";
        units.interstitialUnitId = "inter";
        units.rewarded = {"treasure", "gold", "gem", "x2spin", "again", "x2infinity", "reborn", "x2campaign", "skill"};
        ads_ = &engine().createObject("GoogleAds").addComponent<ads::GoogleAds>(units);
        items_ = &engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(levelCatalogue());
        gm_ = &gameManager(std::move(data));
        currency_ = &currency();
    }

    // A bowman the pool hands out: killable, reporting his death to the wave counter.
    static Template bowmanTemplate() {
        return [](GameObject& o) {
            o.setName("bowman");
            o.setTag(std::string(combat::scene_tags::Enemy));
            o.addComponent<Rigidbody2D>(BodyType::Kinematic);
            auto& controller = o.addComponent<combattest::TestEnemyController>();
            controller.timeKnockBackSet = 0.3f;
            controller.timeWaitAttackSet = 0.5f;
            auto& stat = o.addComponent<combattest::TestEnemyStat>();
            stat.healthLevel0 = 10.0f;
            stat.damageLevel0 = 1.0f;
            stat.attackSpeed = 1.0f;
            auto& fight = o.addComponent<combattest::TestEnemyCombat>();
            fight.timeFromDieToDestroyObject = 1.0f;
        };
    }

    void enemyPool() {
        auto& pooler = engine().createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
        pooler.pools = {{"ArcheryCampaignOnSky", bowmanTemplate(), 3}, {"ArcheryCampaignOnGround", bowmanTemplate(), 3}};
        pooler_ = &pooler;
    }

    // The stop-point area at x, the archer at -6 on the ground line, the level controller
    // with the given wave script.
    template <class Script = campaign::EnemyLevel_1>
    Script& level(float stopX = -2.0f, float distance = 6.0f, int maxWave = 2) {
        auto& point = engine().createObject("StopPoint");
        point.setTag(std::string(combat::scene_tags::StopPoint));
        point.transform().setPosition({stopX, 0, 0});
        point.addComponent<BoxCollider2D>(Vec2{0.5f, 4.0f}).setTrigger(true);
        stopPoint_ = &point;

        auto& hero = engine().createObject("Archer");
        hero.setTag(std::string(combat::scene_tags::Player));
        hero.transform().setPosition({-6, 0, 0});
        hero.addComponent<Rigidbody2D>(BodyType::Dynamic).setGravityScale(0.0f);
        hero.addComponent<BoxCollider2D>(Vec2{0.6f, 1.6f});
        archer_ = &hero.addComponent<WalkingArcher>();

        auto& object = engine().createObject("CampaignManager");
        level_ = &object.addComponent<CampaignManager>();
        level_->id = 0;
        level_->musicName = "Forest";
        level_->stopPoint = &point;
        level_->DistanceStopPoint = distance;
        level_->timeWaitCreateEnemy = 0.5f;
        Script& script = object.addComponent<Script>();
        if constexpr (std::is_base_of_v<campaign::ScriptedCampaignLevel, Script>) script.script = level1Waves();
        script.maxWave = maxWave;
        for (int w = 1; w <= campaign::kMaxWaves; ++w) {
            *script.spawnPointsOf(w) = {{8, 1, 0}, {9, 2, 0}, {10, 1, 0}, {11, 2, 0}};
        }
        return script;
    }

    // The controls: panels hidden, booster buttons with their cool-down display.
    CampaignUIController& controls() {
        ui::Canvas& canvas = ui::createCanvas(engine(), "HUD");
        GameObject& root = canvas.gameObject();
        auto& ui = engine().createObject("CampaignUI").addComponent<CampaignUIController>();
        auto panel = [&](const char* name) {
            GameObject& p = ui::createWidget(root, name, ui::Place::fill());
            p.setActive(false);
            return &p;
        };
        ui.WinGameUI = panel("Win");
        ui.LoseGameUI = panel("Lose");
        ui.PauseGameUI = panel("Pause");
        auto booster = [&](const char* name) {
            ui::Button& b = ui::createButton(root, name, ui::Place::centered({80, 80}), "");
            auto& coolDown = b.gameObject().addComponent<campaign::UseSkillController>();
            coolDown.btnSkill = &b;
            coolDown.imgSkill = b.gameObject().getComponent<ui::Image>();
            ui::Image& shade = ui::createImage(b.gameObject(), "Shade", ui::Place::fill(), Color::black());
            shade.setFilled(true);
            shade.setFillMethod(ui::FillMethod::Radial360);
            shade.gameObject().setActive(false);
            coolDown.imgBG = &shade;
            coolDown.timeWaitSet = 2.0f;
            return &b.gameObject();
        };
        ui.healthGO = booster("Healer");
        ui.multipArrowGO = booster("TripleShot");
        ui.txtHealth = &ui::createLabel(root, "HealthCount", ui::Place::centered({40, 40}), "");
        ui.txtMultipArrow = &ui::createLabel(root, "TripleCount", ui::Place::centered({40, 40}), "");
        ui.btnArrow1 = &ui::createButton(root, "Arrow1", ui::Place::centered({80, 80}), "");
        ui.btnArrow2 = &ui::createButton(root, "Arrow2", ui::Place::centered({80, 80}), "");
        ui.focusArrow1 = &ui::createWidget(root, "Focus1", ui::Place::centered({90, 90}));
        ui.focusArrow2 = &ui::createWidget(root, "Focus2", ui::Place::centered({90, 90}));
        ui.focusArrow1->setActive(false);
        ui.focusArrow2->setActive(false);
        ui.txtArrow1 = &ui::createLabel(root, "Arrow1Count", ui::Place::centered({40, 40}), "");
        ui.txtArrow2 = &ui::createLabel(root, "Arrow2Count", ui::Place::centered({40, 40}), "");
        ui.txtGoldHeadShot = &ui::createLabel(root, "HeadShotGold", ui::Place::centered({80, 40}), "");
        loader_ = &ui.gameObject().addComponent<shell::LevelLoader>();
        ui_ = &ui;
        return ui;
    }

    // Managers, pool, level and controls, started.
    campaign::EnemyLevel_1& wholeLevel() {
        managers();
        enemyPool();
        auto& script = level();
        controls();
        frame();
        return script;
    }

    // Live, active enemies the pool has handed out.
    std::vector<combat::EnemyCombat*> liveEnemies() const {
        std::vector<combat::EnemyCombat*> out;
        for (auto* e : live<combat::EnemyCombat>()) {
            if (!e->enemyController || !e->enemyController->IsEnemyDead) out.push_back(e);
        }
        return out;
    }
    void killAll() {
        for (auto* e : liveEnemies()) e->TakeDamage(1000, false, false);
    }
    // Frames until the archer stops at a stop point (or the limit).
    int walkUntilStopped(int limit = 400) {
        int n = 0;
        frame();
        while (archer_->moving && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    SilentAudioDevice device_;
    std::unique_ptr<SimulatedAdService> service_;
    shell::AudioManager* audio_ = nullptr;
    ads::GoogleAds* ads_ = nullptr;
    economy::ItemsManager* items_ = nullptr;
    shell::GameManager* gm_ = nullptr;
    economy::Currency* currency_ = nullptr;
    combat::ObjectPooler* pooler_ = nullptr;
    GameObject* stopPoint_ = nullptr;
    WalkingArcher* archer_ = nullptr;
    CampaignManager* level_ = nullptr;
    CampaignUIController* ui_ = nullptr;
    shell::LevelLoader* loader_ = nullptr;
};

}  // namespace campaigntest
