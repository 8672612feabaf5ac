/*
 * Copies the archer's numbers into the labels of the information panel. The stats are looked up on
 * start, through the archer's scene instance, unless a reference is already set. Each refresh then
 * reads them afresh and skips labels that are not there.
 */
#include "infinity/archer/player_infinity_infor.h"

#include "infinity/archer/number_text.h"
#include "infinity/archer/player_infinity_controller.h"
#include "infinity/archer/player_infinity_stat.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"

#include <string>

namespace infinity {

namespace {

void write(const platform::Ref<platform::ui::Label>& label, const std::string& text) {
    if (platform::ui::Label* l = label.get()) l->setText(text);
}

}  // namespace

void PlayerInfinityInfor::start() {
    if (!playerStat) {
        if (PlayerInfinityController* archer = PlayerInfinityController::Instance())
            playerStat = archer->gameObject().getComponent<PlayerInfinityStat>();
    }
    UpdateUI();
}

// Without stats the labels keep their old text. The critical values are stored as percentages, so
// they only get the sign.
void PlayerInfinityInfor::UpdateUI() {
    const PlayerInfinityStat* stat = playerStat.get();
    if (!stat) return;
    write(txtLevel, "Level " + std::to_string(stat->level));
    write(txtHealth, floatText(stat->health));
    write(txtDamage, floatText(stat->attackDamage));
    write(txtCooldownTime, floatTextTwoDecimals(stat->cooldownTime));
    write(txtCriticalChance, floatText(stat->critChance) + "%");
    write(txtCriticalDamage, floatText(stat->critDamageSet) + "%");
}

}  // namespace infinity
