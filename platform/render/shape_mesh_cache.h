#pragma once
// The triangles of a renderer's vector shapes, cut once in the object's own space
// and afterwards only moved, turned and tinted: a shape is cut again only when it
// changes, when its size on screen changes by more than a few percent, or when
// the fringe width does. Off-screen shapes paint nothing.

#include "platform/render/draw_list.h"
#include "platform/render/vector_shape.h"

#include <span>
#include <vector>

namespace platform {

// The box around a cut mesh's vertices, in the space they were cut in.
Rect meshBounds(std::span<const DrawVertex> vertices);
// True when that box, carried to the screen by `place`, lies wholly outside
// `visible` (reference pixels); null or empty `visible`: never.
bool meshOffScreen(const Rect& bounds, const Transform2D& place, const Rect* visible);

class ShapeMeshCache {
public:
    // Paints the shapes through the list's current transform, tinted. `visible`
    // (reference pixels) is the part of the screen that shows; null or empty: no culling.
    void paint(DrawList& list, std::span<const VectorShape> shapes, Color tint, const Rect* visible);

    // Cuts the shapes afresh (counts calls that had to, for tests and profiling).
    std::uint64_t cuts() const { return cuts_; }

private:
    // Cut space -> screen for an object now seen through toScreen.
    Transform2D placement(const Transform2D& toScreen) const;
    bool fits(std::span<const VectorShape> shapes, const Transform2D& cutSpace, float feather, bool opaque) const;

    std::vector<VectorShape> shapes_;  // what the mesh was cut from
    std::vector<DrawVertex> vertices_; // cut space, untinted
    MeshIndices indices_;
    Transform2D cutSpace_;  // object space -> cut space: the screen's scale and shear, no turn
    Transform2D fromCut_;   // its inverse
    Rect bounds_;           // of vertices_, cut space
    float feather_ = -1.0f;
    bool opaque_ = true;    // cut for an opaque tint (see paint())
    bool built_ = false;
    std::uint64_t cuts_ = 0;
};

}  // namespace platform
