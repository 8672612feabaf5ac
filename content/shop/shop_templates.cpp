/*
 * Builds the parts of the shop that are made while the game runs: price tags, notices and the
 * confirmation panel. Apart from addPriceTag, the functions here return callables to be run later,
 * so these capture the shared ShopKept and a Ref to the canvas and make a new UiKit from the kept
 * theme at each call. Button callbacks hold a Ref to their panel and look it up when pressed, so a
 * press after the panel has gone does nothing.
 */
#include "content/goal_screens/goal_panel_parts.h"
#include "content/shop/notif_successed.h"
#include "content/shop/shop_views.h"
#include "content/ui/icons.h"
#include "platform/ui/widgets.h"
#include "shell/notif_faled.h"

namespace content {

using namespace platform;
using namespace platform::ui;

// Sizes follow the tag's height. At a height of 100 the icon is 80 square, centred 50 from the
// left edge, so it spans 10 to 90, and the amount starts at 105.
PriceTag addPriceTag(const UiKit& kit, GameObject& parent, const Place& place, const VectorShape& currency,
                     const std::string& amount, const TextStyle& style) {
    GameObject& tag = createWidget(parent, "Price", place);
    const float h = place.size.y;
    PriceTag out;
    out.icon = &kit.picture(tag, "imgTypePrice",
                            Place::at(anchor::kLeft, {h * 0.5f, 0.0f}, {h * 0.8f, h * 0.8f}).withPivot(anchor::kCenter),
                            currency);
    // The caller's style is copied so that just the alignment changes; left-aligned, the amount
    // keeps its distance from the icon whatever its length.
    TextStyle left = style;
    left.align = TextAlign::Left;
    out.amount = &kit.text(tag, "txtPrice", Place::stretch(h * 1.05f, 0.0f, 0.0f, 0.0f), amount, left);
    return out;
}

ShopNotice shopNotice(const ShopBuild& b) {
    // Copied out of the build data because the returned function must not hold a reference to it:
    // ShopBuild itself refers to a kit that is gone by the time a notice opens.
    std::shared_ptr<const ShopKept> kept = b.kept;
    Ref<GameObject> canvas = b.canvas;
    return [kept, canvas](const std::string& title, const std::string& text,
                          const std::string& caption) -> shell::NotifFaled* {
        GameObject* over = canvas.get();
        // With the canvas gone there is nowhere to open a notice, so callers have to be ready for
        // null.
        if (over == nullptr) return nullptr;
        const UiKit kit(kept->theme);
        return &kit.notice(*over, title, text, caption);
    };
}

// Wraps the plain notice and adds to what it made. The button is reached as the parent of its
// caption label and the card as the parent of the button, so a change to that nesting in the
// notice has to be followed here.
ShopNotice shopPriceNotice(const ShopBuild& b) {
    ShopNotice plain = shopNotice(b);
    std::shared_ptr<const ShopKept> kept = b.kept;
    return [plain, kept](const std::string& title, const std::string& text,
                         const std::string& caption) -> shell::NotifFaled* {
        shell::NotifFaled* notice = plain(title, text, caption);
        Label* shown = notice ? notice->txtButton.get() : nullptr;
        // Without a caption label the button cannot be found; the notice is then returned as it
        // is, or null if none was opened.
        if (shown == nullptr) return notice;
        // The caption is the fee; the gem sits at the button's left.
        const UiKit kit(kept->theme);
        GameObject& button = shown->gameObject().transform().parent()->gameObject();
        // The gem's side is 0.62 of the button's height: a button 100 high gets a gem of 62,
        // centred 55.8 from its left edge.
        const float h = kept->theme.notice.buttonSize.y * 0.62f;
        notice->imgPrice =
            &kit.picture(button, "imgPrice",
                         Place::at(anchor::kLeft, {h * 0.9f, 0.0f}, {h, h}).withPivot(anchor::kCenter), gemPicture());
        // A question asked before paying can be declined.
        GameObject& card = button.transform().parent()->gameObject();
        Ref<shell::NotifFaled> asked = notice;
        addCloseButton(kit, card, notice->gameObject(), kept->layout.closeButton, [asked] {
            if (shell::NotifFaled* n = asked.get()) n->ExitNotif();
        });
        return notice;
    };
}

std::function<NotifSuccessed&()> confirmPanel(const ShopBuild& b) {
    std::shared_ptr<const ShopKept> kept = b.kept;
    Ref<GameObject> canvas = b.canvas;
    return [kept, canvas]() -> NotifSuccessed& {
        const UiKit kit(kept->theme);
        const Theme& theme = kept->theme;
        const ShopLayout& l = kept->layout;
        GameObject& card = kit.panel(*canvas.get(), "NotifSuccessed", l.confirmPanel, "CONFIRM", theme.text.title);
        // The component sits on the card's parent, the whole screen, and the close button below is
        // given that same object.
        GameObject& screen = card.transform().parent()->gameObject();
        auto& confirm = screen.addComponent<NotifSuccessed>();
        if (Transform* title = card.transform().find("Title"))
            confirm.txtTitle = title->gameObject().getComponent<Label>();
        const float icon = l.confirmIcon;
        // Distance from the card's top edge to the content, 16 below the title band. It is used
        // negated because y grows upwards: a titleTop of 20 and a titleHeight of 60 give 96,
        // placed at -96.
        const float top = theme.panel.titleTop + theme.panel.titleHeight + 16.0f;
        Image& back =
            kit.plate(card, "ItemBack", Place::at(anchor::kTopLeft, {40.0f, -top}, {icon + 24.0f, icon + 24.0f}),
                      l.boxColour, theme.cell.cornerRadius);
        // Picture, count, name, description and price are made blank here and handed over through
        // the component's fields, since the item is not known to this function.
        confirm.imgItem = &kit.picture(back.gameObject(), "imgItem", Place::fill(12.0f), VectorShape{});
        TextStyle count = resized(theme.text.label, 30.0f);
        count.align = TextAlign::Right;
        confirm.txtCount = &kit.text(back.gameObject(), "txtCount", Place::bottomBand(36.0f, 6.0f), "", count);
        // Left margin 40, the plate (icon + 24), then a gap of 24. An icon of 120 puts the text at
        // 208; on a card 700 wide the text is then 456 wide, with 36 left free on the right.
        const float textLeft = 40.0f + icon + 24.0f + 24.0f;
        TextStyle name = resized(theme.text.label, 34.0f);
        name.align = TextAlign::Left;
        confirm.txtName = &kit.text(
            card, "txtName",
            Place::at(anchor::kTopLeft, {textLeft, -top}, {l.confirmPanel.x - textLeft - 36.0f, 44.0f}), "", name);
        TextStyle about = theme.text.hint;
        about.align = TextAlign::Left;
        // Starts 52 below the content's top, which is the name's height of 44 and a gap of 8. The
        // height of icon - 28 makes it end at icon + 24, level with the bottom of the item's
        // plate.
        Label& descriptions = kit.text(card, "txtDescriptions",
                                       Place::at(anchor::kTopLeft, {textLeft, -(top + 52.0f)},
                                                 {l.confirmPanel.x - textLeft - 36.0f, icon - 28.0f}),
                                       "", about);
        descriptions.setWrap(true);
        confirm.txtDescriptions = &descriptions;
        Ref<NotifSuccessed> self = &confirm;
        // The caption is a single blank because the price tag placed inside the button takes its
        // place.
        Button& buy = kit.button(
            card, "btnBuy", Place::at(anchor::kBottom, {0.0f, 40.0f}, {l.buyButton.x + 60.0f, l.buyButton.y + 8.0f}),
            " ", theme.buttons.claim, [self] {
                if (NotifSuccessed* c = self.get()) c->Buy();
            });
        const PriceTag price = addPriceTag(kit, buy.gameObject(), Place::centered({150.0f, l.buyButton.y * 0.8f}),
                                           VectorShape{}, "", theme.buttons.claim.caption);
        confirm.txtPrice = price.amount;
        confirm.imgTypePrice = price.icon;
        addCloseButton(kit, card, screen, l.closeButton, [self] {
            if (NotifSuccessed* c = self.get()) c->ExitNotifSuccessed();
        });
        screen.setActive(true);
        return confirm;
    };
}

}  // namespace content
