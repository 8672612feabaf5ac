#include "content/archer/archer_preview.h"

#include "combat/body_part.h"
#include "content/archer/archer_skin_parts.h"
#include "content/archer/campaign_archer.h"
#include "content/archer/campaign_archer_tuning.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/log.h"
#include "platform/render/sorting_layers.h"

#include <algorithm>

namespace content {

using namespace platform;

economy::PlayerUIController& addArcherPreview(Engine& engine, std::string name, Vec2 feetPosition, float height) {
    Engine::ConstructionScope scope(engine);
    GameObject& root = engine.createObject(std::move(name));
    root.transform().setPosition({feetPosition.x, feetPosition.y, 0.0f});
    auto& controller = root.addComponent<economy::PlayerUIController>();

    // The battle archer's figure and build, so the menu shows the archer who fights.
    CampaignArcherTuning tuning;
    if (auto loaded = loadCampaignArcherTuning(); loaded.value) tuning = std::move(*loaded.value);
    else Log::error(loaded.error);
    auto data = campaignArcherFigure(engine, tuning);
    if (!data) {
        Log::error("the archer preview \"" + root.name() + "\": the figure \"" + tuning.figureName + "\" did not load");
        return controller;
    }

    GameObject& figureObject = engine.createObject("Figure", &root.transform());
    // The figure stands as tall as his body in the battle tuning, in figure units.
    const float scale = std::max(height, 0.0f) / std::max(tuning.bodyHeight, 0.01f);
    figureObject.transform().setLocalScale({scale, scale, 1.0f});
    auto& figure = figureObject.addComponent<SkeletonAnimation>(data);
    auto& look = figureObject.addComponent<SkeletonRenderer>();
    look.setSortingLayerName(sorting_layer_names::Player);
    auto& driver = figureObject.addComponent<combat::BodyPart>();
    driver.skeletonAnimation = &figure;

    controller.arrBodyPart = {&figureObject};
    if (const auto skins = shippedArcherSkins()) {
        const ArcherSkinParts parts = addArcherSkinParts(engine, figureObject, figure, *skins);
        controller.arrBodyPart.insert(controller.arrBodyPart.end(), {parts.head, parts.body, parts.bow});
    }
    return controller;
}

}  // namespace content
