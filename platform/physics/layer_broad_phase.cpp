#include "platform/physics/layer_broad_phase.h"

namespace platform {

namespace {
constexpr std::size_t kFirstRoom = 256;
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
    const Entry entry{&fixture, layer, trees_[at]->CreateProxy(fixture.GetAABB(0), &fixture)};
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
    const Entry& e = entries_[static_cast<std::size_t>(handle)];
    // A box that still holds its shape stays.
    if (e.fixture) trees_[static_cast<std::size_t>(e.layer)]->MoveProxy(e.proxy, e.fixture->GetAABB(0), b2Vec2_zero);
}

}  // namespace platform
