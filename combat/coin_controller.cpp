/*
 * Leaves a coin alone while the wave is on, then steers it to the archer and pays its gold when
 * the countdown ends.
 */
#include "combat/coin_controller.h"

#include "combat/archer.h"
#include "combat/level_links.h"
#include "combat/scene_instance.h"
#include "platform/core/engine.h"
#include "economy/currency.h"
#include "platform/physics/rigidbody2d.h"

namespace combat {

bool CoinController::isWaveOn() {
    if (const auto* run = sceneInstance<InfinityWaves>()) return !run->IsWaveCleared();
    if (const auto* level = sceneInstance<CampaignWaves>()) return level->enemyFighting() > 0;
    return false;
}

void CoinController::start() {
    rb = gameObject().getComponent<platform::Rigidbody2D>();
    IsOnTimeDestroyCoin = false;
    timeDestroyCoin = timeDestroyCoinSet;
}

void CoinController::update() {
    if (paid_) return;
    if (!isWaveOn()) {
        const bool infinity = sceneInstance<InfinityWaves>() != nullptr;
        const Archer* archer = archerOfMode(infinity);
        if (archer && rb) {
            const float dx = archer->archerPosition().x - transform().position().x;
            // Speed shrinks with the distance left: 4 units at moveSpeed 3 give 12, 1 unit gives
            // 3. The vertical velocity is kept, so the fall goes on.
            rb->setVelocity({dx * moveSpeed, rb->velocity().y});
        }
        // Stays set until the pay-out, so a new wave does not stop a countdown already begun.
        IsOnTimeDestroyCoin = true;
    }
    if (!IsOnTimeDestroyCoin) return;
    timeDestroyCoin -= engine().time().unscaledDeltaTime;
    if (timeDestroyCoin < 0.0f) {
        if (economy::Currency* currency = economy::Currency::Instance()) currency->AddGold(goldPerCoin);
        IsOnTimeDestroyCoin = false;
        // Any update still reaching the coin after this returns at once, so its gold is added only
        // once.
        paid_ = true;
        engine().destroy(gameObject());
    }
}

}  // namespace combat
