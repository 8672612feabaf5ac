#pragma once
// The frame's draw list: everything the backend paints, as indexed triangles and
// text runs, each tagged with its space (world first, then the screen-space UI),
// sorting layer, order in layer, optional clip rectangle and texture.
//
// Coordinates are the game's reference pixels (1280x720, origin bottom-left,
// y up) for both spaces: world items arrive already mapped through the main
// camera, and the draw list's current transform does that mapping for whoever
// submits geometry in another space (an object's local space, for instance).
// The shape helpers in tessellate.h fill it; the backend reads it after sort().
//
// For screen-space painters (the UI): RenderSystem::addScreenPainter() gives you
// paint(DrawList&) once per frame, after the world, with the state already set to
// DrawSpace::Screen and an identity transform. Set sortingLayer/order (and a clip
// with pushClip/popClip) through setState(), then call the helpers in
// tessellate.h (fillRect, fillRoundedRect, strokeLine, drawImage, ...) and
// addText(). Nothing painted keeps a pointer into your objects, and once the
// buffers have grown to a scene's size a frame allocates nothing.

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/worker_pool.h"
#include "platform/render/packed_color.h"
#include "platform/render/rect.h"
#include "platform/render/transform2d.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A generated texture registered in the TextureStore; 0 means untextured.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

// World items are painted first (through the camera), the UI pass over them.
enum class DrawSpace : std::uint8_t { World = 0, Screen = 1 };

// 20 bytes, laid out as SDL_Vertex (position, 8-bit colour, texture coordinates), so the
// backend can read colours and coordinates where they lie.
struct DrawVertex {
    Vec2 position;       // reference pixels
    PackedColor color;   // straight (not premultiplied) alpha
    Vec2 uv;             // 0..1 across the texture; ignored when untextured
};
static_assert(sizeof(DrawVertex) == 20, "vertices are copied by the hundred thousand a frame");

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };
enum class FontStyle : std::uint8_t { Regular, Bold };

// One string to paint. Without a box, position is the anchor the alignment refers
// to (Center+Middle: the text's centre sits on it). With a box (width and height
// above 0), position is the box's bottom-left corner and the text is aligned
// inside it, wrapped at the box width when wrap is set.
struct TextRun {
    std::string text;  // UTF-8; '\n' breaks lines
    Vec2 position;
    float size = 24.0f;  // font pixel height in reference pixels
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    FontStyle style = FontStyle::Regular;
    Vec2 box;  // (0, 0): no box
    bool wrap = false;
    // Outline drawn around the glyphs (readable pop-ups over busy scenes); 0: none.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();

    bool hasBox() const { return box.x > 0.0f && box.y > 0.0f; }
};

// Where and how an item is painted.
struct DrawState {
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0;  // see sorting_layers.h
    int order = 0;         // order in layer
    TextureId texture = kNoTexture;
    bool clipped = false;
    Rect clip;  // reference pixels, only when clipped

    bool operator==(const DrawState&) const = default;
};

// A mesh command's indices count from its own first vertex, two bytes each: a crowd's
// figures write a quarter fewer bytes a frame than with four-byte indices into the whole list.
using DrawIndex = std::uint16_t;
// The most vertices one command's indices can name.
inline constexpr std::uint32_t kCommandVertexSpan = 0x10000;

struct DrawCommand {
    enum class Kind : std::uint8_t { Mesh, Text };
    Kind kind = Kind::Mesh;
    DrawState state;
    std::uint32_t sequence = 0;     // submission order, the last sort key
    std::uint32_t firstIndex = 0;   // Mesh: range in indices()
    std::uint32_t indexCount = 0;
    std::uint32_t firstVertex = 0;  // Mesh: the vertex its indices count from
    std::uint32_t textIndex = 0;    // Text: index in texts()
};

// The triangles of a mesh kept to be added again and again, as vertex numbers counted from
// its first vertex: in 2 bytes each while the mesh fits one command, as nearly every one
// does, else in 4 (and then `narrow` is empty).
struct MeshIndices {
    std::vector<DrawIndex> narrow;
    std::vector<std::uint32_t> wide;
};

// Grows a buffer without writing its new elements first: the draw list fills every vertex
// and index it grows by straight after, so value-initialising them would be a wasted pass
// over memory. Only for types whose objects a plain allocation brings into being.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using DrawVertexBuffer = std::vector<DrawVertex, UnfilledAllocator<DrawVertex>>;
using DrawIndexBuffer = std::vector<DrawIndex, UnfilledAllocator<DrawIndex>>;

