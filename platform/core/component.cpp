/*
 * Gives components their route to the engine, which runs through owner_, so the owner must be set
 * before these calls. Enabling goes through the engine's activateComponent; disabling is delivered
 * here.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace platform {

Component::~Component() {
    AppRegistry::get().release(this);
    detachSlot();
}

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Here the flag alone is enough: activateComponent reads enabled_ when it later wakes the
    // component.
    if (!owner_->activeInHierarchy() || !awoken_) return;
    if (enabled) {
        engine().activateComponent(*this);
    } else if (enableCalled_) {
        // Cleared before the callback, so a nested disable cannot deliver onDisable twice.
        enableCalled_ = false;
        onDisable();
    }
}

SequenceId Component::startSequence(Sequence sequence) {
    if (!owner_->activeInHierarchy() || destroyed_) return 0;  // an inactive object runs no sequences
    return engine().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceId id) { engine().scheduler().stop(id); }
void Component::stopAllSequences() { engine().scheduler().stopAll(*this); }

}  // namespace platform
