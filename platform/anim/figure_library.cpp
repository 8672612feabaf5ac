/*
 * Finds figures by name, reading each file at most once and sharing the result. A name is looked
 * up in the map first; only a new one is checked and loaded, and the outcome is stored whether it
 * worked or not. Adopting a figure fills the same map ahead of that first lookup.
 */
#include "platform/anim/figure_library.h"

#include "platform/anim/skeleton_json_reader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

#include <algorithm>

namespace platform {

FigureLibrary* FigureLibrary::of(const Engine& engine) { return engine.findSystem<FigureLibrary>(); }

namespace {
// Figure names are plain file names: no folders, no way out of the figure folder.
bool isPlainName(std::string_view name) {
    // Refusing a leading dot rules out "..", and the characters below leave out path separators.
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}
}  // namespace

std::shared_ptr<const SkeletonData> FigureLibrary::figure(std::string_view name) {
    if (auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    std::shared_ptr<const SkeletonData> data;
    if (!isPlainName(name)) {
        Log::error("figure name \"" + std::string(name) + "\" is not a plain file name");
    } else {
        SkeletonLoadResult result = loadSkeletonFile((folder_ / (std::string(name) + ".json")).string());
        if (result.ok()) data = std::move(result.data);
        else Log::error(result.error);
    }
    // A null is stored too, so a bad figure is not read or logged again.
    loaded_.emplace(std::string(name), data);
    return data;
}

void FigureLibrary::adopt(const std::string& name, std::shared_ptr<const SkeletonData> data) {
    // An entry already there stays, even a null from a failed load.
    if (data && isPlainName(name)) loaded_.try_emplace(name, std::move(data));
}

std::vector<std::string> FigureLibrary::figureNames() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
