/*
 * Builds styled widget trees for the screens. The small builders (text, picture, plate, button)
 * make one widget each; the larger ones nest these under a back or a card and hand back the parts
 * a screen updates later. Looks come from the caller or from the kit's theme, which is held by
 * reference and so must outlive the kit. Sizes given as shares are multiplied out here into canvas
 * units. Panels are built hidden, and the notice alone shows itself, once its fields are set.
 */
#include "content/ui/ui_kit.h"

#include "platform/ui/text_format.h"
#include "shell/audio_manager.h"
#include "shell/level_loader.h"
#include "shell/notif_faled.h"
#include "shell/stat.h"

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr const char* kClickSound = "BtnClick";

// Does nothing while there is no audio manager, so a button still runs its action without sound.
void playClick() {
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(kClickSound);
}

// What buildPanel made, for callers that need more than the card. The pointers own nothing.
struct PanelParts {
    GameObject* screen = nullptr;  // the dimmed screen: the object to show and hide
    GameObject* card = nullptr;
    Label* title = nullptr;
};

// The dimmed screen fills the canvas, the card is its child, and trim and title are children of
// the card, so switching the screen on or off carries the whole panel with it.
PanelParts buildPanel(const PanelLook& look, GameObject& canvas, std::string name, Vec2 size, std::string title,
                      const TextStyle& titleStyle, Vec2 offset) {
    PanelParts parts;
    Panel& dim = createPanel(canvas, std::move(name), Place::fill(), look.dim, 0.0f, false);
    Panel& card =
        createPanel(dim.gameObject(), "Card", Place::centered(size, offset), look.card, look.cornerRadius, true);
    // The trim lies over the card's inside, so it must let touches through to what is there.
    createImage(card.gameObject(), "Trim", Place::fill(look.trimInset), look.trim, look.trimCornerRadius)
        .setRaycastTarget(false);
    // titleTop counts downwards from the card's top edge, hence the minus. The side inset comes
    // off twice: a card 600 wide with an inset of 40 gets a title band of 520.
    parts.title = &createLabel(
        card.gameObject(), "Title",
        Place::at(anchor::kTop, {0.0f, -look.titleTop}, {size.x - 2.0f * look.titleSideInset, look.titleHeight}),
        std::move(title), titleStyle);
    // Hidden only after the children are in place. Whoever asked for the panel switches the screen
    // on, not the card.
    dim.gameObject().setActive(false);
    parts.screen = &dim.gameObject();
    parts.card = &card.gameObject();
    return parts;
}

}  // namespace

Label& UiKit::text(GameObject& parent, std::string name, const Place& place, std::string text,
                   const TextStyle& style) const {
    return createLabel(parent, std::move(name), place, std::move(text), style);
}

Label& UiKit::countLabel(GameObject& parent, std::string name, const Place& place, std::int64_t count,
                         const TextStyle& style) const {
    return createLabel(parent, std::move(name), place, formatQuantity(count), style);
}

Label& UiKit::countdownLabel(GameObject& parent, std::string name, const Place& place, double seconds,
                             const TextStyle& style) const {
    return createLabel(parent, std::move(name), place, formatCountdown(seconds), style);
}

Image& UiKit::picture(GameObject& parent, std::string name, const Place& place, const VectorShape& shape) const {
    Image& image = createImage(parent, std::move(name), place, Color::white());
    image.setShape(shape);
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    return image;
}

Image& UiKit::plate(GameObject& parent, std::string name, const Place& place, Color colour, float cornerRadius) const {
    Image& image = createImage(parent, std::move(name), place, colour, cornerRadius);
    image.setRaycastTarget(false);
    return image;
}

Button& UiKit::button(GameObject& parent, std::string name, const Place& place, std::string caption,
                      const ButtonLook& look, std::function<void()> action, ClickSound click) const {
    Button& button = createButton(parent, std::move(name), place, std::move(caption), look.style());
    // The click is this listener's, not the engine's click hook, so no press sounds twice.
    button.setUsesClickHook(false);
    // The listener owns the action, so whatever the action captured by reference must live as long
    // as the button can be pressed. An empty action is allowed and leaves a button that only
    // clicks.
    button.onClick().add([action = std::move(action), click] {
        if (click == ClickSound::BeforeAction) playClick();
        if (action) action();
        if (click == ClickSound::AfterAction) playClick();
    });
    return button;
}

