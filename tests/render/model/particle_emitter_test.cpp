/*
 * Runs a particle emitter inside a real engine and render system, and judges it by its live count
 * and by the vertices a frame leaves in the draw list. Each test builds a Scene from the sparks()
 * settings, adjusted where needed, emits by burst or by rate, then steps frames of 1/60 second.
 * Expected positions and sizes use 72 pixels a world unit, with world x 0 at pixel 640.
 */
#include "platform/core/engine.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;

// Equal shortest and longest lives make the particles of one burst die together, so counts can be
// predicted almost to the frame. Start and end colours differ in red, blue and alpha, so a halfway
// value is distinct from both ends.
ParticleSettings sparks() {
    ParticleSettings s;
    s.maxParticles = 16;
    s.lifetimeMin = 1.0f;
    s.lifetimeMax = 1.0f;
    s.gravity = {0, 0};
    s.startColor = Color(1, 0, 0, 1);
    s.endColor = Color(0, 0, 1, 0);
    s.startSize = 0.4f;
    s.endSize = 0.0f;
    s.squares = true;
    return s;
}

// Members are built in the order they are declared: the engine, then its render system, then the
// emitter, a reference to a component on an object created in that engine.
struct Scene {
    Engine engine{EngineSettings{.seed = 7}};
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);
    ParticleEmitter& emitter;
    explicit Scene(ParticleSettings settings)
        : emitter(engine.createObject("fx").addComponent<ParticleEmitter>(settings)) {}
};

}  // namespace

TEST(ParticleEmitter, BurstsAreCappedByThePoolAndDieAtTheEndOfTheirLife) {
    Scene scene(sparks());
    scene.emitter.burst(10);
    EXPECT_EQ(scene.emitter.liveCount(), 10);
    scene.emitter.burst(10);
    EXPECT_EQ(scene.emitter.liveCount(), 16) << "the pool holds 16";
    // 59 frames are 0.983 s and 61 are 1.017 s, so the two checks sit either side of the
    // one-second life and do not depend on rounding at frame 60.
    scene.engine.runFrames(59, kFrame);
    EXPECT_EQ(scene.emitter.liveCount(), 16);
    scene.engine.runFrames(2, kFrame);
    EXPECT_EQ(scene.emitter.liveCount(), 0);
    EXPECT_EQ(scene.emitter.sortingLayer(), sorting_layer::kParticle);
}

TEST(ParticleEmitter, ContinuousEmissionFollowsTheRateUntilStopped) {
    ParticleSettings s = sparks();
    s.ratePerSecond = 10.0f;
    s.maxParticles = 64;
    // Ten seconds of life outlast the two seconds run here, so no death disturbs the count: 10 a
    // second over 60 frames gives 10, which must hold after stop().
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    Scene scene(s);
    scene.engine.runFrames(60, kFrame);
    EXPECT_NEAR(scene.emitter.liveCount(), 10, 1);
    scene.emitter.stop();
    scene.engine.runFrames(60, kFrame);
    EXPECT_NEAR(scene.emitter.liveCount(), 10, 1);
    scene.emitter.burst(3);
    EXPECT_NEAR(scene.emitter.liveCount(), 13, 1) << "bursts still work while stopped";
}

TEST(ParticleEmitter, ColourAndSizeRunOverTheLife) {
    Scene scene(sparks());
    scene.emitter.burst(1);
    scene.engine.runFrames(30, kFrame);  // half of the one-second life
    const DrawList& list = scene.system.drawList();
    ASSERT_FALSE(list.vertices().empty());
    float lo = 1e9f, hi = -1e9f;
    for (const DrawVertex& v : list.vertices()) {
        const Color c = v.color.unpacked();
        // Vertices without alpha belong to the soft edge; they would fail the colour checks and
        // widen the measured square.
        if (c.a <= 0.0f) continue;
        EXPECT_NEAR(c.r, 0.5f, 0.02f);
        EXPECT_NEAR(c.b, 0.5f, 0.02f);
        EXPECT_NEAR(c.a, 0.5f, 0.02f);
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    // Half of 0.4 world units at 72 pixels a unit, less one pixel of fringe.
    EXPECT_NEAR(hi - lo, 0.2f * 72.0f - 1.0f, 0.6f);
}

TEST(ParticleEmitter, DrawsOnTheCosmeticStreamOnly) {
    ParticleSettings s = sparks();
    s.ratePerSecond = 30.0f;
    s.spreadDegrees = 360.0f;
    s.emitRadius = 1.0f;
    Scene scene(s);
    Random fresh(7);
    scene.emitter.burst(8);
    scene.engine.runFrames(20, kFrame);
    // The fresh generator has the engine's seed, so equal draws after 20 frames of emission show
    // that the emitter took nothing from the engine's own stream.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scene.engine.random().range(0, 1000000), fresh.range(0, 1000000));

    // The same seed gives the same particles.
    Scene again(s);
    again.emitter.burst(8);
    again.engine.runFrames(20, kFrame);
    ASSERT_EQ(again.system.drawList().vertices().size(), scene.system.drawList().vertices().size());
    for (std::size_t i = 0; i < again.system.drawList().vertices().size(); ++i)
        EXPECT_EQ(again.system.drawList().vertices()[i].position, scene.system.drawList().vertices()[i].position);
}

TEST(ParticleEmitter, ParticlesStayWhereTheyWereEmitted) {
    ParticleSettings s = sparks();
    s.speedMin = s.speedMax = 0.0f;
    Scene scene(s);
    scene.emitter.burst(1);
    // Moved after the burst: a particle that followed would be drawn around 640 + 3 x 72 = 856.
    scene.emitter.transform().setPosition({3, 0, 0});
    scene.engine.runFrame(kFrame);
    float sum = 0.0f;
    int n = 0;
    for (const DrawVertex& v : scene.system.drawList().vertices()) {
        sum += v.position.x;
        ++n;
    }
    EXPECT_NEAR(sum / static_cast<float>(n), 640.0f, 0.5f) << "world-space particles do not follow the emitter";
}

TEST(ParticleEmitter, PausedGameFreezesParticlesUnlessTheyUseRealTime) {
    for (const bool unscaled : {false, true}) {
        ParticleSettings s = sparks();
        s.useUnscaledTime = unscaled;
        Scene scene(s);
        scene.emitter.burst(4);
        scene.engine.setTimeScale(0.0f);
        // 90 frames are 1.5 s of real time, past the one-second life, while game time does not
        // advance.
        scene.engine.runFrames(90, kFrame);
        EXPECT_EQ(scene.emitter.liveCount(), unscaled ? 0 : 4) << (unscaled ? "real time" : "game time");
    }
}

TEST(ParticleEmitter, SmallerPoolKeepsTheNewestCountWithinBounds) {
    Scene scene(sparks());
    scene.emitter.burst(12);
    ParticleSettings smaller = sparks();
    smaller.maxParticles = 4;
    scene.emitter.setSettings(smaller);
    // The count drops from 12 to 4 at once, before another frame has run.
    EXPECT_EQ(scene.emitter.liveCount(), 4);
    scene.engine.runFrame(kFrame);  // must not read past the smaller pool
    EXPECT_EQ(scene.emitter.liveCount(), 4);
}
