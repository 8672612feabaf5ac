#pragma once
// Test helpers: an engine with a physics world stepped at a fixed frame time,
// object builders, and a component that writes down every physics event it gets.

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

#include <functional>
#include <string>
#include <vector>

namespace physicstest {

using namespace platform;

inline constexpr double kFrame = 0.02;  // one fixed step per frame

// Every trigger and contact a component's object is told about.
class EventLog : public Component {
public:
    EventLog() : Component(Tick::None) {}
    struct Contact {
        std::string other;
        Collision2D collision;
    };
    std::vector<std::string> triggers;  // names of the other colliders' objects
    std::vector<Contact> contacts;
    std::function<void(Collider2D&)> onTrigger;
    std::function<void(const Collision2D&)> onContact;

    void onTriggerEnter(Collider2D& other) override {
        triggers.push_back(other.gameObject().name());
        if (onTrigger) onTrigger(other);
    }
    void onCollisionEnter(const Collision2D& collision) override {
        contacts.push_back({collision.gameObject->name(), collision});
        if (onContact) onContact(collision);
    }
};

struct Scene {
    Engine engine;
    PhysicsWorld& physics;

    explicit Scene(PhysicsSettings settings = noGravity()) : physics(engine.addSystem<PhysicsWorld>(engine, settings)) {}

    static PhysicsSettings noGravity() {
        PhysicsSettings s;
        s.gravity = {0.0f, 0.0f};
        return s;
    }

    GameObject& object(const std::string& name, Vec2 at, int layer = 0) {
        GameObject& o = engine.createObject(name);
        o.setLayer(layer);
        o.transform().setPosition({at.x, at.y, 0.0f});
        return o;
    }
    // A box-shaped body with an event log.
    GameObject& boxBody(const std::string& name, Vec2 at, BodyType type, Vec2 size = {1, 1}, int layer = 0) {
        GameObject& o = object(name, at, layer);
        o.addComponent<Rigidbody2D>(type);
        o.addComponent<BoxCollider2D>(size);
        o.addComponent<EventLog>();
        return o;
    }
    // A collider without a body, optionally a trigger.
    GameObject& staticBox(const std::string& name, Vec2 at, Vec2 size, bool trigger, int layer = 0) {
        GameObject& o = object(name, at, layer);
        o.addComponent<BoxCollider2D>(size).setTrigger(trigger);
        o.addComponent<EventLog>();
        return o;
    }

    void step(int frames = 1) { engine.runFrames(frames, kFrame); }
    // Steps until `done` holds, at most `limit` frames; false if it never did.
    bool stepUntil(const std::function<bool()>& done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
};

inline EventLog& log(GameObject& o) { return *o.getComponent<EventLog>(); }
inline Rigidbody2D& body(GameObject& o) { return *o.getComponent<Rigidbody2D>(); }
inline Vec2 at(GameObject& o) { return o.transform().position().xy(); }

// Walks a body along x at a steady speed each fixed step, the way the game's walkers do.
class Walker : public Component {
public:
    explicit Walker(float speed) : Component(Tick::FixedUpdate), speed_(speed) {}
    void fixedUpdate() override {
        if (auto* rb = gameObject().getComponent<Rigidbody2D>()) rb->setVelocity({speed_, 0.0f});
    }

private:
    float speed_;
};

}  // namespace physicstest
