#pragma once
// A vector shape described in an object's local space (world units, centred on
// the object's origin unless an offset says otherwise), with its fill and an
// optional outline. Sprites and shape renderers draw these.

#include "platform/render/draw_list.h"
#include "platform/render/paint.h"

#include <vector>

namespace platform {

enum class ShapeKind : std::uint8_t {
    Rectangle,         // size
    RoundedRectangle,  // size, cornerRadius
    Ellipse,           // size (a circle when width == height)
    Polygon,           // points (convex or concave)
    Ring,              // size = outer diameter, innerRadius, startDegrees, sweepDegrees
    Polyline,          // points, an open line of lineWidth painted with the fill (bow strings)
};

struct VectorShape {
    ShapeKind kind = ShapeKind::Rectangle;
    Vec2 size{1.0f, 1.0f};
    Vec2 offset;  // centre relative to the object's origin
    float cornerRadius = 0.0f;
    std::vector<Vec2> points;
    float innerRadius = 0.0f;
    float startDegrees = 90.0f;
    float sweepDegrees = 360.0f;
    float lineWidth = 0.05f;  // Polyline only

    Paint fill = Paint(Color::white());
    bool filled = true;
    float outlineWidth = 0.0f;  // 0: no outline
    Color outlineColor = Color::black();

    static VectorShape rectangle(Vec2 size, Paint fill);
    static VectorShape roundedRectangle(Vec2 size, float cornerRadius, Paint fill);
    static VectorShape circle(float radius, Paint fill);
    static VectorShape ellipse(Vec2 radii, Paint fill);
    static VectorShape polygon(std::vector<Vec2> points, Paint fill);
    static VectorShape ring(float innerRadius, float outerRadius, float startDegrees, float sweepDegrees, Paint fill);
    static VectorShape polyline(std::vector<Vec2> points, float width, Paint paint);

    bool operator==(const VectorShape&) const = default;

    VectorShape& at(Vec2 centre) { offset = centre; return *this; }
    VectorShape& withOutline(float width, Color color) {
        outlineWidth = width;
        outlineColor = color;
        return *this;
    }
};

// Tessellates the shape into the list (through its current transform), tinted.
void drawVectorShape(DrawList& list, const VectorShape& shape, Color tint = Color::white());

}  // namespace platform
