#pragma once
// The floating text over the archer when his helmet blocks a head hit.

#include "combat/popup_motion.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <string>

namespace platform {
class GameObject;
class TextMesh;
}  // namespace platform

namespace combat {

class PopupBlockhit : public platform::Component {
public:
    PopupBlockhit() : platform::Component(platform::Tick::Update) {}

    static constexpr float DISAPPEAR_TIMER_MAX = 1.0f;

    platform::Ref<platform::TextMesh> textMesh;
    float disappearTimer = 0.0f;
    platform::Color textColor;
    std::string text;
    platform::Vec3 moveVector;
    PopupDrift drift;

    void awake() override;
    void start() override { Setup(); }
    void Setup();
    void update() override;
};

// Clones the game's blocked-hit pop-up as a child of the archer whose helmet took the hit;
// does nothing when the game has no such template.
void showBlockPopup(platform::GameObject& archer);

}  // namespace combat
