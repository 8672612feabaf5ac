/*
 * Assembles the main menu scene from its layout and theme files. The world and the currency come
 * first, then a canvas whose root carries GameUI. Each covering screen is stored in GameUI
 * together with the hooks that refresh it, while the rules for the button badges are gathered in
 * HomeBadges. Only when the screens, badges and shortcuts are in place is the home view built,
 * followed by the archer preview. Hooks that reach a screen later go through a Ref or through
 * GameUI and check for null first.
 */
#include "content/menu/menu_scene.h"

#include "campaign/load_level_controller.h"
#include "content/app/app_managers.h"
#include "content/archer/archer_preview.h"
#include "content/bows/bow_panel.h"
#include "content/menu/dungeon_panel.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
#include "content/goal_screens/free_daily_panel.h"
#include "content/goal_screens/quest_panel.h"
#include "content/level_map/level_map_panel.h"
#include "content/menu/purse_header.h"
#include "content/outfit/outfit_panel.h"
#include "content/menu/settings_panel.h"
#include "content/shop/shop_panel.h"
#include "content/shop/shop_ui.h"
#include "content/ui/theme.h"
#include "economy/outfit/outfit_ui.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "progress/goal_badges.h"
#include "progress/quest_ui.h"
#include "shell/bows/weapons_ui.h"
#include "shell/free_rewards_badge.h"
#include "shell/game_ui.h"
#include "shell/level_loader.h"

