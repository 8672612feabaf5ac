/*
 * Compares shapes painted from a cache of cut triangles with the same shapes cut afresh by
 * drawVectorShape(), and checks when the cache may reuse its mesh. A first paint() makes the cut;
 * later ones either place the kept triangles under the list's current transform or cut again, and
 * cuts() tells which happened. The remaining tests cover culling against the screen,
 * DrawList::addMesh(), and a cache cut again while a list still has placements to settle.
 */
#include "platform/render/shape_mesh_cache.h"
#include "platform/render/tessellate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The samples mix outlines, a gradient, an offset shape, a concave polygon, a partial ring and an
// open line. Their order matters: the steps of a later test recolour shape 0 and move a point of
// shape 2.
std::vector<VectorShape> sampleShapes() {
    return {
        VectorShape::circle(0.5f, Color::hex(0x3080C0)).withOutline(0.04f, Color::black()),
        VectorShape::roundedRectangle({1.2f, 0.6f}, 0.1f, Paint::linear({0, 0.3f}, Color::white(), {0, -0.3f}, Color::black()))
            .at({0.4f, -0.2f}),
        VectorShape::polygon({{0, 0}, {0.6f, 0}, {0.6f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.6f}, {0, 0.6f}}, Color::hex(0xC04030)),
        VectorShape::ring(0.2f, 0.3f, 90, 270, Color::hex(0x30C040)).withOutline(0.02f, Color::black()),
        VectorShape::polyline({{-0.5f, 0}, {0, 0.3f}, {0.5f, 0}}, 0.03f, Color::white()),
    };
}

// Object space -> reference pixels: 72 pixels a unit, then `local`.
Transform2D view(const Transform2D& local) {
    // The rightmost factor applies first: the object's own transform, then the scale to pixels,
    // then the shift to the middle of the screen. A point at (1, 0) under an identity local ends
    // at (712, 360).
    return Transform2D::translation({640, 360}) * Transform2D::scaling({72, 72}) * local;
}

// Both lists must hold their vertices in the same order, as they are compared one by one. The size
// check has to stay an ASSERT: it leaves this helper before the loop can read past the shorter
// list.
void expectSameGeometry(const DrawList& kept, const DrawList& fresh, const std::string& name) {
    ASSERT_EQ(kept.vertices().size(), fresh.vertices().size()) << name;
    // Absolute indices are compared because the stored ones count from each command's first vertex
    // and would depend on how commands were split.
    ASSERT_EQ(kept.absoluteIndices(), fresh.absoluteIndices()) << name;
    for (std::size_t i = 0; i < kept.vertices().size(); ++i) {
        const DrawVertex &k = kept.vertices()[i], &f = fresh.vertices()[i];
        // Positions are in pixels, so this allows only the float rounding left by placing a mesh
        // that was cut elsewhere.
        EXPECT_NEAR(k.position.x, f.position.x, 2e-3f) << name << " vertex " << i;
        EXPECT_NEAR(k.position.y, f.position.y, 2e-3f) << name << " vertex " << i;
        // A kept mesh is tinted after its colours were packed, a fresh cut before: one step apart at most.
        EXPECT_NEAR(k.color.r, f.color.r, 1) << name;
        EXPECT_NEAR(k.color.a, f.color.a, 1) << name;
    }
}

}  // namespace

