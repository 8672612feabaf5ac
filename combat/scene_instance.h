#pragma once
// The scene's one archer and level controller as the battle reaches them, through the
// interfaces they serve (CampaignArcher, InfinityArcher, CampaignWaves, InfinityWaves, the
// level's LevelArcher). The single-instance rule holds here too: the first one published
// stays; a later one is not published and logs. One that goes away before its scene must
// withdraw itself. (Components that are single instances themselves derive from
// platform::SingleInstance and publish their views with publishAs.)

#include "platform/core/single_instance.h"

namespace combat {

template <class T>
T* sceneInstance() {
    return platform::publishedView<T>();
}

template <class T, class Holder>
bool claimSceneInstance(Holder& candidate) {
    return platform::publishView<T>(candidate, platform::InstanceScope::Scene);
}

template <class T>
void releaseSceneInstance(T& candidate) {
    platform::withdrawView<T>(candidate);
}

}  // namespace combat
