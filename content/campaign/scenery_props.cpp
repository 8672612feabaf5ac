/*
 * Builds the vector shapes of one roadside prop. propShapes picks a painter by the look's kind,
 * and the painter appends its shapes to one list from back to front, so the order of the push_back
 * calls decides what covers what. Lengths and positions are fractions of h, the prop's scale, with
 * the foot at y = 0, so one drawing serves any size. Painters draw a single facing; mirror turns
 * the finished list round afterwards.
 */
#include "content/campaign/scenery_props.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace content {

using namespace platform;

namespace {

using Shapes = std::vector<VectorShape>;

// The kinds' colours named for what they paint.
struct Colours {
    // Roles rather than fixed parts, since each painter decides what they cover: accent is the lit
    // foliage of a pine but the glow of a torch.
    Color main, shade, accent;
};

// Shapes are placed by their centre, so a trunk 1.6h tall sits at 0.8h to stand on the ground
// line. The lower crowns reach down to 1.1h and hide the trunk's top.
void tree(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::roundedRectangle({0.26f * h, 1.6f * h}, 0.08f * h, c.shade).at({0, 0.8f * h}));
    s.push_back(VectorShape::circle(0.7f * h, c.main).at({-0.4f * h, 1.8f * h}));
    s.push_back(VectorShape::circle(0.75f * h, c.main).at({0.4f * h, 1.85f * h}));
    s.push_back(VectorShape::circle(0.78f * h, c.accent).at({0.0f, 2.45f * h}));
}

// The trunk ends at 0.8h and the lowest tier starts at 0.45h, so the foliage painted after it
// hides the join.
void pine(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::rectangle({0.22f * h, 0.8f * h}, c.shade).at({0, 0.4f * h}));
    struct Tier {
        float bottom, top, half;
    };
    // All three are fractions of h, and half is half the tier's width at its base. Each tier
    // starts below the tip of the one before (1.15 under 1.9, 1.85 under 2.6), so no gap opens
    // between them.
    const Tier tiers[] = {{0.45f, 1.9f, 0.85f}, {1.15f, 2.6f, 0.66f}, {1.85f, 3.25f, 0.46f}};
    for (const Tier& t : tiers) {
        s.push_back(VectorShape::polygon({{-t.half * h, t.bottom * h}, {t.half * h, t.bottom * h}, {0.0f, t.top * h}}, c.main));
        // The lit side of each tier.
        s.push_back(VectorShape::polygon(
            {{-t.half * h, t.bottom * h}, {-0.1f * t.half * h, t.bottom * h + 0.12f * h}, {0.0f, t.top * h}}, c.accent));
    }
}

// The flat shade ellipse goes first and dips to 0.1h below the ground line, so it reads as a
// shadow under the leaves.
void bush(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::ellipse(Vec2{0.78f, 0.14f} * h, c.shade).at({0.0f, 0.04f * h}));
    s.push_back(VectorShape::ellipse(Vec2{0.7f, 0.36f} * h, c.main).at({0.0f, 0.28f * h}));
    s.push_back(VectorShape::circle(0.36f * h, c.main).at({-0.32f * h, 0.46f * h}));
    s.push_back(VectorShape::circle(0.33f * h, c.accent).at({0.18f * h, 0.55f * h}));
    s.push_back(VectorShape::circle(0.07f * h, c.shade.withAlpha(0.5f)).at({-0.1f * h, 0.3f * h}));
}

// The outline is kept in fractions and scaled in place before it is handed over. The gradient runs
// from the peak at 0.45h to the ground, so it has to change along with the highest point.
void rock(Shapes& s, float h, const Colours& c) {
    std::vector<Vec2> points = {{-0.5f, 0.0f}, {-0.35f, 0.32f}, {0.0f, 0.45f}, {0.4f, 0.3f}, {0.55f, 0.0f}};
    for (Vec2& p : points) p = p * h;
    s.push_back(VectorShape::polygon(std::move(points), Paint::linear({0, 0.45f * h}, c.main, {0, 0}, c.shade))
                    .withOutline(0.03f * h, c.accent));
}

