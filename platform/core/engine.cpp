/*
 * Builds the world, ticks it and takes it apart at fixed points of the frame. A new component goes
 * to activateComponent, at once or when construction ends; that delivers awake and onEnable and
 * queues start, and only started components are ticked. Removal has two steps: destroy marks and
 * queues, then processDestroys runs the callbacks and frees the memory. The tick lists and queues
 * hold raw pointers, so a component must leave them before it is freed.
 */
#include "platform/core/engine.h"

#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

#include <algorithm>

namespace platform {

// Both random streams come from the one seed but start from different values, so cosmetic draws do
// not shift the gameplay sequence.
Engine::Engine(EngineSettings settings)
    : settings_(settings),
      gameplayRandom_(settings.seed),
      cosmeticRandom_(settings.seed ^ 0x9E3779B97F4A7C15ULL),
      scheduler_(time_),
      scenes_(*this),
      screenSize_(settings.screenSize) {
    time_.fixedDeltaTime = settings.fixedStep;
    objects_.reserve(512);
    updateList_.reserve(512);
    fixedList_.reserve(512);
    startQueue_.reserve(128);
    AppRegistry::get().setService<Engine>(this);
}

Engine::~Engine() {
    // Sequences belong to components, so they are cleared before the objects go.
    scheduler_.clear();
    destroyAllObjects(false);
    // Systems may hold handles into the world; they go after the objects.
    systemIndex_.clear();
    systems_.clear();
    AppRegistry::get().clearService<Engine>(this);
}

Engine* Engine::current() { return AppRegistry::get().service<Engine>(); }

// The first registered camera with the main tag wins; without one, the first registered camera
// serves, and with no cameras the result is null.
Camera* Engine::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->gameObject().compareTag(kMainCameraTag)) return camera;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

void Engine::registerCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void Engine::unregisterCamera(Camera& camera) { std::erase(cameras_, &camera); }

// --- objects -------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) {
        object.transform_.setParent(parent, false);
    }
    return object;
}

GameObject& Engine::instantiate(const Template& recipe, Vec3 position, Vec3 eulerDegrees, Transform* parent) {
    // The scope ends after the final pose is set, so awake() sees the clone where it will stand.
    // Inside an outer scope, the callbacks wait for that one instead.
    ConstructionScope scope(*this);
    GameObject& object = createObject("", parent);
    // The builder already stands where the clone goes (an effect that bursts while it is
    // built bursts there); the pose is set again afterwards, so it wins over any pose the
    // builder gave the root.
    object.transform().setPosition(position);
    object.transform().setEulerAngles(eulerDegrees);
    if (recipe) recipe(object);
    object.transform().setPosition(position);
    object.transform().setEulerAngles(eulerDegrees);
    return object;
}

// Marks the whole subtree at once, so the find functions skip the children as well during the rest
// of the frame.
void Engine::markForDestroy(GameObject& object) {
    object.destroyRequested_ = true;
    for (Transform* child : object.transform().children()) markForDestroy(child->gameObject());
}

void Engine::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    markForDestroy(object);
    // Only the root is queued, since destroyNow collects its children. A later destroy() on a
    // marked child returns early.
    doomedObjects_.push_back(&object);
}

void Engine::destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        destroy(object);
        return;
    }
    // The deadline is in game time, so it stands still while the time scale is 0. The entry holds
    // a Ref because the object may go sooner by another route; processDestroys drops entries whose
    // Ref is empty.
    delayedDestroys_.push_back({Ref<GameObject>(&object), time_.time + delaySeconds});
}

void Engine::destroy(Component& component) {
    if (component.destroyed_) return;
    // The flag makes isActiveAndEnabled() false, so updates stop at once although the memory stays
    // until processDestroys.
    component.destroyed_ = true;
    doomedComponents_.push_back(&component);
}

void Engine::keepAcrossScenes(GameObject& object) {
    if (Transform* parent = object.transform().parent()) {
        (void)parent;
        // destroyAllObjects looks at persistent_ on root objects only, so the object has to become
        // a root to be kept.
        object.transform().setParent(nullptr, true);
    }
    object.persistent_ = true;
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroyRequested_ && object->activeInHierarchy() && object->name() == name) return object.get();
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (!object->destroyRequested_ && object->activeInHierarchy() && object->compareTag(tag)) return object.get();
    }
    return nullptr;
}

void Engine::findObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& object : objects_) {
        if (!object->destroyRequested_ && object->activeInHierarchy() && object->compareTag(tag)) out.push_back(object.get());
    }
}

// --- component lifecycle -----------------------------------------------------------

