// A battle-sized frame: 300 objects with frame and fixed-step components, 80
// bodies (kinematic walkers and dynamic projectiles) and 300 overlap-circle probes
// per fixed step, run through the engine and, for comparison, through Box2D alone
// doing the same bodies and queries. Also proves that a steady frame allocates nothing.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "bench/support/allocation_counter.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace platform;

// --- the scene, described once for both runs ----------------------------------------

constexpr int kObjects = 300;
constexpr int kWalkers = 40;
constexpr int kProjectiles = 40;
constexpr float kStep = 0.02f;
constexpr int kWalkerLayer = 8;
constexpr int kProjectileLayer = 9;
constexpr int kGroundLayer = 10;
constexpr float kProbeRadius = 0.4f;
// This is 256 + 1024 = 1280, with bit 9 left clear, so projectiles are not among the layers a
// probe asks for and a projectile's own probe does not report the projectile.
constexpr std::uint32_t kProbeMask = (1u << kWalkerLayer) | (1u << kGroundLayer);

struct Launch {
    b2Vec2 from;
    b2Vec2 velocity;
};

// Fixed numbers from a small generator, identical for both runs.
struct Layout {
    // Walkers and launches are addressed by index in both scenes: entry i of walkerStart and
    // walkerSpeed describes one walker, entry i of launches one projectile.
    std::vector<b2Vec2> walkerStart;
    std::vector<float> walkerSpeed;
    std::vector<Launch> launches;
    std::vector<b2Vec2> probes;  // for the objects without a body

    Layout() {
        std::uint32_t s = 12345u;
        auto next = [&s](float lo, float hi) {
            // The unsigned product wraps modulo 2^32, which is well defined, so the sequence is
            // the same on every run. The order of the calls to next is part of the layout: an
            // extra draw shifts every number after it.
            s = s * 1664525u + 1013904223u;
            // Dropping the low 8 bits leaves a 24-bit integer, which a float holds exactly;
            // dividing by 2^24 scales it to the range from 0 to 1. For s >> 8 = 8388608 and a
            // range of 0 to 30 the result is 15.
            return lo + (hi - lo) * static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < kWalkers; ++i) {
            walkerStart.push_back({next(0.0f, 30.0f), 0.5f});
            // Even walkers start to the left and odd ones to the right.
            walkerSpeed.push_back(next(1.0f, 3.0f) * (i % 2 ? 1.0f : -1.0f));
        }
        for (int i = 0; i < kProjectiles; ++i) {
            // Braced lists are evaluated left to right, so the height is drawn first, then the
            // horizontal and the vertical speed.
            launches.push_back({{-12.0f, next(1.0f, 4.0f)}, {next(10.0f, 18.0f), next(0.0f, 6.0f)}});
        }
        // 300 - 40 - 40 = 220 probes, which brings the total of one per object to 300. The two
        // body counts together must stay below kObjects.
        for (int i = 0; i < kObjects - kWalkers - kProjectiles; ++i) probes.push_back({next(-12.0f, 30.0f), next(-0.5f, 3.0f)});
    }
};

const Layout& layout() {
    // Built on the first call and shared from then on, so both scenes read the very same numbers.
    static const Layout l;
    return l;
}

// The launch point at x = -12 lies inside the left limit of -14; if it lay outside, a projectile
// would be relaunched in every step. There is no upper limit on height.
bool outOfField(b2Vec2 p) { return p.y < -3.0f || p.x > 34.0f || p.x < -14.0f; }

// --- the engine run -----------------------------------------------------------------

// Every object carries one: a frame update and a probe in each fixed step.
class Prober : public Component {
public:
    Prober(PhysicsWorld& world, Vec2 fixedAt, bool followsObject)
        : Component(Tick::Both), world_(world), at_(fixedAt), follows_(followsObject) {}
    int found = 0;
    float seen = 0.0f;
    void update() override { seen += engine().time().deltaTime; }
    void fixedUpdate() override {
        // fixedAt counts only for an object that does not follow its transform, which is why the
        // scene passes an empty Vec2 for walkers and projectiles.
        const Vec2 at = follows_ ? transform().position().xy() : at_;
        if (world_.overlapCircle(at, kProbeRadius, QueryFilter::layers(kProbeMask))) ++found;
    }

private:
    PhysicsWorld& world_;
    Vec2 at_;
    bool follows_;
};

