/*
 * The registry entry lasts from this object's construction to its destruction, so currentAdService
 * finds the service during that span, while inputSampled drives its clock and event delivery.
 */
#include "platform/ads/ad_service_system.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace platform {

AdServiceSystem::AdServiceSystem(Engine& engine, AdService& service) : engine_(engine), service_(service) {
    AppRegistry::get().setService<AdService>(&service_);
}

AdServiceSystem::~AdServiceSystem() { AppRegistry::get().clearService<AdService>(&service_); }

void AdServiceSystem::inputSampled() { service_.pump(engine_.time().unscaledDeltaTime); }

AdService* currentAdService() { return AppRegistry::get().service<AdService>(); }

}  // namespace platform
