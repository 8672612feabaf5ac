#include "content/menu/menu_screen_opener.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "shell/game_ui.h"
#include "shell/setting_ui.h"

#include <algorithm>

namespace content {

const std::vector<std::string>& MenuScreenOpener::screens() {
    static const std::vector<std::string> names = {"settings", "info"};
    return names;
}

std::string MenuScreenOpener::problem(std::string_view screen) {
    const auto& names = screens();
    if (std::find(names.begin(), names.end(), screen) != names.end()) return {};
    return "\"" + std::string(screen) + "\" is no menu screen: menu:settings or menu:info";
}

void MenuScreenOpener::update() {
    shell::GameUI* ui = shell::GameUI::Instance();
    if (!ui) return;
    engine().destroy(gameObject());
    ui->OpenSettingUI();
    if (screen_ != "info") return;
    platform::GameObject* panel = ui->SettingUI.get();
    if (auto* settings = panel ? panel->getComponentInChildren<shell::SettingUI>(true) : nullptr)
        settings->ShowInforGame();
}

}  // namespace content
