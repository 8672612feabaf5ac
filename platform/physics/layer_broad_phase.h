#pragma once
// A broad phase per object layer: where the physics world looks for the partners of
// kinematic and static triggers (the shapes on bodies that are not dynamic), and where its
// queries look first (every shape, on its object's layer of the moment). Box2D's own broad
// phase holds every shape together, so a look around one soldier of a crowd standing on one
// spot walks through the whole crowd before the layer matrix drops it; here a look only walks
// the layers it asks for. Boxes are kept larger than their shapes (room for a walk of some
// steps) and follow them when update() is called for a shape Box2D moved, so a look finds at
// least every shape whose box overlaps its own.
// Shapes come and go one by one (a soldier's zones as he is handed out and put back), and
// once the room has grown to a scene's size nothing is allocated.
// For the physics world's own searches; game code never sees Box2D.

#include <box2d/box2d.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class LayerBroadPhase {
public:
    LayerBroadPhase();
    ~LayerBroadPhase();
    LayerBroadPhase(const LayerBroadPhase&) = delete;
    LayerBroadPhase& operator=(const LayerBroadPhase&) = delete;

    // Names one held shape.
    using Handle = std::int32_t;
    static constexpr Handle kNone = -1;

    // Holds the fixture's first child on `layer` (0..31), at the box Box2D holds for it now;
    // kNone for a layer outside that range.
    Handle add(b2Fixture& fixture, int layer);
    // Lets a shape go (before its fixture is destroyed).
    void remove(Handle handle);
    // Carries a shape's box to where its fixture is now (after Box2D moved it).
    void update(Handle handle);
    // The layers holding at least one shape, as a bit mask.
    std::uint32_t occupiedLayers() const { return occupied_; }
    std::size_t size() const { return entries_.size() - free_.size(); }

    // Calls visit(b2Fixture&) for every shape on the layers of `layers` whose box overlaps
    // `box`: each once, in no particular order. A visit that returns false ends the look at
    // once; query() then returns false.
    template <class Visit>
    bool query(std::uint32_t layers, const b2AABB& box, Visit&& visit) const {
        std::uint32_t left = layers & occupied_;
        while (left != 0) {
            const int layer = std::countr_zero(left);
            left &= left - 1;
            const b2DynamicTree& tree = *trees_[static_cast<std::size_t>(layer)];
            Reporter<Visit> reporter{tree, visit};
            tree.Query(&reporter, box);
            if (reporter.stopped) return false;
        }
        return true;
    }

private:
    template <class Visit>
    struct Reporter {
        const b2DynamicTree& tree;
        Visit& visit;
        bool stopped = false;
        bool QueryCallback(std::int32_t proxy) {
            b2Fixture& fixture = *static_cast<b2Fixture*>(tree.GetUserData(proxy));
            if constexpr (std::is_void_v<decltype(visit(fixture))>) {
                visit(fixture);
            } else {
                stopped = !visit(fixture);
            }
            return !stopped;
        }
    };
    struct Entry {
        b2Fixture* fixture;  // null: a free slot
        int layer;
        std::int32_t proxy;
        b2AABB box;  // the fixture's box when it was last put, with room around it
    };
    static constexpr std::size_t kLayers = 32;

    std::array<std::unique_ptr<b2DynamicTree>, kLayers> trees_;
    std::array<int, kLayers> counts_{};  // shapes held per layer
    std::vector<Entry> entries_;
    std::vector<Handle> free_;
    std::uint32_t occupied_ = 0;
};

}  // namespace platform
