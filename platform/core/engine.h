#pragma once
// The engine: owns every scene object, the clocks, the random streams, input,
// timed sequences, scenes and the systems (physics, rendering, audio) and runs
// the frame in a fixed order:
//   1. zero or more fixed steps of game time (none while the time scale is 0):
//      fixed updates, then each system's fixedStep (physics step, then its events);
//   2. input is sampled;
//   3. frame updates;
//   4. timed sequences that are due resume;
//   5. late work: systems' lateFrame, deferred removals, a pending scene change,
//      then rendering.

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class Camera;

// A template (prefab): a builder that fills a fresh object with children and components.
using Template = std::function<void(GameObject&)>;

struct EngineSettings {
    std::uint64_t seed = 1;
    float fixedStep = 0.02f;
    int maxFixedStepsPerFrame = 5;  // a slow frame catches up at most this many steps
    float maxFrameTime = 0.25f;     // a longer frame (a stall, the app asleep) counts as this long
    // The picture the game is laid out for, in reference pixels. A screen of another
    // shape shows all of it and more around it, never less.
    Vec2 referenceSize{1280.0f, 720.0f};
    // The screen in reference pixels: the reference grown to the screen's shape.
    Vec2 screenSize{1280.0f, 720.0f};
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, through the app registry.
    static Engine* current();

    // --- clocks, randomness, input -----------------------------------------
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
    Random& random() { return gameplayRandom_; }
    Random& cosmeticRandom() { return cosmeticRandom_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    const EngineSettings& settings() const { return settings_; }

    Vec2 referenceSize() const { return settings_.referenceSize; }
    // The screen in reference pixels (origin bottom-left); the host sets it from the
    // window's shape, so it changes when the window is resized.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }
    Camera* mainCamera() const;

    // --- objects ------------------------------------------------------------
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Clones a template at a world position and rotation, optionally under a parent.
    GameObject& instantiate(const Template& recipe, Vec3 position = {}, Vec3 eulerDegrees = {},
                            Transform* parent = nullptr);
    // Removal happens at the end of the frame (or after a delay in game seconds).
    void destroy(GameObject& object);
    void destroy(GameObject& object, float delaySeconds);
    void destroy(Component& component);
    // Moves a root object to the app's persistent root: it survives scene loads.
    void keepAcrossScenes(GameObject& object);

    GameObject* find(std::string_view name) const;        // active objects only
    GameObject* findWithTag(std::string_view tag) const;  // active objects only
    void findObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* findObjectOfType() const {
        for (const auto& object : objects_) {
            if (object->destroyRequested_ || !object->activeInHierarchy()) continue;
            if (T* c = object->getComponent<T>()) return c;
        }
        return nullptr;
    }
    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- systems ------------------------------------------------------------
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systemIndex_.emplace_back(std::type_index(typeid(T)), system.get());
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        for (const auto& [type, system] : systemIndex_) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(system);
        }
        return nullptr;
    }

    // --- the frame ----------------------------------------------------------
    void runFrame(double realSeconds);
    void runFrames(int count, double realSecondsEach);

    // While a scope lives, newly built objects wait with their awake/enable
    // callbacks until the outermost scope ends (a template or scene is complete).
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }
        ~ConstructionScope() { engine_.endConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Engine& engine_;
    };

    // Used by components and objects; not for game code.
    void registerCamera(Camera& camera);
    void unregisterCamera(Camera& camera);
    SlotTable& slots() { return slots_; }
    bool isConstructing() const { return constructionDepth_ > 0; }
    void componentAttached(Component& component);
    void objectLayerChanged(GameObject& object);
    void activateComponent(Component& component);
    void deactivateComponent(Component& component);
    void queueStart(Component& component);

private:
    friend class SceneManager;
    void flushStarts();
    void runFixedStep();
    void processDestroys();
    void destroyNow(std::vector<GameObject*>& doomed);
    void endConstruction();
    void replaceScene(const SceneManager::SceneEntry& entry);
    void destroyAllObjects(bool keepPersistent);
    static void markForDestroy(GameObject& object);

    EngineSettings settings_;
    Time time_;
    double fixedAccumulator_ = 0.0;
    Random gameplayRandom_;
    Random cosmeticRandom_;
    Input input_;
    SlotTable slots_;
    Scheduler scheduler_;
    SceneManager scenes_;
    Vec2 screenSize_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> awaitingAwake_;
    std::vector<Component*> doomedComponents_;
    std::vector<GameObject*> doomedObjects_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Camera*> cameras_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::pair<std::type_index, EngineSystem*>> systemIndex_;
    int constructionDepth_ = 0;
    bool tickListsDirty_ = false;
};

}  // namespace platform
