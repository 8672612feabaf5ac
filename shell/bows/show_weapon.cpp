/*
 * Draws the chosen bow and carries out its evolve, level-up and equip presses, editing the
 * catalogue entry in place. Each action finds the bow again through shown(), checks its
 * conditions, changes it, then redraws the panel and the bow list. The evolve press relies on
 * IsEnoughtFlag as the last redraw left it, so a change of IdWeapon or of the fragments must be
 * followed by UpdateUI. Evolve and level-up share one press guard, so only one of them can go
 * through in a frame.
 */
#include "shell/bows/show_weapon.h"

#include "economy/currency.h"
#include "economy/items_manager.h"
#include "economy/wardrobe/player_ui_controller.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "progress/goal_lists.h"
#include "shell/bows/bow_rules.h"
#include "shell/bows/parent_weapon.h"
#include "shell/bows/weapons_ui.h"

#include <algorithm>

namespace shell {

namespace {

void setText(const platform::Ref<platform::ui::Label>& label, const std::string& text) {
    if (platform::ui::Label* l = label.get()) l->setText(text);
}

void setShown(platform::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// Gives a pointer into arrWeapons itself, so writes through it change the catalogue. It must not
// be kept across anything that could resize the vector, which is why callers ask again each time.
// Null means no items manager or an index out of range; unlike the arrows, index 0 is valid.
economy::Weapons* ShowWeapon::shown() const {
    economy::ItemsManager* items = itemsManager.get();
    if (!items || IdWeapon < 0 || IdWeapon >= static_cast<int>(items->arrWeapons.size())) return nullptr;
    return &items->arrWeapons[static_cast<std::size_t>(IdWeapon)];
}

bool ShowWeapon::firstPress() { return press_.take(engine().time().frameCount); }

void ShowWeapon::refreshAll() {
    if (ParentWeapon* list = parentWeapon.get()) list->UpdateUI();
    UpdateUI();
}

void ShowWeapon::UpdateUI() {
    const economy::Weapons* bow = shown();
    if (!bow) return;
    setText(txtName, bow->name);
    if (platform::ui::Image* picture = imgBow.get(); picture && iconOf) picture->setShape(iconOf(bow->icon));
    // This text stays for a bow not owned; for an owned one the block below replaces maxLevel with
    // the cap from levelCap.
    setText(txtLevel, "Lv. " + std::to_string(bow->level) + " / " + std::to_string(bow->maxLevel));
    setText(txtBaseDamage, "Damage " + plainNumber(bow->baseDamage));
    const bool owned = bow->WasOwned;
    if (owned) {
        setText(txtLevel, "Lv." + std::to_string(bow->level) + " / " + std::to_string(levelCap(*bow)));
        setText(txtDamagePerLevel, "(+" + plainNumber(bow->damagePerLevel) + ")");
        if (platform::ui::Button* equip = btnEquip.get()) equip->setInteractable(!bow->WasEquiped);
        setText(txtEquip, bow->WasEquiped ? "Equipped" : "Equip");
    }
    // The price is written for a bow not owned as well: its level-up button shows, and must
    // not keep the price of the bow shown before it.
    setText(txtPriceLevelUp, "LEVEL UP " + std::to_string(levelUpPrice(*bow)));
    if (platform::ui::Label* price = txtPriceLevelUp.get(); price && currency) {
        // A price the purse cannot pay shows as such; a press then says why (the notice).
        price->setColor(balanceIn(*currency, bow->typePrice) < levelUpPrice(*bow) ? priceShort : priceFine);
    }
    // A negative enum value would wrap to a huge index here, so the single upper-bound test below
    // covers both ends.
    const auto currencyIndex = static_cast<std::size_t>(bow->typePrice);
    if (platform::ui::Image* icon = imgPriceLevelUp.get(); icon && currencyIndex < arrTypePrice.size())
        icon->setShape(arrTypePrice[currencyIndex]);
    setShown(txtDamagePerLevel ? &txtDamagePerLevel->gameObject() : nullptr, owned);
    setShown(btnEquip ? &btnEquip->gameObject() : nullptr, owned);
    const bool fullStars = atFullStars(*bow);
    if (!fullStars) {
        // Must run before the two lines below, which read the text and fill it stores. Without a
        // purse it stores nothing and they show the previous values.
        SetTxtEvolve();
        setText(txtEvolve, text);
        if (platform::ui::Image* bar = imgFilterEvole.get()) bar->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    setShown(imgEvolve.get(), !fullStars);
    for (std::size_t i = 0; i < arrStars.size(); ++i) {
        // The first bow->stars images are lit: 3 stars light indices 0, 1 and 2.
        if (platform::ui::Image* star = arrStars[i].get())
            star->setColor(static_cast<int>(i) < bow->stars ? starLit : starDark);
    }
    // A bow not owned still shows the level-up button (its cap is 0); one at full stars never does.
    setShown(btnLevelUp ? &btnLevelUp->gameObject() : nullptr, !fullStars);
}

// Works out the evolve state for both the drawing and the next press. Holding 15 of 20 fragments
// gives "15/20", a fill of 0.75 and IsEnoughtFlag false; holding 30 gives 1.5, which UpdateUI
// clamps to a full bar. A requirement of 0 skips the division and leaves the bar empty.
void ShowWeapon::SetTxtEvolve() {
    const economy::Weapons* bow = shown();
    economy::Currency* purse = currency.get();
    if (!bow || !purse) return;
    const int held = purse->GetCountFragByIdWeapon(IdWeapon);
    text = std::to_string(held) + "/" + std::to_string(bow->flagToUpWeapon);
    fill = bow->flagToUpWeapon > 0 ? static_cast<float>(held) / static_cast<float>(bow->flagToUpWeapon) : 0.0f;
    IsEnoughtFlag = held >= bow->flagToUpWeapon;
}

void ShowWeapon::UpdateWeapon() {
    economy::Weapons* bow = shown();
    economy::ItemsManager* items = itemsManager.get();
    // A bow at full stars has no evolve panel to press.
    if (!bow || !items || !currency || atFullStars(*bow) || !firstPress()) return;
    // Reads the flag from the last redraw instead of counting again; refreshAll at the end renews
    // it, so the next press is judged on what is left after this one.
    if (!IsEnoughtFlag) {
        if (!notifFailed) return;
        std::function<void()> toChest;
        std::string caption = "OK";
        if (WeaponsUI* screen = WeaponUI.get(); screen && screen->hasChestShop()) {
            // The callback holds a handle, not a bare this, because the notice may be answered
            // after the panel is gone; the handle is then empty and the press does nothing.
            platform::Ref<ShowWeapon> self = this;
            toChest = [self] {
                if (ShowWeapon* panel = self.get()) panel->GoToChest();
            };
            caption = "Go to Chest";
        }
        notifFailed("NOTICE", "Not enought part of evolve, get more by Opening chests", caption, std::move(toChest));
        return;
    }
    {
        // The star and the fragments it took are saved together.
        persistence::SaveTransaction oneCommit;
        // Set on every evolve; it matters for the first star, which turns a locked bow into an
        // owned one.
        bow->WasOwned = true;
        bow->stars += 1;
        items->SaveItems();
        ChangeCurrency();
    }
    refreshAll();
}

// Passes the cost as a negative change, -20 for a bow that needs 20. Called inside UpdateWeapon's
// transaction so that the fragments leave in the same commit as the star arrives.
void ShowWeapon::ChangeCurrency() {
    const economy::Weapons* bow = shown();
    if (economy::Currency* purse = currency.get(); bow && purse)
        purse->SetCountFragByTypeWeapon(IdWeapon, -bow->flagToUpWeapon);
}

void ShowWeapon::UpdateLevelWeapon() {
    economy::Weapons* bow = shown();
    economy::ItemsManager* items = itemsManager.get();
    economy::Currency* purse = currency.get();
    if (!bow || !items || !purse || !firstPress()) return;
    // Read once, before the level rises, so the amount checked against the purse is the amount
    // paid even if the price depends on the level.
    const std::int64_t price = levelUpPrice(*bow);
    if (balanceIn(*purse, bow->typePrice) < price) {
        IsEnoughtMoneys = false;
        if (notifFailed) notifFailed("NOTICE", "Not enought gold", "OK", {});
        return;
    }
    IsEnoughtMoneys = true;
    // Comes after the purse check, so a player who is both short and at the cap sees the money
    // notice first.
    if (bow->level >= levelCap(*bow)) {
        if (notifFailed) notifFailed("NOTICE", "Max Level. Please upgrade more Stars", "OK", {});
        return;
    }
    {
        // The level, the quest step and the payment are saved together.
        persistence::SaveTransaction oneCommit;
        bow->level += 1;
        if (auto* goals = progress::GoalLists::published()) {
            goals->eachQuestGoal([](progress::QuestGoal& g) { g.UpgradeWeapon(); });
            goals->SaveQuestData();
        }
        // The step is added to the stored damage for good, not derived from the level when drawn:
        // 50 with a step of 5 is saved as 55. It must therefore run exactly once per level gained.
        bow->baseDamage += bow->damagePerLevel;
        items->SaveItems();
        const int paid = static_cast<int>(price);
        if (bow->typePrice == economy::TypePrice::gem) {
            UpdateCurrency(0, paid);
        } else {
            UpdateCurrency(paid, 0);
        }
    }
    refreshAll();
}

// Takes amounts to spend as positive numbers and negates them itself. The level-up passes 0 for
// the currency it does not use; affordability must already have been checked.
void ShowWeapon::UpdateCurrency(int gold, int gem) {
    economy::Currency* purse = currency.get();
    if (!purse) return;
    purse->AddGold(-gold);
    purse->AddGem(-gem);
}

void ShowWeapon::EquipWeapon() {
    economy::Weapons* bow = shown();
    economy::ItemsManager* items = itemsManager.get();
    // Only an owned bow can be held; its button is hidden otherwise.
    if (!bow || !items || !bow->WasOwned) return;
    // Comes first because the list, the preview archer and this panel are all refreshed afterwards
    // to match the new choice. Nothing is paid, so no press guard is needed.
    items->EquipWeapon(*bow);
    if (ParentWeapon* list = parentWeapon.get()) list->UpdateUI();
    if (economy::PlayerUIController* preview = economy::PlayerUIController::Instance()) preview->Setup();
    UpdateUI();
}

void ShowWeapon::GoToChest() {
    if (WeaponsUI* screen = WeaponUI.get()) screen->GoToChest();
}

}  // namespace shell
