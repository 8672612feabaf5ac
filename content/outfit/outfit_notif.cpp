/*
 * Builds the item pop-up and wires its widgets into the fields of a shell::NotifUI. The texts
 * start empty and the buy button starts without an action, because the wardrobe supplies both for
 * the item at hand. Closing goes back through NotifUI itself.
 */
#include "content/outfit/outfit_notif.h"

#include "content/goal_screens/goal_panel_parts.h"
#include "content/ui/icons.h"
#include "platform/ui/widgets.h"
#include "shell/notif_ui.h"

namespace content {

using namespace platform;
using namespace platform::ui;

shell::NotifUI& buildOutfitNotif(const UiKit& kit, const OutfitLayout& l, GameObject& canvas) {
    const Theme& theme = kit.theme();
    GameObject& card = kit.panel(canvas, "NotifUI", l.notif, "CONFIRM", theme.text.title);
    // NotifUI sits on the card's parent, so the component covers the whole pop-up and not just the
    // card.
    GameObject& screen = card.transform().parent()->gameObject();
    auto& notif = screen.addComponent<shell::NotifUI>();
    if (Transform* title = card.transform().find("Title")) notif.txtTitle = title->gameObject().getComponent<Label>();

    const PanelLook& p = theme.panel;
    // Distances below are measured down from the card's top edge. With titleTop 20, titleHeight 60
    // and notifItem 120, the picture starts at 80, the name at 206 and the description at 250.
    const float top = p.titleTop + p.titleHeight;
    Image& itemBack = kit.plate(card, "imgBGItem", Place::at(anchor::kTop, {0.0f, -top}, {l.notifItem, l.notifItem}),
                                l.itemColours.front(), theme.cell.cornerRadius);
    notif.imgBGItem = &itemBack;
    notif.imgItem = &kit.picture(itemBack.gameObject(), "imgItem", Place::fill(l.notifItem * 0.12f), iconPicture(""));
    notif.txtName = &kit.text(card, "txtName",
                              Place::at(anchor::kTop, {0.0f, -(top + l.notifItem + 6.0f)}, {l.notif.x - 2.0f * l.inset, 40.0f}),
                              "", theme.text.label);
    const float descriptionTop = top + l.notifItem + 50.0f;
    const float buttonBottom = l.inset;
    // The description fills what is left between the name and the button. With an inset of 20 and
    // a button 60 high it stops 88 above the card's bottom, 8 clear of the button.
    Label& description = kit.text(card, "txtDescriptions",
                                  Place::stretch(l.inset, buttonBottom + l.notifButton.y + 8.0f, l.inset, descriptionTop),
                                  "", theme.text.hint);
    description.setWrap(true);
    notif.txtDescriptions = &description;

    Button& buy = kit.button(card, "btnBuy", Place::at(anchor::kBottom, {0.0f, buttonBottom}, l.notifButton), "",
                             theme.buttons.go, {});
    notif.btnBuy = &buy;
    const float icon = l.notifButton.y * 0.55f;
    notif.imgTypePrice =
        &kit.picture(buy.gameObject(), "imgTypePrice", Place::at(anchor::kLeft, {l.notifButton.y * 0.3f, 0.0f}, {icon, icon}),
                     coinPicture());
    // The price starts where the icon ends: on a button 60 high the icon is 33 wide and begins at
    // 18, so the text begins at 51.
    notif.txtPrice = &kit.text(buy.gameObject(), "txtPrice", Place::stretch(icon + l.notifButton.y * 0.3f, 0.0f, 10.0f, 0.0f),
                               "", theme.buttons.go.caption);
    // The press comes later, so the action holds a handle and checks it instead of keeping a bare
    // pointer.
    Ref<shell::NotifUI> self = &notif;
    addCloseButton(kit, card, screen, l.closeButton, [self] {
        if (shell::NotifUI* n = self.get()) n->ExitNotifUI();
    });
    // Switched on last, once NotifUI's fields are all set.
    screen.setActive(true);
    return notif;
}

}  // namespace content
