#pragma once
// Runs the app's advertising service inside the engine: publishes it in the registry
// for the game's advertising code and pumps it every frame, right after input is
// sampled, by the unscaled frame time (load delays and count-downs are real time and
// go on while the game is paused). Events therefore reach the game before its frame
// updates, and a screen polling an earned-reward flag sees it in the same frame.

#include "platform/ads/ad_service.h"
#include "platform/core/engine_system.h"

namespace platform {

class Engine;

class AdServiceSystem final : public EngineSystem {
public:
    // The service must outlive the engine (make it before the engine).
    AdServiceSystem(Engine& engine, AdService& service);
    ~AdServiceSystem() override;
    AdServiceSystem(const AdServiceSystem&) = delete;
    AdServiceSystem& operator=(const AdServiceSystem&) = delete;

    AdService& service() { return service_; }
    void inputSampled() override;

private:
    Engine& engine_;
    AdService& service_;
};

// The app's advertising service, or null when the app runs without one.
AdService* currentAdService();

}  // namespace platform
