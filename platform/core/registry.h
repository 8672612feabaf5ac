#pragma once
// The engine's single-instance registry: the one process-wide place that holds
// the app's services (storage, clock, log sink, the running engine) and the
// per-app and per-scene single instances of game components.
// Everything else reaches shared state through here, never through globals of its own.

#include "platform/core/log.h"

#include <typeindex>
#include <unordered_map>

namespace platform {

enum class InstanceScope { App, Scene };

class AppRegistry {
public:
    static AppRegistry& get();

    // Services: objects owned elsewhere (usually by the engine or a test) and
    // published here for the duration of their life.
    template <class T>
    void setService(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    void clearService(const T* service) {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end() && it->second == service) services_.erase(it);
    }

    // Single instances: the first candidate of a type to claim stays the instance;
    // claim() returns false for every later candidate. Components do not call it themselves:
    // they derive from SingleInstance (platform/core/single_instance.h), which applies the
    // game's one rule for a later candidate.
    template <class T>
    bool claim(T& candidate, InstanceScope scope) {
        auto [it, inserted] = instances_.try_emplace(std::type_index(typeid(T)), Entry{&candidate, scope});
        return inserted || it->second.ptr == &candidate;
    }
    // The exception to the rule above: the candidate becomes the instance, whatever held it
    // before (a notice: the newest one shown is the one its screen talks to).
    template <class T>
    void takeOver(T& candidate, InstanceScope scope) {
        instances_.insert_or_assign(std::type_index(typeid(T)), Entry{&candidate, scope});
    }
    template <class T>
    T* instance() const {
        auto it = instances_.find(std::type_index(typeid(T)));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second.ptr);
    }
    // Drops every entry that points at this object (called when it is destroyed).
    void release(const void* candidate);
    // Drops the per-scene instances; called when a scene is replaced.
    void releaseScene();
    // Forgets every instance and service (tests start from a clean slate).
    void reset();

    Log::Sink logSink;
    LogLevel consoleLogLevel = LogLevel::Warning;

private:
    struct Entry {
        void* ptr;
        InstanceScope scope;
    };
    std::unordered_map<std::type_index, void*> services_;
    std::unordered_map<std::type_index, Entry> instances_;
};

}  // namespace platform
