/*
 * Keeps the table of scenes and carries out one pending change at a time. A load records the slot
 * of the wanted scene and, in the background case, a shared SceneLoad and a frame count; advance()
 * counts the frames down and then makes the switch. A newer request overwrites the pending one, so
 * the last call wins.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    for (SceneEntry& entry : scenes_) {
        if (entry.buildIndex == buildIndex) {
            // A repeated build index keeps its slot, so a load already pending on it gets the new
            // name and builder.
            entry = {buildIndex, std::move(name), std::move(builder)};
            return;
        }
    }
    scenes_.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::SceneEntry* SceneManager::byIndex(int buildIndex) const {
    for (const SceneEntry& entry : scenes_) {
        if (entry.buildIndex == buildIndex) return &entry;
    }
    return nullptr;
}

const SceneManager::SceneEntry* SceneManager::byName(std::string_view name) const {
    for (const SceneEntry& entry : scenes_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// The entry must point into scenes_. An index stays valid when push_back reallocates the vector,
// where a pointer would dangle.
int SceneManager::slotOf(const SceneEntry* entry) const { return static_cast<int>(entry - scenes_.data()); }

bool SceneManager::load(int buildIndex) {
    const SceneEntry* entry = byIndex(buildIndex);
    if (!entry) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    pendingSlot_ = slotOf(entry);
    // Lets go of a background load this request replaces; its progress and isDone then stop
    // changing.
    pendingLoad_.reset();
    framesLeft_ = 0;
    return true;
}

bool SceneManager::load(std::string_view name) {
    const SceneEntry* entry = byName(name);
    if (!entry) {
        Log::error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    pendingSlot_ = slotOf(entry);
    pendingLoad_.reset();
    framesLeft_ = 0;
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(int buildIndex) {
    const SceneEntry* entry = byIndex(buildIndex);
    if (!entry) Log::error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    return startAsync(entry);
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(std::string_view name) {
    const SceneEntry* entry = byName(name);
    if (!entry) Log::error("Scene '" + std::string(name) + "' is not registered");
    return startAsync(entry);
}

std::shared_ptr<SceneLoad> SceneManager::startAsync(const SceneEntry* entry) {
    if (!entry) return nullptr;
    pendingSlot_ = slotOf(entry);
    pendingLoad_ = std::make_shared<SceneLoad>();
    framesLeft_ = backgroundFrames_;
    return pendingLoad_;
}

void SceneManager::advance() {
    if (pendingSlot_ < 0) return;
    if (framesLeft_ > 0) {
        --framesLeft_;
        if (pendingLoad_) {
            // With 12 frames the first call gives 1/12, so progress 0.075; the twelfth gives 0.9
            // and goes on to the switch below.
            const float done = static_cast<float>(backgroundFrames_ - framesLeft_) / static_cast<float>(backgroundFrames_);
            pendingLoad_->progress = 0.9f * done;
        }
        if (framesLeft_ > 0) return;
    }
    if (pendingLoad_ && !pendingLoad_->allowSceneActivation) return;
    // A copy, because registering a scene while replaceScene() runs could move the vector's
    // elements.
    const SceneEntry entry = scenes_[static_cast<std::size_t>(pendingSlot_)];
    auto load = std::move(pendingLoad_);
    // Cleared before the switch, so that a load requested while replaceScene() runs stays pending
    // instead of being wiped.
    pendingSlot_ = -1;
    activeIndex_ = entry.buildIndex;
    activeName_ = entry.name;
    engine_.replaceScene(entry);
    if (load) {
        load->progress = 1.0f;
        load->isDone = true;
    }
}

}  // namespace platform