// The rails are painted before the pickets so that they pass behind them. They span -h to h, and
// the outer pickets end at 0.97h, which leaves a short stub of rail on either side.
void fence(Shapes& s, float h, const Colours& c) {
    for (const float y : {0.32f, 0.68f}) s.push_back(VectorShape::rectangle(Vec2{2.0f, 0.1f} * h, c.shade).at({0.0f, y * h}));
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        // A picket with a pointed top: its shoulders are at 0.86h and its tip at 0.96h.
        s.push_back(VectorShape::polygon(
            {{(x - 0.07f) * h, 0.0f}, {(x + 0.07f) * h, 0.0f}, {(x + 0.07f) * h, 0.86f * h}, {x * h, 0.96f * h},
             {(x - 0.07f) * h, 0.86f * h}},
            c.main));
        s.push_back(VectorShape::rectangle(Vec2{0.14f, 0.05f} * h, c.accent).at({x * h, 0.5f * h}));
    }
}

// The arms come before the stem, whose half width of 0.19h covers their inner ends at 0.03h from
// the middle. The left arm joins lower than the right one, so a mirrored cactus looks different.
void cactus(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::roundedRectangle(Vec2{0.5f, 0.2f} * h, 0.1f * h, c.main).at({-0.28f * h, 0.75f * h}));
    // The corner radius is half the width, which makes the ends fully round.
    s.push_back(VectorShape::roundedRectangle(Vec2{0.24f, 0.72f} * h, 0.12f * h, c.main).at({-0.5f * h, 1.0f * h}));
    s.push_back(VectorShape::roundedRectangle(Vec2{0.5f, 0.2f} * h, 0.1f * h, c.main).at({0.28f * h, 1.05f * h}));
    s.push_back(VectorShape::roundedRectangle(Vec2{0.24f, 0.62f} * h, 0.12f * h, c.main).at({0.5f * h, 1.28f * h}));
    s.push_back(VectorShape::roundedRectangle(Vec2{0.38f, 1.9f} * h, 0.19f * h, c.main).at({0.0f, 0.95f * h}));
    // Ribs down the stem and the arms, and a flower on top.
    for (const float x : {-0.08f, 0.08f}) {
        s.push_back(VectorShape::roundedRectangle(Vec2{0.04f, 1.6f} * h, 0.02f * h, c.shade).at({x * h, 0.95f * h}));
    }
    s.push_back(VectorShape::roundedRectangle(Vec2{0.04f, 0.5f} * h, 0.02f * h, c.shade).at({-0.5f * h, 1.05f * h}));
    s.push_back(VectorShape::roundedRectangle(Vec2{0.04f, 0.42f} * h, 0.02f * h, c.shade).at({0.5f * h, 1.32f * h}));
    s.push_back(VectorShape::circle(0.09f * h, c.accent).at({0.0f, 1.9f * h}));
}

void bones(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::ellipse(Vec2{0.75f, 0.05f} * h, c.shade.withAlpha(0.6f)).at({0.25f * h, 0.01f * h}));
    // A long bone lying beside the skull, a knob at each end.
    s.push_back(VectorShape::rectangle(Vec2{0.6f, 0.07f} * h, c.main).at({0.55f * h, 0.05f * h}));
    // The shaft is centred at 0.55h and 0.6h long, so its ends lie at 0.25h and 0.85h. Two
    // circles, one above the other, make each knob.
    for (const float x : {0.25f, 0.85f}) {
        for (const float y : {0.03f, 0.08f}) s.push_back(VectorShape::circle(0.045f * h, c.main).at({x * h, y * h}));
    }
    // Ribs arched over the sand.
    for (int i = 0; i < 3; ++i) {
        // The arches stand at -0.75h, -0.59h and -0.43h. They are wider than the 0.16h between
        // them, so they overlap like a rib cage.
        const float x = (-0.75f + 0.16f * static_cast<float>(i)) * h;
        s.push_back(VectorShape::ring(0.2f * h, 0.245f * h, 0.0f, 180.0f, c.main).at({x, 0.0f}));
    }
    // Jaw, skull, eyes and nose follow in this order, as each is painted over the one before.
    s.push_back(VectorShape::rectangle(Vec2{0.2f, 0.08f} * h, c.main).at({0.02f * h, 0.05f * h}));
    s.push_back(VectorShape::ellipse(Vec2{0.22f, 0.18f} * h, c.main).at({0.0f, 0.2f * h}));
    for (const float x : {-0.075f, 0.075f}) s.push_back(VectorShape::circle(0.05f * h, c.accent).at({x * h, 0.21f * h}));
    s.push_back(VectorShape::polygon({{-0.02f * h, 0.1f * h}, {0.02f * h, 0.1f * h}, {0.0f, 0.15f * h}}, c.accent));
}