ButtonLook UiKit::roundLook(float size) const {
    const RoundButtonLook& r = theme_.buttons.round;
    ButtonLook look;
    look.face = r.face;
    // Half the side turns a square button into a circle: size 120 gives a radius of 60, and the
    // default captionShare of 0.4 a caption of 48.
    look.cornerRadius = size * 0.5f;
    look.caption = resized(r.text, size * r.captionShare);
    return look;
}

// Every share is taken of `size`, not of the size inside `place`, so the caller must pass the same
// figure in both or the circle, badge and texts no longer fit the button.
RoundButton UiKit::roundButton(GameObject& parent, std::string name, const Place& place, float size,
                               const VectorShape& icon, std::function<void()> action) const {
    const RoundButtonLook& r = theme_.buttons.round;
    RoundButton b;
    b.button = &button(parent, std::move(name), place, "", roundLook(size), std::move(action));
    GameObject& face = b.button->gameObject();
    b.icon = &picture(face, "Icon", Place::fill(size * r.iconInset), icon);
    // badgeSize and badgeCorner are shares of the button's size, while badgeOffset is already in
    // canvas units and goes in unscaled. At size 120 the default badge is 60 by 36.
    Image& badge = plate(face, "Badge",
                         Place::at(anchor::kBottomRight, r.badgeOffset, {size * r.badgeSize.x, size * r.badgeSize.y}),
                         r.badge, size * r.badgeCorner);
    // The count scales with the button, not with the badge: size 120 and the default countShare of
    // 0.25 give text of 30. It stays empty until the screen writes a number.
    b.count =
        &createLabel(badge.gameObject(), "Count", Place::fill(r.countInset), "", resized(r.text, size * r.countShare));
    return b;
}

GameObject& UiKit::panel(GameObject& canvas, std::string name, Vec2 size, std::string title,
                         const TextStyle& titleStyle, Vec2 offset) const {
    return *buildPanel(theme_.panel, canvas, std::move(name), size, std::move(title), titleStyle, offset).card;
}

shell::Stat& UiKit::valueBar(GameObject& parent, std::string name, const Place& place, const BarLook& look,
                             float fillSpeed) const {
    // Corner and text sizes come from the height in `place`: a bar 40 high with the default
    // textShare of 0.6 gets text of 24.
    const Vec2 size = place.size;
    Image& back = plate(parent, std::move(name), place, look.back, size.y * look.cornerShare);
    Image& fill = plate(back.gameObject(), "Fill", Place::fill(look.fillInset), look.fill);
    fill.setFilled(true);
    fill.setFillMethod(FillMethod::Horizontal);
    // The Stat sits on the fill's object, but its text hangs from the back, beside the fill, so
    // the two are inset independently.
    auto& stat = fill.gameObject().addComponent<shell::Stat>();
    stat.img = &fill;
    stat.speedFillAmount = fillSpeed;
    stat.txtStat = &createLabel(back.gameObject(), "Text", Place::fill(look.textInset), "",
                                resized(look.text, size.y * look.textShare));
    return stat;
}

ItemCell UiKit::itemCell(GameObject& parent, std::string name, const Place& place, const VectorShape& icon,
                         const CellLook& look) const {
    ItemCell c;
    Image& cell = plate(parent, std::move(name), place, look.back, look.cornerRadius);
    c.cell = &cell.gameObject();
    // The side inset is passed for left and right alike. The theme's iconBottom, not this code,
    // has to keep the picture clear of the count band.
    c.icon = &picture(cell.gameObject(), "Icon",
                      Place::stretch(look.iconSide, look.iconBottom, look.iconSide, look.iconTop), icon);
    c.count =
        &createLabel(cell.gameObject(), "Count", Place::bottomBand(look.countHeight, look.countInset), "", look.count);
    return c;
}

