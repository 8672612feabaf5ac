#pragma once
// Which of the 32 object layers collide with which. Symmetric; every pair
// collides until the game says otherwise. Layer names are the game's business.

#include <array>
#include <cstdint>

namespace platform {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(kAllLayers); }

    bool collides(int layerA, int layerB) const {
        if (!valid(layerA) || !valid(layerB)) return false;
        return (rows_[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
    }
    // Sets one pair (both directions).
    void setCollides(int layerA, int layerB, bool collide);
    // The layers that collide with this one, as a bit mask.
    std::uint32_t mask(int layer) const { return valid(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u; }
    // Replaces a layer's row (and the matching column, to keep the matrix symmetric).
    void setMask(int layer, std::uint32_t mask);

private:
    static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    std::array<std::uint32_t, kLayerCount> rows_{};
};

}  // namespace platform