namespace content {

using namespace platform;

namespace {

// The world behind the menu: level 1's road, where the archer preview stands.
void addBackdrop(Engine& engine, const MenuLayout& m) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setBackgroundColor(Color::hex(0x4F8FD0));
    cameraObject.transform().setPosition({m.camera.x, m.camera.y, -10.0f});
    camera.setOrthographicSize(m.cameraSize);
    // Without a readable road the error is logged and the menu still opens, showing the camera's
    // plain background colour.
    auto road = loadLevelLayout(assetPath(kLevel1LayoutFile));
    if (road.layout) {
        addLevelScenery(engine, *road.layout, cameraObject, 0);
    } else {
        Log::error(road.error);
    }
}

// The screens that cover the home view, given to GameUI before the home view is built.
HomeBadges menuPanels(Engine& engine, const UiKit& kit, const MenuLayout& m, GameObject& layer, shell::GameUI& ui,
                      shell::LevelLoader& loader) {
    // The close callbacks hold `ui` by reference, so GameUI must outlive the panels. It does so by
    // sitting on the canvas root, above the layer they are built in.
    ui.SettingUI = &buildSettingsPanel(kit, m, layer, [&ui] { ui.ExitSettingUI(); });
    ui.LoadDungeonUI = &buildLoadDungeonPanel(kit, m, layer, [&ui] { ui.ExitLoadDungeonUI(); });

    GameObject& map = buildLevelMapPanel(engine, kit, layer, loader, [&ui] { ui.ExitLoadCampaignUI(); });
    ui.LoadCampaignUI = &map;
    // The hook keeps a Ref and asks it again on each call, so a refresh after the screen is gone
    // does nothing.
    Ref<campaign::LoadLevelController> levels = map.getComponent<campaign::LoadLevelController>();
    ui.setUpLoadCampaignUI = [levels] {
        if (campaign::LoadLevelController* l = levels.get()) l->SetUp();
    };

    GameObject& quests = buildQuestPanel(engine, kit, layer, [&ui] { ui.ExitQuest(); });
    ui.QuestUI = &quests;
    Ref<progress::QuestUI> questScreen = quests.getComponent<progress::QuestUI>();
    if (progress::QuestUI* q = questScreen.get(); q && q->headerMenu) {
        // The purse at the card's top, as on the home view, filling the slot the screen keeps.
        const auto* slot = q->headerMenu->getComponent<ui::RectTransform>();
        // The purse takes the size of the slot the screen reserves for it; a slot without a
        // RectTransform gives a zero size.
        buildPurseHeader(kit, *q->headerMenu, ui::Place::centered(slot ? slot->sizeDelta() : Vec2{}), m.purseGap);
    }
    ui.updateQuestUI = [questScreen] {
        if (progress::QuestUI* q = questScreen.get()) q->UpdateUI();
    };

    GameObject& shop = buildShopPanel(engine, kit, layer, [&ui] { ui.ExitShop(); });
    ui.ShopUI = &shop;
    if (ShopUI* s = shop.getComponent<ShopUI>(); s && s->headerMenu) {
        const auto* slot = s->headerMenu->getComponent<ui::RectTransform>();
        buildPurseHeader(kit, *s->headerMenu, ui::Place::centered(slot ? slot->sizeDelta() : Vec2{}), m.purseGap);
    }

    // The quest screen's header goes to the shop's accessory tab.
    if (progress::QuestUI* q = questScreen.get()) {
        // Declared here because the shop has to exist before the quest header can point at it. The
        // shop is opened first and its tab picked afterwards.
        Ref<GameObject> shopRef = &shop;
        q->headerGoToGold = [&ui, shopRef] {
            ui.OpenShop();
            GameObject* screen = shopRef.get();
            if (ShopUI* s = screen ? screen->getComponent<ShopUI>() : nullptr) s->ShowAccessories();
        };
    }

    GameObject& wardrobe = buildOutfitPanel(engine, kit, layer, [&ui] { ui.ExitOutfit(); });
    ui.OutfitUI = &wardrobe;
    if (economy::OutfitUI* o = wardrobe.getComponent<economy::OutfitUI>()) {
        if (o->headerMenu) {
            const auto* slot = o->headerMenu->getComponent<ui::RectTransform>();
            buildPurseHeader(kit, *o->headerMenu, ui::Place::centered(slot ? slot->sizeDelta() : Vec2{}), m.purseGap);
        }
        // Its gold button goes to the shop's accessory tab too.
        Ref<GameObject> shopRef = &shop;
        // Unlike the quest and bow headers, this one closes its own screen before it opens the
        // shop.
        o->goToGold = [&ui, shopRef] {
            ui.ExitOutfit();
            ui.OpenShop();
            GameObject* screen = shopRef.get();
            if (ShopUI* s = screen ? screen->getComponent<ShopUI>() : nullptr) s->ShowAccessories();
        };
    }

    GameObject& bows = buildBowPanel(engine, kit, layer, [&ui] { ui.ExitWeapons(); });
    ui.WeaponUI = &bows;
    Ref<shell::WeaponsUI> bowScreen = bows.getComponent<shell::WeaponsUI>();
    // The bow screen's slot is found by its path, not through a headerMenu field. Renaming either
    // object in the bow panel would leave the screen without a purse and without an error.
    if (Transform* slot = bows.transform().find("Card/HeaderSlot")) {
        const auto* rect = slot->gameObject().getComponent<ui::RectTransform>();
        buildPurseHeader(kit, slot->gameObject(), ui::Place::centered(rect ? rect->sizeDelta() : Vec2{}), m.purseGap);
    }
    if (shell::WeaponsUI* w = bowScreen.get()) {
        // From the purse to the shop's accessory tab (the chests' shortcut is connected once
        // every screen is built, below).
        Ref<GameObject> shopRef = &shop;
        w->headerGoToGold = [&ui, shopRef] {
            ui.OpenShop();
            GameObject* screen = shopRef.get();
            if (ShopUI* s = screen ? screen->getComponent<ShopUI>() : nullptr) s->ShowAccessories();
        };
    }
    ui.updateWeaponUI = [bowScreen] {
        if (shell::WeaponsUI* w = bowScreen.get()) w->UpdateUI();
    };

    GameObject& freeRewards = buildFreeDailyPanel(engine, kit, layer, [&ui] { ui.ExitFreeDailyUI(); });
    ui.FreeDailyUI = &freeRewards;
    Ref<GameObject> freeRef = &freeRewards;
    HomeBadges badges;
    // This rule needs no screen, as it asks the published goals. The one below inspects the free
    // rewards panel itself and answers false once that panel is gone.
    badges.quests = [] { return progress::AnyPublishedGoalClaimable(); };
    badges.freeRewards = [freeRef] {
        const GameObject* screen = freeRef.get();
        return screen && shell::AnyFreeRewardReady(*screen);
    };
    return badges;
}

// The archer on the road beside the play button, dressed in what he wears; hidden while a
// level loads.
void addPreview(Engine& engine, const MenuLayout& m, shell::GameUI& ui, shell::LevelLoader& loader) {
    // Runs after the home view is built, so setupPlayerPreview is still unset while that view is
    // being made.
    economy::PlayerUIController& preview = addArcherPreview(engine, "PlayerPreview", m.archerPreviewFeet, m.archerPreviewHeight);
    Ref<economy::PlayerUIController> figure = &preview;
    ui.setupPlayerPreview = [figure] {
        if (economy::PlayerUIController* f = figure.get()) f->Setup();
    };
    loader.player = &preview.gameObject();
}

// The bow screen's shortcut to the chests, once every panel is built: it shows only when the
// menu has a shop, which it opens on its chest tab.
void connectBowShortcuts(shell::GameUI& ui) {
    // Reads WeaponUI and ShopUI as they stand after morePanels, which may have set its own. If
    // there is no bow screen or no shop, openChestShop stays unset.
    GameObject* bows = ui.WeaponUI.get();
    auto* screen = bows ? bows->getComponent<shell::WeaponsUI>() : nullptr;
    if (!screen || !ui.ShopUI) return;
    screen->openChestShop = [&ui] {
        ui.OpenShop();
        // The shop is looked up when the button is pressed, so the shortcut follows whatever
        // GameUI holds at that moment.
        GameObject* shop = ui.ShopUI.get();
        if (ShopUI* tabs = shop ? shop->getComponent<ShopUI>() : nullptr) tabs->ShowTreansure();
    };
}

}  // namespace

