/*
 * Fills a confirmation panel and runs its purchase callback at most once for each time it is set.
 * The opener finds the panel through Instance, fills it with UpdateUI and sets onBuy.
 */
#include "content/shop/notif_successed.h"

#include "content/ui/icons.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace content {

NotifSuccessed* NotifSuccessed::Instance() { return platform::AppRegistry::get().instance<NotifSuccessed>(); }

// Claims the slot that Instance reads, so the panel can be found there only once awake has run.
void NotifSuccessed::awake() { platform::AppRegistry::get().takeOver(*this, platform::InstanceScope::Scene); }

void NotifSuccessed::UpdateUI(const std::string& title, const std::string& icon, const std::string& count,
                              const std::string& name, const std::string& descriptions, const std::string& price,
                              const std::string& priceIcon) {
    // Each part is optional: an unset handle is skipped.
    if (txtTitle) txtTitle->setText(title);
    if (imgItem) imgItem->setShape(iconPicture(icon));
    if (txtCount) txtCount->setText(count);
    if (txtName) txtName->setText(name);
    if (txtDescriptions) txtDescriptions->setText(descriptions);
    if (txtPrice) txtPrice->setText(price);
    if (imgTypePrice) imgTypePrice->setShape(iconPicture(priceIcon));
}

void NotifSuccessed::Buy() {
    // Taken first, so a second press of the same panel buys nothing.
    std::function<void()> buy = std::move(onBuy);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onBuy = nullptr;
    if (buy) buy();
}

void NotifSuccessed::ExitNotifSuccessed() {
    // Drops the purchase, so a later Buy on this panel does nothing.
    onBuy = nullptr;
    engine().destroy(gameObject());
}

}  // namespace content
