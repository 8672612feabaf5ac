/*
 * Keeps a list of named scene starters and turns a requested name into the entry that runs it. add
 * fills the list, and find is the one lookup behind both argumentProblem and start. Entries live
 * in a vector, so a pointer from find lasts only until the next add.
 */
#include "content/scenes/scene_directory.h"

#include "platform/core/log.h"

#include <algorithm>

namespace content {

namespace {
constexpr std::string_view kFamilySuffix = ":*";

// The strict size test keeps a bare ":*", which has no family name, from counting as a family.
bool isFamily(std::string_view name) { return name.size() > kFamilySuffix.size() && name.ends_with(kFamilySuffix); }
}  // namespace

bool SceneDirectory::add(std::string name, std::string description, SceneStarter starter, ArgumentCheck checkArgument) {
    if (name.empty() || !starter) {
        platform::Log::error("A scene needs a name and a starter");
        return false;
    }
    const bool taken = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (taken) {
        platform::Log::error("Scene \"" + name + "\" is registered twice");
        return false;
    }
    entries_.push_back({std::move(name), std::move(description), std::move(starter), std::move(checkArgument)});
    return true;
}

const SceneDirectory::Entry* SceneDirectory::find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    // Families are tried in the order they were added, so the first matching prefix wins.
    // "campaign:" with nothing after the colon matches none.
    for (const Entry& e : entries_) {
        if (!isFamily(e.name)) continue;
        const std::string_view prefix = std::string_view(e.name).substr(0, e.name.size() - 1);  // keeps the colon
        if (name.size() > prefix.size() && name.starts_with(prefix)) return &e;
    }
    return nullptr;
}

std::string SceneDirectory::argumentProblem(std::string_view name) const {
    const Entry* entry = find(name);
    if (!entry || !isFamily(entry->name) || !entry->checkArgument) return {};
    // Dropping only the star from the length leaves the prefix: "campaign:*" has 10 characters, so
    // "campaign:1" is cut at 9 and gives "1".
    return entry->checkArgument(name.substr(entry->name.size() - 1));
}

bool SceneDirectory::start(platform::Engine& engine, SceneLaunch launch) const {
    const Entry* entry = find(launch.name);
    if (!entry) return false;
    // An argument set by the caller is discarded; it is derived from the name alone.
    launch.argument.clear();
    if (isFamily(entry->name)) launch.argument = launch.name.substr(entry->name.size() - 1);
    platform::Engine::ConstructionScope scope(engine);
    entry->starter(engine, launch);
    return true;
}

}  // namespace content
