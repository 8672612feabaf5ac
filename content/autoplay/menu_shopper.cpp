/*
 * Runs a shopping visit on the menu one frame at a time: step() looks at the screen, asks the
 * rules for the next action and moves one press or one drag closer to it. No plan is kept between
 * frames; the perform functions find out again how far the way to the button has come, so a call
 * that returns early simply goes on next frame. pressAction() notes the state before a deciding
 * press, and watchOutcome() then holds back further actions until that state changes, a notice
 * appears or the time runs out. Once no action is left or stoppedBy is set, the visit closes
 * pop-ups and screens and finish() files it. begin() must come first, since step() does nothing
 * without a visit.
 */
#include "content/autoplay/menu_shopper.h"

#include "content/autoplay/shopper_eyes.h"
#include "content/shop/accessories_box.h"
#include "content/shop/notif_successed.h"
#include "content/shop/shop_ui.h"
#include "economy/outfit/outfit_texts.h"
#include "economy/outfit/outfit_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "shell/bows/show_weapon.h"
#include "shell/bows/weapons_ui.h"
#include "shell/game_ui.h"
#include "shell/notif_faled.h"
#include "shell/notif_ui.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace content {

using platform::GameObject;
using platform::Vec2;
using platform::ui::Button;

namespace {

// The question the accessory shop's early refresh asks.
constexpr const char* kRefreshTitle = "REFRESH SHOP";
// A visit still under way after this long stops buying and goes home (real seconds).
constexpr double kLongestVisitSeconds = 300.0;
// An action whose press changed nothing by then ends the visit (real seconds).
constexpr double kOutcomeSeconds = 3.0;
// A drag through a list: frames of pulling, then frames held still, long enough for the list
// to lose the speed it would coast on with.
constexpr int kDragFrames = 12;
constexpr int kHoldFrames = 40;
// The shortest pull (reference pixels): less might stay a press.
constexpr float kShortestDrag = 60.0f;
// A list slower than this has settled (reference pixels a second).
constexpr float kSettledSpeed = 1.0f;

// Null counts as hidden, so callers can pass a reference's pointer straight in. An object being
// destroyed is hidden too, which keeps presses off a pop-up on its way out.
bool shown(const GameObject* o) { return o && o->activeInHierarchy() && !o->isBeingDestroyed(); }

// Gives null alike for a hidden root, a wrong path, an object without a button and a hidden
// button. Callers therefore can't tell these apart: some wait for the next frame, others stop the
// visit.
Button* buttonAt(GameObject* root, const std::string& path) {
    platform::Transform* at = root && shown(root) ? root->transform().find(path) : nullptr;
    auto* button = at ? at->gameObject().getComponent<Button>() : nullptr;
    return button && shown(&button->gameObject()) ? button : nullptr;
}

// The number a price caption ends with ("LEVEL UP 140", "699.9").
std::optional<float> trailingNumber(std::string_view text) {
    // Text without a space is taken whole, so "699.9" parses as well as "LEVEL UP 140", which is
    // cut to "140".
    const std::size_t start = text.find_last_of(' ');
    const std::string_view number = start == std::string_view::npos ? text : text.substr(start + 1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must use up the last word completely: "1,200" stops at the comma and gives
    // nothing rather than 1. A caption ending in a space leaves an empty word and also gives
    // nothing.
    if (error != std::errc{} || end != number.data() + number.size() || number.empty()) return std::nullopt;
    return value;
}

std::string priceWords(const PriceSeen& price) {
    return economy::priceText(price.amount) + (price.inGems ? " gems" : " gold");
}

bool wardrobeAction(ShoppingActionKind kind) {
    return kind == ShoppingActionKind::BuyClothes || kind == ShoppingActionKind::WearClothes ||
           kind == ShoppingActionKind::BuyHead || kind == ShoppingActionKind::WearHead;
}

// The two kinds that need a second press in a pop-up. Wearing something takes effect from the
// row's own button.
bool buying(ShoppingActionKind kind) { return kind == ShoppingActionKind::BuyClothes || kind == ShoppingActionKind::BuyHead; }

// Picks the heads list, tab and row names over those of the clothes; it only makes sense for a
// wardrobe action.
bool onHeads(ShoppingActionKind kind) { return kind == ShoppingActionKind::BuyHead || kind == ShoppingActionKind::WearHead; }

// Scans the engine's objects in their order and returns the first shown match, so with two pop-ups
// of one type open the earlier object is the one handled. The template argument must be the
// component's type, not the object's.
template <class T>
T* shownOfType(const platform::Engine& engine) {
    for (const auto& object : engine.objects()) {
        if (!shown(object.get())) continue;
        if (T* c = object->getComponent<T>()) return c;
    }
    return nullptr;
}

// The screens a visit goes through.
std::vector<GameObject*> shoppingScreens(const shell::GameUI& menu) {
    // The order decides which screen screenShown() and backHome() close first when more than one
    // is up. Entries may be null; shown() filters them out.
    return {menu.WeaponUI.get(), menu.OutfitUI.get(), menu.ShopUI.get()};
}

}  // namespace

// Builds the one-line report, for example "shop: after level 3 won gold 900 gems 20 bought nothing
// left gold 900 gems 20". Prices are the amounts read off the screen (shown), not the paid ones,
// and a purchase whose amount is not above zero is listed without a price.
std::string ShoppingVisit::line() const {
    std::string text = "shop: after level " + std::to_string(afterLevel) + (afterWin ? " won" : " lost") + " gold " +
                       std::to_string(goldBefore) + " gems " + std::to_string(gemsBefore) + " bought";
    if (done.empty()) text += " nothing";
    for (std::size_t i = 0; i < done.size(); ++i) {
        text += (i ? ", " : " ") + done[i].what;
        if (done[i].shown.amount > 0.0f) text += " for " + priceWords(done[i].shown);
    }
    text += " left gold " + std::to_string(goldAfter) + " gems " + std::to_string(gemsAfter);
    if (!stoppedBy.empty()) text += " (stopped: " + stoppedBy + ")";
    return text;
}

MenuShopper::MenuShopper(platform::Engine& engine, ShoppingPolicy policy, MenuHand hand)
    : engine_(engine), policy_(std::move(policy)), hand_(std::move(hand)) {}

void MenuShopper::begin(int afterLevel, bool afterWin) {
    visit_ = ShoppingVisit{};
    visit_->afterLevel = afterLevel;
    visit_->afterWin = afterWin;
    // Marks the purse as not read yet. step() fills it from the first view it gets, as the menu
    // may not be readable at this moment.
    visit_->goldBefore = -1;
    visitStart_ = engine_.time().realtimeSinceStartup;
    actions_ = 0;
    awaited_.reset();
    drag_.reset();
    settling_ = {};
}

// --- one frame -------------------------------------------------------------------

void MenuShopper::step(bool print) {
    // The order of these checks matters: a press under way or an advertisement comes before
    // everything else, then a running drag, then a list still coasting, then an awaited outcome.
    // Only when all are clear is the menu read and a new action chosen.
    if (!visit_ || hand_.busy() || hand_.closeAd()) return;
    if (drag_) {
        dragStep();
        return;
    }
    if (platform::ui::ScrollView* list = settling_.get()) {
        // Rows still move while the list coasts, so a position read now would be out of date by
        // the time of the press.
        if (list->velocity().length() > kSettledSpeed) return;
        settling_ = {};
    }
    if (awaited_) {
        watchOutcome();
        return;
    }
    const std::optional<ShopperView> view = lookAtMenu(engine_);
    if (!view) return;
    if (visit_->goldBefore < 0) {
        visit_->goldBefore = view->gold;
        visit_->gemsBefore = view->gems;
    }
    // Left as constructed once stoppedBy is set; the way home below relies on a fresh action
    // having the kind None.
    ShoppingAction action;
    if (visit_->stoppedBy.empty()) {
        // Counts only actions whose effect was seen by watchOutcome(), not presses.
        if (actions_ >= policy_.maxActionsPerVisit) visit_->stoppedBy = "the most actions a visit takes";
        else if (engine_.time().realtimeSinceStartup - visitStart_ > kLongestVisitSeconds) visit_->stoppedBy = "the visit took too long";
        else action = nextShopping(policy_, *view);
    }
    if (action.kind == ShoppingActionKind::None) {
        // Pop-ups go first, then one screen after another, over as many frames as that takes.
        // finish() runs in the frame where the home view is shown and nothing is left to close.
        if (closeNotices()) return;
        if (backHome()) finish(print);
        return;
    }
    perform(action, *view);
}

// The wardrobe and the shop look for their own pop-up before closing notices, because the button
// that completes a purchase sits in it. The bows have no such pop-up here, so what is open is
// closed at once.
void MenuShopper::perform(const ShoppingAction& action, const ShopperView& view) {
    if (wardrobeAction(action.kind)) {
        performInWardrobe(action, view);
    } else if (action.kind == ShoppingActionKind::BuyHealer || action.kind == ShoppingActionKind::RefreshShop) {
        performInShop(action, view);
    } else {
        if (closeNotices()) return;
        performOnBows(action, view);
    }
}

// Works through screen, tab, bow and button in that order, with at most one press asked for per
// call. A step whose button is not there yet returns without an error and is tried again until the
// visit's time limit.
void MenuShopper::performOnBows(const ShoppingAction& action, const ShopperView& view) {
    shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu) return;
    GameObject* bows = menu->WeaponUI.get();
    if (!screenShown(bows, "Weapons")) return;
    const auto* screen = bows->getComponent<shell::WeaponsUI>();
    const shell::ShowWeapon* panel = screen ? screen->showWeapon.get() : nullptr;
    if (!panel) {
        visit_->stoppedBy = "the bow screen has no bow panel";
        return;
    }
    if (!shown(screen->BowUI.get())) {
        if (Button* tab = screen->btnBow.get()) hand_.pressWhenSettled(*tab);
        return;
    }
    // The detail buttons belong to the bow the panel shows, so the wanted one has to be selected
    // first; index 3 is looked for at "Card/BowUI/List/Bow3".
    if (panel->IdWeapon != action.index) {
        if (Button* box = buttonAt(bows, "Card/BowUI/List/Bow" + std::to_string(action.index))) hand_.pressWhenSettled(*box);
        return;
    }
    const char* path = action.kind == ShoppingActionKind::EvolveBow  ? "Card/BowUI/Detail/imgEvolve/btnEvolve"
                       : action.kind == ShoppingActionKind::LevelBow ? "Card/BowUI/Detail/btnLevelUp"
                                                                     : "Card/BowUI/Detail/btnEquip";
    Button* button = buttonAt(bows, path);
    if (!button) {
        visit_->stoppedBy = std::string("no button ") + path;
        return;
    }
    const platform::ui::Label* caption = panel->txtPriceLevelUp.get();
    // Only levelling has its price read from the caption. Evolving and equipping pass an empty
    // text, so pressAction() records no amount for them.
    pressAction(*button, action, view,
                action.kind == ShoppingActionKind::LevelBow && caption ? caption->text() : std::string());
}

