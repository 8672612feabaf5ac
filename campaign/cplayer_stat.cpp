/*
 * Rebuilds health, head blocks and arrow damage from scratch out of the equipped catalogue
 * entries, then pushes health to the bar.
 */
#include "campaign/cplayer_stat.h"

#include "economy/items_manager.h"
#include "shell/stat.h"

namespace campaign {

void CPlayerStat::SetUp() {
    // Resetting first keeps a repeated call from stacking bonuses: base 100 with clothes worth 20
    // gives 120 each time. Without an items manager these defaults stand.
    health = maxHealth = baseHealth;
    hitBlock = 0;
    attackDamage = 0.0f;
    itemsManager = economy::ItemsManager::Instance();
    if (itemsManager) {
        // The last equipped entry of each list wins; heads give no health, clothes no blocks.
        for (const economy::Weapons& bow : itemsManager->arrWeapons)
            if (bow.WasEquiped) attackDamage = bow.baseDamage;
        for (const economy::Outfit& clothes : itemsManager->arrClothes)
            if (clothes.WasEquiped) maxHealth = health = baseHealth + clothes.health;
        for (const economy::Outfit& head : itemsManager->arrHeads)
            if (head.WasEquiped) hitBlock = head.blockHits;
    }
    UpdateUI();
}

void CPlayerStat::UpdateUI() {
    if (shell::Stat* bar = healthStat.get()) bar->SetStats(health, maxHealth);
}

}  // namespace campaign
