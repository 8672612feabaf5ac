/*
 * Builds the menu's archer from the same tuning and skeleton the battle uses, scaled to a wanted
 * height. It measures the figure by drawing it off screen, derives the scale from that, then adds
 * the animation, its driver and the dressable parts. The controller is made before anything can
 * fail, so the caller gets a valid reference in every case, at worst one with no parts.
 */
#include "content/archer/archer_preview.h"

#include "combat/body_part.h"
#include "content/archer/archer_skin_parts.h"
#include "content/archer/campaign_archer.h"
#include "content/archer/campaign_archer_tuning.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/sorting_layers.h"

#include <algorithm>

namespace content {

using namespace platform;

float figureStandingHeight(const std::shared_ptr<const SkeletonData>& data) {
    // Drawn large so the one-pixel edge fringe does not count.
    constexpr float kZoom = 100.0f;
    Skeleton skeleton(data);
    // The joints must be placed before drawing, or the measured vertices would not match the pose.
    skeleton.updateWorldTransforms();
    DrawList list;
    list.setTransform(Transform2D::scaling({kZoom, kZoom}));
    drawSkeleton(list, skeleton);
    // Starts at the feet, so a figure that draws nothing above its origin measures 0; the caller
    // has to expect that.
    float top = 0.0f;
    for (const DrawVertex& v : list.vertices()) top = std::max(top, v.position.y);
    // Undoes the zoom. A fringe of one unit in the enlarged drawing shrinks to 0.01 here, so a
    // figure of 1.8 measures at most about 1.81.
    return top / kZoom;
}

economy::PlayerUIController& addArcherPreview(Engine& engine, std::string name, Vec2 feetPosition, float height) {
    Engine::ConstructionScope scope(engine);
    GameObject& root = engine.createObject(std::move(name));
    root.transform().setPosition({feetPosition.x, feetPosition.y, 0.0f});
    auto& controller = root.addComponent<economy::PlayerUIController>();

    // The battle archer's figure and build, so the menu shows the archer who fights.
    CampaignArcherTuning tuning;
    // A tuning that does not load is logged and the built-in defaults stay in use, so the preview
    // is still tried.
    if (auto loaded = loadCampaignArcherTuning(); loaded.value) tuning = std::move(*loaded.value);
    else Log::error(loaded.error);
    auto data = campaignArcherFigure(engine, tuning);
    if (!data) {
        Log::error("the archer preview \"" + root.name() + "\": the figure \"" + tuning.figureName + "\" did not load");
        return controller;
    }

    GameObject& figureObject = engine.createObject("Figure", &root.transform());
    const float drawnHeight = figureStandingHeight(data);
    // A figure that draws 1.5 tall and should stand 3 gets scale 2. When the measure is nearly
    // zero the tuned body height takes its place, itself held at 0.01 or more, so the division
    // stays finite. A negative height becomes 0.
    const float scale = std::max(height, 0.0f) / (drawnHeight > 0.01f ? drawnHeight : std::max(tuning.bodyHeight, 0.01f));
    figureObject.transform().setLocalScale({scale, scale, 1.0f});
    auto& figure = figureObject.addComponent<SkeletonAnimation>(data);
    auto& look = figureObject.addComponent<SkeletonRenderer>();
    look.setSortingLayerName(sorting_layer_names::Player);
    auto& driver = figureObject.addComponent<combat::BodyPart>();
    driver.skeletonAnimation = &figure;

    // The figure comes first and the skin parts follow as head, body, bow. Without skins the list
    // holds the figure alone.
    controller.arrBodyPart = {&figureObject};
    if (const auto skins = shippedArcherSkins()) {
        const ArcherSkinParts parts = addArcherSkinParts(engine, figureObject, figure, *skins);
        controller.arrBodyPart.insert(controller.arrBodyPart.end(), {parts.head, parts.body, parts.bow});
    }
    return controller;
}

}  // namespace content
