/*
 * Drops entries from the process-wide instance map, by address or by scope. The maps hold bare
 * pointers, so erasing an entry leaves the object itself alone.
 */
#include "platform/core/registry.h"

namespace platform {

AppRegistry& AppRegistry::get() {
    static AppRegistry registry;
    return registry;
}

void AppRegistry::release(const void* candidate) {
    // One object can be entered under several types, so the whole map is scanned.
    std::erase_if(instances_, [candidate](const auto& item) { return item.second.ptr == candidate; });
}

void AppRegistry::releaseScene() {
    std::erase_if(instances_, [](const auto& item) { return item.second.scope == InstanceScope::Scene; });
}

void AppRegistry::reset() {
    instances_.clear();
    services_.clear();
    logSink = nullptr;
    consoleLogLevel = LogLevel::Warning;
}

}  // namespace platform
