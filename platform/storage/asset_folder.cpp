/*
 * Finds the data folder by asking the registry on every call, so a newly published folder counts
 * from the next call.
 */
#include "platform/storage/asset_folder.h"

#include "platform/core/registry.h"

namespace platform {

std::filesystem::path assetRoot() {
    if (const auto* folder = AppRegistry::get().service<AssetFolder>()) return folder->root;
    return std::filesystem::path(BOWFALL_BUILD_ASSET_DIR);
}

std::filesystem::path assetPath(std::string_view relative) { return assetRoot() / std::filesystem::path(relative); }

}  // namespace platform
