/*
 * Translates a controller state into one the body parts know and hands it to them, with two small
 * helpers for the intro hold and the first part's layer. setGodFatherAnimation may first overwrite
 * currentState with Idle, so that the controller and its parts agree. Null parts, and parts
 * without the wanted component, are passed over silently.
 */
#include "enemies/bosses/godfather_animation.h"

#include "combat/animation_states.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/godfather_body_part.h"
#include "infinity/run_links.h"
#include "platform/render/renderer.h"

#include <array>

namespace enemies {

namespace s = godfather_states;

std::string_view godFatherPartState(std::string_view state, GodFatherForm form) {
    static constexpr std::array<std::string_view, 12> kShared = {
        s::Jump,  s::SkillAttack,      s::Growl,        s::Walk,   s::JumpDownToIntro, s::DizzyRun,
        s::Idle,  s::SkillPrepareIdle, s::SkillPrepare, s::Attack, s::Intro,           s::Dizzy};
    for (std::string_view shared : kShared) {
        // Returns the table's entry, not the argument, so the result does not depend on the string
        // behind state.
        if (state == shared) return shared;
    }
    if (form == GodFatherForm::Wave15) return state == s::Die ? s::Die : std::string_view{};
    namespace e = combat::enemy_states;
    if (state == e::DieBody || state == e::DieLower || state == e::DieHead) return s::Die;
    return {};
}

void setGodFatherAnimation(combat::EnemyController& controller,
                           const std::vector<platform::Ref<platform::GameObject>>& parts, GodFatherForm form) {
    const bool idleForDeadArcher = controller.isArcherDead() && !controller.IsEnemyDead;
    if (idleForDeadArcher) controller.currentState = s::Idle;
    const std::string_view shown = godFatherPartState(controller.currentState, form);
    // A state with no part equivalent leaves the parts playing what they had.
    if (shown.empty()) return;
    for (const auto& part : parts) {
        if (!part) continue;
        if (auto* body = part->getComponent<GodFatherBodyPart>()) body->SetCharacterState(shown);
    }
}

void holdArcherForIntro(bool held) {
    if (auto* archer = combat::sceneInstance<infinity::InfinityRunArcher>()) archer->setIsIntro(held);
}

void setFirstPartLayer(const std::vector<platform::Ref<platform::GameObject>>& parts, std::string_view layer) {
    // Only the front entry is moved, so the figure to be layered must come first in the list.
    if (parts.empty() || !parts.front()) return;
    if (auto* renderer = parts.front()->getComponent<platform::Renderer>()) renderer->setSortingLayerName(layer);
}

}  // namespace enemies
