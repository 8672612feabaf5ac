/*
 * Keeps the archer's health and damage in step with his level and his percentage bonuses. The base
 * values are a per-level amount times the level, and the bonuses gathered over the run go on top.
 * Starting the scene runs one level-up, from level 0 to 1, which fills the health and derives the
 * first damages. UpdateUI refreshes the bars and updateStatLine the run screen's line; the two are
 * separate, and changing a field triggers neither.
 */
#include "infinity/archer/player_infinity_stat.h"

#include "combat/particle_player_controller.h"
#include "combat/scene_instance.h"
#include "infinity/run_links.h"
#include "shell/stat.h"

#include <algorithm>
#include <cmath>

namespace infinity {

float PlayerInfinityStat::maxHealthAt(int atLevel) const {
    const float base = healthPerLevel * static_cast<float>(atLevel);
    return base + percenMaximumHealth * base / 100.0f;
}

float PlayerInfinityStat::maxHealth() const { return maxHealthAt(level); }

float PlayerInfinityStat::baseDamage() const { return attackDamagePerLevel * static_cast<float>(level); }

float PlayerInfinityStat::rescaledHealth(int toLevel, int fromLevel) const {
    const float from = healthPerLevel * static_cast<float>(fromLevel);
    const float to = healthPerLevel * static_cast<float>(toLevel);
    // From level 0 (or with no health per level) there is nothing to scale: the ratio is
    // unbounded, so the health comes out at the cap.
    if (!(from > 0.0f)) return maxHealthAt(toLevel);
    // The bonus is added on each call to health that may already hold it, so the cap is needed.
    // With 100 per level and a 10 percent bonus, 220 at level 2 becomes 330, then 363, and is cut
    // to 330 at level 3; 100 becomes 150, then 165.
    float h = health * to / from;
    h += percenMaximumHealth * h / 100.0f;
    return std::min(h, maxHealthAt(toLevel));
}

void PlayerInfinityStat::start() {
    LevelUp();
    if (shell::Stat* bar = Heal.get()) bar->SetStats(health, health);
    if (shell::Stat* bar = ExpStat.get()) bar->SetStats(static_cast<float>(Exp), static_cast<float>(kExpPerLevel));
    if (!particleController) particleController = gameObject().getComponent<combat::ParticlePlayerController>();
    numberOfLife = 0;
}

// The attack damage comes first, since the other two are percentages of it. At 10 per level, level
// 3 and a 20 percent bonus it is 30 + 6 = 36; a critDamageSet of 150 then gives 54.
void PlayerInfinityStat::recomputeDamages() {
    const float base = baseDamage();
    attackDamage = base + percenAttackDamageBonus * base / 100.0f;
    critDamage = critDamageSet * attackDamage / 100.0f;
    headShotDamage = attackDamage * headShotDamageSet / 100.0f;
}

// Experience above the level's need is dropped, not carried over. The level rises before the
// health is worked out, because maxHealth reads it.
void PlayerInfinityStat::LevelUp() {
    const int before = level;
    Exp = 0;
    level = before + 1;
    health = level < 2 ? maxHealth() : rescaledHealth(level, before);
    healParticle();
    recomputeDamages();
    updateStatLine();
    UpdateUI();
}

void PlayerInfinityStat::SetUp() { recomputeDamages(); }

void PlayerInfinityStat::UpdateUI() {
    if (shell::Stat* bar = Heal.get()) bar->SetStats(std::trunc(health), maxHealth());
    if (shell::Stat* bar = ExpStat.get()) bar->SetStats(static_cast<float>(Exp), static_cast<float>(kExpPerLevel));
}

void PlayerInfinityStat::HPRestore(float percen) {
    healParticle();
    // The percentage is taken of the maximum, not of what is left: at 50 of 200, 25 percent gives
    // 100.
    const float most = maxHealth();
    health = std::min(health + most * percen / 100.0f, most);
    UpdateUI();
}

void PlayerInfinityStat::IncreaseAttackDamage(float percen) {
    percenAttackDamageBonus += percen;
    const float base = baseDamage();
    // Critical and head-shot damage catch up at the next level-up.
    attackDamage = base + percenAttackDamageBonus * base / 100.0f;
    updateStatLine();
}

// A positive percent shortens the cooldown, and repeated ones compound: 10 percent twice turns 1
// second into 0.9, then 0.81.
void PlayerInfinityStat::IncreaseCoolDownTime(float percen) { cooldownTime = cooldownTime + cooldownTime * percen / -100.0f; }

void PlayerInfinityStat::IncreaseCritChange(float percen) {
    critChance += percen;
    updateStatLine();
}

void PlayerInfinityStat::IncreaseCritDamage(float percen) {
    critDamageSet += percen;
    critDamage = critDamageSet * attackDamage / 100.0f;
    updateStatLine();
}

void PlayerInfinityStat::IncreaseHealRegen(float percen) {
    healRegen += percen;
    healParticle();
}

void PlayerInfinityStat::IncreaseMaximumHeal(float percen) {
    healParticle();
    percenMaximumHealth += percen;
    // The level does not change: the health is scaled as from the level below, so at level 1
    // it comes out at the new maximum.
    health = rescaledHealth(level, level - 1);
    UpdateUI();
}

void PlayerInfinityStat::IncreaseReduceDamage(float percen) {
    reduceDamage += percen;
    updateStatLine();
}

void PlayerInfinityStat::RegenHP() {
    if (healRegen > 0.0f) healParticle();
    // Not capped: the bar shows at most full, its text the real value.
    health += healRegen * maxHealth() / 100.0f;
}

void PlayerInfinityStat::Reborn() {
    health = maxHealth();
    UpdateUI();
}

void PlayerInfinityStat::updateStatLine() const {
    if (auto* screens = combat::sceneInstance<InfinityScreens>())
        screens->UpdateStatUI(attackDamage, critChance, reduceDamage, level);
}

void PlayerInfinityStat::healParticle() const {
    if (combat::ParticlePlayerController* particles = particleController.get()) particles->CreateParticleHealth();
}

}  // namespace infinity
