// A scripted skirmish with a fixed seed always ends the same way. The stored hash
// changes only when the physics or the script change on purpose; whoever moves it
// says so in the commit message.

#include "physics_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace physicstest;

namespace {

constexpr int kEnemyLayer = 8;
constexpr int kArrowLayer = 9;

struct Tally {
    int hits = 0;
    int kills = 0;
    int stops = 0;
    int grounded = 0;
};

// Takes hits and falls when it has had enough.
class Enemy : public Component {
public:
    explicit Enemy(Tally& tally) : Component(Tick::FixedUpdate), tally_(tally) {}
    int health = 3;
    void fixedUpdate() override {
        auto* rb = gameObject().getComponent<Rigidbody2D>();
        if (health > 0) rb->setVelocity({-1.5f, rb->velocity().y});
    }
    void onCollisionEnter(const Collision2D& c) override {
        if (c.gameObject->compareTag("Arrow") && health > 0 && --health == 0) {
            ++tally_.kills;
            gameObject().getComponent<Rigidbody2D>()->setKinematic(false);  // dies and drops
        }
    }
    void onTriggerEnter(Collider2D& other) override {
        if (other.gameObject().compareTag("StopPoint")) ++tally_.stops;
    }

private:
    Tally& tally_;
};

// Sticks into what it hits first.
class Arrow : public Component {
public:
    explicit Arrow(Tally& tally) : Component(Tick::None), tally_(tally) {}
    bool stuck = false;
    void onCollisionEnter(const Collision2D& c) override {
        if (stuck) return;
        stuck = true;
        if (c.gameObject->compareTag("Enemy")) ++tally_.hits;
        if (c.gameObject->compareTag("Ground")) ++tally_.grounded;
        auto* rb = gameObject().getComponent<Rigidbody2D>();
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
        rb->setKinematic(true);
        gameObject().getComponent<BoxCollider2D>()->setEnabled(false);
        transform().setParent(&c.gameObject->transform());
    }

private:
    Tally& tally_;
};

// Looses an arrow every few steps at a random angle and speed.
class Bow : public Component {
public:
    Bow(Scene& scene, Tally& tally) : Component(Tick::FixedUpdate), scene_(scene), tally_(tally) {}
    void fixedUpdate() override {
        if (++step_ % 6 != 0 || shot_ >= 40) return;
        ++shot_;
        Random& random = engine().random();
        const float angle = random.range(5.0f, 40.0f) * kDegToRad;
        const float speed = random.range(9.0f, 16.0f);
        GameObject& arrow = scene_.object("arrow", {-8, 1}, kArrowLayer);
        arrow.setTag("Arrow");
        auto& rb = arrow.addComponent<Rigidbody2D>();
        rb.setContinuous(true);
        rb.setVelocity({std::cos(angle) * speed, std::sin(angle) * speed});
        arrow.addComponent<BoxCollider2D>(Vec2{0.6f, 0.08f});
        arrow.addComponent<Arrow>(tally_);
    }

private:
    Scene& scene_;
    Tally& tally_;
    int step_ = 0;
    int shot_ = 0;
};

std::uint64_t mix(std::uint64_t h, std::int64_t v) {
    h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Positions rounded to a tenth of a millimetre, so the hash pins the behaviour
// rather than the last bit of every float.
std::int64_t quantised(float v) { return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1e4)); }

TEST(Determinism, ScriptedSkirmishEndsInTheStoredHash) {
    auto run = [] {
        Scene scene{PhysicsSettings{}};
        Tally tally;
        scene.physics.setLayersCollide(kArrowLayer, kArrowLayer, false);
        GameObject& ground = scene.staticBox("ground", {0, -1}, {40, 1}, false);
        ground.setTag("Ground");
        GameObject& stop = scene.staticBox("stop", {-3, 0.5f}, {0.5f, 3}, true);
        stop.setTag("StopPoint");
        for (int i = 0; i < 6; ++i) {
            GameObject& e = scene.boxBody("enemy", {2.0f + 1.7f * static_cast<float>(i), 0.5f}, BodyType::Kinematic,
                                          {0.8f, 2.0f}, kEnemyLayer);
            e.setTag("Enemy");
            e.addComponent<Enemy>(tally);
        }
        scene.object("bow", {-8, 1}).addComponent<Bow>(scene, tally);
        scene.step(400);

        std::uint64_t h = 1469598103934665603ull;
        for (const auto& o : scene.engine.objects()) {
            const Vec3 p = o->transform().position();
            h = mix(h, quantised(p.x));
            h = mix(h, quantised(p.y));
            h = mix(h, quantised(o->transform().eulerAngles().z));
        }
        for (int v : {tally.hits, tally.kills, tally.stops, tally.grounded}) h = mix(h, v);
        EXPECT_GT(tally.hits, 5);  // the script exercises what it should
        EXPECT_GT(tally.kills, 0);
        EXPECT_GT(tally.stops, 0);
        EXPECT_GT(tally.grounded, 0);
        return h;
    };
    const std::uint64_t first = run();
    EXPECT_EQ(run(), first);  // the same run twice in one process
    EXPECT_EQ(first, 6542315052439815486ull) << "hash now " << first;
}

}  // namespace
