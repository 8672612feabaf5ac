/*
 * Simulates and draws a pool of particles in which the live ones fill the front of the array and
 * liveCount_ marks where they end. An update ages and moves them, drops the expired ones, then
 * emits new ones from the accumulated rate. Drawing walks the same range and derives colour and
 * size from age, so neither is stored per particle.
 */
#include "platform/render/particle_emitter.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/tessellate.h"

#include <algorithm>
#include <cmath>

namespace platform {

ParticleEmitter::ParticleEmitter() : ParticleEmitter(ParticleSettings{}) {}

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : Renderer(Tick::Update) {
    setSortingLayer(sorting_layer::kParticle);
    setSettings(settings);
}

void ParticleEmitter::setSettings(const ParticleSettings& settings) {
    settings_ = settings;
    // Raised to zero before the cast to an unsigned size below, where a negative count would
    // become huge.
    settings_.maxParticles = std::max(0, settings_.maxParticles);
    // A lifetime above zero keeps the division by lifetime in draw() valid.
    settings_.lifetimeMin = std::max(1e-3f, settings_.lifetimeMin);
    settings_.lifetimeMax = std::max(settings_.lifetimeMin, settings_.lifetimeMax);
    settings_.speedMax = std::max(settings_.speedMin, settings_.speedMax);
    settings_.ratePerSecond = std::max(0.0f, settings_.ratePerSecond);
    const auto capacity = static_cast<std::size_t>(settings_.maxParticles);
    if (particles_.size() != capacity) {
        particles_.resize(capacity);
        // Shrinking the pool drops the live particles beyond its new end.
        liveCount_ = std::min(liveCount_, settings_.maxParticles);
    }
}

void ParticleEmitter::clear() {
    liveCount_ = 0;
    emitDebt_ = 0.0f;
}

void ParticleEmitter::burst(int count) {
    const Vec2 origin = transform().position().xy();
    // Stops at a full pool: with 60 of 64 alive, a burst of 10 emits 4.
    for (int i = 0; i < count && liveCount_ < settings_.maxParticles; ++i) emitOne(origin);
}

void ParticleEmitter::emitOne(Vec2 origin) {
    // Particles are looks only: they draw from the cosmetic stream, never from
    // the gameplay one, so showing them cannot change what happens in a battle.
    Random& random = engine().cosmeticRandom();
    // The caller must have checked that a slot is free. The slot may hold an expired particle, so
    // every field is set again below.
    Particle& p = particles_[static_cast<std::size_t>(liveCount_++)];
    const float half = settings_.spreadDegrees * 0.5f;
    const float angle = (settings_.directionDegrees + random.range(-half, half)) * kDegToRad;
    const float speed = random.range(settings_.speedMin, settings_.speedMax);
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.position = origin;
    if (settings_.emitRadius > 0.0f) {
        // Uniform over the disc: the square root keeps the centre from crowding.
        const float r = settings_.emitRadius * std::sqrt(random.value());
        const float a = random.range(0.0f, 2.0f * kPi);
        p.position += Vec2{std::cos(a), std::sin(a)} * r;
    }
    p.age = 0.0f;
    p.lifetime = random.range(settings_.lifetimeMin, settings_.lifetimeMax);
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0.0f) return;
    // With drag 2 and dt 0.25 half the speed is kept; the floor at zero stops a long step from
    // reversing the motion.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (int i = 0; i < liveCount_;) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that the moved one is
            // processed too. Order in the pool is therefore not kept.
            p = particles_[static_cast<std::size_t>(--liveCount_)];
            continue;
        }
        p.velocity += settings_.gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_ && settings_.ratePerSecond > 0.0f) {
        // Fractions of a particle carry over: a rate of 10 over 0.25 s adds 2.5, so from zero two
        // are emitted and 0.5 waits.
        emitDebt_ += settings_.ratePerSecond * dt;
        const Vec2 origin = transform().position().xy();
        while (emitDebt_ >= 1.0f) {
            // Paid even when the pool is full, so missed particles do not pour out once slots free
            // up.
            emitDebt_ -= 1.0f;
            if (liveCount_ < settings_.maxParticles) emitOne(origin);
        }
    }
}

void ParticleEmitter::prewarm(float seconds, float step) {
    if (step <= 0.0f) return;
    for (float t = 0.0f; t < seconds; t += step) simulate(step);
}

void ParticleEmitter::update() {
    const Time& time = engine().time();
    simulate(settings_.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleEmitter::draw(DrawList& list, const RenderView&) {
    const Color tint = color();
    for (int i = 0; i < liveCount_; ++i) {
        const Particle& p = particles_[static_cast<std::size_t>(i)];
        const float t = clamp01(p.age / p.lifetime);
        const Color c = Color::lerp(settings_.startColor, settings_.endColor, t) * tint;
        const float size = lerp(settings_.startSize, settings_.endSize, t);
        if (c.a <= 0.0f || size <= 0.0f) continue;
        if (settings_.squares) {
            fillRect(list, Rect::fromCenter(p.position, {size, size}), c);
        } else {
            fillCircle(list, p.position, size * 0.5f, c);
        }
    }
}

}  // namespace platform