void buildMenuScene(Engine& engine, const MenuPanelsBuilder& morePanels) {
    auto layoutLoad = loadMenuLayout(assetPath(kMenuLayoutFile));
    // A refused layout does not stop the menu. It is logged and replaced by a default MenuLayout,
    // whose sizes and distances are zero and whose texts are empty. The theme below is handled the
    // same way.
    if (!layoutLoad.layout) Log::error(layoutLoad.error);
    const MenuLayout m = layoutLoad.layout ? std::move(*layoutLoad.layout) : MenuLayout{};
    addBackdrop(engine, m);
    addSceneCurrency(engine);

    auto themeLoad = loadTheme(assetPath(kThemeFile));
    if (!themeLoad.value) Log::error(themeLoad.error);
    const Theme theme = themeLoad.value ? std::move(*themeLoad.value) : Theme{};
    // The layout, the theme and the kit are locals of this function. Button callbacks and hooks
    // run after it has returned, so they must not keep references to these.
    const UiKit kit(theme);
    ui::Canvas& canvas = ui::createCanvas(engine, "GameUI");
    GameObject& root = canvas.gameObject();
    // Added before any panel, because the panels store themselves in it and their callbacks refer
    // to it.
    auto& ui = root.addComponent<shell::GameUI>();

    // From the bottom up: the home view, the panels that cover it, the loading panel over all.
    GameObject& home = ui::createWidget(root, "Home", ui::Place::fill());
    GameObject& panels = ui::createWidget(root, "Panels", ui::Place::fill());
    // Made after the Panels layer so that it lies above it, yet before the panels themselves,
    // since the level map needs the loader.
    shell::LevelLoader& loader = kit.loadingPanel(root, root);
    HomeBadges badges = menuPanels(engine, kit, m, panels, ui, loader);
    if (morePanels) {
        HomeBadges more = morePanels(kit, m, panels, ui, loader);
        // Only a rule that was actually returned replaces the menu's own. A builder that sets just
        // `quests` leaves the free rewards badge reading the panel built above.
        if (more.quests) badges.quests = std::move(more.quests);
        if (more.freeRewards) badges.freeRewards = std::move(more.freeRewards);
    }
    // Has to follow morePanels, or a shop or bow screen added there would be missed.
    connectBowShortcuts(ui);
    buildHomeView(kit, m, home, ui, loader, badges);
    addPreview(engine, m, ui, loader);
}

}  // namespace content
