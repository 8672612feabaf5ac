#include "content/enemies/soldier_effects.h"

#include "combat/coin_controller.h"
#include "combat/particle_controller.h"
#include "combat/particle_poison_controller.h"
#include "combat/poison_point_controller.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"

namespace content {

using namespace platform;

namespace {

ParticleEmitter& addEmitter(GameObject& o, const ParticleSettings& settings) {
    auto& emitter = o.addComponent<ParticleEmitter>(settings);
    emitter.setSortingLayerName(sorting_layer_names::Particle);
    return emitter;
}

void removeAfter(GameObject& o, float seconds) { o.addComponent<combat::ParticleController>().timeDestroySet = seconds; }

}  // namespace

Template hitSprayTemplate(const combat::EffectTuning& effects) {
    const float life = effects.particleTimeDestroySet;
    return [life](GameObject& o) {
        o.setName("HitSpray");
        ParticleSettings s;
        s.maxParticles = 24;
        s.lifetimeMin = 0.25f;
        s.lifetimeMax = 0.45f;
        s.speedMin = 1.5f;
        s.speedMax = 3.5f;
        s.gravity = {0.0f, -6.0f};
        s.startSize = 0.12f;
        s.endSize = 0.03f;
        s.startColor = Color::hex(0xC8242B);
        s.endColor = Color::hex(0x7A1018, 0.0f);
        addEmitter(o, s).burst(16);
        // The spray outlives the object a little when the designer keeps it short.
        removeAfter(o, std::max(life, 0.45f));
    };
}

Template burnOutTemplate(const combat::EffectTuning& effects) {
    const float life = effects.particleTimeDestroySet;
    return [life](GameObject& o) {
        o.setName("BurnOut");
        ParticleSettings s;
        s.maxParticles = 40;
        s.lifetimeMin = 0.6f;
        s.lifetimeMax = 1.1f;
        s.speedMin = 0.6f;
        s.speedMax = 1.6f;
        s.directionDegrees = 90.0f;
        s.spreadDegrees = 70.0f;
        s.gravity = {0.0f, 0.8f};
        s.startSize = 0.35f;
        s.endSize = 0.6f;
        s.startColor = Color::hex(0xF28C28, 0.9f);
        s.endColor = Color::hex(0x2B2B2B, 0.0f);
        s.emitRadius = 0.3f;
        addEmitter(o, s).burst(32);
        removeAfter(o, std::max(life, 1.1f));
    };
}

Template flamesTemplate(const combat::EffectTuning& effects) {
    const float burn = effects.timeFireBurnSet;
    return [burn](GameObject& o) {
        o.setName("Flames");
        ParticleSettings s;
        s.maxParticles = 48;
        s.ratePerSecond = 40.0f;
        s.lifetimeMin = 0.3f;
        s.lifetimeMax = 0.6f;
        s.speedMin = 0.6f;
        s.speedMax = 1.4f;
        s.directionDegrees = 90.0f;
        s.spreadDegrees = 40.0f;
        s.gravity = {0.0f, 1.5f};
        s.startSize = 0.22f;
        s.endSize = 0.04f;
        s.startColor = Color::hex(0xFFC83D);
        s.endColor = Color::hex(0xD8401F, 0.0f);
        s.emitRadius = 0.25f;
        addEmitter(o, s);
        removeAfter(o, burn);
    };
}

Template frostTemplate(const combat::EffectTuning& effects) {
    const float freeze = effects.timeFreezeSet;
    return [freeze](GameObject& o) {
        o.setName("Frost");
        auto& shapes = o.addComponent<ShapeRenderer>();
        shapes.setSortingLayerName(sorting_layer_names::Particle);
        shapes.addShape(VectorShape::roundedRectangle({0.7f, 1.9f}, 0.2f, Color::hex(0x9FD8F5, 0.45f))
                            .withOutline(0.04f, Color::hex(0xE6F7FF, 0.8f)));
        removeAfter(o, freeze);
    };
}

Template poisonCloudTemplate(const combat::EffectTuning& effects, int dropLayer) {
    const combat::EffectTuning e = effects;
    return [e, dropLayer](GameObject& o) {
        o.setName("PoisonCloud");
        ParticleSettings s;
        s.maxParticles = 40;
        s.ratePerSecond = 18.0f;
        s.lifetimeMin = 0.6f;
        s.lifetimeMax = 1.0f;
        s.speedMin = 0.2f;
        s.speedMax = 0.6f;
        s.gravity = {0.0f, 0.4f};
        s.startSize = 0.25f;
        s.endSize = 0.45f;
        s.startColor = Color::hex(0x7CCB3A, 0.8f);
        s.endColor = Color::hex(0x3C7A1E, 0.0f);
        s.emitRadius = 0.3f;
        addEmitter(o, s);
        auto& cloud = o.addComponent<combat::ParticlePoisonController>();
        cloud.timeDestroySet = e.timePoisonBurnSet;
        cloud.moveSpeed = e.cloudMoveSpeed;
        cloud.particlePoisonAfter = [](GameObject& after) {
            after.setName("PoisonBurst");
            ParticleSettings b;
            b.maxParticles = 30;
            b.lifetimeMin = 0.3f;
            b.lifetimeMax = 0.6f;
            b.speedMin = 1.0f;
            b.speedMax = 2.5f;
            b.startSize = 0.2f;
            b.startColor = Color::hex(0x8FE04A);
            b.endColor = Color::hex(0x3C7A1E, 0.0f);
            addEmitter(after, b).burst(24);
            removeAfter(after, 0.6f);
        };
        cloud.particlePointPoison = [e, dropLayer](GameObject& drop) {
            drop.setName("PoisonDrop");
            drop.setLayer(dropLayer);
            auto& body = drop.addComponent<Rigidbody2D>();
            body.setMass(0.05f);
            drop.addComponent<CircleCollider2D>(0.08f);
            auto& shapes = drop.addComponent<ShapeRenderer>();
            shapes.setSortingLayerName(sorting_layer_names::Particle);
            shapes.addShape(VectorShape::circle(0.09f, Color::hex(0x7CCB3A)).withOutline(0.02f, Color::hex(0x2F5E17)));
            auto& point = drop.addComponent<combat::PoisonPointController>();
            point.timeActivateCollider = e.dropTimeActivateCollider;
            point.PointPoisonMoveSpeed = e.dropPointPoisonMoveSpeed;
        };
    };
}

Template headShotCoinTemplate(const combat::FeedbackTuning& feedback) {
    const combat::FeedbackTuning f = feedback;
    return [f](GameObject& o) {
        o.setName("Coin");
        auto& body = o.addComponent<Rigidbody2D>(BodyType::Kinematic);
        body.setGravityScale(0.0f);
        auto& shapes = o.addComponent<ShapeRenderer>();
        shapes.setSortingLayerName(sorting_layer_names::Particle);
        shapes.addShape(VectorShape::circle(0.18f, Color::hex(0xF2C13D)).withOutline(0.035f, Color::hex(0x9A6B12)));
        shapes.addShape(VectorShape::rectangle({0.05f, 0.16f}, Color::hex(0xC8921E)));
        auto& coin = o.addComponent<combat::CoinController>();
        coin.moveSpeed = f.coinMoveSpeed;
        coin.timeDestroyCoinSet = f.timeDestroyCoinSet;
        coin.goldPerCoin = f.goldPerCoin;
    };
}

}  // namespace content