class DrawList {
public:
    DrawList();

    // Empties the list for a new frame; keeps the memory and resets the state.
    void clear();

    // --- current state: applies to everything submitted afterwards -----------
    const DrawState& state() const { return state_; }
    void setState(const DrawState& state) { state_ = state; stateChanged_ = true; }
    void setSpace(DrawSpace space) { state_.space = space; stateChanged_ = true; }
    void setSortingLayer(int layer) { state_.sortingLayer = layer; stateChanged_ = true; }
    void setOrder(int order) { state_.order = order; stateChanged_ = true; }
    void setTexture(TextureId texture) { state_.texture = texture; stateChanged_ = true; }
    // Clip rectangles nest: a pushed clip is intersected with the current one.
    void pushClip(const Rect& clip);
    void popClip();

    // Maps submitted positions to reference pixels (identity by default).
    const Transform2D& transform() const { return transform_; }
    void setTransform(const Transform2D& transform) { transform_ = transform; }

    // Width of the anti-aliasing fringe in reference pixels: one device pixel.
    float featherWidth() const { return feather_; }
    void setFeatherWidth(float width) { feather_ = width > 0.0f ? width : 0.0f; }

    // Colour the frame is cleared with before anything is painted.
    Color clearColor() const { return clearColor_; }
    void setClearColor(Color color) { clearColor_ = color; }

    // --- raw geometry (positions are already in reference pixels) -----------
    // Reserves room and returns the index of the first new vertex. Consecutive
    // submissions with the same state share one command.
    std::uint32_t addVertices(std::span<const DrawVertex> vertices);
    std::uint32_t addVertex(const DrawVertex& vertex) {
        vertices_.push_back(vertex);
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    std::uint32_t addVertex(Vec2 position, PackedColor color, Vec2 uv = {}) { return addVertex({position, color, uv}); }
    // Indices here are absolute (as addVertex returns them); the list counts them from
    // their command's first vertex.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const std::uint32_t lowest = std::min({a, b, c});
        const std::uint32_t highest = std::max({a, b, c});
        if (highest - lowest >= kCommandVertexSpan) {
            addWideTriangle(a, b, c);
            return;
        }
        DrawCommand& command = meshCommand(lowest, highest);
        const std::uint32_t base = command.firstVertex;
        indices_.push_back(static_cast<DrawIndex>(a - base));
        indices_.push_back(static_cast<DrawIndex>(b - base));
        indices_.push_back(static_cast<DrawIndex>(c - base));
        command.indexCount += 3;
        vertexMark_ = vertices_.size();
    }
    void addIndices(std::span<const std::uint32_t> absoluteIndices);

    // A mesh cut earlier (a cached shape): its vertices are carried by `transform`
    // (not the list's own) and tinted, its indices count from its first vertex.
    void addMesh(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                 const Transform2D& transform, Color tint);
    // The same with 2-byte indices, for a mesh of at most kCommandVertexSpan vertices.
    void addMesh(std::span<const DrawVertex> vertices, std::span<const DrawIndex> indices,
                 const Transform2D& transform, Color tint);
    // Kept meshes may be placed later: while deferring, addMesh() makes their room and notes
    // where they go, and settlePlacements() moves, tints and re-counts them, shared among the
    // pool's threads when there is much to place. Until then their vertices and indices hold
    // nothing meaningful, and the meshes they come from must stay as they are. Off by default.
    void deferPlacements(bool defer) { deferring_ = defer; }
    void settlePlacements(WorkerPool* pool = nullptr);
    // Vertices waiting for settlePlacements().
    std::size_t pendingVertices() const { return pendingVertices_; }

    void addMesh(std::span<const DrawVertex> vertices, const MeshIndices& indices, const Transform2D& transform,
                 Color tint) {
        if (indices.wide.empty()) {
            addMesh(vertices, std::span<const DrawIndex>(indices.narrow), transform, tint);
        } else {
            addMesh(vertices, std::span<const std::uint32_t>(indices.wide), transform, tint);
        }
    }

    // A text run; its position and size go through the current transform. The
    // run is copied into a slot that keeps its string's storage between frames.
    void addText(const TextRun& run);

