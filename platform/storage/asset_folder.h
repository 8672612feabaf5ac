#pragma once
// Where the game's designer data live (assets/: catalogue, tuning, figures, sound recipes).
// The app publishes the folder it ships with; tools and tests that publish nothing read the
// source tree's assets folder that the build recorded.

#include <filesystem>
#include <string_view>

namespace platform {

struct AssetFolder {
    std::filesystem::path root;
};

// The published asset folder, or the build's own when none is published.
std::filesystem::path assetRoot();

// A file inside the asset folder, given relative to it ("economy/catalogue.json").
std::filesystem::path assetPath(std::string_view relative);

}  // namespace platform
