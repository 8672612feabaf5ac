#pragma once
// The campaign map as the menu builds it: the app's own managers over a temporary data folder
// (the real catalogue and reward records), the scene's purse, the map panel from
// buildLevelMapPanel with its scene loader, shown and set up. The player's touches are
// injected at the buttons' places on the screen.

#include "campaign/detail_level.h"
#include "campaign/level_campaign_controller.h"
#include "campaign/load_level_controller.h"
#include "content/app/app_managers.h"
#include "content/level_map/level_map_panel.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "economy/currency.h"
#include "platform/core/engine.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "shell/game_manager.h"
#include "shell/level_loader.h"
#include "ui_kit/app_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace levelmaptest {

using namespace platform;

class LevelMapWorld : public uikittest::AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        startEngine(3, false);
        auto theme = content::loadTheme(assetPath(content::kThemeFile));
        ASSERT_TRUE(theme.value) << theme.error;
        theme_ = std::make_unique<content::Theme>(std::move(*theme.value));
    }

    shell::GameManager& gm() { return *shell::GameManager::Instance(); }
    void collect(std::initializer_list<int> levels) {
        for (int level : levels) gm().arrEnchantedLevel[static_cast<std::size_t>(level - 1)].WasGetReward = true;
    }
    // A battle scene for a level, standing in for the one the campaign will have.
    void addBattle(int level) {
        engine_->scenes().registerScene(level + 1, "battle " + std::to_string(level),
                                        [](Engine& e) { e.createObject("Battle"); });
    }
    void addEveryBattle() {
        for (int level = 1; level <= shell::kCampaignLevelCount; ++level) addBattle(level);
    }

    // The menu's scene: purse, canvas, the loading panel and the map, shown and set up.
    void openMap() {
        {
            Engine::ConstructionScope scope(*engine_);
            content::addSceneCurrency(*engine_);
            const content::UiKit kit(*theme_);
            ui::Canvas& canvas = ui::createCanvas(*engine_, "MenuUI");
            ui::Canvas& loading = ui::createCanvas(*engine_, "LoadingUI", 20);
            loader_ = &kit.loadingPanel(loading.gameObject(), loading.gameObject());
            map_ = &content::buildLevelMapPanel(*engine_, kit, canvas.gameObject(), *loader_, [this] { ++closed_; });
        }
        EXPECT_FALSE(map_->activeSelf()) << "the map is built hidden";
        map_->setActive(true);
        frames(2);
        controller().SetUp();
        frames(1);
    }
    campaign::LoadLevelController& controller() { return *map_->getComponent<campaign::LoadLevelController>(); }
    GameObject& levelButton(int level) { return *controller().arrLevel.at(static_cast<std::size_t>(level - 1)); }
    campaign::LevelCampaignController& level(int n) {
        return *levelButton(n).getComponent<campaign::LevelCampaignController>();
    }
    GameObject& details() { return *controller().pnlDetailLevel; }
    campaign::DetailLevel& detail() { return *details().getComponent<campaign::DetailLevel>(); }
    GameObject* find(GameObject& root, const char* path) {
        Transform* at = root.transform().find(path);
        return at ? &at->gameObject() : nullptr;
    }

    // A finger down and up on the middle of the object's rectangle, as the player taps it.
    void tap(GameObject& object) {
        const Vec2 at = object.getComponent<ui::RectTransform>()->screenRect().center();
        engine_->input().injectTouchDown(0, at);
        frames(1);
        engine_->input().injectTouchUp(0, at);
        frames(1);
    }
    // Brings a level's button into view and taps it.
    void tapLevel(int n) {
        controller().scrollToLevel(n);
        frames(1);
        tap(levelButton(n));
    }
    std::unique_ptr<content::Theme> theme_;
    shell::LevelLoader* loader_ = nullptr;
    GameObject* map_ = nullptr;
    int closed_ = 0;
};

}  // namespace levelmaptest
