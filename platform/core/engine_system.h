#pragma once
// A service that hooks into the engine's frame (physics, rendering, audio, ...).

namespace platform {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the fixed updates of one fixed step: the physics step and its events.
    virtual void fixedStep(float /*dt*/) {}
    // Right after this frame's input was sampled, before the frame updates.
    virtual void inputSampled() {}
    // After the frame updates and the timed sequences (animation, audio).
    virtual void lateFrame() {}
    // At the very end of the frame, after deferred removals.
    virtual void render() {}
    // An object is about to be freed (its components got onDestroy already).
    virtual void objectDestroyed(GameObject& /*object*/) {}
    // An object moved to another layer (GameObject::setLayer).
    virtual void objectLayerChanged(GameObject& /*object*/) {}
};

}  // namespace platform
