#pragma once
// Every designer file the game ships, read once when the game starts by the loader that uses
// it, before the first scene is built: a bad file stops the game there with
// "file: field: problem" instead of crashing a scene or leaving a level that cannot start.

#include "platform/anim/skeleton_data.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

struct ShippedDataCheck {
    std::vector<std::string> errors;  // one line per bad file
    std::vector<std::string> files;   // every file the check read, relative to the folder
    // The good figures it read, by name, for the game's figure library to take over.
    std::map<std::string, std::shared_ptr<const platform::SkeletonData>> figures;
    bool ok() const { return errors.empty(); }
};

// Reads every file of the assets folder the game uses, and the figure names the tuning files
// give.
ShippedDataCheck checkShippedData(const std::filesystem::path& assetsFolder);

}  // namespace content