TEST(ShapeMeshCache, KeptTrianglesMatchAFreshCutWhereverTheObjectIs) {
    struct Case {
        const char* name;
        Transform2D local;
        Color tint;
    };
    const Case cases[] = {
        {"moved", Transform2D::translation({3.0f, -1.5f}), Color::white()},
        {"turned", Transform2D::translation({-2.0f, 1.0f}) * Transform2D::rotation(137.0f), Color::white()},
        {"mirrored", Transform2D::rotation(30.0f) * Transform2D::scaling({-1.0f, 1.0f}), Color::white()},
        {"stretched and turned", Transform2D::rotation(-60.0f) * Transform2D::scaling({2.0f, 0.5f}), Color::white()},
        {"tinted", Transform2D::rotation(10.0f), Color(1.0f, 0.5f, 0.25f, 1.0f)},
        {"faded", Transform2D::rotation(80.0f), Color(1.0f, 1.0f, 1.0f, 0.4f)},
    };
    const std::vector<VectorShape> shapes = sampleShapes();
    for (const Case& c : cases) {
        // Cut with the object turned another way and somewhere else, then moved to the case's place.
        ShapeMeshCache cache;
        // Keeps the case's turn, mirroring and stretch but drops its translation, so the cut is
        // made away from the place where the kept triangles are painted next.
        const Transform2D linear{c.local.a, c.local.b, c.local.c, c.local.d, 0, 0};
        DrawList warmUp;
        warmUp.setTransform(view(Transform2D::translation({-4, 2}) * Transform2D::rotation(-25.0f) *
                                 Transform2D::rotation(25.0f) * linear));
        cache.paint(warmUp, shapes, c.tint, nullptr);

        DrawList kept;
        kept.setTransform(view(c.local));
        cache.paint(kept, shapes, c.tint, nullptr);
        // Still one cut after two paintings, and one for all five shapes together. Without this
        // check the comparison below would also pass for a cache that cut every time.
        EXPECT_EQ(cache.cuts(), 1u) << c.name;

        DrawList fresh;
        fresh.setTransform(view(c.local));
        // Painted in the order of the vector, which the kept mesh must match vertex by vertex.
        for (const VectorShape& s : shapes) drawVectorShape(fresh, s, c.tint);
        expectSameGeometry(kept, fresh, c.name);
    }
}

TEST(ShapeMeshCache, CutsAgainOnlyWhenTheShapesOrTheirSizeOnScreenChange) {
    struct Step {
        const char* name;
        std::function<void(Transform2D&, std::vector<VectorShape>&, Color&, DrawList&)> change;
        bool cuts;
    };
    // Steps build on one another, so their order matters. The two percent stays in the transform,
    // and the next step is therefore 1.02 x 1.2 = 1.224 times the size last cut. The tint steps
    // show that going from opaque to translucent needs a cut, while changes on either side of that
    // line do not.
    const std::vector<Step> steps = {
        {"moved", [](Transform2D& t, auto&, Color&, DrawList&) { t = Transform2D::translation({2, 1}) * t; }, false},
        {"turned", [](Transform2D& t, auto&, Color&, DrawList&) { t = t * Transform2D::rotation(45.0f); }, false},
        {"two percent larger", [](Transform2D& t, auto&, Color&, DrawList&) { t = t * Transform2D::scaling({1.02f, 1.02f}); }, false},
        {"a fifth larger", [](Transform2D& t, auto&, Color&, DrawList&) { t = t * Transform2D::scaling({1.2f, 1.2f}); }, true},
        {"another colour", [](Transform2D&, auto& s, Color&, DrawList&) { s[0].fill = Paint(Color::hex(0xFF0000)); }, true},
        {"a point moved", [](Transform2D&, auto& s, Color&, DrawList&) { s[2].points[1].x += 0.1f; }, true},
        {"tinted, still opaque", [](Transform2D&, auto&, Color& tint, DrawList&) { tint = Color(0.5f, 0.5f, 1.0f, 1.0f); }, false},
        {"starting to fade", [](Transform2D&, auto&, Color& tint, DrawList&) { tint.a = 0.6f; }, true},
        {"fading on", [](Transform2D&, auto&, Color& tint, DrawList&) { tint.a = 0.3f; }, false},
        {"thinner fringe", [](Transform2D&, auto&, Color&, DrawList& l) { l.setFeatherWidth(0.5f); }, true},
    };
    ShapeMeshCache cache;
    Transform2D local = Transform2D::identity();
    std::vector<VectorShape> shapes = sampleShapes();
    Color tint = Color::white();
    float feather = 1.0f;
    DrawList list;
    list.setTransform(view(local));
    cache.paint(list, shapes, tint, nullptr);
    std::uint64_t cuts = cache.cuts();
    std::size_t lastCut = list.triangleCount();
    for (const Step& step : steps) {
        list.clear();
        // The feather is set again before the step so that only the last step changes it, then
        // read back for the fresh list below.
        list.setFeatherWidth(feather);
        step.change(local, shapes, tint, list);
        feather = list.featherWidth();
        // Set after the step, which may have changed the local transform.
        list.setTransform(view(local));
        cache.paint(list, shapes, tint, nullptr);
        // The cache counts cuts over its whole life, so each step is judged by the difference
        // since the previous one.
        EXPECT_EQ(cache.cuts() - cuts, step.cuts ? 1u : 0u) << step.name;
        cuts = cache.cuts();
        // A new cut shows what a fresh cut shows; a kept one what the last cut did.
        DrawList fresh;
        fresh.setFeatherWidth(feather);
        fresh.setTransform(view(local));
        for (const VectorShape& s : shapes) drawVectorShape(fresh, s, tint);
        // Updated only when a cut was due: a kept mesh has the triangles of the size it was cut
        // for, which need not be the number a fresh cut would give at the present size.
        if (step.cuts) lastCut = fresh.triangleCount();
        EXPECT_EQ(list.triangleCount(), lastCut) << step.name;
    }
}

