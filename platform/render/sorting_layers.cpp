/*
 * Converts between sorting layer names and values through one table whose index is the layer
 * value.
 */
#include "platform/render/sorting_layers.h"

#include "platform/core/log.h"

#include <array>
#include <string>

namespace platform {

namespace {
// The order must match the sorting_layer constants: kPlayer is 1, so Player sits at index 1.
constexpr std::array<std::string_view, sorting_layer::kCount> kNames{
    sorting_layer_names::Default, sorting_layer_names::Player, sorting_layer_names::Particle};
}

int sortingLayerFromName(std::string_view name) {
    for (int i = 0; i < sorting_layer::kCount; ++i) {
        // The match is exact: "player" finds nothing and ends as Default.
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    }
    Log::warning("Unknown sorting layer \"" + std::string(name) + "\", using Default");
    return sorting_layer::kDefault;
}

std::string_view sortingLayerName(int layer) {
    if (layer < 0 || layer >= sorting_layer::kCount) return kNames[0];
    return kNames[static_cast<std::size_t>(layer)];
}

}  // namespace platform
