#pragma once
// The badge of the main menu's free-rewards button: can one of the screen's boxes pay now - a
// gold or gem reward earned and waiting, a box ready with an advertisement to watch, or the
// daily bonus unlocked and not yet taken?

namespace platform {
class GameObject;
}

namespace shell {

// Asks every box under `freeRewardsScreen` (the object buildFreeDailyPanel returns), hidden
// ones included.
bool AnyFreeRewardReady(const platform::GameObject& freeRewardsScreen);

}  // namespace shell
