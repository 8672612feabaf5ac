#pragma once
// The campaign archer as the level controller and the level's controls see him: walking or
// standing, the victory pose, the special-arrow kind in force, the triple shot and a full
// heal. The campaign archer (CPlayerController) implements it and publishes it as the
// scene's instance when it wakes (publishAs<LevelArcher>), which goes with him. When he
// enters the stop-point area he stops, sets the level controller's IsFighting and calls
// CampaignManager::UpdateStopPoint(); when his death is shown he sets
// CampaignManager::IsloseGame.

#include "combat/archer.h"

namespace campaign {

class LevelArcher {
public:
    virtual ~LevelArcher() = default;

    virtual bool IsMoving() const = 0;
    virtual void setIsMoving(bool moving) = 0;
    // The level is won: he stands in the "Win" pose from now on.
    virtual void setWinGame(bool won) = 0;
    // Fires three arrows per shot for his triple-shot time.
    virtual void setIsGotMultiArrow(bool on) = 0;
    // The special-arrow kind in force (at most one flag set).
    virtual void setArrowSkills(const combat::ArrowSkills& skills) = 0;
    // health = maxHealth, and his health bar shows it.
    virtual void RestoreFullHealth() = 0;

protected:
    LevelArcher() = default;
    LevelArcher(const LevelArcher&) = default;
    LevelArcher& operator=(const LevelArcher&) = default;
};

}  // namespace campaign