// Buying takes two presses: the row's button opens the pop-up, and a later call finds that pop-up
// here and confirms it. action.index must be a valid index into the view's heads or clothes, as it
// is used unchecked for the name.
void MenuShopper::performInWardrobe(const ShoppingAction& action, const ShopperView& view) {
    shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu) return;
    // The pop-up a buy button opened: confirmed when it offers what the rules chose.
    if (shell::NotifUI* notif = shownOfType<shell::NotifUI>(engine_)) {
        const platform::ui::Label* title = notif->txtTitle.get();
        const platform::ui::Label* name = notif->txtName.get();
        const auto& items = onHeads(action.kind) ? view.heads : view.clothes;
        const bool offered = buying(action.kind) && title && title->text() == "CONFIRM" && name &&
                             name->text() == items[static_cast<std::size_t>(action.index)].name;
        // When the offer matches but its button is not shown yet, the call waits instead of
        // closing the pop-up. An offer with another name or title, or one met while only wearing
        // something, is closed below.
        if (offered) {
            if (Button* confirm = notif->btnBuy.get(); confirm && shown(&confirm->gameObject())) {
                const platform::ui::Label* price = notif->txtPrice.get();
                pressAction(*confirm, action, view, price ? price->text() : std::string());
            }
            return;
        }
        closeNotices();
        return;
    }
    if (closeNotices()) return;
    GameObject* wardrobe = menu->OutfitUI.get();
    if (!screenShown(wardrobe, "Outfit")) return;
    const auto* screen = wardrobe->getComponent<economy::OutfitUI>();
    if (!screen) {
        visit_->stoppedBy = "the wardrobe has no tabs";
        return;
    }
    const bool heads = onHeads(action.kind);
    GameObject* tab = (heads ? screen->HeadUI : screen->ClothesUI).get();
    if (!shown(tab)) {
        if (Button* tabButton = (heads ? screen->btnHead : screen->btnClothes).get()) hand_.pressWhenSettled(*tabButton);
        return;
    }
    platform::Transform* listAt = tab->transform().find("ListArea/List");
    auto* list = listAt ? listAt->gameObject().getComponent<platform::ui::ScrollView>() : nullptr;
    // Row objects are named by kind and index, such as "Clothes4" or "Head0", so the index of the
    // rules has to match the one in the list's names.
    const std::string rowName = std::string(heads ? "Head" : "Clothes") + std::to_string(action.index);
    platform::Transform* rowAt = listAt ? listAt->find("Viewport/Content/" + rowName) : nullptr;
    if (!list || !rowAt) {
        visit_->stoppedBy = "no wardrobe row " + rowName;
        return;
    }
    // False means a drag has just begun or the rectangles are missing, so the row's button must
    // not be pressed in this frame.
    if (!scrolledIntoView(*list, rowAt->gameObject())) return;
    Button* button = buttonAt(&rowAt->gameObject(), buying(action.kind) ? "btnBuy" : "btnEquip");
    if (!button) {
        visit_->stoppedBy = "no button on wardrobe row " + rowName;
        return;
    }
    // A buy button only opens the pop-up; the pop-up's button is the purchase.
    if (buying(action.kind)) hand_.pressWhenSettled(*button);
    else pressAction(*button, action, view, {});
}

