#pragma once
// Polygon helpers for partial fills: cutting an outline down to the wedge a
// clock-wipe fill has swept so far.

#include "platform/core/math.h"
#include "platform/render/rect.h"

#include <vector>

namespace platform::ui {

float signedArea(const std::vector<Vec2>& polygon);
void makeCounterClockwise(std::vector<Vec2>& polygon);
bool isConvex(const std::vector<Vec2>& polygon);

// The part of `subject` (any simple polygon) inside the convex, counter-clockwise `window`.
std::vector<Vec2> clipToConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& window);

// The wedge from the centre of `box` starting at startDegrees (counter-clockwise
// from +x) and sweeping sweepDegrees (negative: clockwise), reaching past the box.
std::vector<Vec2> sectorPolygon(const Rect& box, float startDegrees, float sweepDegrees);

// The part of an outline (counter-clockwise) the wedge covers, as one or more
// polygons (several when the outline is concave).
std::vector<std::vector<Vec2>> clipToSector(const std::vector<Vec2>& outline, const Rect& box, float startDegrees,
                                            float sweepDegrees);

}  // namespace platform::ui
