#pragma once
// The named sorting layers, painted in this order within each space:
// "Default" (0), "Player" (1), "Particle" (2).

#include <string_view>

namespace platform {

namespace sorting_layer {
inline constexpr int kDefault = 0;
inline constexpr int kPlayer = 1;
inline constexpr int kParticle = 2;
inline constexpr int kCount = 3;
}  // namespace sorting_layer

// The layers' names, as renderers are given them.
namespace sorting_layer_names {
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Particle = "Particle";
}  // namespace sorting_layer_names

// The layer's value for its name; an unknown name logs a warning and gives Default.
int sortingLayerFromName(std::string_view name);
// The name of a layer value ("Default" for values out of range).
std::string_view sortingLayerName(int layer);

}  // namespace platform
