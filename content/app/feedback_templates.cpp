/*
 * Makes the templates for the floating battle texts: each is a function that dresses a bare object
 * with text, tuning and popup component. The tuning is captured by value, so a template can be
 * kept and run long after its source is gone. Both popups share one text set-up, and the damage
 * popup also gets two hidden children, a star and a banner, which its component reaches through
 * pointers.
 */
#include "content/app/feedback_templates.h"

#include "combat/pop_up_damage.h"
#include "combat/popup_blockhit.h"
#include "combat/tuning_apply.h"
#include "platform/core/game_object.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace content {

namespace {

const platform::Color kOutline(0.18f, 0.10f, 0.06f, 1.0f);
const platform::Color kGold(1.0f, 0.82f, 0.25f, 1.0f);

// Sets only what the floating texts have in common. Wording, size and colour are left to the
// caller, which is why the banner sets its own further down.
platform::TextMesh& floatingText(platform::GameObject& object, float outline) {
    auto& text = object.addComponent<platform::TextMesh>();
    text.setSortingLayerName(platform::sorting_layer_names::Particle);
    text.setFontStyle(platform::FontStyle::Bold);
    text.setOutline(outline, kOutline);
    return text;
}

// A five-pointed star around the origin.
platform::VectorShape star(float outerRadius, platform::Color color) {
    std::vector<platform::Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones the notches between them. An outer radius of 0.2 puts
        // the notches at 0.09.
        const float radius = i % 2 == 0 ? outerRadius : outerRadius * 0.45f;
        // Starts straight up and turns 36 degrees a step: point 0 is the top tip at 90 degrees,
        // point 1 a notch at 126, and point 5 the bottom notch at 270.
        const float angle = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return platform::VectorShape::polygon(std::move(points), platform::Paint(color));
}

}  // namespace

platform::Template damagePopupTemplate(const combat::FeedbackTuning& tuning) {
    return [tuning](platform::GameObject& object) {
        object.setName("popupDamage");
        // Outline widths are given in text points and turned into world units by the tuning: 2
        // points here, 1.5 for the smaller banner. They follow when the scale of the text changes.
        floatingText(object, tuning.worldUnitsPerPoint * 2.0f);

        // The critical-hit star sits left of the number; the head-shot banner above it.
        auto& crit = object.engine().createObject("critDamge", &object.transform());
        // Offsets are local to the popup, so star and banner travel with the number as it moves.
        crit.transform().setLocalPosition({-0.8f, 0.05f, 0.0f});
        auto& starShape = crit.addComponent<platform::ShapeRenderer>(star(0.2f, kGold));
        starShape.setSortingLayerName(platform::sorting_layer_names::Particle);
        // Starts hidden, as does the banner, so a plain hit shows the number alone until one of
        // them is switched on.
        crit.setActive(false);

        auto& head = object.engine().createObject("HeadShot", &object.transform());
        head.transform().setLocalPosition({0.0f, 0.55f, 0.0f});
        auto& banner = floatingText(head, tuning.worldUnitsPerPoint * 1.5f);
        banner.setText("HEADSHOT");
        banner.setFontSize(16.0f);
        banner.setCharacterSize(tuning.worldUnitsPerPoint);
        banner.setColor(kGold);
        head.setActive(false);

        auto& popup = object.addComponent<combat::PopUpDamage>();
        combat::applyTuning(popup, tuning);
        // Both children were made in this same run, so each popup points at its own star and
        // banner and never at those of another. A template without these two lines would leave the
        // component unable to reach them.
        popup.critDamge = &crit;
        popup.HeadShot = &head;
    };
}

// The block popup has no children to wire up, so the shared text, the component and its tuning are
// all it needs.
platform::Template blockPopupTemplate(const combat::FeedbackTuning& tuning) {
    return [tuning](platform::GameObject& object) {
        object.setName("popupBlockhit");
        floatingText(object, tuning.worldUnitsPerPoint * 2.0f);
        auto& popup = object.addComponent<combat::PopupBlockhit>();
        combat::applyTuning(popup, tuning);
    };
}

}  // namespace content
