/*
 * Builds the whole shop screen: it loads the layout and settings, then makes the card, the purse
 * slot, the close button, the two tab buttons and the two tab bodies. If either file fails to
 * load, a broken screen with the error takes its place. ShopUI is added early, because the tab
 * buttons call it and the later parts are handed to it.
 */
#include "content/shop/shop_panel.h"

#include "content/goal_screens/goal_panel_parts.h"
#include "content/shop/shop_ui.h"
#include "content/shop/shop_views.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/widgets.h"

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// The two tabs: the open one is shown bright and cannot be pressed, the other dimmed.
Button& addTab(const ShopBuild& b, GameObject& card, const char* name, int column, const char* caption,
               std::function<void()> action) {
    // Places two tabs evenly about the middle: 200 wide with a gap of 10 they sit at -105 and 105.
    const float x = (static_cast<float>(column) - 0.5f) * (b.l.tab.x + b.l.tabGap);
    Button& tab = b.kit.button(card, name, Place::at(anchor::kTop, {x, -b.l.tabsTop}, b.l.tab), caption,
                               b.theme.buttons.claim, std::move(action));
    ColorBlock tint;
    tint.normal = Color{0.55f, 0.55f, 0.55f, 1.0f};
    tint.pressed = Color{0.45f, 0.45f, 0.45f, 1.0f};
    tint.disabled = Color::white();
    tab.setColors(tint);
    return tab;
}

}  // namespace

GameObject& buildShopPanel(Engine& engine, const UiKit& kit, GameObject& canvas, std::function<void()> onClose) {
    // Lives until the function returns, so the broken screen is built inside it too.
    Engine::ConstructionScope scope(engine);
    const ShopLayoutLoad layout = loadShopLayout(assetPath(kShopLayoutFile));
    const ShopSettingsLoad settings = loadShopSettings(assetPath(kShopSettingsFile));
    // Both errors are logged, although the broken screen shows only one, the layout's first.
    if (!layout.layout) Log::error(layout.error);
    if (!settings.settings) Log::error(settings.error);
    if (!layout.layout || !settings.settings) {
        return buildBrokenScreen(kit, canvas, "ShopUI", layout.layout ? settings.error : layout.error,
                                 std::move(onClose));
    }
    // Callbacks such as the chest factories run long after this function has returned, so the
    // theme, layout and settings are copied into one shared, constant object that they can hold on
    // to.
    auto kept = std::make_shared<const ShopKept>(ShopKept{kit.theme(), *layout.layout, *settings.settings});
    const ShopBuild b{kit, kit.theme(), kept->layout, kept->settings, kept, &canvas};
    const ShopLayout& l = kept->layout;

    GameObject& card = kit.panel(canvas, "ShopUI", l.card, "Shop", b.theme.text.title);
    // The panel call returns the card, and its parent is the full screen. ShopUI sits on that
    // parent, which is also what the caller gets back.
    GameObject& screen = card.transform().parent()->gameObject();
    auto& shop = screen.addComponent<ShopUI>();
    // The slot is centred on the title's band: with titleTop 20, titleHeight 60 and a slot 40
    // tall, it starts 30 below the card's top.
    const PanelLook& p = b.theme.panel;
    // Kept for the purse header the menu puts there.
    shop.headerMenu = &createWidget(
        card, "HeaderSlot",
        Place::at(anchor::kTopLeft, {30.0f, -(p.titleTop + (p.titleHeight - l.headerSlot.y) * 0.5f)}, l.headerSlot));
    // Moving onClose here is fine, as the failure branch that also moves it has already returned.
    addCloseButton(kit, card, screen, l.closeButton, std::move(onClose));

    Ref<ShopUI> self = &shop;
    shop.btnTreansure = &addTab(b, card, "btnTreansure", 0, "Chests", [self] {
        if (ShopUI* s = self.get()) s->ShowTreansure();
    });
    shop.btnAccessories = &addTab(b, card, "btnAccessories", 1, "Accessories", [self] {
        if (ShopUI* s = self.get()) s->ShowAccessories();
    });
    shop.accessoriesUI = &buildAccessoryTab(b, card);
    // Takes the screen as well as the card, since its opening panel must cover more than the card.
    shop.treansureUI = &buildChestTab(b, card, screen);
    return screen;
}

}  // namespace content
