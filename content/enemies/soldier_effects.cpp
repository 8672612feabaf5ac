/*
 * Builds the templates for hit sprays, burn-outs, flames, frost, poison and coins. Each template
 * captures copies of the numbers and recipes it needs, so it can run long after the tuning passed
 * in is gone. Particle pictures get their emitter from addEmitter, and most objects get their
 * lifetime from removeAfter; the poison cloud, its drops and the coin carry controllers of their
 * own instead. The cloud also holds two further templates, for its burst and its drops.
 */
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

// The recipe's emitter on the "Particle" layer, with its opening burst.
ParticleEmitter& addEmitter(GameObject& o, const ParticleRecipe& recipe) {
    auto& emitter = o.addComponent<ParticleEmitter>(recipe.settings);
    emitter.setSortingLayerName(sorting_layer_names::Particle);
    // A recipe without a burst relies on its emitter settings alone.
    if (recipe.burst > 0) emitter.burst(recipe.burst);
    return emitter;
}

// Hands the object's lifetime to a ParticleController. A template that skips this call needs some
// other component to end its object.
void removeAfter(GameObject& o, float seconds) { o.addComponent<combat::ParticleController>().timeDestroySet = seconds; }

}  // namespace

Template hitSprayTemplate(const combat::EffectTuning& effects, const ParticleRecipe& spray) {
    // Only this number is copied, so the template keeps no reference to the tuning.
    const float life = effects.particleTimeDestroySet;
    return [life, spray](GameObject& o) {
        o.setName("HitSpray");
        addEmitter(o, spray);
        // The spray outlives the object a little when the designer keeps it short.
        removeAfter(o, std::max(life, spray.settings.lifetimeMax));
    };
}

Template burnOutTemplate(const combat::EffectTuning& effects, const ParticleRecipe& burnOut) {
    const float life = effects.particleTimeDestroySet;
    return [life, burnOut](GameObject& o) {
        o.setName("BurnOut");
        addEmitter(o, burnOut);
        // The longer time wins: with a set time of 0.5 and particles living up to 0.8, the object
        // stays for 0.8 and the opening burst is not cut short.
        removeAfter(o, std::max(life, burnOut.settings.lifetimeMax));
    };
}

Template flamesTemplate(const combat::EffectTuning& effects, const ParticleRecipe& flames) {
    const float burn = effects.timeFireBurnSet;
    return [burn, flames](GameObject& o) {
        o.setName("Flames");
        addEmitter(o, flames);
        // The burn time is used as it stands, without the maximum taken above, so the flames last
        // as long as the burn is set to.
        removeAfter(o, burn);
    };
}

Template frostTemplate(const combat::EffectTuning& effects) {
    const float freeze = effects.timeFreezeSet;
    return [freeze](GameObject& o) {
        o.setName("Frost");
        // Drawn as a shape, so frost needs no particle recipe, and its size is the same for every
        // soldier scale.
        auto& shapes = o.addComponent<ShapeRenderer>();
        shapes.setSortingLayerName(sorting_layer_names::Particle);
        shapes.addShape(VectorShape::roundedRectangle({0.7f, 1.9f}, 0.2f, Color::hex(0x9FD8F5, 0.45f))
                            .withOutline(0.04f, Color::hex(0xE6F7FF, 0.8f)));
        removeAfter(o, freeze);
    };
}

Template poisonCloudTemplate(const combat::EffectTuning& effects, const ParticleRecipes& recipes, int dropLayer) {
    // Copied whole, because both the cloud and the drops it makes later read from it.
    const combat::EffectTuning e = effects;
    const ParticleRecipe cloudRecipe = recipes.poisonCloud;
    const ParticleRecipe burst = recipes.poisonBurst;
    return [e, cloudRecipe, burst, dropLayer](GameObject& o) {
        o.setName("PoisonCloud");
        addEmitter(o, cloudRecipe);
        auto& cloud = o.addComponent<combat::ParticlePoisonController>();
        cloud.timeDestroySet = e.timePoisonBurnSet;
        cloud.moveSpeed = e.cloudMoveSpeed;
        // Stored for later, not run here. The burst is captured by value, so this template does
        // not depend on the one that built the cloud.
        cloud.particlePoisonAfter = [burst](GameObject& after) {
            after.setName("PoisonBurst");
            addEmitter(after, burst);
            // There is no designer time here: the object lives as long as its longest-lived
            // particle may.
            removeAfter(after, burst.settings.lifetimeMax);
        };
        cloud.particlePointPoison = [e, dropLayer](GameObject& drop) {
            drop.setName("PoisonDrop");
            drop.setLayer(dropLayer);
            // No body type is given, unlike the coin's kinematic body, so the drop takes the
            // component's default.
            auto& body = drop.addComponent<Rigidbody2D>();
            body.setMass(0.05f);
            // The collider's radius of 0.08 lies just inside the drawn circle of 0.09.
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
        // Kinematic and without gravity, so the coin doesn't fall; its motion is left to
        // CoinController and the speed set below.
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
