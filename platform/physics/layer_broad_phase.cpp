#include "platform/physics/layer_broad_phase.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::size_t kFirstRoom = 256;
// How far a held box reaches past its fixture's box when put, in metres: a walker stays
// inside it for a dozen steps or so before it has to be put anew.
constexpr float kRoom = 0.25f;
// How far ahead a box put anew reaches: this many times the way its shape went since the box
// before was put, up to a metre (a jump across the field is no way to go on).
constexpr float kAhead = 2.0f;
constexpr float kMostAhead = 1.0f;

b2AABB withRoom(const b2AABB& box) {
    b2AABB out = box;
    out.lowerBound -= b2Vec2(kRoom, kRoom);
    out.upperBound += b2Vec2(kRoom, kRoom);
    return out;
}
}  // namespace

LayerBroadPhase::LayerBroadPhase() {
    entries_.reserve(kFirstRoom);
    free_.reserve(kFirstRoom);
}

LayerBroadPhase::~LayerBroadPhase() = default;

LayerBroadPhase::Handle LayerBroadPhase::add(b2Fixture& fixture, int layer) {
    if (layer < 0 || static_cast<std::size_t>(layer) >= kLayers) return kNone;
    const auto at = static_cast<std::size_t>(layer);
    if (!trees_[at]) trees_[at] = std::make_unique<b2DynamicTree>();
    const b2AABB box = withRoom(fixture.GetAABB(0));
    const Entry entry{&fixture, layer, trees_[at]->CreateProxy(box, &fixture), box};
    ++counts_[at];
    occupied_ |= 1u << layer;
    if (!free_.empty()) {
        const Handle handle = free_.back();
        free_.pop_back();
        entries_[static_cast<std::size_t>(handle)] = entry;
        return handle;
    }
    entries_.push_back(entry);
    return static_cast<Handle>(entries_.size() - 1);
}

void LayerBroadPhase::remove(Handle handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= entries_.size()) return;
    Entry& entry = entries_[static_cast<std::size_t>(handle)];
    if (!entry.fixture) return;
    const auto at = static_cast<std::size_t>(entry.layer);
    trees_[at]->DestroyProxy(entry.proxy);
    if (--counts_[at] == 0) occupied_ &= ~(1u << entry.layer);
    entry.fixture = nullptr;
    free_.push_back(handle);
}

void LayerBroadPhase::update(Handle handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= entries_.size()) return;
    Entry& e = entries_[static_cast<std::size_t>(handle)];
    if (!e.fixture) return;
    // A box that still holds its shape stays.
    const b2AABB& now = e.fixture->GetAABB(0);
    if (e.box.Contains(now)) return;
    // Further ahead the way it went, as Box2D does: a missile then keeps its box for some steps too.
    const b2Vec2 way = kAhead * (now.GetCenter() - e.box.GetCenter());
    const b2Vec2 went{std::clamp(way.x, -kMostAhead, kMostAhead), std::clamp(way.y, -kMostAhead, kMostAhead)};
    e.box = withRoom(now);
    (went.x < 0.0f ? e.box.lowerBound.x : e.box.upperBound.x) += went.x;
    (went.y < 0.0f ? e.box.lowerBound.y : e.box.upperBound.y) += went.y;
    trees_[static_cast<std::size_t>(e.layer)]->MoveProxy(e.proxy, e.box, b2Vec2_zero);
}

}  // namespace platform
