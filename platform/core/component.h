#pragma once
// Base of every behaviour attached to a scene object. The engine calls the
// virtual callbacks in a fixed order each frame (see Engine::runFrame).

#include "platform/core/handle.h"
#include "platform/core/sequence.h"

#include <cstdint>

namespace platform {

class Engine;
class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Which per-frame callbacks a component wants; the engine keeps one list per kind.
enum class Tick : std::uint8_t { None = 0, Update = 1, FixedUpdate = 2, Both = 3 };

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a timed sequence on this component. It runs at once up to its first
    // wait and stops when this component's object is removed or deactivated.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    // Lifecycle callbacks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onDestroy() {}

    // Physics and pointer callbacks.
    virtual void onCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}

protected:
    explicit Component(Tick ticks = Tick::Both) : ticks_(ticks) {}

private:
    friend class GameObject;
    friend class Engine;

    // The step before awake() that single instances use (SingleInstance): a later copy says
    // no, and the engine removes it without waking it.
    virtual bool claimInstance() { return true; }

    GameObject* owner_ = nullptr;
    Tick ticks_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable delivered without a matching onDisable
    bool startQueued_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
