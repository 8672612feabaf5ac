#pragma once
// The one rule for a component that exists once per scene or once per app (a manager, a level
// controller, a pool): the first one to wake is the instance and stays; a later one logs a line
// naming its type and removes itself (the component, not its object) before it wakes, so it
// never sees awake, start, an update or onDestroy. T::Instance() is the instance until it is
// removed or, for a per-scene one, until its scene is replaced. An app-wide instance on a root
// object is kept across scene loads.
//
//     class CameraDrop : public platform::SingleInstance<CameraDrop, platform::InstanceScope::Scene> {
//     public:
//         CameraDrop() : SingleInstance(platform::Tick::FixedUpdate) {}
//     };
//
// Base is the component class the instance builds on: Component unless it shares a base of
// its own with others (the two battle pools share their ring mechanics).
//
// An instance may also stand for an interface others reach it by (the level controller is the
// battle's wave counter): publishAs() puts it, or a part of it, there under the same rule, and
// the view goes with the instance. publishView() is the same for a component that is not a
// single instance itself.

#include "platform/core/component.h"
#include "platform/core/registry.h"

#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

namespace detail {

// The name of a type as the compiler spells it in a template's signature, for log lines.
std::string_view typeNameFromSignature(std::string_view signature, const char* fallback);

template <class T>
std::string_view typeName() {
    return typeNameFromSignature(std::source_location::current().function_name(), typeid(T).name());
}

// The line a later copy leaves as it goes.
void logLaterCopy(std::string_view type, InstanceScope scope);
// The line a view leaves when another component already stands for its interface.
void logViewTaken(std::string_view view, std::string_view holder, InstanceScope scope);
// An app-wide instance on a root object survives scene loads.
void keepAppInstance(Component& instance);

template <class I>
bool publish(I& view, InstanceScope scope, std::string_view holder) {
    if (AppRegistry::get().claim<I>(view, scope)) return true;
    logViewTaken(typeName<I>(), holder, scope);
    return false;
}

}  // namespace detail

// Publishes `view` (a component, or a part of one, that serves I) as the scene's or the app's
// one I; false, and a log line naming both, when another one stands there already (the first
// stays). Whoever publishes withdraws it when it goes.
template <class I, class Holder>
bool publishView(Holder& view, InstanceScope scope) {
    return detail::publish<I>(view, scope, detail::typeName<Holder>());
}

// Withdraws `view` if it is the one published as I.
template <class I>
void withdrawView(I& view) {
    if (AppRegistry::get().instance<I>() == &view) AppRegistry::get().release(static_cast<const void*>(&view));
}

// The one I published, or null.
template <class I>
I* publishedView() {
    return AppRegistry::get().instance<I>();
}

template <class T, InstanceScope Scope, class Base = Component>
class SingleInstance : public Base {
public:
    static T* Instance() { return AppRegistry::get().instance<T>(); }
    // This component is T::Instance() (a released one no longer is).
    bool isInstance() const { return Instance() == static_cast<const T*>(this); }

    ~SingleInstance() override {
        for (const void* entry : published_) AppRegistry::get().release(entry);
    }

protected:
    using Base::Base;

    // Publishes the instance, or a part of it, as the one I of its scene (or app) until the
    // instance goes. Call it when the instance wakes.
    template <class I>
    bool publishAs(I& view) {
        if (!detail::publish<I>(view, Scope, detail::typeName<T>())) return false;
        published_.push_back(static_cast<const void*>(&view));
        return true;
    }

private:
    bool claimInstance() final {
        T& self = static_cast<T&>(*this);
        if (!AppRegistry::get().claim<T>(self, Scope)) {
            detail::logLaterCopy(detail::typeName<T>(), Scope);
            return false;
        }
        published_.push_back(static_cast<const void*>(&self));
        if constexpr (Scope == InstanceScope::App) detail::keepAppInstance(*this);
        return true;
    }

    std::vector<const void*> published_;  // what the registry holds for this instance
};

}  // namespace platform
