/*
 * Draws the chosen arrow with its quantity and price, and turns a press of the buy button into one
 * payment. The step buttons change count and redraw; buying works out the cost afresh from count,
 * checks the purse, pays, then redraws both this panel and the arrow list. Widgets that are not
 * wired up are skipped.
 */
#include "shell/bows/show_arrow.h"

#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/bows/parent_arrow.h"

#include <cstdint>

namespace shell {

// An index outside 1 to size - 1 leaves the whole panel as it was, count and price included: with
// five entries only 1 to 4 draw.
void ShowArrow::UpdateUI() {
    economy::ItemsManager* items = itemsManager.get();
    if (!items || idArrow < 1 || idArrow >= static_cast<int>(items->arrArrows.size())) return;
    const economy::Accessories& arrow = items->arrArrows[static_cast<std::size_t>(idArrow)];
    if (platform::ui::Label* l = txtName.get()) l->setText(arrow.name);
    if (platform::ui::Image* picture = imgArrow.get(); picture && iconOf) picture->setShape(iconOf(arrow.icon));
    if (platform::ui::Label* l = txtDescription.get()) l->setText(arrow.descriptions);
    UpdateCount();
}

void ShowArrow::UpdateCount() {
    if (platform::ui::Label* l = txtCount.get()) l->setText(std::to_string(count));
    // Multiplied in 64 bits so a high price cannot overflow int: 100 arrows at 30,000,000 make
    // 3,000,000,000.
    const std::int64_t cost = std::int64_t{count} * goldPerArrow;
    if (platform::ui::Label* l = txtPrice.get()) {
        l->setText(std::to_string(cost));
        const economy::Currency* purse = currency.get();
        l->setColor(purse && purse->GetGold() < cost ? priceShort : priceFine);
    }
    if (platform::ui::Button* b = btnLess.get()) b->setInteractable(count > fewest);
    if (platform::ui::Button* b = btnMore.get()) b->setInteractable(count < most);
}

void ShowArrow::LessCount() {
    if (count <= fewest) return;
    count -= countPerClick;
    UpdateUI();
}

void ShowArrow::MoreCount() {
    // The limit is tested before the step, so count ends exactly on most only while the range is a
    // multiple of countPerClick: from 10 in tens, the ninth press gives 100.
    if (count >= most) return;
    count += countPerClick;
    UpdateUI();
}

void ShowArrow::BuyArrow() {
    economy::ItemsManager* items = itemsManager.get();
    economy::Currency* purse = currency.get();
    if (!items || !purse || idArrow < 1 || idArrow >= static_cast<int>(items->arrArrows.size())) return;
    // Taken before the gold check, so a refused press uses up the frame too and a double tap
    // raises one notice.
    if (!press_.take(engine().time().frameCount)) return;
    const std::int64_t cost = std::int64_t{count} * goldPerArrow;
    if (purse->GetGold() < cost) {
        IsEnoughtMoney = false;
        if (notifFailed) notifFailed("NOTICE", "Not enought gold", "OK", {});
        return;
    }
    IsEnoughtMoney = true;
    {
        // The gold and the arrows it bought are saved together.
        persistence::SaveTransaction oneCommit;
        purse->AddGold(-static_cast<int>(cost));
        purse->SetCountArrow(idArrow, count);
    }
    const std::string name = txtName ? txtName->text() : items->arrArrows[static_cast<std::size_t>(idArrow)].name;
    if (notifFailed) notifFailed("SUCCESSED", "Purchased " + std::to_string(count) + " " + name, "OK", {});
    UpdateUI();
    if (ParentArrow* list = parentArrow.get()) list->UpdateUI();
}

}  // namespace shell
