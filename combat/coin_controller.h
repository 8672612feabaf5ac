#pragma once
// The gold coin a head-shot kill drops: it lies where it fell while the wave is on, then flies
// to the archer and pays its gold a moment later, counted in real time so a pause cannot hold
// the pay-out back.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Rigidbody2D;
}

namespace combat {

class CoinController : public platform::Component {
public:
    CoinController() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::Rigidbody2D> rb;
    float moveSpeed = 0.0f;
    float timeDestroyCoinSet = 0.2f;
    int goldPerCoin = 5;
    float timeDestroyCoin = 0.0f;
    bool IsOnTimeDestroyCoin = false;

    void start() override;
    void update() override;

    // Whether the wave the coin fell in is still being fought (no level controller: no wave).
    static bool isWaveOn();

private:
    bool paid_ = false;
};

}  // namespace combat
