#pragma once
// The floating damage number over a hit character: white for a plain hit, large and red with
// a marker for a critical hit or a head shot. It drifts, swells, shrinks and goes.

#include "combat/popup_motion.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Engine;
class GameObject;
class TextMesh;
class Transform;
}  // namespace platform

namespace combat {

class PopUpDamage : public platform::Component {
public:
    PopUpDamage() : platform::Component(platform::Tick::Update) {}

    static constexpr float DISAPPEAR_TIMER_MAX = 1.0f;

    platform::Ref<platform::TextMesh> textMesh;
    float disappearTimer = 0.0f;
    platform::Color textColor;
    platform::Ref<platform::GameObject> critDamge;
    platform::Ref<platform::GameObject> HeadShot;
    platform::Vec3 moveVector;
    PopupDrift drift;

    void awake() override;
    void Setup(int damageAmount, bool IsCriticalHit, bool IsHeadShot);
    void update() override;
};

// Clones the game's damage pop-up as a child of a hit character and sets it up; does
// nothing when the game has no pop-up template.
void showDamagePopup(platform::GameObject& target, int damageAmount, bool IsCriticalHit, bool IsHeadShot);

// The same pop-up at a world position, upright, under `parent` (which may be null) instead of
// under the hit character: one that must stay put while the character moves on or vanishes.
void showDamagePopupAt(platform::Engine& engine, platform::Vec3 position, platform::Transform* parent, int damageAmount,
                       bool IsCriticalHit, bool IsHeadShot);

}  // namespace combat