    // --- reading the list ---------------------------------------------------
    // Orders the commands by space, sorting layer, order in layer, submission
    // (without allocating: the submission number makes every key distinct).
    void sort();
    // The commands in paint order (valid after sort()).
    const std::vector<std::uint32_t>& paintOrder() const { return paintOrder_; }

    std::span<const DrawVertex> vertices() const { return vertices_; }
    std::span<DrawVertex> mutableVertices() { return vertices_; }
    // Each mesh command's indices, counted from its firstVertex.
    std::span<const DrawIndex> indices() const { return indices_; }
    // The indices appended since `fromIndex` (an earlier indices().size()) as vertex numbers
    // counted from `base`, into `out` (replacing what it held): how a cache keeps a cut.
    void indicesSince(std::size_t fromIndex, std::uint32_t base, std::vector<std::uint32_t>& out) const;
    // The same for a mesh kept to be added again: in 2 bytes each when every one fits.
    void indicesSince(std::size_t fromIndex, std::uint32_t base, MeshIndices& out) const;
    // Every index as a vertex number in vertices(), in the order of indices() (allocates).
    std::vector<std::uint32_t> absoluteIndices() const;
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::span<const TextRun> texts() const { return {texts_.data(), textCount_}; }
    const TextRun& text(std::uint32_t index) const { return texts_[index]; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    // Reusable buffers for the shape helpers, so tessellation does not allocate
    // once the list has warmed up.
    struct Scratch {
        std::vector<Vec2> input;
        std::vector<Vec2> points;
        std::vector<Vec2> sourcePoints;
        std::vector<Vec2> normals;
        std::vector<Vec2> inset;
        std::vector<int> ring;
    };
    Scratch& scratch() { return scratch_; }

private:
    static bool spans(const DrawCommand& command, std::uint32_t lowest, std::uint32_t highest) {
        return lowest >= command.firstVertex && highest - command.firstVertex < kCommandVertexSpan;
    }
    // The command new triangles on vertices lowest..highest join: the last one while the
    // state is unchanged and its indices can still name them.
    DrawCommand& meshCommand(std::uint32_t lowest, std::uint32_t highest) {
        if (!stateChanged_ && !commands_.empty()) {
            DrawCommand& last = commands_.back();
            if (last.kind == DrawCommand::Kind::Mesh && last.firstIndex + last.indexCount == indices_.size() &&
                spans(last, lowest, highest)) {
                return last;
            }
        }
        return startMeshCommand(lowest, highest);
    }
    DrawCommand& startMeshCommand(std::uint32_t lowest, std::uint32_t highest);
    // A kept mesh waiting to be placed.
    struct Placement {
        const DrawVertex* from = nullptr;
        const void* indices = nullptr;  // DrawIndex or std::uint32_t, as `narrow` says
        std::uint32_t vertexCount = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t indexOffset = 0;  // added to each index: the mesh's place in its command
        std::size_t firstIndex = 0;
        Transform2D place;
        Color tint;
        bool narrow = true;
    };
    void place(const Placement& placement);
    template <class Index>
    void addKeptMesh(std::span<const DrawVertex> vertices, std::span<const Index> indices, const Transform2D& t,
                     Color tint);
    // A triangle whose corners lie too far apart for one command: drawn on copies of them.
    void addWideTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Grows a buffer geometrically before a bulk append, so warming up stays cheap.
    template <class Buffer>
    static void makeRoom(Buffer& buffer, std::size_t more) {
        if (buffer.size() + more > buffer.capacity()) buffer.reserve(std::max(buffer.size() + more, buffer.capacity() * 2));
    }

    DrawVertexBuffer vertices_;
    DrawIndexBuffer indices_;
    std::vector<DrawCommand> commands_;
    std::vector<Placement> placements_;
    std::size_t pendingVertices_ = 0;
    bool deferring_ = false;
    // The vertex count when indices were last added: the vertices after it belong to the
    // geometry whose triangles come next, so a new command starts its count there.
    std::size_t vertexMark_ = 0;
    std::vector<TextRun> texts_;  // slots reused from frame to frame; the first textCount_ are live
    std::size_t textCount_ = 0;
    std::vector<std::uint32_t> paintOrder_;
    struct SavedClip {
        bool clipped;
        Rect clip;
    };
    std::vector<SavedClip> clipStack_;
    Scratch scratch_;
    DrawState state_;
    bool stateChanged_ = true;  // state_ may differ from the last command's
    Transform2D transform_;
    float feather_ = 1.0f;
    Color clearColor_ = Color::black();
};

}  // namespace platform
