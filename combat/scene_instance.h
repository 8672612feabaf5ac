#pragma once
// The per-scene single instances of combat (pools, camera shake) and of the pieces combat
// talks to through an interface (the archers, the level controllers). The first claimant of a
// type stays its instance; an instance that goes away before its scene must release itself.

#include "platform/core/registry.h"

namespace combat {

template <class T>
T* sceneInstance() {
    return platform::AppRegistry::get().instance<T>();
}

template <class T>
bool claimSceneInstance(T& candidate) {
    return platform::AppRegistry::get().claim<T>(candidate, platform::InstanceScope::Scene);
}

template <class T>
void releaseSceneInstance(T& candidate) {
    if (sceneInstance<T>() == &candidate) platform::AppRegistry::get().release(static_cast<const void*>(&candidate));
}

}  // namespace combat
