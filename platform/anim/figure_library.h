#pragma once
// Loads figure files once and shares them: every enemy of a kind poses its own
// skeleton over the same data, and the engine's skeleton renderers paint from the
// one set of meshes cut from it. A file that fails to load is logged (file and
// field) once and gives null, so a scene can go on without that figure.

#include "platform/anim/figure_mesh_cache.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/engine_system.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

class FigureLibrary final : public EngineSystem {
public:
    // folder: where the figure files are (the game's assets/figures).
    explicit FigureLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The engine's figure library, or null when it has none.
    static FigureLibrary* of(const Engine& engine);

    const std::filesystem::path& folder() const { return folder_; }
    // The figure "<folder>/<name>.json"; null when missing or bad.
    std::shared_ptr<const SkeletonData> figure(std::string_view name);
    // Takes a figure already read from this folder's "<name>.json" (by the start-up check), so
    // that figure(name) does not read the file again; a name already held keeps its figure.
    void adopt(const std::string& name, std::shared_ptr<const SkeletonData> data);
    // Names of every figure file in the folder, sorted.
    std::vector<std::string> figureNames() const;

    // The cut meshes the engine's skeleton renderers share.
    FigureMeshCache& meshes() { return meshes_; }

private:
    std::filesystem::path folder_;
    FigureMeshCache meshes_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded_;
};

}  // namespace platform
