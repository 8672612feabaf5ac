/*
 * Supplies the building blocks of an archer: a physics root, a drawn figure, aim points, trigger
 * zones and particle points, each hung under the root. The root keeps its own scale, and the
 * figure scale is multiplied into every size and offset instead; only the figure object carries it
 * as a transform scale. All steps must therefore be given the same scale, or drawing, hits and aim
 * drift apart. The root has to exist first, since the other steps attach to it.
 */
#include "content/archer/archer_build_steps.h"

#include "combat/body_part.h"
#include "combat/hit_zones.h"
#include "combat/scene_tags.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sorting_layers.h"

#include <string>

namespace content {

using namespace platform;

namespace {

// A zone is a trigger, so it reports overlaps without pushing anything. It carries the player tag
// itself, because a probe that meets the zone sees this child and not the root.
void addZone(Engine& engine, GameObject& archer, std::string_view name, const ZoneBox& box, int layer, float scale) {
    GameObject& zone = archerChild(engine, name, archer, Vec2{box.x, box.y} * scale);
    zone.setLayer(layer);
    zone.setTag(std::string(combat::scene_tags::Player));
    zone.addComponent<BoxCollider2D>(Vec2{box.width, box.height} * scale).setTrigger(true);
}

// Must stay the same sum as the zone's own place above, so that particles appear in the middle of
// the box that was hit.
Vec2 centre(const ZoneBox& box, float scale) { return Vec2{box.x, box.y} * scale; }

}  // namespace

GameObject& archerChild(Engine& engine, std::string_view name, GameObject& parent, Vec2 local) {
    GameObject& object = engine.createObject(std::string(name), &parent.transform());
    object.transform().setLocalPosition({local.x, local.y, 0.0f});
    return object;
}

GameObject& archerBody(Engine& engine, std::string_view name, const CampaignArcherTuning& tuning, Vec3 feet) {
    const float scale = tuning.figureScale;
    GameObject& archer = engine.createObject(std::string(name));
    archer.setTag(std::string(combat::scene_tags::Player));
    archer.setLayer(tuning.playerLayer);
    archer.transform().setPosition(feet);
    auto& body = archer.addComponent<Rigidbody2D>();
    // Without this, a push on the box could tip the archer over.
    body.setFixedRotation(true);
    auto& standing = archer.addComponent<BoxCollider2D>(Vec2{tuning.bodyWidth, tuning.bodyHeight} * scale);
    // The root sits at the feet, so the box is lifted by half its scaled height. A height of 2 at
    // scale 0.5 gives a box 1 tall, moved up 0.5, which spans 0 to 1 above the feet.
    standing.setOffset({0.0f, tuning.bodyHeight * scale * 0.5f});
    standing.setFriction(0.0f);
    return archer;
}

ArcherFigure addArcherFigure(Engine& engine, GameObject& archer, const std::shared_ptr<const SkeletonData>& data,
                             float scale) {
    ArcherFigure figure;
    GameObject& object = archerChild(engine, "Figure", archer, {0.0f, 0.0f});
    // The skeleton is drawn in its own units, so here the scale goes on the transform. Children
    // added under the figure inherit it, unlike those under the root.
    object.transform().setLocalScale({scale, scale, 1.0f});
    figure.object = &object;
    figure.animation = &object.addComponent<SkeletonAnimation>(data);
    figure.look = &object.addComponent<SkeletonRenderer>();
    figure.look->setSortingLayerName(sorting_layer_names::Player);
    // The driver gets its animation by pointer, so both stay together on the same object.
    object.addComponent<combat::BodyPart>().skeletonAnimation = figure.animation;
    return figure;
}

ArcherBow addArcherBow(Engine& engine, GameObject& archer, const ArcherBowPoints& bow, const CampaignArcherTuning& tuning) {
    const float scale = tuning.figureScale;
    ArcherBow parts;
    parts.upperBody = &archerChild(engine, "UpperBody", archer, bow.aimPivot * scale);
    // Measured from the upper body's pivot and not from the feet. Turning the upper body swings
    // both points round together.
    parts.startPoint = &archerChild(engine, "startPoint", *parts.upperBody, bow.nock * scale);
    // Lies the arrow's reach further along x, so start to end gives the aim direction. With a nock
    // of (0.2, 0.1), a reach of 1 and scale 0.5, the start is (0.1, 0.05) and the end (0.6, 0.05).
    parts.endPoint = &archerChild(engine, "endPoint", *parts.upperBody, (bow.nock + Vec2{tuning.arrowReach, 0.0f}) * scale);
    return parts;
}

// Each zone pairs its own box with its own layer, so a probe can tell or filter the hit part by
// layer as well as by name.
void addArcherZones(Engine& engine, GameObject& archer, const CampaignArcherTuning& tuning) {
    const float scale = tuning.figureScale;
    addZone(engine, archer, combat::hit_zones::Head, tuning.head, tuning.headLayer, scale);
    addZone(engine, archer, combat::hit_zones::Body, tuning.body, tuning.bodyLayer, scale);
    addZone(engine, archer, combat::hit_zones::Legs, tuning.legs, tuning.legsLayer, scale);
}

// Uses the same boxes and scale as the zones, so a change to the tuning moves both.
ArcherZonePoints addArcherZonePoints(Engine& engine, GameObject& archer, const CampaignArcherTuning& tuning) {
    const float scale = tuning.figureScale;
    ArcherZonePoints points;
    points.head = &archerChild(engine, "headParticle", archer, centre(tuning.head, scale));
    points.body = &archerChild(engine, "bodyParticle", archer, centre(tuning.body, scale));
    points.legs = &archerChild(engine, "legsParticle", archer, centre(tuning.legs, scale));
    return points;
}

}  // namespace content
