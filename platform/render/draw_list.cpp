#include "platform/render/draw_list.h"

#include <algorithm>

namespace platform {

DrawList::DrawList() {
    vertices_.reserve(16384);
    indices_.reserve(49152);
    commands_.reserve(2048);
    texts_.reserve(256);
    paintOrder_.reserve(2048);
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    textCount_ = 0;
    paintOrder_.clear();
    clipStack_.clear();
    state_ = DrawState{};
    stateChanged_ = true;
    transform_ = Transform2D::identity();
}

void DrawList::pushClip(const Rect& clip) {
    clipStack_.push_back({state_.clipped, state_.clip});
    state_.clip = state_.clipped ? state_.clip.intersect(clip) : clip;
    state_.clipped = true;
    stateChanged_ = true;
}

void DrawList::popClip() {
    stateChanged_ = true;
    if (clipStack_.empty()) {
        state_.clipped = false;
        return;
    }
    state_.clipped = clipStack_.back().clipped;
    state_.clip = clipStack_.back().clip;
    clipStack_.pop_back();
}

std::uint32_t DrawList::addVertices(std::span<const DrawVertex> vertices) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return first;
}

DrawCommand& DrawList::startMeshCommand() {
    stateChanged_ = false;
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.kind == DrawCommand::Kind::Mesh && last.state == state_ &&
            last.firstIndex + last.indexCount == indices_.size()) {
            return last;
        }
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Mesh;
    command.state = state_;
    command.sequence = static_cast<std::uint32_t>(commands_.size());
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    commands_.push_back(command);
    return commands_.back();
}

void DrawList::addIndices(std::span<const std::uint32_t> absoluteIndices) {
    if (absoluteIndices.empty()) return;
    DrawCommand& command = meshCommand();
    indices_.insert(indices_.end(), absoluteIndices.begin(), absoluteIndices.end());
    command.indexCount += static_cast<std::uint32_t>(absoluteIndices.size());
}

void DrawList::addMesh(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                       const Transform2D& t, Color tint) {
    if (vertices.empty() || indices.empty()) return;
    // A crowd's figures are hundreds of these a frame: copy the mesh in as one block,
    // then move (and tint) it where it lies; untinted colours are left as they are.
    const std::size_t first = vertices_.size();
    makeRoom(vertices_, vertices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    DrawVertex* out = vertices_.data() + first;
    const std::size_t count = vertices.size();
    for (std::size_t k = 0; k < count; ++k) out[k].position = t.apply(out[k].position);
    const PackedTint packedTint(tint);
    if (!packedTint.identity()) {
        for (std::size_t k = 0; k < count; ++k) out[k].color = packedTint(out[k].color);
    }
    DrawCommand& command = meshCommand();
    const std::size_t firstIndex = indices_.size();
    makeRoom(indices_, indices.size());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    std::uint32_t* target = indices_.data() + firstIndex;
    const auto base = static_cast<std::uint32_t>(first);
    for (std::size_t k = 0, n = indices.size(); k < n; ++k) target[k] += base;
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::addText(const TextRun& source) {
    if (source.text.empty() || source.color.a <= 0.0f) return;
    if (textCount_ == texts_.size()) texts_.emplace_back();
    TextRun& run = texts_[textCount_];
    run = source;  // string assignment reuses the slot's storage
    run.position = transform_.apply(source.position);
    const float scale = transform_.averageScale();
    run.size *= scale;
    run.box = {run.box.x * scale, run.box.y * scale};
    run.outlineWidth *= scale;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.state = state_;
    command.state.texture = kNoTexture;
    command.sequence = static_cast<std::uint32_t>(commands_.size());
    command.textIndex = static_cast<std::uint32_t>(textCount_);
    ++textCount_;
    commands_.push_back(command);
    stateChanged_ = true;
}

void DrawList::sort() {
    paintOrder_.resize(commands_.size());
    for (std::uint32_t i = 0; i < paintOrder_.size(); ++i) paintOrder_[i] = i;
    // std::stable_sort may take a temporary buffer from the heap; the submission
    // number as the last key gives the same order with std::sort.
    std::sort(paintOrder_.begin(), paintOrder_.end(), [this](std::uint32_t l, std::uint32_t r) {
        const DrawCommand& x = commands_[l];
        const DrawCommand& y = commands_[r];
        if (x.state.space != y.state.space) return x.state.space < y.state.space;
        if (x.state.sortingLayer != y.state.sortingLayer) return x.state.sortingLayer < y.state.sortingLayer;
        if (x.state.order != y.state.order) return x.state.order < y.state.order;
        return x.sequence < y.sequence;
    });
}

}  // namespace platform
