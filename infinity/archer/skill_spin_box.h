#pragma once
// The prize label the wheel floats above the archer: a picture and a text such as "+500",
// rising in real time (also while the game is paused) until it goes.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/vector_shape.h"

#include <functional>
#include <string_view>

namespace platform {
class ShapeRenderer;
class TextMesh;
}  // namespace platform

namespace infinity {

class SkillSpinBox : public platform::Component {
public:
    SkillSpinBox() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::ShapeRenderer> skillSpin;
    platform::Ref<platform::TextMesh> textSkill;
    float moveSpeed = 10.0f;
    float disappearTimer = 1.0f;
    // Draws a catalogue picture by its name.
    std::function<platform::VectorShape(std::string_view)> pictureOf;

    void awake() override;
    void Setup(std::string_view icon, std::string_view text);
    void update() override;
};

}  // namespace infinity
