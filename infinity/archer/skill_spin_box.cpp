/*
 * Fills, lifts and finally removes a floating prize label. Setup gives it its content, and update
 * moves it until its timer falls below zero.
 */
#include "infinity/archer/skill_spin_box.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"

namespace infinity {

void SkillSpinBox::awake() {
    if (platform::TextMesh* text = textSkill.get()) text->setSortingLayerName(platform::sorting_layer_names::Particle);
}

void SkillSpinBox::Setup(std::string_view icon, std::string_view text) {
    if (platform::ShapeRenderer* picture = skillSpin.get(); picture && pictureOf) {
        // The old shapes go first, or the new picture would join them. Without pictureOf the
        // picture stays as it is.
        picture->shapes().clear();
        picture->addShape(pictureOf(icon));
    }
    if (platform::TextMesh* label = textSkill.get()) label->setText(text);
}

void SkillSpinBox::update() {
    const float dt = engine().time().unscaledDeltaTime;
    // At the default values the label rises about 10 units during its one second.
    disappearTimer -= dt;
    const platform::Vec3 at = transform().position();
    transform().setPosition({at.x, at.y + moveSpeed * dt, at.z});
    if (disappearTimer < 0.0f && !gameObject().isBeingDestroyed()) engine().destroy(gameObject());
}

}  // namespace infinity