void Engine::componentAttached(Component& component) {
    // Tick values act as bits: Both is 3, which contains Update (1) and FixedUpdate (2), so the
    // component joins both lists.
    const auto ticks = static_cast<unsigned>(component.ticks_);
    if (ticks & static_cast<unsigned>(Tick::Update)) updateList_.push_back(&component);
    if (ticks & static_cast<unsigned>(Tick::FixedUpdate)) fixedList_.push_back(&component);
    if (constructionDepth_ > 0) {
        awaitingAwake_.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        activateComponent(component);
    }
}

void Engine::objectLayerChanged(GameObject& object) {
    for (auto& system : systems_) system->objectLayerChanged(object);
}

// Can be called repeatedly: awoken_ limits awake() to one call, and enableCalled_ prevents a
// second onEnable without an onDisable between. A component that claimInstance() refuses is never
// woken, so processDestroys skips its onDestroy too.
void Engine::activateComponent(Component& component) {
    if (component.destroyed_) return;
    if (!component.awoken_) {
        if (!component.claimInstance()) {
            destroy(component);
            return;
        }
        // Set before the call, so an awake() that leads back here does not run again.
        component.awoken_ = true;
        component.awake();
    }
    // Checked after awake(), which may itself have disabled or destroyed the component or
    // deactivated its object.
    if (component.enabled_ && !component.enableCalled_ && component.gameObject().activeInHierarchy() &&
        !component.destroyed_) {
        component.enableCalled_ = true;
        component.onEnable();
        queueStart(component);
    }
}

void Engine::deactivateComponent(Component& component) {
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        component.onDisable();
    }
    // Sequences stop even if onEnable was never delivered.
    scheduler_.stopAll(component);
}

void Engine::queueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.push_back(&component);
}

void Engine::flushStarts() {
    // Index loop: a start() may create components, which queue behind.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // started when next enabled
        c->started_ = true;
        c->start();
    }
    startQueue_.clear();
}

void Engine::endConstruction() {
    // Only the outermost scope goes on: with two open, the first to end takes the depth from 2 to
    // 1 and returns.
    if (--constructionDepth_ > 0) return;
    // Awake and enable the finished objects in the order they were built.
    for (std::size_t i = 0; i < awaitingAwake_.size(); ++i) {
        // Read by index because awake() can build more objects and so change this list during the
        // loop.
        Component* c = awaitingAwake_[i];
        if (!c->destroyed_ && c->gameObject().activeInHierarchy()) activateComponent(*c);
    }
    awaitingAwake_.clear();
}

// --- the frame -----------------------------------------------------------------

void Engine::runFixedStep() {
    time_.inFixedStep = true;
    // Callbacks that read deltaTime get the step length here; runFrame puts the frame's own value
    // in after the last step.
    time_.deltaTime = time_.fixedDeltaTime;
    for (std::size_t i = 0; i < fixedList_.size(); ++i) {
        Component* c = fixedList_[i];
        // Components created during this loop may be appended and reached, but they wait for
        // flushStarts before their first tick.
        if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
    }
    for (auto& system : systems_) system->fixedStep(time_.fixedDeltaTime);
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = false;
}

void Engine::runFrame(double realSeconds) {
    // Negative time counts as zero, and with the default limit a stall of 2 seconds counts as
    // 0.25.
    const double real = std::clamp(realSeconds, 0.0, static_cast<double>(settings_.maxFrameTime));
    const double game = real * time_.timeScale;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.realtimeSinceStartup += real;

    flushStarts();

    // 1. Fixed steps, capped; a backlog beyond the cap is dropped.
    fixedAccumulator_ += game;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    // The small tolerance keeps rounding error from delaying a step that is due. A 0.05 s frame
    // with 0.02 s steps runs two and carries about 0.01 s into the next frame.
    while (fixedAccumulator_ + 1e-9 >= step && steps < settings_.maxFixedStepsPerFrame) {
        runFixedStep();
        fixedAccumulator_ -= step;
        ++steps;
    }
    // With the defaults and a time scale of 1, a 0.25 s frame runs five steps (0.1 s) and drops
    // the other 0.15 s. A remainder shorter than one step is kept.
    if (steps == settings_.maxFixedStepsPerFrame && fixedAccumulator_ >= step) fixedAccumulator_ = 0.0;

    // Advances by the full game time even when fixed steps were dropped, so it can run ahead of
    // fixedTime.
    time_.time += game;
    time_.deltaTime = static_cast<float>(game);

    // 2. Input.
    input_.sample();
    for (auto& system : systems_) system->inputSampled();

    // 3. Frame updates.
    flushStarts();
    // Starts were flushed again just before, so components made during the fixed steps can have
    // their first update in this same frame.
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->update();
    }

    // 4. Timed sequences.
    scheduler_.resumeDue();

    // 5. Late work.
    for (auto& system : systems_) system->lateFrame();
    // Runs before the scene change to finish the old scene's removals, and again after it for
    // those requested while scenes were switched, so both are handled before rendering.
    processDestroys();
    scenes_.advance();
    processDestroys();
    for (auto& system : systems_) system->render();
    ++time_.frameCount;
}

