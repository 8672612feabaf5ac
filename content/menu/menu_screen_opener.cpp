#include "content/menu/menu_screen_opener.h"

#include "campaign/load_level_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "shell/bows/weapons_ui.h"
#include "shell/game_ui.h"
#include "shell/setting_ui.h"

#include <algorithm>

namespace content {

const std::vector<std::string>& MenuScreenOpener::screens() {
    static const std::vector<std::string> names = {"settings", "info", "map", "details", "quests", "rewards", "bows", "arrows"};
    return names;
}

std::string MenuScreenOpener::problem(std::string_view screen) {
    const auto& names = screens();
    if (std::find(names.begin(), names.end(), screen) != names.end()) return {};
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "menu:" : ", menu:") + name;
    return "\"" + std::string(screen) + "\" is no menu screen: " + list;
}

void MenuScreenOpener::update() {
    shell::GameUI* ui = shell::GameUI::Instance();
    if (!ui) return;
    engine().destroy(gameObject());
    if (screen_ == "quests") {
        ui->OpenQuest();
    } else if (screen_ == "bows" || screen_ == "arrows") {
        ui->OpenWeapons();
        platform::GameObject* panel = ui->WeaponUI.get();
        auto* bows = panel ? panel->getComponent<shell::WeaponsUI>() : nullptr;
        if (bows && screen_ == "arrows") bows->ShowArrowUI();
    } else if (screen_ == "rewards") {
        ui->OpenFreeDailyUI();
    } else if (screen_ == "map" || screen_ == "details") {
        ui->OpenLoadCampaignUI();
        platform::GameObject* map = ui->LoadCampaignUI.get();
        auto* levels = map ? map->getComponent<campaign::LoadLevelController>() : nullptr;
        // The current level's details, as its button on the map opens them.
        if (levels && screen_ == "details") levels->showLevel(std::max(levels->lateLevel, 1) - 1);
    } else {
        ui->OpenSettingUI();
        if (screen_ != "info") return;
        platform::GameObject* panel = ui->SettingUI.get();
        if (auto* settings = panel ? panel->getComponentInChildren<shell::SettingUI>(true) : nullptr)
            settings->ShowInforGame();
    }
}

}  // namespace content
