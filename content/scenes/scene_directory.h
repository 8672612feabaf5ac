#pragma once
// The scenes the game can be started in (`bowfall --scene NAME`), by name. Each
// content module registers its starters here from one register function, called
// from apps/game/registered_scenes.cpp. A name ending in ":*" registers a family:
// "campaign:*" starts "campaign:1", "campaign:25", ... with the part after the
// colon as the argument.

#include "platform/core/engine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// What the game was started with, as the starter sees it.
struct SceneLaunch {
    std::string name;      // as asked for, e.g. "campaign:1"
    std::string argument;  // the part after the family's colon ("1"); empty otherwise
    bool autoplay = false; // play by itself (headless runs, demos)
    std::uint64_t seed = 1;
    int levels = 1;        // a self-played run: how many levels it plays, one after the other
    int fromWave = 1;      // the infinity run: the wave it starts at
};

// Builds the scene's objects into the engine (or registers the engine's scenes
// and loads one). It runs inside a construction scope, before the first frame.
using SceneStarter = std::function<void(platform::Engine&, const SceneLaunch&)>;
// Why a family's argument names nothing the scene can show; empty when it is good.
using ArgumentCheck = std::function<std::string(std::string_view argument)>;

class SceneDirectory {
public:
    struct Entry {
        std::string name;
        std::string description;
        SceneStarter starter;
        ArgumentCheck checkArgument;  // families only; none: every argument is taken
    };

    // False (and a logged error) when the name is empty or taken.
    bool add(std::string name, std::string description, SceneStarter starter, ArgumentCheck checkArgument = {});

    // The entry for a name: an exact match first, then a "family:*" entry.
    const Entry* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Why the named scene's argument cannot be shown (its family's check); empty when it can,
    // or when the name has no argument to check.
    std::string argumentProblem(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

    // Runs the starter of the named scene; false for an unknown name.
    bool start(platform::Engine& engine, SceneLaunch launch) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace content