// Both the refresh and the healer purchase need a second press in a pop-up. The pop-ups are
// therefore checked before the shop's own buttons, and closeNotices() runs only after the wanted
// one has been ruled out.
void MenuShopper::performInShop(const ShoppingAction& action, const ShopperView& view) {
    shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu) return;
    const bool refreshing = action.kind == ShoppingActionKind::RefreshShop;
    // The question the refresh button asked: its one button pays the fee.
    if (shell::NotifFaled* ask = shownOfType<shell::NotifFaled>(engine_); refreshing && ask) {
        const platform::ui::Label* title = ask->txtTittle.get();
        Button* confirm = ask->btnNotif.get();
        // A notice with a different title is not answered as the question; it falls through to
        // closeNotices() further down.
        if (title && title->text() == kRefreshTitle && confirm && shown(&confirm->gameObject())) {
            const platform::ui::Label* fee = ask->txtButton.get();
            pressAction(*confirm, action, view, fee ? fee->text() : std::string());
            return;
        }
    }
    // The confirmation an offer's buy button opened: confirmed when it offers the healer.
    if (NotifSuccessed* confirm = shownOfType<NotifSuccessed>(engine_)) {
        const platform::ui::Label* name = confirm->txtName.get();
        if (view.healer && name && name->text() == view.healer->name) {
            if (Button* buy = buttonAt(&confirm->gameObject(), "Card/btnBuy")) {
                const platform::ui::Label* price = confirm->txtPrice.get();
                pressAction(*buy, action, view, price ? price->text() : std::string());
            }
            return;
        }
        closeNotices();
        return;
    }
    if (closeNotices()) return;
    GameObject* shop = menu->ShopUI.get();
    if (!screenShown(shop, "Shop")) return;
    const auto* screen = shop->getComponent<ShopUI>();
    if (!screen) {
        visit_->stoppedBy = "the shop has no tabs";
        return;
    }
    if (!shown(screen->accessoriesUI.get())) {
        if (Button* tab = screen->btnAccessories.get()) hand_.pressWhenSettled(*tab);
        return;
    }
    if (refreshing) {
        if (Button* refresh = buttonAt(shop, "Card/accessoriesUI/btnRefresh")) hand_.pressWhenSettled(*refresh);
        else visit_->stoppedBy = "the shop has no refresh button";
        return;
    }
    AccessoriesBox* box = healerBox(engine_);
    Button* buy = box ? box->btnBuy.get() : nullptr;
    if (!buy || !shown(&buy->gameObject())) {
        visit_->stoppedBy = "the shop offers no healer to buy";
        return;
    }
    // The box's button only opens the confirmation; the confirmation's button is the purchase.
    hand_.pressWhenSettled(*buy);
}