Label& UiKit::counter(GameObject& parent, std::string name, const Place& place, const VectorShape& icon,
                      std::string amount) const {
    const CounterLook& look = theme_.counter;
    const float height = place.size.y;
    Image& back = plate(parent, std::move(name), place, look.back, height * look.cornerShare);
    // All parts follow the pill's height: at 50 the default shares give a picture of 40, a corner
    // radius of 25 and an amount of 30.
    const float iconSize = height * look.iconShare;
    picture(back.gameObject(), "Icon",
            Place::at(anchor::kLeft, {height * look.iconInsetShare, 0.0f}, {iconSize, iconSize}), icon);
    TextStyle style = resized(look.amount, height * look.amountShare);
    // Set on the copy, so the amount is right-aligned whatever the theme's style says.
    style.align = TextAlign::Right;
    // The amount starts past the picture's square.
    return createLabel(back.gameObject(), "Count", Place::stretch(height, 0.0f, height * look.amountRightShare, 0.0f),
                       std::move(amount), style);
}

shell::NotifFaled& UiKit::notice(GameObject& parent, const std::string& title, const std::string& text,
                                 const std::string& caption) const {
    const NoticeLook& n = theme_.notice;
    const PanelLook& p = theme_.panel;
    PanelParts parts = buildPanel(p, parent, "NotifFaled", n.size, title, n.title, {});
    auto& notice = parts.screen->addComponent<shell::NotifFaled>();
    notice.txtTittle = parts.title;
    // The text fills what the title band and the button leave free. With the default looks, a card
    // 340 high loses 80 at the top and 66 at the bottom, which leaves 194.
    Label& content = createLabel(
        *parts.card, "Content",
        Place::stretch(n.textSideInset, n.buttonBottom + n.buttonSize.y, n.textSideInset, p.titleTop + p.titleHeight),
        text, n.text);
    content.setWrap(true);
    notice.txtContent = &content;
    // The button's listener tests this reference on each press and does nothing when it yields no
    // notice.
    platform::Ref<shell::NotifFaled> self = &notice;
    // The button always gets a caption label, so UpdateUI can write one later.
    Button& close = button(*parts.card, "btnNotif", Place::at(anchor::kBottom, {0.0f, n.buttonBottom}, n.buttonSize),
                           caption.empty() ? " " : caption, n.button, [self] {
                               if (shell::NotifFaled* shown = self.get()) shown->ExitNotif();
                           });
    notice.btnNotif = &close;
    // The label is looked up while the screen is still hidden, so the search has to take in
    // inactive objects.
    notice.txtButton = close.gameObject().getComponentInChildren<Label>(true);
    // Shown last, so that whatever runs on activation finds the labels and the button already set.
    parts.screen->setActive(true);
    return notice;
}

shell::LevelLoader& UiKit::loadingPanel(GameObject& canvas, GameObject& owner) const {
    const LoadingLook& l = theme_.loading;
    Panel& panel = createPanel(canvas, "LoadingUI", Place::fill(), l.screen);
    createLabel(panel.gameObject(), "Title", Place::centered(l.titleSize, l.titleOffset), "Loading", l.title);
    Slider& slider = createSlider(panel.gameObject(), "Progress", Place::centered(l.barSize, l.barOffset), l.bar);
    // The bar only displays progress; the player must not be able to drag it.
    slider.setInteractable(false);
    Label& percent =
        createLabel(panel.gameObject(), "Percent", Place::centered(l.percentSize, l.percentOffset), "00%", l.percent);
    panel.gameObject().setActive(false);
    // The loader goes on `owner` rather than on the panel, because the panel is inactive until a
    // load shows it.
    auto& loader = owner.addComponent<shell::LevelLoader>();
    loader.loadingUI = &panel.gameObject();
    loader.slider = &slider;
    loader.txtFilter = &percent;
    return loader;
}

}  // namespace content
