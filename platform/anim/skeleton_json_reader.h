#pragma once
// Loads and validates a figure file (the format is described in skeleton_json.md).
// A bad file gives an error naming the file and the field; it never crashes.

#include "platform/anim/skeleton_data.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;  // null on failure
    std::string error;                         // "<source>: <field path>: <problem>"

    bool ok() const { return data != nullptr; }
};

// Parses figure JSON text; sourceName names it in error messages.
SkeletonLoadResult parseSkeletonJson(std::string_view text, std::string_view sourceName);
// Reads and parses a figure file.
SkeletonLoadResult loadSkeletonFile(const std::string& path);

}  // namespace platform
