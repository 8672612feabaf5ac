#include "platform/physics/layer_broad_phase.h"

namespace platform {

namespace {
constexpr std::size_t kFirstRoom = 256;
}  // namespace

LayerBroadPhase::LayerBroadPhase() { entries_.reserve(kFirstRoom); }

LayerBroadPhase::~LayerBroadPhase() = default;

void LayerBroadPhase::clear() {
    for (const Entry& e : entries_) trees_[static_cast<std::size_t>(e.layer)]->DestroyProxy(e.proxy);
    entries_.clear();
    occupied_ = 0;
}

void LayerBroadPhase::add(b2Fixture& fixture, int layer) {
    if (layer < 0 || layer >= static_cast<int>(trees_.size())) return;
    auto& tree = trees_[static_cast<std::size_t>(layer)];
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    entries_.push_back({&fixture, layer, tree->CreateProxy(fixture.GetAABB(0), &fixture)});
    occupied_ |= 1u << layer;
}

void LayerBroadPhase::update() {
    // A box that still holds its shape stays: only shapes that moved out are put anew.
    for (const Entry& e : entries_) {
        trees_[static_cast<std::size_t>(e.layer)]->MoveProxy(e.proxy, e.fixture->GetAABB(0), b2Vec2_zero);
    }
}

}  // namespace platform