void Engine::runFrames(int count, double realSecondsEach) {
    for (int i = 0; i < count; ++i) runFrame(realSecondsEach);
}

void Engine::processDestroys() {
    if (!delayedDestroys_.empty()) {
        for (auto& delayed : delayedDestroys_) {
            GameObject* object = delayed.object.get();
            if (object && time_.time + 1e-9 >= delayed.at) {
                destroy(*object);
                // Emptied so that the erase below drops this entry along with those whose object
                // is already gone.
                delayed.object.reset();
            }
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    }

    // Callbacks may ask for more removals; repeat until nothing is left.
    for (int round = 0; round < 16 && (!doomedObjects_.empty() || !doomedComponents_.empty()); ++round) {
        // Taking the batch out lets callbacks queue further removals, which the next round
        // handles. The limit of 16 rounds keeps callbacks that always ask for more from hanging
        // the frame; what is left waits for the next call.
        std::vector<Component*> components;
        components.swap(doomedComponents_);
        for (Component* c : components) {
            if (c->owner_->destroyRequested_) continue;  // goes with its object
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
            scheduler_.stopAll(*c);
            if (c->awoken_) c->onDestroy();
        }
        // Freeing is a second pass, so the callbacks above run while the whole batch still exists.
        // The raw pointers leave the lists before the owner's unique_ptr is erased.
        for (Component* c : components) {
            if (c->owner_->destroyRequested_) continue;
            std::erase(startQueue_, c);
            std::erase(updateList_, c);
            std::erase(fixedList_, c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }

        std::vector<GameObject*> objects;
        objects.swap(doomedObjects_);
        if (!objects.empty()) destroyNow(objects);
    }
}

void Engine::destroyNow(std::vector<GameObject*>& doomed) {
    // Gather the whole subtrees, parents before children.
    std::vector<GameObject*> all;
    for (GameObject* root : doomed) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // An object can be reached twice, as when a child and then its parent were destroyed
            // in one frame; dying_ lets it into the list once.
            if (o->dying_) continue;
            o->dying_ = true;
            all.push_back(o);
            for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
        }
    }
    // Disable, then destroy callbacks, while every doomed object still exists.
    for (GameObject* o : all) {
        for (auto& c : o->components_) {
            // Set before onDisable, so a callback cannot reactivate this component:
            // activateComponent returns at once for a destroyed one.
            c->destroyed_ = true;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
            scheduler_.stopAll(*c);
        }
    }
    for (GameObject* o : all) {
        for (auto& c : o->components_) {
            if (c->awoken_) c->onDestroy();
        }
    }
    // Systems and the registry hear of the removal after the last onDestroy but while the objects
    // are still in memory.
    for (GameObject* o : all) {
        for (auto& system : systems_) system->objectDestroyed(*o);
        AppRegistry::get().release(o);
    }
    for (GameObject* o : all) {
        // Only a surviving parent needs its child pointer removed; a dying parent goes in the same
        // batch.
        if (Transform* parent = o->transform().parent(); parent && !parent->gameObject().dying_) {
            std::erase(parent->children_, &o->transform());
        }
    }
    auto doomedComponent = [](Component* c) { return c->owner_->dying_; };
    // These erases must come before the one on objects_, because the test reads each component's
    // owner.
    std::erase_if(updateList_, doomedComponent);
    std::erase_if(fixedList_, doomedComponent);
    std::erase_if(startQueue_, doomedComponent);
    std::erase_if(awaitingAwake_, doomedComponent);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dying_; });
}

void Engine::destroyAllObjects(bool keepPersistent) {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        // A persistent root keeps its whole subtree, as children are not considered on their own
        // here.
        if (object->transform().parent() == nullptr && !(keepPersistent && object->persistent_)) {
            markForDestroy(*object);
            roots.push_back(object.get());
        }
    }
    std::erase_if(doomedObjects_, [](GameObject* o) { return o->destroyRequested_; });
    if (!roots.empty()) destroyNow(roots);
    if (!keepPersistent) {
        objects_.clear();
        updateList_.clear();
        fixedList_.clear();
        startQueue_.clear();
    }
}

void Engine::replaceScene(const SceneManager::SceneEntry& entry) {
    // The old scene is taken down before the builder runs, so the new one is built beside
    // persistent objects only.
    destroyAllObjects(true);
    delayedDestroys_.clear();
    AppRegistry::get().releaseScene();
    // Holds back awake() until the builder is done, so the scene's components can find each other
    // whatever order they were built in.
    ConstructionScope scope(*this);
    if (entry.builder) entry.builder(*this);
}

}  // namespace platform
