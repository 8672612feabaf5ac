#pragma once
// Shops on the main menu between two self-played levels, as a thrifty player does: it looks
// at the purse header and the gear, asks the shopping rules what to do next, and does it
// through injected touches on the bow screen, the wardrobe and the shop's accessory tab (the
// home view's buttons, the tabs, a bow's box, a wardrobe row scrolled into view, an offer, the
// action's button and the pop-up's confirmation), one settled screen after another. What a purchase pays is the price its
// button showed when it was pressed. A notice (the purse short after all, a cap) or an action
// that changes nothing ends the visit. When the rules have nothing more to do, it closes the
// screen it is on and the visit is over, with the home view shown again.

#include "content/autoplay/shopping_choice.h"
#include "content/autoplay/shopping_policy.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace platform

namespace content {

struct ShoppingPurchase {
    std::string what;  // "level Ashwood Longbow"
    PriceSeen shown;   // the price on the pressed button (0 for what costs nothing)
    int paid = 0;      // what that price costs, in its currency (a wardrobe price's whole part)
};

struct ShoppingVisit {
    int afterLevel = 0;
    bool afterWin = false;
    int goldBefore = 0;  // as the purse header showed them when the visit began
    int gemsBefore = 0;
    int goldAfter = 0;   // and when it ended
    int gemsAfter = 0;
    std::vector<ShoppingPurchase> done;
    std::string stoppedBy;  // why the visit ended before the rules were done, if it did

    // "shop: after level 3 gold 655 gems 10 bought level Ashwood Longbow 140, ... left gold 375 gems 10"
    std::string line() const;
};

// The hand the shopper shares with the level player.
struct MenuHand {
    std::function<void(platform::ui::Button&)> pressWhenSettled;
    std::function<bool()> busy;     // a touch is under way
    std::function<bool()> closeAd;  // an advertisement covers the screen (its close is pressed when offered)
};

class MenuShopper {
public:
    MenuShopper(platform::Engine& engine, ShoppingPolicy policy, MenuHand hand);

    void begin(int afterLevel, bool afterWin);
    bool shopping() const { return visit_.has_value(); }
    // One frame of the visit under way; the visit ends (and its line is printed when `print`)
    // once the rules have nothing more to do and the home view is back.
    void step(bool print);

    const std::vector<ShoppingVisit>& visits() const { return visits_; }

private:
    struct Awaited {
        ShoppingAction action;
        std::string before;  // the gear and purse when the button was pressed
        ShoppingPurchase purchase;
        double since = 0.0;
        platform::Ref<platform::GameObject> noticeAtPress;  // a notice whose button was the press
    };

    // Moves one step towards the action's button; true once that button was pressed.
    void perform(const ShoppingAction& action, const ShopperView& view);
    void performOnBows(const ShoppingAction& action, const ShopperView& view);
    void performInWardrobe(const ShoppingAction& action, const ShopperView& view);
    void performInShop(const ShoppingAction& action, const ShopperView& view);
    // Shows `wanted`, opened by the home view's button `homeButton`, closing any other screen
    // first; true once it shows.
    bool screenShown(platform::GameObject* wanted, const char* homeButton);
    // Presses a button whose press is the action; watches what it does from then.
    void pressAction(platform::ui::Button& button, const ShoppingAction& action, const ShopperView& view,
                     const std::string& priceText);
    void watchOutcome();
    // Closes a notice or pop-up left open; true while there is one.
    bool closeNotices();
    // Drags the list until the row is inside its viewport; true once it is.
    bool scrolledIntoView(platform::ui::ScrollView& list, platform::GameObject& row);
    void dragStep();
    // Closes the open screens; true once only the home view shows.
    bool backHome();
    void finish(bool print);

    platform::Engine& engine_;
    ShoppingPolicy policy_;
    MenuHand hand_;
    std::optional<ShoppingVisit> visit_;
    std::vector<ShoppingVisit> visits_;
    double visitStart_ = 0.0;
    int actions_ = 0;
    std::optional<Awaited> awaited_;

    struct Drag {
        platform::Vec2 from;
        platform::Vec2 to;
        int frame = 0;
    };
    std::optional<Drag> drag_;
    platform::Ref<platform::ui::ScrollView> settling_;  // a list coasting after a drag
};

}  // namespace content
