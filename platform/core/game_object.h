#pragma once
// A scene object: name, tag, layer, active flag, transform and components.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Removal is deferred to the end of the frame; handles empty then.
    bool isBeingDestroyed() const { return destroyRequested_; }
    // Kept when a new scene replaces the current one.
    bool survivesSceneLoad() const { return persistent_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        }
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = getComponent<T>()) return found;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents<T>(out);
        for (Transform* child : transform_.children()) child->gameObject().getComponentsInChildren<T>(out, includeInactive);
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().getComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivery of physics and pointer events to every live, enabled component.
    void sendCollisionEnter(const Collision2D& collision);
    void sendTriggerEnter(Collider2D& other);
    void sendPointerDown();
    void sendPointerUp();

private:
    friend class Engine;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy below this object and delivers enable/disable.
    void refreshActive(bool parentActive);
    template <class F>
    void forEachLiveComponent(F&& f);

    Engine& engine_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool dying_ = false;  // its removal is under way this very moment
    bool persistent_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
