#pragma once
// A small particle emitter: bursts and a continuous rate, particles with a
// lifetime, initial speed within a cone, gravity, and colour and size that run
// from start to end values over their life. Particles live in world space (they
// do not follow the emitter once emitted), draw as circles or squares, use the
// engine's cosmetic random stream and come from a fixed pool, so a running
// emitter does not allocate.

#include "platform/render/renderer.h"

#include <vector>

namespace platform {

struct ParticleSettings {
    int maxParticles = 64;          // pool size
    float ratePerSecond = 0.0f;     // continuous emission; 0: bursts only
    float lifetimeMin = 0.6f;       // seconds
    float lifetimeMax = 1.0f;
    float speedMin = 1.0f;          // world units per second
    float speedMax = 2.0f;
    float directionDegrees = 90.0f; // centre of the emission cone (+x is 0, up is 90)
    float spreadDegrees = 360.0f;   // full width of the cone
    Vec2 gravity{0.0f, -9.81f};     // world units per second squared
    float drag = 0.0f;              // fraction of speed lost per second
    float startSize = 0.2f;         // diameter in world units
    float endSize = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color::white().withAlpha(0.0f);
    float emitRadius = 0.0f;        // spawn within this distance of the emitter
    bool squares = false;           // false: circles
    bool useUnscaledTime = false;   // keep animating while the game is paused
};

class ParticleEmitter : public Renderer {
public:
    ParticleEmitter();
    explicit ParticleEmitter(ParticleSettings settings);

    const ParticleSettings& settings() const { return settings_; }
    // Resizes the pool when maxParticles changes (an allocation, not per frame).
    void setSettings(const ParticleSettings& settings);

    // Emits count particles at once from the emitter's position.
    void burst(int count);
    // Starts or stops the continuous emission (bursts still work while stopped).
    void play() { emitting_ = true; }
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int liveCount() const { return liveCount_; }
    void clear();

    // Advances the particles by dt seconds (the frame update calls this).
    void simulate(float dt);
    // Runs the emitter for a while in steps, so an ambient effect is already
    // under way when the scene appears.
    void prewarm(float seconds, float step = 0.05f);

    void update() override;
    void draw(DrawList& list, const RenderView& view) override;
    bool usesObjectTransform() const override { return false; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    void emitOne(Vec2 origin);

    ParticleSettings settings_;
    std::vector<Particle> particles_;  // the first liveCount_ are alive
    int liveCount_ = 0;
    float emitDebt_ = 0.0f;
    bool emitting_ = true;
};

}  // namespace platform