// True only if the wanted screen is already up. Otherwise it asks for one press, closing another
// shopping screen or, with none open, opening the wanted one from the home view, and returns false
// so that the caller tries again next frame. A null screen gives false without a press.
bool MenuShopper::screenShown(GameObject* wanted, const char* homeButton) {
    shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu || !wanted) return false;
    if (shown(wanted)) return true;
    for (GameObject* other : shoppingScreens(*menu)) {
        if (other == wanted || !shown(other)) continue;
        if (Button* close = buttonAt(other, "Card/Close")) hand_.pressWhenSettled(*close);
        return false;
    }
    if (Button* open = buttonAt(menu->playerUI.get(), homeButton)) hand_.pressWhenSettled(*open);
    return false;
}

void MenuShopper::pressAction(Button& button, const ShoppingAction& action, const ShopperView& view,
                              const std::string& priceText) {
    hand_.pressWhenSettled(button);
    // pressWhenSettled() may need several frames before it presses, and a busy hand is the sign
    // that it has. The state is recorded only then, so that awaited_ always belongs to a real
    // press.
    if (!hand_.busy()) return;  // still looking at it
    Awaited awaited;
    awaited.action = action;
    awaited.before = gearSignature();
    awaited.since = engine_.time().realtimeSinceStartup;
    awaited.purchase.what = describeShopping(action, view);
    // The refresh question is itself a NotifFaled and can still be on the screen after its button
    // was pressed. Remembering it keeps watchOutcome() from reading it as a refusal.
    if (shell::NotifFaled* notice = shownOfType<shell::NotifFaled>(engine_)) awaited.noticeAtPress = &notice->gameObject();
    if (!priceText.empty()) {
        if (const std::optional<float> amount = trailingNumber(priceText)) {
            // The amount comes from the caption, the currency from the action. "LEVEL UP 140"
            // gives a shown amount of 140, and pricePaid() turns that into the paid one.
            awaited.purchase.shown = {*amount, action.price.inGems};
            awaited.purchase.paid = economy::pricePaid(*amount);
        }
    }
    awaited_ = awaited;
}