// The cloth hangs on the right of the pole only, so mirroring swings it to the other side.
void banner(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::rectangle(Vec2{0.1f, 3.3f} * h, c.shade).at({0.0f, 1.65f * h}));
    s.push_back(VectorShape::rectangle(Vec2{0.95f, 0.07f} * h, c.shade).at({0.4f * h, 3.1f * h}));
    s.push_back(VectorShape::circle(0.09f * h, c.accent).at({0.0f, 3.35f * h}));
    // The middle of the lower edge is raised from 1.7h to 1.98h, which cuts the swallowtail.
    s.push_back(VectorShape::polygon({{0.02f * h, 3.07f * h},
                                      {0.8f * h, 3.07f * h},
                                      {0.8f * h, 1.7f * h},
                                      {0.41f * h, 1.98f * h},
                                      {0.02f * h, 1.7f * h}},
                                     c.main));
    s.push_back(VectorShape::rectangle(Vec2{0.78f, 0.1f} * h, c.accent).at({0.41f * h, 2.9f * h}));
    s.push_back(VectorShape::circle(0.15f * h, c.accent).at({0.41f * h, 2.42f * h}));
    // A smaller disc in the cloth's colour turns the accent disc beneath it into a ring.
    s.push_back(VectorShape::circle(0.08f * h, c.main).at({0.41f * h, 2.42f * h}));
}

// The two glow discs share a centre and lie behind everything else. No alpha is applied here, so
// how soft the glow looks depends on the accent colour's own alpha.
void torch(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::circle(0.75f * h, c.accent).at({0.0f, 1.8f * h}));
    s.push_back(VectorShape::circle(0.4f * h, c.accent).at({0.0f, 1.8f * h}));
    s.push_back(VectorShape::rectangle(Vec2{0.12f, 1.55f} * h, c.shade).at({0.0f, 0.78f * h}));
    s.push_back(VectorShape::polygon({{-0.2f * h, 1.68f * h}, {0.2f * h, 1.68f * h}, {0.1f * h, 1.5f * h}, {-0.1f * h, 1.5f * h}},
                                     c.shade));
    s.push_back(VectorShape::polygon(
        {{-0.16f * h, 1.7f * h}, {0.16f * h, 1.7f * h}, {0.1f * h, 1.92f * h}, {0.02f * h, 2.18f * h}, {-0.1f * h, 1.95f * h}},
        c.main));
    // The flame's core is the flame colour taken 60% of the way to white, so it follows the
    // setting's colours.
    s.push_back(VectorShape::ellipse(Vec2{0.07f, 0.12f} * h, Color::lerp(c.main, Color::white(), 0.6f)).at({0.0f, 1.82f * h}));
}

// The caller passes its mirrored flag as stacked: a mirrored single crate would hardly differ, so
// the flag adds a second box instead.
void crate(Shapes& s, float h, const Colours& c, bool stacked) {
    // Takes a size already scaled by h and the box's centre. The outline depends on h alone, so
    // both boxes get edges of the same thickness.
    const auto box = [&](float size, Vec2 at) {
        const float half = size * 0.5f;
        s.push_back(VectorShape::rectangle({size, size}, c.main).at(at).withOutline(0.05f * h, c.accent));
        // A plank from the lower left to the upper right corner. Its points hold the box's
        // position themselves, where the rectangles carry it as an offset.
        s.push_back(VectorShape::polygon({{at.x - half, at.y - half + 0.1f * size},
                                          {at.x - half + 0.1f * size, at.y - half},
                                          {at.x + half, at.y + half - 0.1f * size},
                                          {at.x + half - 0.1f * size, at.y + half}},
                                         c.shade));
        s.push_back(VectorShape::rectangle({size, 0.07f * size}, c.accent).at({at.x, at.y + half * 0.55f}));
        s.push_back(VectorShape::rectangle({size, 0.07f * size}, c.accent).at({at.x, at.y - half * 0.55f}));
    };
    box(0.8f * h, {0.0f, 0.4f * h});
    // The lower box ends at 0.8h, and half of 0.55h is 0.275h, so a centre at 1.075h rests the
    // upper box exactly on it.
    if (stacked) box(0.55f * h, {0.08f * h, 1.075f * h});
}