TEST(ShapeMeshCache, ShapesOffTheScreenPaintNothing) {
    const Rect screen{0, 0, 1280, 720};
    const Rect none{};
    struct Case {
        const char* name;
        Vec2 centre;  // world units from the middle of the screen
        const Rect* visible;
        bool painted;
    };
    // The screen reaches 640 / 72 = 8.89 units to each side and 5 up and down. With a radius of
    // 0.5, the circle at 8.9 starts at pixel 1244.8 and still shows; at 9.6 it starts at 1295.2,
    // past 1280. At -5.6 its top is at -7.2, below the screen's edge at 0.
    const Case cases[] = {
        {"in the middle", {0, 0}, &screen, true},
        {"half over the right edge", {8.9f, 0}, &screen, true},
        {"past the right edge", {9.6f, 0}, &screen, false},
        {"below the screen", {0, -5.6f}, &screen, false},
        {"no screen given", {30, 0}, nullptr, true},
        {"an empty screen means no culling", {30, 0}, &none, true},
    };
    const std::vector<VectorShape> shapes{VectorShape::circle(0.5f, Color::white())};
    for (const Case& c : cases) {
        ShapeMeshCache cache;
        DrawList list;
        list.setTransform(view(Transform2D::identity()));
        cache.paint(list, shapes, Color::white(), c.visible);  // the cut itself always paints
        // Emptied so that the count below comes from the second painting alone, the one made from
        // the kept mesh.
        list.clear();
        list.setTransform(view(Transform2D::translation(c.centre)));
        cache.paint(list, shapes, Color::white(), c.visible);
        EXPECT_EQ(list.triangleCount() > 0, c.painted) << c.name;
    }
}

TEST(DrawList, AddedMeshesCountTheirIndicesFromTheirFirstVertex) {
    DrawList list;
    const std::uint32_t a = list.addVertex({0, 0}, Color::white());
    const std::uint32_t b = list.addVertex({1, 0}, Color::white());
    list.addTriangle(a, b, list.addVertex({0, 1}, Color::white()));
    const DrawVertex mesh[3] = {{{0, 0}, Color(1, 0, 0, 1), {}}, {{1, 0}, Color(1, 0, 0, 1), {}}, {{0, 1}, Color(1, 0, 0, 1), {}}};
    // Out of sequence on purpose of the check: these must come out as 3, 5, 4 after the three
    // vertices already in the list, with their order kept.
    const std::uint32_t triangle[3] = {0, 2, 1};
    list.addMesh(mesh, triangle, Transform2D::translation({10, 0}) * Transform2D::scaling({2, 2}), Color(1, 1, 1, 0.5f));
    ASSERT_EQ(list.vertices().size(), 6u);
    EXPECT_EQ(list.absoluteIndices(), (std::vector<std::uint32_t>{0, 1, 2, 3, 5, 4}));
    // The mesh's (1, 0) is doubled and then moved by 10, giving 12.
    EXPECT_EQ(list.vertices()[4].position, Vec2(12, 0));
    EXPECT_EQ(list.vertices()[5].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(list.commands().size(), 1u) << "the same state joins the same command";
    list.setSortingLayer(2);
    list.addMesh(mesh, triangle, Transform2D::identity(), Color::white());
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands()[1].state.sortingLayer, 2);
    // A new layer cannot join the earlier command, so the second one starts after the six indices
    // of the first two triangles.
    EXPECT_EQ(list.commands()[1].firstIndex, 6u);
}

