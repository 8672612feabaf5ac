#pragma once
// What the shop screen's builders share: the look, the layout and the designer values, kept
// alive for the templates that run later (a chest, a reward entry, a notice, the confirmation
// panel are made while the game runs, after the builder's kit is gone).

#include "content/shop/shop_layout.h"
#include "content/shop/shop_notice.h"
#include "content/shop/shop_settings.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <memory>

namespace content {

class NotifSuccessed;

struct ShopKept {
    Theme theme;
    ShopLayout layout;
    ShopSettings settings;
};

struct ShopBuild {
    const UiKit& kit;
    const Theme& theme;
    const ShopLayout& l;
    const ShopSettings& s;
    std::shared_ptr<const ShopKept> kept;
    platform::Ref<platform::GameObject> canvas;  // where notices and the confirmation panel open
};

// The one-button notice over the canvas.
ShopNotice shopNotice(const ShopBuild& b);
// The refresh question: the notice with a gem beside its button's caption (the fee), and a
// close button to decline it.
ShopNotice shopPriceNotice(const ShopBuild& b);
// The confirmation panel over the canvas.
std::function<NotifSuccessed&()> confirmPanel(const ShopBuild& b);

// A price inside a button: the currency picture and the amount's label, side by side.
struct PriceTag {
    platform::ui::Image* icon = nullptr;
    platform::ui::Label* amount = nullptr;
};
PriceTag addPriceTag(const UiKit& kit, platform::GameObject& parent, const platform::ui::Place& place,
                     const platform::VectorShape& currency, const std::string& amount,
                     const platform::ui::TextStyle& style);

// The two tabs' bodies under the card's tabs.
platform::GameObject& buildChestTab(const ShopBuild& b, platform::GameObject& card, platform::GameObject& screen);
platform::GameObject& buildAccessoryTab(const ShopBuild& b, platform::GameObject& card);

}  // namespace content