void ruin(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::rectangle(Vec2{0.9f, 0.22f} * h, c.shade).at({0.0f, 0.11f * h}));
    s.push_back(VectorShape::polygon({{-0.3f * h, 0.2f * h},
                                      {0.3f * h, 0.2f * h},
                                      {0.3f * h, 1.5f * h},
                                      {0.16f * h, 1.72f * h},
                                      {0.02f * h, 1.45f * h},
                                      {-0.12f * h, 1.85f * h},
                                      {-0.3f * h, 1.62f * h}},
                                     c.main));
    // The grooves end at 1.425h, just under the lowest notch of the broken top at 1.45h, so none
    // sticks out. Lowering that notch means shortening them.
    for (const float x : {-0.15f, 0.0f, 0.15f}) {
        s.push_back(VectorShape::rectangle(Vec2{0.04f, 1.15f} * h, c.shade).at({x * h, 0.85f * h}));
    }
    s.push_back(VectorShape::roundedRectangle(Vec2{0.55f, 0.32f} * h, 0.05f * h, c.main).at({0.72f * h, 0.16f * h}));
    s.push_back(VectorShape::rectangle(Vec2{0.55f, 0.05f} * h, c.shade).at({0.72f * h, 0.24f * h}));
    s.push_back(VectorShape::ellipse(Vec2{0.36f, 0.08f} * h, c.accent).at({-0.22f * h, 0.24f * h}));
    s.push_back(VectorShape::ellipse(Vec2{0.2f, 0.06f} * h, c.accent).at({0.55f * h, 0.33f * h}));
}

void haystack(Shapes& s, float h, const Colours& c) {
    s.push_back(VectorShape::ellipse(Vec2{0.85f, 0.85f} * h, Paint::linear({0, 1.0f * h}, c.main, {0, 0}, c.shade))
                    .at({0.0f, 0.2f * h}));
    for (const float y : {0.35f, 0.7f}) {
        // Half the dome's width at height y, from the ellipse equation with its centre at 0.2 and
        // radius 0.85. At y = 0.7 that is about 0.69, giving a band about 1.31h long that stops
        // just inside the edge. The max keeps the root real for a y outside the dome.
        const float half = 0.85f * std::sqrt(std::max(0.0f, 1.0f - std::pow((y - 0.2f) / 0.85f, 2.0f)));
        s.push_back(VectorShape::rectangle(Vec2{2.0f * half - 0.06f, 0.06f} * h, c.accent).at({0.0f, y * h}));
    }
    // The straws start at 1.0h, inside the dome's top at 1.05h, so they seem to grow out of it.
    for (const float x : {-0.12f, 0.0f, 0.14f}) {
        s.push_back(VectorShape::polyline({{x * h, 1.0f * h}, {(x + 0.08f) * h, 1.16f * h}}, 0.03f * h, c.accent));
    }
}

// Flips finished shapes about x = 0. Paints are left alone, which works because the gradients here
// run straight up and down; a sideways one would need flipping too.
void mirror(Shapes& shapes) {
    for (VectorShape& s : shapes) {
        s.offset.x = -s.offset.x;
        for (Vec2& p : s.points) p.x = -p.x;
        // Negating x reverses the direction the points run round the outline, and reversing their
        // order restores it.
        std::reverse(s.points.begin(), s.points.end());
        // An angle a becomes 180 - a, so the old end is the new start. An arc from -62 sweeping
        // 124 then starts at 118, while the ribs' half ring from 0 to 180 stays as it is.
        if (s.kind == ShapeKind::Ring) s.startDegrees = 180.0f - s.startDegrees - s.sweepDegrees;
    }
}

}  // namespace

std::vector<VectorShape> propShapes(const PropLook& look, float scale, bool mirrored) {
    Shapes s;
    const Colours c{look.main, look.shade, look.accent};
    // There is no default case: a kind without a painter yields an empty list.
    switch (look.kind) {
        case PropKind::Tree: tree(s, scale, c); break;
        case PropKind::Pine: pine(s, scale, c); break;
        case PropKind::Bush: bush(s, scale, c); break;
        case PropKind::Rock: rock(s, scale, c); break;
        case PropKind::Fence: fence(s, scale, c); break;
        case PropKind::Cactus: cactus(s, scale, c); break;
        case PropKind::Bones: bones(s, scale, c); break;
        case PropKind::Banner: banner(s, scale, c); break;
        case PropKind::Torch: torch(s, scale, c); break;
        case PropKind::Crate: crate(s, scale, c, mirrored); break;
        case PropKind::Ruin: ruin(s, scale, c); break;
        case PropKind::Haystack: haystack(s, scale, c); break;
    }
    if (mirrored) mirror(s);
    return s;
}

// The kind's value is the index into kPropKindNames, so the names must stay in the enum's order.
std::string propObjectName(PropKind kind) {
    std::string name(kPropKindNames[static_cast<std::size_t>(kind)]);
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char first.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace content