TEST(DrawList, AnUntintedMeshKeepsItsColoursAndLeavesTheMeshesBeforeItAlone) {
    DrawList list;
    const DrawVertex mesh[3] = {{{0, 0}, Color(1, 0, 0, 1), {}}, {{1, 0}, Color(0, 1, 0, 0.5f), {0.5f, 1}}, {{0, 1}, Color(0, 0, 1, 1), {}}};
    const std::uint32_t triangle[3] = {0, 1, 2};
    // The tinted mesh goes in first so that the untinted one after it could disturb it; the loop
    // checks both halves of the list for that reason.
    list.addMesh(mesh, triangle, Transform2D::identity(), Color(0.5f, 0.5f, 0.5f, 1));
    list.addMesh(mesh, triangle, Transform2D::translation({0, 3}), Color::white());
    ASSERT_EQ(list.vertices().size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.vertices()[i].color, mesh[i].color * Color(0.5f, 0.5f, 0.5f, 1)) << i;
        EXPECT_EQ(list.vertices()[i].position, mesh[i].position) << i;
        EXPECT_EQ(list.vertices()[3 + i].color, mesh[i].color) << i;
        EXPECT_EQ(list.vertices()[3 + i].position, mesh[i].position + Vec2(0, 3)) << i;
        EXPECT_EQ(list.vertices()[3 + i].uv, mesh[i].uv) << i;
    }
    EXPECT_EQ(list.absoluteIndices(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
}

// With placements deferred, as the engine paints, a cache painted again in the same frame
// with other shapes cuts them in place of the mesh the list has still to place: what the
// first painting shows stays as it was.
TEST(ShapeMeshCache, ARecutInAFrameOfDeferredPlacementsLeavesTheEarlierPaintingAlone) {
    const std::vector<VectorShape> first = sampleShapes();
    const std::vector<VectorShape> second = {VectorShape::circle(0.3f, Color::hex(0x80C030))};
    // Both paintings go into one list through one cache, at different places, so the second cut
    // replaces the mesh that the first placement came from.
    auto paintFrame = [&](DrawList& list, ShapeMeshCache& cache) {
        list.setTransform(view(Transform2D::translation({-2.0f, 0.0f})));
        cache.paint(list, first, Color::white(), nullptr);
        list.setTransform(view(Transform2D::translation({2.0f, 0.0f})));
        cache.paint(list, second, Color::white(), nullptr);
    };
    ShapeMeshCache cache;
    ShapeMeshCache freshCache;
    DrawList warmUp;
    warmUp.setTransform(view(Transform2D::translation({-2.0f, 0.0f})));
    cache.paint(warmUp, first, Color::white(), nullptr);  // kept: the frame paints it from the cache
    // Warmed in the same way as the other cache, so that deferring placements is the only
    // difference between the two frames.
    freshCache.paint(warmUp, first, Color::white(), nullptr);

    DrawList deferred;
    // Has to be switched on before painting, and the placements settled before the vertices are
    // read.
    deferred.deferPlacements(true);
    paintFrame(deferred, cache);
    deferred.settlePlacements();
    DrawList immediate;
    paintFrame(immediate, freshCache);
    expectSameGeometry(deferred, immediate, "deferred");
}
