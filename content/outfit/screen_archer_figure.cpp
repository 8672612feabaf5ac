/*
 * Assembles an archer figure on one widget: a skeleton animation, the graphic that paints it and
 * the body part that drives it, all handed to a PlayerUIController. The controller is added first,
 * so there is one to return even when the figure does not load.
 */
#include "content/outfit/screen_archer_figure.h"

#include "combat/body_part.h"
#include "content/archer/archer_preview.h"
#include "content/archer/archer_skin_parts.h"
#include "content/archer/campaign_archer.h"
#include "content/archer/campaign_archer_tuning.h"
#include "content/outfit/figure_graphic.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/ui/widgets.h"

namespace content {

using namespace platform;

economy::PlayerUIController& addScreenArcherFigure(GameObject& parent, std::string name, const ui::Place& place) {
    Engine& engine = parent.engine();
    Engine::ConstructionScope scope(engine);
    GameObject& widget = ui::createWidget(parent, std::move(name), place);
    auto& controller = widget.addComponent<economy::PlayerUIController>();
    controller.previewOnly = true;

    CampaignArcherTuning tuning;
    // A failed load is logged and the default tuning stays in use, so the figure is still
    // attempted.
    if (auto loaded = loadCampaignArcherTuning(); loaded.value) tuning = std::move(*loaded.value);
    else Log::error(loaded.error);
    auto data = campaignArcherFigure(engine, tuning);
    if (!data) {
        Log::error("the figure \"" + widget.name() + "\": the figure \"" + tuning.figureName + "\" did not load");
        return controller;
    }
    auto& figure = widget.addComponent<SkeletonAnimation>(data);
    // The height comes from the same data as the animation, so the graphic scales this figure to
    // fill its place.
    auto& look = widget.addComponent<FigureGraphic>(figureStandingHeight(data));
    look.animation = &figure;
    auto& driver = widget.addComponent<combat::BodyPart>();
    driver.skeletonAnimation = &figure;

    // The widget is listed first because it carries the BodyPart. Head, body and bow follow only
    // if the skins are available.
    controller.arrBodyPart = {&widget};
    if (const auto skins = shippedArcherSkins()) {
        const ArcherSkinParts parts = addArcherSkinParts(engine, widget, figure, *skins);
        controller.arrBodyPart.insert(controller.arrBodyPart.end(), {parts.head, parts.body, parts.bow});
    }
    return controller;
}

}  // namespace content
