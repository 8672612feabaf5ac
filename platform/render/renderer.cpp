/*
 * Keeps a renderer listed with its engine's RenderSystem while enabled; listedWith_ remembers
 * which one, so repeated calls change nothing and removal reaches the same system.
 */
#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/render/render_system.h"

namespace platform {

void Renderer::onEnable() {
    if (listedWith_) return;
    if (RenderSystem* system = RenderSystem::of(engine())) {
        system->addRenderer(*this);
        listedWith_ = system;
    }
}

void Renderer::onDisable() {
    if (!listedWith_) return;
    listedWith_->removeRenderer(*this);
    listedWith_ = nullptr;
}

}  // namespace platform
