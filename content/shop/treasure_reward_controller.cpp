/*
 * Carries out a chest opening from the price check to the payment, and clears the stages
 * afterwards. Both public openings go through open(), which replaces the last chest and its
 * entries, rolls the rewards, and charges and pays within one transaction. The new chest then gets
 * the list just to show it. Entries come back through lstItemReward, which the chest fills and
 * this class empties.
 */
#include "content/shop/treasure_reward_controller.h"

#include "content/shop/treasure_controller.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace content {

namespace {

constexpr int kTenChests = 10;

}  // namespace

bool TreasureRewardController::OpenOneTreasure(int idTreaSure) { return open(idTreaSure, false); }

bool TreasureRewardController::OpenTenTreasure(int idTreaSure) { return open(idTreaSure, true); }

int TreasureRewardController::price(int idTreasure, bool IsOpen10) const {
    if (idTreasure == 2) return IsOpen10 ? gemNeedOpen10Treasure2 : gemNeedOpen1Treasure2;
    if (idTreasure == 3) return IsOpen10 ? gemNeedOpen10Treasure3 : gemNeedOpen1Treasure3;
    // Unknown kinds also cost 0 here, so a price of 0 does not prove that a kind exists; open()
    // checks the range itself.
    return 0;
}

bool TreasureRewardController::open(int idTreaSure, bool ten) {
    economy::Currency* purse = economy::Currency::Instance();
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    if (purse == nullptr || items == nullptr || idTreaSure < 1 || idTreaSure > kChestKindCount) return false;
    // The last of the refusals. They stand before the first change, so a refused opening leaves
    // the previous chest and its entries in view. A price of 0 passes with an empty purse.
    if (purse->GetGem() < price(idTreaSure, ten)) return false;

    DestroyItemRewardsClaimed();
    if (TreaSureController* last = chest_.get()) engine().destroy(last->gameObject());
    // The other stage is switched off first, so going from one chest to ten, or back, does not
    // leave both showing.
    if (platform::GameObject* other = (ten ? open1Treasure : open10Treasure).get()) other->setActive(false);
    if (platform::GameObject* stage = (ten ? open10Treasure : open1Treasure).get()) stage->setActive(true);
    TreaSureController* chest = CreateTreasure(idTreaSure, ten);

    // Every reward of the opening is rolled now, in the order the chest shows them.
    std::vector<ChestReward> rewards;
    const ChestKindSettings& odds = chests[static_cast<std::size_t>(idTreaSure - 1)];
    for (int i = 0; i < (ten ? kTenChests : 1); ++i)
        rewards.push_back(rollChestReward(engine().random(), *items, odds));
    {
        // The inner block sets the transaction's lifetime: it ends at the closing brace, with the
        // charge and all the payments inside it. A payment moved out of the block would no longer
        // be covered by the same save.
        persistence::SaveTransaction oneCommit;
        TakeMoney(idTreaSure, ten);
        for (const ChestReward& reward : rewards) payChestReward(*purse, reward);
    }
    // Moved after the payment loop, which still reads the list. If no chest could be made the
    // rewards have been paid all the same, and the opening counts as done.
    if (chest != nullptr) chest->rewards = std::move(rewards);
    return true;
}

// Makes and links the chest but neither charges nor rolls. Null means that the kind is unknown,
// its template is unset or the stage is gone.
TreaSureController* TreasureRewardController::CreateTreasure(int idTreaSure, bool IsGetTen) {
    const ChestTemplate* chestTemplate = idTreaSure == 1   ? &treaSure1
                                         : idTreaSure == 2 ? &treaSure2
                                         : idTreaSure == 3 ? &treaSure3
                                                           : nullptr;
    platform::GameObject* stage = (IsGetTen ? open10Treasure : open1Treasure).get();
    if (chestTemplate == nullptr || !*chestTemplate || stage == nullptr) return nullptr;
    TreaSureController& chest = (*chestTemplate)(*stage);
    chest.IsOpenTen = IsGetTen;
    chest.idTreasure = idTreaSure;
    chest.panel = this;
    // Ten chests put their entries under parentItemReward; a single chest's entry goes under the
    // chest's own parent, so it survives the chest and has to be destroyed through lstItemReward.
    chest.rewardParent = IsGetTen                     ? parentItemReward.get()
                         : chest.transform().parent() ? &chest.transform().parent()->gameObject()
                                                      : nullptr;
    chest_ = &chest;
    return &chest;
}

void TreasureRewardController::TakeMoney(int idTreasure, bool IsOpen10) {
    const int gems = price(idTreasure, IsOpen10);
    // Free openings stop here, so the purse is not touched for a change of 0.
    if (gems <= 0) return;
    if (economy::Currency* purse = economy::Currency::Instance()) purse->AddGem(-gems);
}

// Pays nothing, since the rewards were credited at the opening; it hides both stages and the panel
// and removes the entries.
void TreasureRewardController::ClaimRewards() {
    for (platform::GameObject* stage : {open1Treasure.get(), open10Treasure.get(), pnlTreasureReward.get()}) {
        if (stage != nullptr) stage->setActive(false);
    }
    DestroyItemRewardsClaimed();
}

void TreasureRewardController::DestroyItemRewardsClaimed() {
    for (const platform::Ref<platform::GameObject>& entry : lstItemReward) {
        // An entry may have been destroyed elsewhere in the meantime; its Ref then gives null and
        // is skipped.
        if (platform::GameObject* shown = entry.get()) engine().destroy(*shown);
    }
    lstItemReward.clear();
}

void TreasureRewardController::CreateNotifFailed() {
    if (notifFailed) notifFailed("NOTICE", "Not enought gem", "OK");
}

}  // namespace content
