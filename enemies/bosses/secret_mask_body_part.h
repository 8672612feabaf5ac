#pragma once
// The animation driver of one animated part of the masked boss (SecretMaskBossBodyPart): maps
// his controller's state to the part's animation on track 0 and never restarts the one playing.

#include "combat/state_animation_driver.h"
#include "enemies/bosses/secret_mask_states.h"

#include <optional>
#include <string>
#include <string_view>

namespace enemies {

class SecretMaskBossBodyPart : public combat::StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string idleBow{secret_mask_states::IdleBow};
    std::string idleSword{secret_mask_states::IdleSword};
    std::string attackBow{secret_mask_states::AttackBow};
    std::string attackSword{secret_mask_states::AttackSword};
    std::string die{secret_mask_states::Die};
    std::string dropBowDrawSword{secret_mask_states::DropBowDrawSword};
    std::string intro{secret_mask_states::Intro};
    std::string jump{secret_mask_states::Jump};
    std::string knockbackBow{secret_mask_states::KnockBackBow};
    std::string knockbackSword{secret_mask_states::KnockBackSword};
    std::string run{secret_mask_states::Run};
    std::string runtoIntro{secret_mask_states::RunToIntro};

    // What a state plays; none for a name it does not know.
    std::optional<Choice> choose(std::string_view state) const;
    // A name it does not know leaves the part's animation as it is.
    void SetCharacterState(std::string_view state);
};

}  // namespace enemies
