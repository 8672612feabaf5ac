// The ability offer: three boxes side by side, each a button with the ability's picture,
// name and description, the two re-roll buttons under them, and the line that tells what
// was just taken.

#include "content/infinity_ui/infinity_pictures.h"
#include "content/infinity_ui/screen_parts.h"
#include "content/ui/icons.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/parent_skills.h"
#include "infinity/ui/skillbox.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/panel_animator.h"
#include "platform/ui/widgets.h"

#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// One offer box; made by the offer list as it wakes, so it keeps what it needs of the look.
Template skillBoxTemplate(std::shared_ptr<const Theme> theme, Vec2 size, float icon) {
    // The theme pointer and the sizes are captured by value, so the theme stays alive for as long
    // as this template does. The screen's own kit is not captured; each box builds a fresh one
    // from the theme.
    return [theme, size, icon](GameObject& o) {
        o.setName("Skillbox");
        Place::centered(size).applyTo(o.addComponent<RectTransform>());
        const UiKit kit(*theme);
        auto& box = o.addComponent<infinity::Skillbox>();
        box.pictures = infinityIconPicture;
        // The press handler goes through a Ref and checks it on each press, so a press that finds
        // no box behind it does nothing.
        Ref<infinity::Skillbox> self = &box;
        // Only the face and the corners are replaced; the rest of the look stays that of a neutral
        // button.
        ButtonLook look = theme->buttons.neutral;
        look.face = theme->cell.back;
        look.cornerRadius = theme->cell.cornerRadius;
        Button& button = kit.button(o, "btnPick", Place::fill(), "", look, [self] {
            if (infinity::Skillbox* picked = self.get()) picked->PickedSkill();
        });
        GameObject& face = button.gameObject();
        // Everything below the picture is offset by the icon's size, so a new skillIcon shifts the
        // name and description along with it. With an icon of 120 the picture ends at 138, the
        // name starts at 150, and the description starts at 200.
        box.imgSkill = &kit.picture(face, "imgSkill", Place::at(anchor::kTop, {0.0f, -18.0f}, {icon, icon}), VectorShape{});
        box.txtName = &kit.text(face, "txtName", Place::at(anchor::kTop, {0.0f, -(30.0f + icon)}, {size.x - 16.0f, 40.0f}),
                                "", resized(theme->text.label, 26.0f));
        Label& text = kit.text(face, "txtDescription",
                               Place::stretch(14.0f, 14.0f, 14.0f, 80.0f + icon), "", resized(theme->text.hint, 21.0f));
        text.setWrap(true);
        box.txtDescription = &text;
    };
}

void addRerollButtons(const ScreenBuild& b, GameObject& card) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    const float h = theme.sizes.compactButton;
    GameObject& group = createWidget(card, "GroundButtonsUI",
                                     Place::at(anchor::kBottom, {0.0f, 52.0f}, {l.offerCard.x - 80.0f, h}));
    // Two buttons and the 40 between them fill the group exactly: a card 900 wide gives 390 + 40 +
    // 390 = 820, which is 900 - 80.
    const Grid buttons = Grid::centered(2, 1, {(l.offerCard.x - 120.0f) * 0.5f, h}, {40.0f, 0.0f});
    // The handlers capture the controller itself rather than the build struct, which serves only
    // while the screen is put together. The controller has to outlive the buttons.
    infinity::InfinityUI& ui = b.ui;
    Button& gems = b.kit.button(group, "btnRerollGem", buttons.at(0), "", theme.buttons.go,
                                [&ui] { ui.RerollSkillUsedGem(); });
    // The button's own text is left empty because its face is shared: this caption keeps clear of
    // the right-hand band, 1.6 button heights plus 8, where the gem and the price stand.
    b.kit.text(gems.gameObject(), "Caption", Place::stretch(10.0f, 0.0f, h * 1.6f + 8.0f, 0.0f), "Re-roll",
               theme.buttons.go.caption);
    GameObject& price = createWidget(gems.gameObject(), "Price", Place::rightBand(h * 1.6f, 8.0f));
    b.kit.picture(price, "imgGem", Place::at(anchor::kLeft, {0.0f, 0.0f}, {h * 0.6f, h * 0.6f}), gemPicture());
    b.ui.txtGemRerollSkill = &b.kit.text(price, "txtGemRerollSkill", Place::stretch(h * 0.6f, 0.0f, 0.0f, 0.0f),
                                         std::to_string(b.s.gemNeedToRerollSkill), theme.buttons.go.caption);
    b.kit.button(group, "btnRerollAds", buttons.at(1), "Watch ad: re-roll", theme.buttons.ad, [&ui] { ui.showAds(); });
    b.ui.GroundButtonsUI = &group;
}

}  // namespace

void addOfferPanel(const ScreenBuild& b) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    GameObject& card = b.kit.panel(b.canvas, "GetSkillsUI", l.offerCard, "Choose your first Ability", theme.text.title,
                                   panelOffset(b));
    // The kit returns the card, and the screen is the object above it. The controller is given
    // both.
    GameObject& screen = card.transform().parent()->gameObject();
    // The offer opens while the game is paused: its animation runs in real time.
    screen.addComponent<PanelAnimator>().useOpenClose(0.25f, 0.3f, 0.6f, false);
    b.ui.GetSkillsUI = &screen;
    b.ui.pnlChildGetSkillsUI = &card;
    // Looked up while the card holds only what the kit put on it, so the label found is the title
    // and not one from the boxes or buttons added below.
    b.ui.txtTitlePickSkill = card.getComponentInChildren<Label>(true);

    // Three boxes and two gaps: boxes of 260 with gaps of 20 need 820. The settings parser refuses
    // a layout where this is wider than the offer card.
    const float listWidth = 3.0f * l.skillBox.x + 2.0f * l.skillBoxGap;
    GameObject& list = createWidget(card, "parentSkills",
                                    Place::at(anchor::kTop, {0.0f, -(theme.panel.titleTop + theme.panel.titleHeight)},
                                              {listWidth, l.skillBox.y}).withPivot(anchor::kTop));
    list.addComponent<LayoutGroup>(LayoutAxis::Horizontal).setSpacing({l.skillBoxGap, 0.0f});
    auto& offer = list.addComponent<infinity::parentSkills>();
    offer.itemBox = skillBoxTemplate(b.theme, l.skillBox, l.skillIcon);
    b.ui.offerList = &offer;

    addRerollButtons(b, card);
    // The band is 44 high and starts 8 from the bottom, so it ends at 52, which is where
    // addRerollButtons puts its group. Change the two together.
    b.ui.txtNotifPickedSkill = &b.kit.text(card, "txtNotifPickedSkill", Place::bottomBand(44.0f, 8.0f), "",
                                           resized(theme.text.hint, 22.0f));
}

}  // namespace content
