#pragma once
// The real main menu with its wardrobe, over a temporary data folder: presses on the screen's
// boxes, tabs and pop-up, and what every archer figure of the menu wears.

#include "campaign/cplayer_controller.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "economy/outfit/outfit_texts.h"
#include "economy/outfit/outfit_ui.h"
#include "economy/wardrobe/player_ui_controller.h"
#include "menu/menu_world.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/game_manager.h"
#include "shell/game_ui.h"
#include "shell/notif_ui.h"

#include <string>

namespace wardrobetest {

using namespace platform;

// The skin every slot of one part ("head", "body", "bow") of a figure shows; "mixed" when its
// slots disagree.
inline std::string skinOnPart(SkeletonAnimation& figure, const std::string& part) {
    const Skeleton& skeleton = figure.posedSkeleton();
    std::string shown;
    for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
        if (skeleton.data().slots[i].part != part) continue;
        const std::string& skin = skeleton.slotSkin(static_cast<int>(i)).name;
        if (shown.empty()) shown = skin;
        else if (shown != skin) return "mixed";
    }
    return shown;
}

class WardrobeWorld : public menutest::MenuWorld {
protected:
    static constexpr const char* kScreen = "Panels/OutfitUI/Card/";

    // The menu, and the wardrobe opened through its button on the home view.
    void openWardrobe() {
        loadMenu();
        press(button("Home/playerUI/Outfit"));
        frames(2);
        ASSERT_NE(screen(), nullptr);
        ASSERT_TRUE(screen()->gameObject().activeInHierarchy());
    }
    economy::OutfitUI* screen() { return economy::OutfitUI::Instance(); }
    economy::ItemsManager& items() { return *economy::ItemsManager::Instance(); }
    economy::Currency& purse() { return *economy::Currency::Instance(); }
    economy::Outfit& entry(bool heads, int i) {
        return (heads ? items().arrHeads : items().arrClothes).at(static_cast<std::size_t>(i));
    }

    std::string boxPath(bool heads, int i, const char* part) {
        return std::string(kScreen) + (heads ? "HeadUI/ListArea/List/Viewport/Content/Head" : "ClothesUI/ListArea/List/Viewport/Content/Clothes") +
               std::to_string(i) + "/" + part;
    }
    ui::Button* boxButton(bool heads, int i, const char* which) { return button(boxPath(heads, i, which).c_str()); }
    std::string boxText(bool heads, int i, const char* label) {
        GameObject* o = find(boxPath(heads, i, label).c_str());
        auto* l = o ? o->getComponent<ui::Label>() : nullptr;
        return l ? l->text() : "<none>";
    }
    bool boxShows(bool heads, int i, const char* part) {
        GameObject* o = find(boxPath(heads, i, part).c_str());
        return o && o->activeInHierarchy();
    }
    ui::Button* screenButton(const char* name) { return button((std::string(kScreen) + name).c_str()); }
    // Switches to a tab through its button, unless it is the open one.
    void showTab(bool heads) {
        ui::Button* tab = screenButton(heads ? "btnHead" : "btnClothes");
        ASSERT_NE(tab, nullptr);
        if (!tab->isInteractable()) return;
        EXPECT_TRUE(clickFirst(press(tab)));
        frames(1);
    }

    // The open pop-up, or null.
    shell::NotifUI* notif() {
        GameObject* o = find("NotifUI");
        return o ? o->getComponent<shell::NotifUI>() : nullptr;
    }
    int openNotifs() {
        int n = 0;
        GameObject* canvas = engine_->find("GameUI");
        for (const auto* child : canvas->transform().children()) n += child->gameObject().name() == "NotifUI" ? 1 : 0;
        return n;
    }
    static std::string text(const Ref<ui::Label>& label) { return label ? label->text() : "<none>"; }
    template <class W>
    static bool shows(const Ref<W>& widget) {
        return widget && widget->gameObject().activeSelf();
    }

    // The figures: the menu's archer, the head tab's and the clothes tab's.
    SkeletonAnimation& figureOf(economy::PlayerUIController& controller) {
        auto* figure = controller.arrBodyPart.at(0)->getComponent<SkeletonAnimation>();
        EXPECT_NE(figure, nullptr);
        return *figure;
    }
    SkeletonAnimation& menuFigure() { return figureOf(*economy::PlayerUIController::Instance()); }
    SkeletonAnimation& previewFigure(bool heads) {
        GameObject* o = heads ? screen()->playerPreviewHead.get() : screen()->playerPreviewOutfit.get();
        return figureOf(*o->getComponent<economy::PlayerUIController>());
    }

    bool previewFigureShown(bool heads) {
        GameObject* o = heads ? screen()->playerPreviewHead.get() : screen()->playerPreviewOutfit.get();
        return o && o->activeSelf();
    }

    // Progress of every daily quest goal and every achievement of a kind, summed.
    int questProgress(progress::GoalTypeDaily type) {
        int sum = 0;
        for (const auto& q : shell::GameManager::Instance()->Quests) sum += q.goal.goalType == type ? q.goal.currentAmount : 0;
        return sum;
    }
    int achievementProgress(progress::GoalTypeAchievement type) {
        int sum = 0;
        for (const auto& a : shell::GameManager::Instance()->achievements)
            sum += a.goal.goalType == type ? a.goal.currentAmount : 0;
        return sum;
    }
    int questCount(progress::GoalTypeDaily type) {
        int n = 0;
        for (const auto& q : shell::GameManager::Instance()->Quests) n += q.goal.goalType == type ? 1 : 0;
        return n;
    }
    int achievementCount(progress::GoalTypeAchievement type) {
        int n = 0;
        for (const auto& a : shell::GameManager::Instance()->achievements) n += a.goal.goalType == type ? 1 : 0;
        return n;
    }
};

}  // namespace wardrobetest