class Walker : public Component {
public:
    explicit Walker(float speed) : Component(Tick::FixedUpdate), speed_(speed) {}
    // The body is looked up once and then used unchecked in fixedUpdate, so the object must carry
    // a Rigidbody2D by the time start runs.
    void start() override { body_ = gameObject().getComponent<Rigidbody2D>(); }
    void fixedUpdate() override {
        const float x = transform().position().x;
        // Testing the direction as well as the position keeps a walker from flipping back and
        // forth while it is still outside. At x = -0.02 with speed -2 it turns to +2, and in the
        // next step the positive speed leaves it alone even if x is still negative.
        if ((x < 0.0f && speed_ < 0.0f) || (x > 30.0f && speed_ > 0.0f)) speed_ = -speed_;
        body_->setVelocity({speed_, 0.0f});
    }

private:
    Rigidbody2D* body_ = nullptr;
    float speed_;
};

// A pooled projectile: relaunched when it hits something or leaves the field.
class Projectile : public Component {
public:
    explicit Projectile(Launch launch) : Component(Tick::FixedUpdate), launch_(launch) {}
    int hits = 0;
    void start() override { body_ = gameObject().getComponent<Rigidbody2D>(); }
    void fixedUpdate() override {
        const Vec3 p = transform().position();
        // A projectile in flight leaves here; only a recorded hit or a position out of the field
        // leads to the reset below.
        if (!relaunch_ && !outOfField({p.x, p.y})) return;
        relaunch_ = false;
        transform().setPosition({launch_.from.x, launch_.from.y, 0.0f});
        body_->setVelocity({launch_.velocity.x, launch_.velocity.y});
        // The spin picked up in a collision would otherwise carry over into the next flight.
        body_->setAngularVelocity(0.0f);
    }
    void onCollisionEnter(const Collision2D&) override {
        ++hits;
        // The callback only raises a flag and the move waits for the next fixedUpdate. Several
        // contacts before then each add to hits but cause a single relaunch.
        relaunch_ = true;
    }

private:
    Rigidbody2D* body_ = nullptr;
    Launch launch_;
    bool relaunch_ = false;
};

struct EngineScene {
    // Called from the initializer of engine, before any member exists, so it must not touch the
    // object's state.
    EngineSettings settings() {
        EngineSettings s;
        s.fixedStep = kStep;
        return s;
    }
    Engine engine{settings()};
    // Initialized from engine, so it has to be declared after it.
    PhysicsWorld& physics = engine.addSystem<PhysicsWorld>(engine);

    EngineScene() {
        physics.setLayersCollide(kProjectileLayer, kProjectileLayer, false);
        const Layout& l = layout();
        GameObject& ground = engine.createObject("ground");
        ground.setLayer(kGroundLayer);
        ground.transform().setPosition({10, -1, 0});
        ground.addComponent<BoxCollider2D>(Vec2{60, 1});
        GameObject& stop = engine.createObject("stop");
        stop.transform().setPosition({15, 1, 0});
        stop.addComponent<BoxCollider2D>(Vec2{0.5f, 4}).setTrigger(true);
        for (int i = 0; i < kWalkers; ++i) {
            GameObject& o = engine.createObject("walker");
            o.setLayer(kWalkerLayer);
            o.transform().setPosition({l.walkerStart[i].x, l.walkerStart[i].y, 0});
            o.addComponent<Rigidbody2D>(BodyType::Kinematic);
            o.addComponent<BoxCollider2D>(Vec2{0.8f, 2.0f});
            o.addComponent<Walker>(l.walkerSpeed[i]);
            o.addComponent<Prober>(physics, Vec2{}, true);
        }
        for (int i = 0; i < kProjectiles; ++i) {
            const Launch& launch = l.launches[i];
            GameObject& o = engine.createObject("projectile");
            o.setLayer(kProjectileLayer);
            o.transform().setPosition({launch.from.x, launch.from.y, 0});
            auto& rb = o.addComponent<Rigidbody2D>(BodyType::Dynamic);
            rb.setVelocity({launch.velocity.x, launch.velocity.y});
            rb.setContinuous(true);
            o.addComponent<BoxCollider2D>(Vec2{0.6f, 0.1f});
            o.addComponent<Projectile>(launch);
            o.addComponent<Prober>(physics, Vec2{}, true);
        }
        for (const b2Vec2& p : l.probes) {
            engine.createObject("probe").addComponent<Prober>(physics, Vec2{p.x, p.y}, false);
        }
        // Each frame advances by kStep, the same length as the fixed step, so the warm-up covers
        // 600 * 0.02 = 12 seconds of simulated time.
        engine.runFrames(600, kStep);  // warm up: every buffer at its steady size
    }
    void frame() { engine.runFrame(kStep); }
};

