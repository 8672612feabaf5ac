/*
 * Assembles the pieces enemy objects have in common. childPart is the base step, which hitZone
 * extends with a layer and a trigger box. addHitEffects then links the finished parts to the
 * damage and particle components, so the parts have to exist before it is called.
 */
#include "content/enemies/template_parts.h"

#include "combat/effect_damage.h"
#include "combat/particles.h"
#include "content/enemies/soldier_effects.h"
#include "platform/physics/box_collider2d.h"
#include "platform/storage/asset_folder.h"

#include <string>

namespace content {

using namespace platform;

FigureLibrary& enemyFigures(Engine& engine) {
    // Looking up first keeps one library per engine, shared by later calls.
    if (FigureLibrary* library = FigureLibrary::of(engine)) return *library;
    return engine.addSystem<FigureLibrary>(assetPath("figures"));
}

GameObject& childPart(GameObject& parent, std::string_view name, Vec2 at) {
    GameObject& o = parent.engine().createObject(std::string(name), &parent.transform());
    o.transform().setLocalPosition({at.x, at.y, 0.0f});
    return o;
}

GameObject& hitZone(GameObject& owner, std::string_view name, int layer, const ZoneTuning& zone, float scale) {
    // The scale applies to offset and box size alike, so a zone keeps its place on an enlarged
    // figure: a centre at (0, 1.5) with scale 2 lands at (0, 3).
    GameObject& o = childPart(owner, name, vec(zone.centre) * scale);
    o.setLayer(layer);
    o.addComponent<BoxCollider2D>(vec(zone.size) * scale).setTrigger(true);
    return o;
}

void addHitEffects(GameObject& o, const SoldierTuning& t, const HitParts& parts, bool boss) {
    const combat::EffectTuning& e = t.effects;
    auto& effects = o.addComponent<combat::EffectDamage>();
    effects.percenDamage = e.percenDamage;
    effects.timeFireBurnSet = e.timeFireBurnSet;
    effects.distancePerTimeBurnSet = e.distancePerTimeBurnSet;
    effects.timePoisonBurnSet = e.timePoisonBurnSet;
    effects.percenDamagePoisonBurn = e.percenDamagePoisonBurn;
    effects.distancePerTimePoisonBurnSet = e.distancePerTimePoisonBurnSet;
    effects.timeFreezeSet = e.timeFreezeSet;
    effects.IsBoss = boss;
    effects.particleFireOnEnemy = flamesTemplate(e, t.particles.flames);
    effects.particleIce = frostTemplate(e);
    effects.particlePoisonOnEnemy = poisonCloudTemplate(e, t.particles, t.field.enemyMissile);
    // This takes the torso object itself, unlike the neighbouring fields, which take newly made
    // templates.
    effects.particlePoison = parts.torso;

    auto& particles = o.addComponent<combat::Particles>();
    particles.headParticle = parts.head;
    particles.bodyParticle = parts.torso;
    particles.legsParticle = parts.legs;
    particles.particleHealthEnemy = hitSprayTemplate(e, t.particles.hitSpray);
    particles.particleDieByFire = burnOutTemplate(e, t.particles.burnOut);
}

}  // namespace content
