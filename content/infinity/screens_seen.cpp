/*
 * Answers the self-playing player's questions by looking at the live screens each time. Nothing is
 * cached, so an answer holds only for the moment it is asked. The queries hand back a button
 * without pressing it, and give null, nothing or false when the screen is hidden or a reference
 * they need is unset. The component claims the scene's RunSeen place on awake and gives it up when
 * destroyed.
 */
#include "content/infinity/screens_seen.h"

#include "combat/scene_instance.h"
#include "economy/currency.h"
#include "infinity/archer/player_infinity_combat.h"
#include "infinity/archer/player_infinity_controller.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/parent_skills.h"
#include "infinity/ui/reborn_ui_controller.h"
#include "infinity/ui/skillbox.h"
#include "infinity/ui/spin.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/button.h"

#include <algorithm>

namespace content {

using platform::GameObject;
using platform::ui::Button;

namespace {

// Null counts as not shown, so callers can pass a reference's get() straight in.
bool shown(const GameObject* o) { return o && o->activeInHierarchy() && !o->isBeingDestroyed(); }

// The button of that name under `root`, while it is shown and can be pressed.
Button* buttonNamed(const GameObject* root, std::string_view name) {
    // Searches depth first and matches only what is below `root`, not `root` itself. A hidden
    // child closes its whole branch; a child with the right name that cannot be pressed does not
    // end the search.
    if (!shown(root)) return nullptr;
    for (const platform::Transform* child : root->transform().children()) {
        const GameObject& o = child->gameObject();
        if (!shown(&o)) continue;
        if (o.name() == name) {
            auto* button = o.getComponent<Button>();
            if (button && button->isInteractable()) return button;
        }
        if (Button* below = buttonNamed(&o, name)) return below;
    }
    return nullptr;
}

}  // namespace

void ScreensSeen::awake() { combat::claimSceneInstance<RunSeen>(*this); }

void ScreensSeen::onDestroy() { combat::releaseSceneInstance<RunSeen>(*this); }

std::optional<BowInHand> ScreensSeen::bow() const {
    const infinity::PlayerInfinityController* controller = archer.get();
    const infinity::PlayerInfinityCombat* hand = bowHand.get();
    if (!controller || !hand || !hand->startPoint) return std::nullopt;
    BowInHand seen;
    seen.bow = hand->startPoint->transform().position().xy();
    seen.rules.power = controller->forceShoot;
    // Gravity pulls along negative y, and the rules take the pull as a positive number: -10
    // becomes 10.
    seen.rules.gravity = -platform::PhysicsWorld::of(controller->engine()).gravity().y;
    seen.rules.minDrag = controller->aimRules.minShotDrag;
    seen.rules.maxDrag = controller->aimRules.maxShotDrag;
    seen.rules.minAimX = controller->aimRules.minAimX;
    return seen;
}

// Picks the offered skill that stands earliest in `preference`, or the first box that can be
// pressed when none is listed. With {7, 3} and boxes 5, 3, 7 the ranks are 2, 1 and 0, so 7 wins;
// boxes 5 and 9 both rank 2, and 5 is taken.
Button* ScreensSeen::offerChoice(const std::vector<int>& preference) const {
    const infinity::InfinityUI* screens = ui.get();
    if (!screens || screens->IsPickedSkill || !shown(screens->GetSkillsUI.get())) return nullptr;
    const infinity::parentSkills* offer = screens->offerList.get();
    if (!offer) return nullptr;
    Button* first = nullptr;
    Button* best = nullptr;
    std::size_t bestRank = preference.size();
    for (const auto& box : offer->arrSkills) {
        const infinity::Skillbox* skill = box.get();
        if (!skill) continue;
        Button* pick = buttonNamed(&skill->gameObject(), "btnPick");
        // Without a usable btnPick inside, the box itself may be the button; it has not been
        // tested yet, hence the check below.
        if (!pick) pick = skill->gameObject().getComponent<Button>();
        if (!pick || !pick->isInteractable()) continue;
        if (!first) first = pick;
        const auto at = std::find(preference.begin(), preference.end(), skill->idSkill);
        const std::size_t rank = static_cast<std::size_t>(at - preference.begin());
        // An unlisted skill ranks preference.size(), which is where bestRank starts, so it cannot
        // become `best`.
        if (rank < bestRank) {
            bestRank = rank;
            best = pick;
        }
    }
    return best ? best : first;
}

Button* ScreensSeen::wheelButton() const {
    const infinity::InfinityUI* screens = ui.get();
    if (!screens || !shown(screens->SpinUI.get())) return nullptr;
    const infinity::Spin* wheel = infinity::Spin::Instance();
    if (wheel && wheel->spinning()) return nullptr;
    // The close button is offered only when btnSpin cannot be pressed, so an available spin is
    // taken before leaving.
    if (Button* spin = buttonNamed(screens->SpinUI.get(), "btnSpin")) return spin;
    return buttonNamed(screens->SpinUI.get(), "btnClose");
}

Button* ScreensSeen::rebornByGems() const {
    const infinity::InfinityUI* screens = ui.get();
    if (!screens || !shown(screens->RebornUI.get())) return nullptr;
    const auto* offer = screens->RebornUI->getComponentInChildren<infinity::RebornUIController>();
    const economy::Currency* purse = economy::Currency::Instance();
    // Gems equal to the price are enough: 50 against 50 passes, 49 does not.
    if (!offer || !purse || static_cast<float>(purse->GetGem()) < offer->price()) return nullptr;
    return buttonNamed(screens->RebornUI.get(), "btnUseGem");
}

bool ScreensSeen::lost() const {
    const infinity::InfinityUI* screens = ui.get();
    return screens && shown(screens->loseGameUI.get());
}

Button* ScreensSeen::leaveResult() const {
    const infinity::InfinityUI* screens = ui.get();
    if (!screens) return nullptr;
    // buttonNamed checks for null and hidden screens itself. The finish screen is asked first.
    if (Button* claim = buttonNamed(screens->FinishGameUI.get(), "btnClaim")) return claim;
    return buttonNamed(screens->loseGameUI.get(), "btnHome");
}

}  // namespace content
