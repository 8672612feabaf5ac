/*
 * Carries changes of a scene object's state to the engine and to its components. A change of the
 * active flag runs down the transform tree through refreshActive, which has the engine activate or
 * deactivate components object by object. Collision, trigger and pointer events go through
 * forEachLiveComponent. The object holds a slot in the engine's handle table until its destructor
 * ends, so that table has to outlive it.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), transform_(*this), name_(std::move(name)) {
    attachSlot(engine.slots());
}

GameObject::~GameObject() {
    // Components go first: they may still look at their object while they are torn down.
    components_.clear();
    detachSlot();
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    engine_.objectLayerChanged(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    // A root counts as having an active parent. Under an inactive parent the own flag still
    // changes, but the hierarchy flag stays false and no component is called.
    refreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Children take only this flag from above, so an unchanged result has nothing new to pass
    // down.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Parents enable before children, in component order.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (!c.destroyed_ && !engine_.isConstructing()) engine_.activateComponent(c);
            // The nested call has already deactivated this object, and going on would activate the
            // remaining components of an inactive one.
            if (!activeInHierarchy_) return;  // a callback switched us off again
        }
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) engine_.deactivateComponent(*components_[i]);
    }
    // Passes the member, not now, so children follow a change that a callback made in the
    // meantime.
    for (std::size_t i = 0; i < transform_.children().size(); ++i) {
        transform_.children()[i]->gameObject().refreshActive(activeInHierarchy_);
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    c.attachSlot(engine_.slots());
    // The reference stays valid: the vector moves the pointers, never the components.
    components_.push_back(std::move(component));
    engine_.componentAttached(c);
}

template <class F>
void GameObject::forEachLiveComponent(F&& f) {
    // Index loop: a callback may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.isActiveAndEnabled()) f(c);
    }
}

void GameObject::sendCollisionEnter(const Collision2D& collision) {
    forEachLiveComponent([&](Component& c) { c.onCollisionEnter(collision); });
}

void GameObject::sendTriggerEnter(Collider2D& other) {
    forEachLiveComponent([&](Component& c) { c.onTriggerEnter(other); });
}

void GameObject::sendPointerDown() {
    forEachLiveComponent([](Component& c) { c.onPointerDown(); });
}

void GameObject::sendPointerUp() {
    forEachLiveComponent([](Component& c) { c.onPointerUp(); });
}

}  // namespace platform
