/*
 * Polls the linked Currency each frame; the number last written to each label is kept so that only
 * a change touches the text.
 */
#include "shell/header_menu_quest.h"

#include "economy/currency.h"
#include "platform/ui/label.h"

#include <string>

namespace shell {

namespace {

void write(platform::ui::Label* label, std::int32_t value, std::optional<std::int32_t>& shown) {
    // An empty `shown` equals no number, so even a first 0 is written.
    if (!label || shown == value) return;
    label->setText(std::to_string(value));
    shown = value;
}

}  // namespace

void HeaderMenuQuest::start() {
    currency = economy::Currency::Instance();
    UpdateUI();
}

void HeaderMenuQuest::update() { UpdateUI(); }

void HeaderMenuQuest::UpdateUI() {
    const economy::Currency* purse = currency.get();
    if (!purse) return;
    write(txtGold.get(), purse->gold, shownGold_);
    write(txtGem.get(), purse->gem, shownGem_);
}

}  // namespace shell