// --- the same work with Box2D alone ----------------------------------------------------

struct RawScene final : b2ContactListener {
    struct Begin {
        b2Fixture* a;
        b2Fixture* b;
    };
    b2World world{{0.0f, -9.81f}};
    std::vector<b2Body*> walkers;
    std::vector<float> walkerSpeed;
    std::vector<b2Body*> projectiles;
    // Parallel to projectiles: entry i is set when projectile i hits something and cleared when it
    // is launched again.
    std::vector<bool> relaunch;
    std::vector<Begin> begins;
    std::vector<b2Vec2> probes;
    int found = 0;
    int hits = 0;

    // Packs the layer above the low 16 bits and the index into them: layer 9, index 5 gives 9 *
    // 65536 + 5 = 589829. An index of 65536 or more would spill into the layer.
    static std::uintptr_t tag(int layer, int index) { return static_cast<std::uintptr_t>(layer) << 16 | static_cast<std::uintptr_t>(index); }
    static int layerOf(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer >> 16); }

    // Takes the full size of the box, as the engine scene's colliders are given it. The shape and
    // the definitions can be locals because Box2D copies what it needs from them when it creates
    // the body and the fixture.
    b2Body* box(b2BodyType type, b2Vec2 at, b2Vec2 size, int layer, int index, bool sensor) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        // SetAsBox expects half extents. The ground, 1 high and centred at y = -1, therefore has
        // its top at -0.5, exactly where a walker 2 high and centred at 0.5 has its feet.
        shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        fixture.isSensor = sensor;
        fixture.userData.pointer = tag(layer, index);
        // Fixtures that share a negative group never collide with each other in Box2D, which
        // matches the setLayersCollide call of the engine scene.
        if (layer == kProjectileLayer) fixture.filter.groupIndex = -1;  // projectiles pass each other
        body->CreateFixture(&fixture);
        return body;
    }

    RawScene() {
        world.SetContactListener(this);
        const Layout& l = layout();
        box(b2_staticBody, {10, -1}, {60, 1}, kGroundLayer, 0, false);
        // Layer 0 is not in kProbeMask, so probes skip this sensor, and frame drops its contacts.
        box(b2_staticBody, {15, 1}, {0.5f, 4}, 0, 0, true);
        for (int i = 0; i < kWalkers; ++i) {
            walkers.push_back(box(b2_kinematicBody, l.walkerStart[i], {0.8f, 2.0f}, kWalkerLayer, i, false));
            walkerSpeed.push_back(l.walkerSpeed[i]);
        }
        for (int i = 0; i < kProjectiles; ++i) {
            b2Body* p = box(b2_dynamicBody, l.launches[i].from, {0.6f, 0.1f}, kProjectileLayer, i, false);
            p->SetLinearVelocity(l.launches[i].velocity);
            p->SetBullet(true);
            projectiles.push_back(p);
            relaunch.push_back(false);
        }
        probes = l.probes;
        // Clearing the vector keeps its capacity, so up to 256 contacts in a step need no new
        // allocation.
        begins.reserve(256);
        for (int i = 0; i < 600; ++i) frame();
    }

    // Box2D calls this from inside Step, while the world is locked and bodies must not be moved.
    // The pair is only recorded here, and frame works through the list once Step has returned.
    void BeginContact(b2Contact* contact) override { begins.push_back({contact->GetFixtureA(), contact->GetFixtureB()}); }

    // Returning true from ReportFixture goes on to the next candidate, and returning false ends
    // the query, so a probe stops at its first real hit.
    struct Probe final : b2QueryCallback {
        b2CircleShape circle;
        b2Transform identity;
        bool hit = false;
        bool ReportFixture(b2Fixture* f) override {
            // For layer 10, 1280 >> 10 is 1 and the fixture is tested; for layer 9, 1280 >> 9 is
            // 2, whose lowest bit is 0, and it is passed over.
            if (((kProbeMask >> layerOf(f)) & 1u) == 0) return true;
            // QueryAABB compares bounding boxes only, so a candidate may still miss the circle;
            // the exact shape test decides.
            if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) return true;
            hit = true;
            return false;
        }
    };
    void probe(b2Vec2 at) {
        Probe q;
        q.identity.SetIdentity();
        // The centre is stored in world coordinates, which is why the circle is paired with an
        // identity transform.
        q.circle.m_p = at;
        q.circle.m_radius = kProbeRadius;
        b2AABB box;
        box.lowerBound = {at.x - kProbeRadius, at.y - kProbeRadius};
        box.upperBound = {at.x + kProbeRadius, at.y + kProbeRadius};
        world.QueryAABB(&q, box);
        // Counts probes that touched something, not the fixtures they touched.
        if (q.hit) ++found;
    }

    // The order follows a fixed step: steer and relaunch, probe, step the world, then read the
    // contacts. A hit found at the end is therefore answered at the start of the next frame, and
    // the probes see positions from before the step.
    void frame() {
        const Layout& l = layout();
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const float x = walkers[i]->GetPosition().x;
            float& speed = walkerSpeed[i];
            if ((x < 0.0f && speed < 0.0f) || (x > 30.0f && speed > 0.0f)) speed = -speed;
            walkers[i]->SetLinearVelocity({speed, 0.0f});
        }
        for (std::size_t i = 0; i < projectiles.size(); ++i) {
            b2Body* p = projectiles[i];
            if (!relaunch[i] && !outOfField(p->GetPosition())) continue;
            relaunch[i] = false;
            p->SetTransform(l.launches[i].from, 0.0f);
            p->SetLinearVelocity(l.launches[i].velocity);
            p->SetAngularVelocity(0.0f);
            p->SetAwake(true);
        }
        for (b2Body* w : walkers) probe(w->GetPosition());
        for (b2Body* p : projectiles) probe(p->GetPosition());
        for (const b2Vec2& at : probes) probe(at);
        world.Step(kStep, 8, 3);
        for (const Begin& b : begins) {
            if (b.a->IsSensor() || b.b->IsSensor()) continue;
            for (b2Fixture* f : {b.a, b.b}) {
                if (layerOf(f) == kProjectileLayer) {
                    // The low 16 bits give back the index: 589829 & 0xFFFF is 5. Both fixtures are
                    // examined because the projectile may be on either side of the pair.
                    relaunch[f->GetUserData().pointer & 0xFFFF] = true;
                    ++hits;
                }
            }
        }
        begins.clear();
    }
};