// A change of the gear signature is checked first and counts as success even if a notice is up as
// well. A new notice or the timeout sets stoppedBy instead, which ends all further buying in this
// visit. In each case awaited_ is cleared only after its purchase has been used.
void MenuShopper::watchOutcome() {
    if (gearSignature() != awaited_->before) {
        visit_->done.push_back(awaited_->purchase);
        ++actions_;
        awaited_.reset();
        return;
    }
    // A notice says why nothing changed (the one pressed may still be closing).
    if (const shell::NotifFaled* notice = shownOfType<shell::NotifFaled>(engine_);
        notice && &notice->gameObject() != awaited_->noticeAtPress.get()) {
        const platform::ui::Label* text = notice->txtContent.get();
        visit_->stoppedBy = awaited_->purchase.what + " showed \"" + (text ? text->text() : std::string()) + "\"";
        awaited_.reset();
        return;
    }
    if (engine_.time().realtimeSinceStartup - awaited_->since > kOutcomeSeconds) {
        visit_->stoppedBy = awaited_->purchase.what + " changed nothing";
        awaited_.reset();
    }
}

// True as long as a notice or an offer is on the screen, even if its button can't be pressed yet,
// so callers must leave the frame to it. False means none of the three pop-up types is shown.
bool MenuShopper::closeNotices() {
    if (shell::NotifFaled* notice = shownOfType<shell::NotifFaled>(engine_)) {
        if (Button* ok = notice->btnNotif.get(); ok && shown(&ok->gameObject())) hand_.pressWhenSettled(*ok);
        return true;
    }
    // The pop-ups that offer a purchase close by their own close: their button would buy.
    GameObject* offer = nullptr;
    if (shell::NotifUI* notif = shownOfType<shell::NotifUI>(engine_)) offer = &notif->gameObject();
    else if (NotifSuccessed* confirm = shownOfType<NotifSuccessed>(engine_)) offer = &confirm->gameObject();
    if (!offer) return false;
    if (Button* close = buttonAt(offer, "Card/Close")) hand_.pressWhenSettled(*close);
    return true;
}

