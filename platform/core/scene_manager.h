#pragma once
// The scene registry (by build index and by name) and scene loading. A load in the
// background reports a progress value that a loading screen polls every frame; the
// new scene replaces the old one at the end of a frame, keeping the objects that
// survive scene loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

// The state of one background load, shared with whoever asked for it.
struct SceneLoad {
    float progress = 0.0f;  // rises towards 0.9 while loading, 1 when the scene is active
    bool isDone = false;
    // The one field the asker writes: while false, a load that is ready waits at 0.9 and the
    // scene does not switch (the loading screen still has work of its own to finish).
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    struct SceneEntry {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    bool has(int buildIndex) const { return byIndex(buildIndex) != nullptr; }
    bool has(std::string_view name) const { return byName(name) != nullptr; }

    // Replaces the scene at the end of this frame. Returns false for an unknown scene.
    bool load(int buildIndex);
    bool load(std::string_view name);
    // Loads over several frames; null for an unknown scene.
    std::shared_ptr<SceneLoad> loadAsync(int buildIndex);
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name);

    int activeBuildIndex() const { return activeIndex_; }
    // A scene change has been asked for and not yet made.
    bool changing() const { return pendingSlot_ >= 0; }
    const std::string& activeName() const { return activeName_; }
    // Frames a background load takes before the scene switches.
    void setBackgroundLoadFrames(int frames) { backgroundFrames_ = frames < 1 ? 1 : frames; }

    // Engine: advances a background load and applies a due scene change.
    void advance();

private:
    friend class Engine;
    const SceneEntry* byIndex(int buildIndex) const;
    const SceneEntry* byName(std::string_view name) const;
    std::shared_ptr<SceneLoad> startAsync(const SceneEntry* entry);
    int slotOf(const SceneEntry* entry) const;

    Engine& engine_;
    std::vector<SceneEntry> scenes_;
    int pendingSlot_ = -1;  // index into scenes_ of the scene to switch to
    std::shared_ptr<SceneLoad> pendingLoad_;
    int framesLeft_ = 0;
    int backgroundFrames_ = 12;
    int activeIndex_ = -1;
    std::string activeName_;
};

}  // namespace platform