// --- benchmarks ------------------------------------------------------------------------

void BM_EngineFrame(benchmark::State& state) {
    // Building the scene, with its 600 warm-up frames, happens before the loop and so stays out of
    // the timing.
    EngineScene scene;
    for (auto _ : state) scene.frame();
}
BENCHMARK(BM_EngineFrame);

void BM_RawBox2dFrame(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state) {
        scene.frame();
        benchmark::DoNotOptimize(scene.found);
    }
}
BENCHMARK(BM_RawBox2dFrame);

template <class Scene>
double secondsPerFrame(Scene& scene, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) scene.frame();
    // The mean over the whole batch, so reading the clock costs next to nothing per frame; frames
    // must not be zero.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Interleaved rounds, best of each, so that a noisy moment hurts neither side alone.
double engineOverRaw() {
    EngineScene engine;
    RawScene raw;
    // Starting values far above any real frame time, so the first round replaces them.
    double bestEngine = 1e9, bestRaw = 1e9;
    for (int round = 0; round < 7; ++round) {
        // Both scenes live through all seven rounds and carry on from where the last batch left
        // them.
        bestEngine = std::min(bestEngine, secondsPerFrame(engine, 1000));
        bestRaw = std::min(bestRaw, secondsPerFrame(raw, 1000));
    }
    // Above 1 the engine is the slower one: 0.12 ms against 0.10 ms gives 1.2.
    return bestEngine / bestRaw;
}

// Rounded up: a single allocation anywhere in the run shows.
long allocationsPerFrame() {
    EngineScene scene;
    constexpr long kFrames = 1000;
    // Read after the scene is built, so the allocations of setup and warm-up are not counted.
    const long before = bench::heapAllocations();
    for (long i = 0; i < kFrames; ++i) scene.frame();
    // Adding kFrames - 1 before the integer division rounds up: 0 allocations give 999 / 1000 = 0,
    // 1 gives 1000 / 1000 = 1, and 1001 give 2.
    return (bench::heapAllocations() - before + kFrames - 1) / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The two summary figures are measured on freshly built scenes after the registered benchmarks
    // are done, independent of any benchmark filter on the command line.
    std::printf("bench: engine_frame_over_raw_box2d %.3f x\n", engineOverRaw());
    std::printf("bench: engine_frame_allocations %ld count\n", allocationsPerFrame());
    return 0;
}