// --- lists ---------------------------------------------------------------------------

bool MenuShopper::scrolledIntoView(platform::ui::ScrollView& list, GameObject& row) {
    const auto* viewRect = list.gameObject().getComponent<platform::ui::RectTransform>();
    const auto* rowRect = row.getComponent<platform::ui::RectTransform>();
    if (!viewRect || !rowRect) return false;
    const platform::Rect view = viewRect->screenRect();
    const platform::Rect at = rowRect->screenRect();
    const float rowCentre = at.center().y;
    // The whole height of the row has to lie within the list; a row cut off at an edge is still
    // pulled.
    const bool inside = at.y >= view.y && at.y + at.height <= view.y + view.height;
    if (inside) return true;
    // Pull the list by the row's distance from the middle, from a point on the list.
    float pull = view.center().y - rowCentre;
    // Half the pull lies on either side of the middle, so at 0.8 of the height both ends stay a
    // tenth of it inside the list. With a list from y 100 to 600 and a row centred at 800, the
    // pull of -450 is cut to -400 and runs from 550 to 150. A row further away takes another drag
    // once the list has settled.
    const float most = view.height * 0.8f;
    pull = std::clamp(pull, -most, most);
    // The sign is kept: a distance of -20 becomes a pull of -60, and exactly 0 becomes 60.
    if (std::abs(pull) < kShortestDrag) pull = pull < 0.0f ? -kShortestDrag : kShortestDrag;
    const Vec2 from{view.center().x, view.center().y - pull * 0.5f};
    drag_ = Drag{from, {from.x, from.y + pull}, 0};
    engine_.input().injectPointerDown(from);
    // Set already at the press, but looked at only after the drag, since step() handles drag_
    // first.
    settling_ = &list;
    return false;
}

// Frame 6 is half way, frame 12 reaches the end point, and up to frame 51 the pointer is held
// there. Frame 52 lets go.
void MenuShopper::dragStep() {
    Drag& d = *drag_;
    ++d.frame;
    const float k = std::min(1.0f, static_cast<float>(d.frame) / static_cast<float>(kDragFrames));
    const Vec2 at = d.from + (d.to - d.from) * k;
    if (d.frame < kDragFrames + kHoldFrames) {
        engine_.input().injectPointerMove(at);
        return;
    }
    engine_.input().injectPointerUp(d.to);
    // Has to come last, since d refers into drag_.
    drag_.reset();
}

// --- the end of a visit ----------------------------------------------------------------

bool MenuShopper::backHome() {
    shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu) return false;
    for (GameObject* screen : shoppingScreens(*menu)) {
        if (!shown(screen)) continue;
        if (Button* close = buttonAt(screen, "Card/Close")) hand_.pressWhenSettled(*close);
        return false;
    }
    return shown(menu->playerUI.get());
}

void MenuShopper::finish(bool print) {
    // Taking the visit out and clearing visit_ makes step() idle until the next begin().
    ShoppingVisit visit = std::move(*visit_);
    visit_.reset();
    // Read at home after the last purchase. If no purse can be read, the amounts left keep their
    // initial values.
    if (const std::optional<std::pair<int, int>> money = shownPurse()) {
        visit.goldAfter = money->first;
        visit.gemsAfter = money->second;
    }
    if (!visit.stoppedBy.empty()) platform::Log::warning("autoplay: shopping stopped: " + visit.stoppedBy);
    if (print) {
        std::printf("%s\n", visit.line().c_str());
        // Flushed so that a program reading the output through a pipe gets the line now, not when
        // the buffer fills.
        std::fflush(stdout);
    }
    visits_.push_back(std::move(visit));
}

}  // namespace content
