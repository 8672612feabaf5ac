/*
 * Gathers a frame's triangles and text runs into shared vertex, index and command buffers, then
 * works out the order to paint them in. Geometry goes through meshCommand(), which extends the
 * last command or opens a new one, and its indices are stored as 16-bit offsets from that
 * command's firstVertex. Kept meshes get their room at once, but while deferring,
 * settlePlacements() fills it in and has to run before vertices or indices are read. A frame runs
 * clear(), submissions, settlePlacements() if deferring, sort(), then reading.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <type_traits>

namespace platform {

DrawList::DrawList() {
    // Starting capacities, not limits: the buffers grow past them when a scene needs more.
    vertices_.reserve(16384);
    indices_.reserve(49152);
    commands_.reserve(2048);
    placements_.reserve(1024);
    texts_.reserve(256);
    paintOrder_.reserve(2048);
}

// Placements not yet settled are dropped with the buffers they point into. The deferring flag,
// feather width and clear colour carry over to the next frame.
void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    placements_.clear();
    pendingVertices_ = 0;
    vertexMark_ = 0;
    // Only the live count goes back to zero; the TextRun slots stay in texts_ so addText() can
    // reuse their string storage.
    textCount_ = 0;
    paintOrder_.clear();
    clipStack_.clear();
    state_ = DrawState{};
    stateChanged_ = true;
    transform_ = Transform2D::identity();
}

void DrawList::pushClip(const Rect& clip) {
    // Saves the flag along with the rectangle, so popping the outermost clip brings back the
    // unclipped state exactly and later geometry can still match the command before it.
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

// Slow path of meshCommand(), taken when the state was touched or the last command can't be
// extended. Comparing the whole state here means a setter that changed nothing, or a change that
// was undone, doesn't split the run. The returned reference holds only until commands_ grows
// again.
DrawCommand& DrawList::startMeshCommand(std::uint32_t lowest, std::uint32_t highest) {
    stateChanged_ = false;
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.kind == DrawCommand::Kind::Mesh && last.state == state_ &&
            last.firstIndex + last.indexCount == indices_.size() && spans(last, lowest, highest)) {
            return last;
        }
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Mesh;
    command.state = state_;
    command.sequence = static_cast<std::uint32_t>(commands_.size());
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    // Count from where the coming geometry's vertices begin, so its later triangles fit too.
    const auto mark = static_cast<std::uint32_t>(vertexMark_);
    // With mark 100 and a first triangle on 102..130 the command counts from 100, so a later
    // triangle using vertex 100 still joins it. A triangle reaching back to vertex 40 makes 40 the
    // start instead. The mark <= lowest test comes first because highest - mark is unsigned and
    // could otherwise wrap.
    command.firstVertex = mark <= lowest && highest - mark < kCommandVertexSpan ? mark : lowest;
    commands_.push_back(command);
    return commands_.back();
}

void DrawList::addWideTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Copied to the stack first, since appending may reallocate vertices_ while its own elements
    // are being read. The copies end up adjacent, so the addTriangle() call below can't come back
    // here.
    const DrawVertex corners[3] = {vertices_[a], vertices_[b], vertices_[c]};
    const std::uint32_t first = addVertices(corners);
    addTriangle(first, first + 1, first + 2);
}

void DrawList::addIndices(std::span<const std::uint32_t> absoluteIndices) {
    if (absoluteIndices.empty()) return;
    const auto [low, high] = std::minmax_element(absoluteIndices.begin(), absoluteIndices.end());
    if (*high - *low >= kCommandVertexSpan) {
        // Too far apart for one command: triangle by triangle.
        for (std::size_t k = 0; k + 2 < absoluteIndices.size(); k += 3) {
            addTriangle(absoluteIndices[k], absoluteIndices[k + 1], absoluteIndices[k + 2]);
        }
        return;
    }
    // Has to come before indices_ grows: the command is matched, or its firstIndex set, by the
    // current size of the index buffer.
    DrawCommand& command = meshCommand(*low, *high);
    const std::uint32_t base = command.firstVertex;
    const std::size_t at = indices_.size();
    makeRoom(indices_, absoluteIndices.size());
    indices_.resize(at + absoluteIndices.size());
    // Taken after the resize, which may move the buffer. The new elements are uninitialised until
    // the loop writes them.
    DrawIndex* out = indices_.data() + at;
    for (std::size_t k = 0; k < absoluteIndices.size(); ++k) out[k] = static_cast<DrawIndex>(absoluteIndices[k] - base);
    command.indexCount += static_cast<std::uint32_t>(absoluteIndices.size());
    vertexMark_ = vertices_.size();
}

void DrawList::addMesh(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                       const Transform2D& t, Color tint) {
    addKeptMesh(vertices, indices, t, tint);
}

void DrawList::addMesh(std::span<const DrawVertex> vertices, std::span<const DrawIndex> indices,
                       const Transform2D& t, Color tint) {
    addKeptMesh(vertices, indices, t, tint);
}

template <class Index>
void DrawList::addKeptMesh(std::span<const DrawVertex> vertices, std::span<const Index> indices,
                           const Transform2D& t, Color tint) {
    // Also keeps count - 1 below from wrapping at zero.
    if (vertices.empty() || indices.empty()) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const std::size_t count = vertices.size();
    if (count > kCommandVertexSpan) {
        // More vertices than one command can name: placed now, then triangle by triangle.
        Placement whole;
        whole.from = vertices.data();
        whole.vertexCount = static_cast<std::uint32_t>(count);
        whole.firstVertex = first;
        whole.place = t;
        whole.tint = tint;
        makeRoom(vertices_, count);
        vertices_.resize(first + count);
        // Placed at once even while deferring, because addTriangle() may copy these vertices for a
        // wide triangle. indexCount is still 0, so place() writes vertices only.
        place(whole);
        for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
            addTriangle(first + indices[k], first + indices[k + 1], first + indices[k + 2]);
        }
        return;
    }
    // The mesh's indices count from its first vertex; the command's may start earlier.
    DrawCommand& command = meshCommand(first, first + static_cast<std::uint32_t>(count) - 1);
    Placement placement;
    placement.from = vertices.data();
    placement.indices = indices.data();
    placement.narrow = std::is_same_v<Index, DrawIndex>;
    placement.vertexCount = static_cast<std::uint32_t>(count);
    placement.firstVertex = first;
    placement.indexCount = static_cast<std::uint32_t>(indices.size());
    // If the command counts from vertex 100 and the mesh starts at 160, the offset is 60, and mesh
    // index 5 is stored as 65, naming vertex 165.
    placement.indexOffset = first - command.firstVertex;
    placement.firstIndex = indices_.size();
    placement.place = t;
    placement.tint = tint;
    makeRoom(vertices_, count);
    vertices_.resize(first + count);
    makeRoom(indices_, indices.size());
    indices_.resize(placement.firstIndex + indices.size());
    command.indexCount += static_cast<std::uint32_t>(indices.size());
    vertexMark_ = vertices_.size();
    // The room and the command's indexCount are already final, so later submissions land after
    // this mesh. The placement holds positions rather than pointers into the draw list's buffers,
    // which may still move, but it does point at the caller's mesh.
    if (deferring_) {
        placements_.push_back(placement);
        pendingVertices_ += count;
    } else {
        place(placement);
    }
}

// Writes only the placement's own vertex and index ranges and never resizes, which lets shares run
// on different threads.
void DrawList::place(const Placement& p) {
    // A crowd's figures are hundreds of these a frame: each vertex is copied in, then moved
    // (and tinted) where it lies, which the compiler does two at a time; untinted colours
    // are left as they are. Kept meshes mostly bring 2-byte indices: one narrow add.
    DrawVertex* placed = vertices_.data() + p.firstVertex;
    std::copy(p.from, p.from + p.vertexCount, placed);
    const PackedTint packedTint(p.tint);
    if (packedTint.identity()) {
        for (std::size_t k = 0; k < p.vertexCount; ++k) placed[k].position = p.place.apply(placed[k].position);
    } else {
        for (std::size_t k = 0; k < p.vertexCount; ++k) {
            placed[k].position = p.place.apply(placed[k].position);
            placed[k].color = packedTint(placed[k].color);
        }
    }
    DrawIndex* out = indices_.data() + p.firstIndex;
    if (p.narrow) {
        const auto* in = static_cast<const DrawIndex*>(p.indices);
        // The offset fits 16 bits because meshCommand() accepted the mesh's whole vertex range:
        // offset 60000 with 5000 vertices tops out at 64999.
        const auto offset = static_cast<DrawIndex>(p.indexOffset);
        for (std::size_t k = 0; k < p.indexCount; ++k) out[k] = static_cast<DrawIndex>(in[k] + offset);
    } else {
        const auto* in = static_cast<const std::uint32_t*>(p.indices);
        for (std::size_t k = 0; k < p.indexCount; ++k) out[k] = static_cast<DrawIndex>(in[k] + p.indexOffset);
    }
}

void DrawList::settlePlacements(WorkerPool* pool) {
    if (placements_.empty()) return;
    // Shared out in runs of meshes, each run's writes its own; a few hundred vertices a mesh.
    constexpr std::size_t kMeshesPerShare = 16;
    // Rounds up: 40 placements make 3 shares of 16, 16 and 8.
    const std::size_t shares = (placements_.size() + kMeshesPerShare - 1) / kMeshesPerShare;
    auto placeShare = [this](std::size_t share) {
        const std::size_t begin = share * kMeshesPerShare;
        const std::size_t end = std::min(placements_.size(), begin + kMeshesPerShare);
        for (std::size_t k = begin; k < end; ++k) place(placements_[k]);
    };
    if (pool) {
        pool->run(shares, placeShare);
    } else {
        for (std::size_t share = 0; share < shares; ++share) placeShare(share);
    }
    // Relies on run() having finished every share by the time it returns, as the shares read
    // placements_.
    placements_.clear();
    pendingVertices_ = 0;
}

void DrawList::indicesSince(std::size_t fromIndex, std::uint32_t base, std::vector<std::uint32_t>& out) const {
    out.clear();
    // Mesh commands hold consecutive ranges of indices in submission order: find the first
    // that reaches past fromIndex, then read forward.
    std::size_t c = commands_.size();
    // Walks back from the end, so the cost follows the tail rather than the whole list. Text
    // commands have no index range and must not stop the walk. With mesh ranges 0..24 and 24..36
    // and fromIndex 30, it stops at the first and reading starts at index 30 of the second.
    while (c > 0) {
        const DrawCommand& command = commands_[c - 1];
        if (command.kind == DrawCommand::Kind::Mesh && command.firstIndex + command.indexCount <= fromIndex) break;
        --c;
    }
    for (; c < commands_.size(); ++c) {
        const DrawCommand& command = commands_[c];
        if (command.kind != DrawCommand::Kind::Mesh) continue;
        const std::size_t end = command.firstIndex + command.indexCount;
        for (std::size_t k = std::max<std::size_t>(command.firstIndex, fromIndex); k < end; ++k) {
            // Base must not exceed any vertex named here, or the unsigned subtraction wraps.
            out.push_back(command.firstVertex + indices_[k] - base);
        }
    }
}

void DrawList::indicesSince(std::size_t fromIndex, std::uint32_t base, MeshIndices& out) const {
    indicesSince(fromIndex, base, out.wide);
    out.narrow.clear();
    if (std::any_of(out.wide.begin(), out.wide.end(), [](std::uint32_t index) { return index >= kCommandVertexSpan; })) {
        return;
    }
    out.narrow.assign(out.wide.begin(), out.wide.end());
    // addMesh() takes the wide list whenever it isn't empty, so it must be emptied once narrow
    // holds the indices.
    out.wide.clear();
}

std::vector<std::uint32_t> DrawList::absoluteIndices() const {
    std::vector<std::uint32_t> out;
    out.reserve(indices_.size());
    indicesSince(0, 0, out);
    return out;
}

void DrawList::addText(const TextRun& source) {
    if (source.text.empty() || source.color.a <= 0.0f) return;
    if (textCount_ == texts_.size()) texts_.emplace_back();
    TextRun& run = texts_[textCount_];
    run = source;  // string assignment reuses the slot's storage
    run.position = transform_.apply(source.position);
    const float scale = transform_.averageScale();
    // One average factor scales size, box and outline alike: at 2, size 24 becomes 48 and a 100x40
    // box 200x80. A zero box stays zero, so the run still counts as having none.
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

// Sorts command numbers and leaves commands_ in submission order, which indicesSince() depends on.
// Commands added afterwards are missing from paintOrder_ until the next call.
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
