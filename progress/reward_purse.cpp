/*
 * Looks up the current RewardPurse in the registry; callers must handle null.
 */
#include "progress/reward_purse.h"

#include "platform/core/registry.h"

namespace progress {

RewardPurse* RewardPurse::published() { return platform::AppRegistry::get().instance<RewardPurse>(); }

}  // namespace progress
