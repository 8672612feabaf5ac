#pragma once
// The shipped main menu with its bow screen open, over the real catalogue and purse: helpers
// to set a bow's stars, level and price for a case, to press the screen's buttons as a
// player would, and to read back the panel, the list, the notice and the goals.

#include "economy/currency.h"
#include "economy/items_manager.h"
#include "menu/menu_world.h"
#include "platform/ui/label.h"
#include "progress/goal_lists.h"
#include "shell/bows/show_weapon.h"
#include "shell/bows/weapons_ui.h"
#include "shell/game_ui.h"
#include "shell/notif_faled.h"

#include <gtest/gtest.h>

#include <string>

namespace bowstest {

using namespace platform;

class BowScreenWorld : public menutest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        openScreen();
    }

    void openScreen() {
        loadMenu();
        shell::GameUI::Instance()->OpenWeapons();
        frames(3);
    }

    economy::ItemsManager& items() { return *economy::ItemsManager::Instance(); }
    economy::Currency& purse() { return *economy::Currency::Instance(); }
    economy::Weapons& bow(int i) { return items().arrWeapons[static_cast<std::size_t>(i)]; }
    progress::GoalLists& goals() { return *progress::GoalLists::published(); }

    GameObject* screen() { return shell::GameUI::Instance()->WeaponUI.get(); }
    shell::WeaponsUI& weaponsUI() { return *screen()->getComponent<shell::WeaponsUI>(); }
    shell::ShowWeapon& panel() {
        return *screen()->transform().find("Card/BowUI/Detail")->gameObject().getComponent<shell::ShowWeapon>();
    }
    GameObject* at(const std::string& path) {
        Transform* t = screen()->transform().find("Card/" + path);
        return t ? &t->gameObject() : nullptr;
    }
    bool shown(const std::string& path) {
        GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    ui::Button* buttonAt(const std::string& path) {
        GameObject* o = at(path);
        return o ? o->getComponent<ui::Button>() : nullptr;
    }
    std::string textAt(const std::string& path) {
        GameObject* o = at(path);
        ui::Label* label = o ? o->getComponentInChildren<ui::Label>(true) : nullptr;
        return label ? label->text() : "<no label at " + path + ">";
    }
    // Presses the button and lets the frame end (the press's notice appears, closed notices go).
    void tapAt(const std::string& path) {
        press(buttonAt(path));
        frames(1);
    }

    // Shows bow `i` as a press on its box does, after the case set its fields.
    void watch(int i) {
        weaponsUI().UpdateUI();
        tapAt("BowUI/List/Bow" + std::to_string(i));
    }
    void setPurse(int gold, int gem) {
        purse().gold = gold;
        purse().gem = gem;
    }

    // The notice open now ("" without one): "title|text|caption".
    std::string notice() {
        shell::NotifFaled* n = shell::NotifFaled::Instance();
        if (!n || !n->gameObject().activeInHierarchy()) return "";
        return n->txtTittle->text() + "|" + n->txtContent->text() + "|" + n->txtButton->text();
    }
    void closeNotice() {
        if (shell::NotifFaled* n = shell::NotifFaled::Instance()) press(n->btnNotif.get());
        frames(1);
    }

    int questProgress(progress::GoalTypeDaily type) {
        int sum = 0;
        for (const auto& q : goals().Quests)
            if (q.goal.goalType == type) sum += q.goal.currentAmount;
        return sum;
    }
    int achievementProgress(progress::GoalTypeAchievement type) {
        int sum = 0;
        for (const auto& a : goals().achievements)
            if (a.goal.goalType == type) sum += a.goal.currentAmount;
        return sum;
    }
};

}  // namespace bowstest
