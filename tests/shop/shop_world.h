#pragma once
// The shop screen as the menu builds it, over the app's own managers (the shipped catalogue,
// purse, goals and count-downs) with the simulated advertising service, a temporary save
// folder and a fake clock. Frames are a fixed fiftieth of a second; buttons are pressed as
// the player presses them. startShop() may run again over the same folder: the game started
// anew with the same seed.

#include "ads/google_ads.h"
#include "content/app/app_managers.h"
#include "content/shop/accessories_box.h"
#include "content/shop/shop_panel.h"
#include "content/shop/shop_ui.h"
#include "content/shop/treasure_reward_controller.h"
#include "content/ui/theme.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "shell/game_manager.h"
#include "shell/notif_faled.h"
#include "ui_kit/app_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shoptest {

using namespace platform;

inline constexpr std::uint64_t kSeed = 11;

class ShopWorld : public uikittest::AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        auto theme = content::loadTheme(assetPath(content::kThemeFile));
        ASSERT_TRUE(theme.value) << theme.error;
        theme_ = std::move(*theme.value);
        adSettings_.loadDelaySeconds = 0.1;
        adSettings_.interstitialSeconds = 1.0;
        adSettings_.rewardedSeconds = 5.0;
        startShop();
    }

    // The game starting (again) with the shop screen built, hidden; `seed` seeds its streams.
    void startShop(std::uint64_t seed = kSeed) {
        adService_ = std::make_unique<SimulatedAdService>(adSettings_);
        startEngine(seed, false, [this](Engine& engine) { engine.addSystem<AdServiceSystem>(engine, *adService_); });
        const content::UiKit kit(theme_);
        {
            Engine::ConstructionScope scope(*engine_);
            content::addSceneCurrency(*engine_);
            ui::Canvas& canvas = ui::createCanvas(*engine_, "GameUI");
            closes_ = 0;
            shop_ = &content::buildShopPanel(*engine_, kit, canvas.gameObject(), [this] { ++closes_; });
        }
        frames(1);
    }
    // An empty save folder: a new player.
    void freshFolder() {
        engine_.reset();
        std::filesystem::remove_all(storage_->folder());
        storage_ = std::make_unique<Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        AppRegistry::get().setService<Storage>(storage_.get());
    }
    void openShop() {
        shop_->setActive(true);
        frames(2);
    }
    void openAccessories() {
        openShop();
        press(button("Card/btnAccessories"));
        frames(2);
    }

    GameObject* canvas() { return engine_->find("GameUI"); }
    GameObject* find(const std::string& path) {
        Transform* at = shop_->transform().find(path);
        return at ? &at->gameObject() : nullptr;
    }
    ui::Button* button(const std::string& path) {
        GameObject* object = find(path);
        return object ? object->getComponent<ui::Button>() : nullptr;
    }
    bool shown(const std::string& path) {
        GameObject* object = find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        GameObject* object = find(path);
        ui::Label* label = object ? object->getComponentInChildren<ui::Label>(true) : nullptr;
        return label ? label->text() : "<no label at " + path + ">";
    }
    // A finger down and up at the middle of what `path` names, a frame each, as the player taps.
    void tap(const std::string& path) {
        GameObject* object = find(path);
        ASSERT_NE(object, nullptr) << path;
        const Vec2 at = object->getComponent<ui::RectTransform>()->screenRect().center();
        engine_->input().injectPointerDown(at);
        frames(1);
        engine_->input().injectPointerUp(at);
        frames(1);
    }
    void seconds(double s) { frames(static_cast<int>(s * 50.0 + 0.5)); }

    // The notice open over the canvas: its title and text, or empty.
    std::string notice() {
        shell::NotifFaled* n = shell::NotifFaled::Instance();
        if (n == nullptr || !n->gameObject().activeInHierarchy()) return {};
        return (n->txtTittle ? n->txtTittle->text() : "") + " / " + (n->txtContent ? n->txtContent->text() : "");
    }
    void closeNotice() {
        shell::NotifFaled* n = shell::NotifFaled::Instance();
        ASSERT_NE(n, nullptr);
        press(n->btnNotif.get());
        frames(1);
    }

    shell::GameManager& gm() { return *shell::GameManager::Instance(); }
    economy::Currency& purse() { return *economy::Currency::Instance(); }
    const economy::ItemsManager& items() { return *economy::ItemsManager::Instance(); }
    content::TreasureRewardController& opening() { return *content::TreasureRewardController::Instance(); }

    // The goal of a type in the live lists (the shipped lists hold one of each used here).
    progress::QuestGoal* quest(progress::GoalTypeDaily type) {
        for (auto& q : gm().Quests) {
            if (q.goal.goalType == type) return &q.goal;
        }
        return nullptr;
    }
    progress::AchievementGoal* achievement(progress::GoalTypeAchievement type) {
        for (auto& a : gm().achievements) {
            if (a.goal.goalType == type) return &a.goal;
        }
        return nullptr;
    }

    // Every count of the purse, for comparing whole purses.
    static std::vector<int> counts(const economy::Currency& c) {
        return {c.gold,
                c.gem,
                c.fragmentsOfBasicBow,
                c.fragmentsOfBounceBow,
                c.fragmentsOfNaturalBow,
                c.fragmentsOfPowerBow,
                c.fragmentsOfShieldBow,
                c.fragmentsOfSplitBow,
                c.fragmentsOfTripleBow,
                c.fireArrow,
                c.iceArrow,
                c.poisonArrow,
                c.thunderArrow,
                c.ExplosiveArrow,
                c.lightArrow,
                c.healers,
                c.shields,
                c.tripleShots};
    }

    content::Theme theme_;
    SimulatedAdSettings adSettings_{};
    std::unique_ptr<SimulatedAdService> adService_;
    GameObject* shop_ = nullptr;
    int closes_ = 0;
};

}  // namespace shoptest
