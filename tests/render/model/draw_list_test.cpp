/*
 * Checks the list that collects a frame's triangles and texts as commands and puts them in paint
 * order. Geometry is written under a current state, transform and clip; neighbours with equal
 * state share a command until it can reach no further vertices. The geometry tests give vertices
 * recognisable positions and follow the indices back to them, so they hold however the list lays
 * out its commands. The later tests place ready meshes, at once or deferred, and expect the same
 * geometry from each way.
 */
#include "platform/render/draw_list.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/tessellate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The marker is the x of the triangle's first vertex, which is how the tests recognise it again
// after sorting. Consecutive calls under one state can end up in one command.
void addMarkedTriangle(DrawList& list, float marker) {
    const std::uint32_t a = list.addVertex({marker, 0}, Color::white());
    const std::uint32_t b = list.addVertex({marker + 1, 0}, Color::white());
    const std::uint32_t c = list.addVertex({marker, 1}, Color::white());
    list.addTriangle(a, b, c);
}

TextRun textRun(std::string text) {
    TextRun run;
    run.text = std::move(text);
    return run;
}

// The marker (first vertex x) of each command, in paint order.
std::vector<float> paintedMarkers(const DrawList& list) {
    std::vector<float> out;
    for (std::uint32_t i : list.paintOrder()) {
        const DrawCommand& c = list.commands()[i];
        // A stored index is relative: the command's first vertex has to be added before it points
        // into vertices().
        out.push_back(list.vertices()[c.firstVertex + list.indices()[c.firstIndex]].position.x);
    }
    return out;
}

struct Submission {
    DrawSpace space;
    int layer;
    int order;
    float marker;
};

struct SortCase {
    const char* name;
    std::vector<Submission> submissions;
    std::vector<float> expected;
};

}  // namespace

TEST(DrawList, SortsBySpaceThenLayerThenOrderThenSubmission) {
    // Each expected list gives the markers from the first painted to the last. In the first case
    // the world triangle comes first although its layer 2 and order 99 are higher, so the screen
    // triangle lands on top.
    const std::vector<SortCase> cases = {
        {"screen paints over world whatever the layer",
         {{DrawSpace::Screen, 0, 0, 1}, {DrawSpace::World, 2, 99, 2}},
         {2, 1}},
        {"layer before order",
         {{DrawSpace::World, sorting_layer::kParticle, -5, 1}, {DrawSpace::World, sorting_layer::kPlayer, 50, 2},
          {DrawSpace::World, sorting_layer::kDefault, 100, 3}},
         {3, 2, 1}},
        {"order inside a layer, negative first",
         {{DrawSpace::World, 0, 3, 1}, {DrawSpace::World, 0, -2, 2}, {DrawSpace::World, 0, 0, 3}},
         {2, 3, 1}},
        {"equal keys keep the submission order",
         {{DrawSpace::World, 1, 0, 1}, {DrawSpace::World, 1, 0, 2}, {DrawSpace::World, 0, 0, 3},
          {DrawSpace::World, 1, 0, 4}},
         {3, 1, 2, 4}},
    };
    for (const SortCase& c : cases) {
        DrawList list;
        for (const Submission& s : c.submissions) {
            DrawState state;
            state.space = s.space;
            state.sortingLayer = s.layer;
            state.order = s.order;
            list.setState(state);
            // A clip change forces a new command even for equal keys.
            list.pushClip({s.marker, 0, 100, 100});
            addMarkedTriangle(list, s.marker);
            list.popClip();
        }
        list.sort();
        EXPECT_EQ(paintedMarkers(list), c.expected) << c.name;
    }
}

TEST(DrawList, MergesConsecutiveGeometryOfTheSameStateOnly) {
    DrawList list;
    addMarkedTriangle(list, 0);
    addMarkedTriangle(list, 1);
    EXPECT_EQ(list.commands().size(), 1u);
    // Changing the order and then changing it back gives a second and a third command: only the
    // command just before can take more geometry, so triangle 3 does not join triangles 0 and 1.
    list.setOrder(1);
    addMarkedTriangle(list, 2);
    list.setOrder(0);
    addMarkedTriangle(list, 3);  // same state as the first, but not adjacent to it
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[0].indexCount, 6u);
    list.addText(textRun("between"));
    addMarkedTriangle(list, 4);
    EXPECT_EQ(list.commands().size(), 5u) << "a text splits the geometry around it";
}

TEST(DrawList, ClipsNestByIntersectionAndPopBack) {
    DrawList list;
    list.pushClip({0, 0, 100, 100});
    list.pushClip({50, 50, 100, 100});
    EXPECT_TRUE(list.state().clipped);
    // Rectangles are position and size: the overlap runs from 50 to 100 on both axes, hence 50
    // wide and 50 high.
    EXPECT_EQ(list.state().clip, (Rect{50, 50, 50, 50}));
    list.pushClip({200, 200, 10, 10});
    EXPECT_TRUE(list.state().clip.empty()) << "disjoint clips leave nothing visible";
    list.popClip();
    list.popClip();
    EXPECT_EQ(list.state().clip, (Rect{0, 0, 100, 100}));
    list.popClip();
    EXPECT_FALSE(list.state().clipped);
    list.popClip();  // one pop too many is harmless
    EXPECT_FALSE(list.state().clipped);
}

TEST(DrawList, TextGoesThroughTheTransformAndSkipsInvisibleRuns) {
    DrawList list;
    // The scaling is applied first and the translation after it, so x becomes 10 * 2 + 100 = 120
    // and y becomes 5 * 2 + 50 = 60. Sizes take the scale only: 20 becomes 40 and the outline
    // becomes 2.
    list.setTransform(Transform2D::translation({100, 50}) * Transform2D::scaling({2, 2}));
    TextRun run;
    run.text = "12";
    run.position = {10, 5};
    run.size = 20;
    run.outlineWidth = 1;
    list.addText(run);
    // Neither a fully transparent run nor an empty one may be stored, so only the first of the
    // three calls leaves an entry.
    run.color = Color::white().withAlpha(0.0f);
    list.addText(run);
    run.color = Color::white();
    run.text.clear();
    list.addText(run);
    ASSERT_EQ(list.texts().size(), 1u);
    EXPECT_EQ(list.texts()[0].position, (Vec2{120, 60}));
    EXPECT_FLOAT_EQ(list.texts()[0].size, 40.0f);
    EXPECT_FLOAT_EQ(list.texts()[0].outlineWidth, 2.0f);
}

TEST(DrawList, ReusedTextSlotsHoldExactlyTheNewFramesStrings) {
    DrawList list;
    list.addText(textRun("a long label that needs the heap"));
    list.addText(textRun("second"));
    // A shorter text written after the clear must show nothing of the longer one before it, and
    // its command must count texts from 0 again.
    list.clear();
    EXPECT_TRUE(list.texts().empty());
    list.addText(textRun("7"));
    ASSERT_EQ(list.texts().size(), 1u);
    EXPECT_EQ(list.texts()[0].text, "7");
    EXPECT_EQ(list.commands()[0].textIndex, 0u);
}

TEST(DrawList, ClearResetsStateTransformAndGeometry) {
    DrawList list;
    DrawState screen;
    screen.space = DrawSpace::Screen;
    screen.sortingLayer = 2;
    screen.order = 7;
    list.setState(screen);
    list.setTransform(Transform2D::translation({5, 5}));
    list.pushClip({0, 0, 1, 1});
    fillRect(list, {0, 0, 10, 10}, Color::white());
    // The clip is still pushed at this point; clear has to drop it along with the rest of the
    // state.
    list.clear();
    EXPECT_EQ(list.state(), DrawState{});
    EXPECT_TRUE(list.transform().isIdentity());
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_TRUE(list.commands().empty());
}

// Indices are stored counted from their command's first vertex in two bytes. Whatever the
// geometry, every triangle must still name the vertices it was given (or copies of them),
// and no command may name more vertices than two bytes can count.
TEST(DrawList, TrianglesNameTheirVerticesWhereverTheyLie) {
    struct Triangle {
        std::uint32_t a, b, c;
    };
    struct Case {
        const char* name;
        std::uint32_t vertices;  // put in before any triangle, each with its own number as x
        std::vector<Triangle> triangles;
    };
    // Two bytes count from 0 to 65535, so a command reaches 65536 vertices from its first. The
    // triangle 65534, 65535, 65536 just crosses that limit when counted from vertex 0. Corners 0,
    // 100000 and 139999 fit under no common first vertex, so they need copies that lie close
    // together.
    const Case cases[] = {
        {"near one another", 10, {{0, 1, 2}, {3, 4, 5}, {7, 8, 9}}},
        {"a later triangle names an earlier vertex", 10, {{5, 6, 7}, {0, 1, 2}, {5, 8, 9}}},
        {"runs past two bytes", 140000, {{0, 1, 2}, {65534, 65535, 65536}, {70000, 70001, 70002}, {139997, 139998, 139999}}},
        {"back and forth past two bytes", 140000, {{139997, 139998, 139999}, {0, 1, 2}, {70000, 70001, 2}}},
        {"corners further apart than two bytes", 140000, {{0, 100000, 139999}, {5, 6, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        for (std::uint32_t i = 0; i < c.vertices; ++i) list.addVertex({static_cast<float>(i), 0}, Color::white());
        for (const Triangle& t : c.triangles) list.addTriangle(t.a, t.b, t.c);
        const std::vector<std::uint32_t> named = list.absoluteIndices();
        ASSERT_EQ(named.size(), 3 * c.triangles.size());
        for (std::size_t k = 0; k < c.triangles.size(); ++k) {
            const Triangle& t = c.triangles[k];
            const std::uint32_t wanted[3] = {t.a, t.b, t.c};
            for (int corner = 0; corner < 3; ++corner) {
                // Positions are compared, not index values, because a triangle may name a copy of
                // its vertex. Whole numbers up to 139999 are exact in a float, so equality is a
                // fair test.
                EXPECT_EQ(list.vertices()[named[3 * k + corner]].position.x, static_cast<float>(wanted[corner]))
                    << "triangle " << k << " corner " << corner;
            }
        }
        for (const DrawCommand& command : list.commands()) {
            for (std::uint32_t k = 0; k < command.indexCount; ++k) {
                EXPECT_LT(command.firstVertex + list.indices()[command.firstIndex + k], list.vertices().size());
            }
        }
    }
}

// Cached meshes come in with indices counted from their own first vertex; they join the
// running command at an offset, or start one of their own when it could not name them.
TEST(DrawList, CachedMeshesJoinTheRunningCommandAtAnOffset) {
    const DrawVertex quad[4] = {{{0, 0}, PackedColor(Color::white()), {}},
                                {{1, 0}, PackedColor(Color::white()), {}},
                                {{1, 1}, PackedColor(Color::white()), {}},
                                {{0, 1}, PackedColor(Color::white()), {}}};
    const std::uint32_t quadIndices[6] = {0, 1, 2, 0, 2, 3};
    struct Case {
        const char* name;
        int meshes;
        std::size_t commands;
    };
    // Three quads make 12 vertices. 20000 quads make 80000, while one command reaches 65536, which
    // is 16384 quads, so the rest need a second.
    const Case cases[] = {{"a few share one command", 3, 1}, {"more than two bytes can count start another", 20000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        const DrawIndex narrowIndices[6] = {0, 1, 2, 0, 2, 3};
        for (int m = 0; m < c.meshes; ++m) {
            // Kept meshes bring 2-byte indices, others 4-byte ones: both land alike.
            const Transform2D at = Transform2D::translation({static_cast<float>(10 * m), 0});
            if (m % 2 == 0) {
                list.addMesh(quad, quadIndices, at, Color::white());
            } else {
                list.addMesh(quad, narrowIndices, at, Color::white());
            }
        }
        EXPECT_EQ(list.commands().size(), c.commands);
        const std::vector<std::uint32_t> named = list.absoluteIndices();
        ASSERT_EQ(named.size(), 6u * static_cast<std::size_t>(c.meshes));
        // Checks a spread of meshes: every 400th of 20000. For three meshes the division gives 0,
        // and the lower bound of 1 keeps the loop moving.
        for (int m = 0; m < c.meshes; m += std::max(1, c.meshes / 50)) {
            for (int k = 0; k < 6; ++k) {
                const DrawVertex& v = list.vertices()[named[6 * m + k]];
                const Vec2 wanted = quad[quadIndices[k]].position + Vec2{static_cast<float>(10 * m), 0};
                EXPECT_EQ(v.position, wanted) << m << " " << k;
            }
        }
    }
}

// A mesh cut into the list and kept adds the same triangles again wherever it is put: in
// 2-byte indices when it fits one command, in 4-byte ones when it is larger.
TEST(DrawList, AKeptMeshAddsTheTrianglesItWasCutWith) {
    struct Case {
        const char* name;
        std::uint32_t vertices;  // in the cut, each with its own number as x
        bool narrow;
    };
    // The highest index in a cut is one less than its vertex count: 65536 vertices end at 65535,
    // which two bytes still hold, while 70000 end at 69999 and need the wider form.
    const Case cases[] = {{"a figure's run", 200, true},
                          {"as large as one command can name", 65536, true},
                          {"larger than one command", 70000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList cutInto;
        addMarkedTriangle(cutInto, -1.0f);  // the cut does not start at the list's first vertex
        // With the marker triangle in front, the cut starts at vertex 3 and index 3, so indices
        // that were not made relative to the cut would show.
        const auto firstVertex = static_cast<std::uint32_t>(cutInto.vertices().size());
        const std::size_t firstIndex = cutInto.indices().size();
        for (std::uint32_t i = 0; i < c.vertices; ++i) cutInto.addVertex({static_cast<float>(i), 0}, Color::white());
        // A fan across the whole cut, so its last triangles name its last vertices.
        for (std::uint32_t i = 1; i + 1 < c.vertices; i += 97) cutInto.addTriangle(firstVertex, firstVertex + i, firstVertex + i + 1);
        // The fan moves in steps of 97 and can stop short of the end, so the last two vertices are
        // named here in any case.
        cutInto.addTriangle(firstVertex, firstVertex + c.vertices - 2, firstVertex + c.vertices - 1);

        MeshIndices kept;
        // Gives back the indices from firstIndex on, counted from firstVertex; exactly one of the
        // two index lists comes back filled.
        cutInto.indicesSince(firstIndex, firstVertex, kept);
        EXPECT_EQ(kept.wide.empty(), c.narrow);
        EXPECT_EQ(kept.narrow.empty(), !c.narrow);
        const std::vector<DrawVertex> vertices(cutInto.vertices().begin() + firstVertex, cutInto.vertices().end());

        DrawList list;
        // A marker triangle here too keeps both index lists in step, so index k means the same
        // corner in each. The comparison starts at 3 because this triangle does not get the mesh's
        // shift of 5.
        addMarkedTriangle(list, -1.0f);
        list.addMesh(vertices, kept, Transform2D::translation({0, 5}), Color::white());
        const std::vector<std::uint32_t> was = cutInto.absoluteIndices();
        const std::vector<std::uint32_t> now = list.absoluteIndices();
        ASSERT_EQ(now.size(), was.size());
        for (std::size_t k = 3; k < now.size(); ++k) {
            const Vec2 wanted = cutInto.vertices()[was[k]].position + Vec2{0, 5};
            ASSERT_EQ(list.vertices()[now[k]].position, wanted) << "index " << k;
        }
    }
}

// Kept meshes placed later, on one thread or shared among several, land exactly as they
// do when placed at once: the same vertices, indices and commands.
TEST(DrawList, DeferredPlacementsLandAsImmediateOnes) {
    std::vector<DrawVertex> small;
    std::vector<DrawIndex> smallNarrow;
    std::vector<std::uint32_t> smallWide;
    for (int i = 0; i < 90; ++i) {
        small.push_back({{static_cast<float>(i), static_cast<float>(i % 7)}, PackedColor(200, 100, static_cast<std::uint8_t>(i), 255), {0.5f, 0.25f}});
    }
    // A fan around vertex 0: 88 triangles from 0, 1, 2 to 0, 88, 89, kept once in 2-byte and once
    // in 4-byte indices.
    for (int i = 0; i + 2 < 90; ++i) {
        for (const int k : {0, i + 1, i + 2}) {
            smallNarrow.push_back(static_cast<DrawIndex>(k));
            smallWide.push_back(static_cast<std::uint32_t>(k));
        }
    }
    std::vector<DrawVertex> huge(70000, DrawVertex{{1, 2}, PackedColor(Color::white()), {}});
    const std::vector<std::uint32_t> hugeIndices = {0, 69998, 69999, 1, 2, 3};

    enum class Step { Narrow, Wide, Tinted, Triangle, Huge, NewState };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int repeat;
    };
    // The last case places 1800 meshes of 90 vertices, 162000 in all, so at least three commands
    // are needed.
    const Case cases[] = {
        {"a few meshes", {Step::Narrow, Step::Wide, Step::Narrow}, 1},
        {"tinted among plain", {Step::Tinted, Step::Narrow, Step::Tinted}, 3},
        {"loose triangles between meshes", {Step::Narrow, Step::Triangle, Step::Wide, Step::Triangle}, 5},
        {"a mesh too large for a command", {Step::Narrow, Step::Huge, Step::Narrow}, 1},
        {"state changes split commands", {Step::Narrow, Step::NewState, Step::Tinted}, 4},
        {"past one command's reach", {Step::Narrow, Step::Wide}, 900},
    };
    // Both lists are built by the same steps. The order starts at 0 in each call and only rises,
    // so every NewState differs from the state before it, and the rotation gives each repeat a
    // transform of its own.
    auto build = [&](DrawList& list, const Case& c) {
        int order = 0;
        for (int r = 0; r < c.repeat; ++r) {
            for (const Step step : c.steps) {
                const Transform2D at = Transform2D::translation({static_cast<float>(r), 3.0f}) * Transform2D::rotation(0.1f * static_cast<float>(r));
                switch (step) {
                    case Step::Narrow: list.addMesh(small, std::span<const DrawIndex>(smallNarrow), at, Color::white()); break;
                    case Step::Wide: list.addMesh(small, std::span<const std::uint32_t>(smallWide), at, Color::white()); break;
                    case Step::Tinted: list.addMesh(small, std::span<const DrawIndex>(smallNarrow), at, Color(0.5f, 1, 0.25f, 0.5f)); break;
                    case Step::Triangle: addMarkedTriangle(list, static_cast<float>(r)); break;
                    case Step::Huge: list.addMesh(huge, std::span<const std::uint32_t>(hugeIndices), at, Color::white()); break;
                    case Step::NewState: list.setOrder(++order); break;
                }
            }
        }
    };
    WorkerPool pool(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList immediate;
        build(immediate, c);
        // The first pass settles without a pool and the second with one; both have to match the
        // immediate list.
        for (WorkerPool* sharedBy : {static_cast<WorkerPool*>(nullptr), &pool}) {
            SCOPED_TRACE(sharedBy ? "shared among threads" : "on one thread");
            DrawList deferred;
            // Deferral is switched on before the first mesh, and the placements have to be settled
            // before the vertices are read, because until then some may still be pending.
            deferred.deferPlacements(true);
            build(deferred, c);
            deferred.settlePlacements(sharedBy);
            EXPECT_EQ(deferred.pendingVertices(), 0u);
            ASSERT_EQ(deferred.vertices().size(), immediate.vertices().size());
            for (std::size_t k = 0; k < immediate.vertices().size(); ++k) {
                // Equality is exact, with no tolerance: a deferred placement has to arrive at the
                // same numbers as an immediate one.
                ASSERT_EQ(deferred.vertices()[k].position, immediate.vertices()[k].position) << k;
                ASSERT_EQ(deferred.vertices()[k].color, immediate.vertices()[k].color) << k;
                ASSERT_EQ(deferred.vertices()[k].uv, immediate.vertices()[k].uv) << k;
            }
            // With both ends given, std::equal also reports a difference in length.
            ASSERT_TRUE(std::equal(deferred.indices().begin(), deferred.indices().end(), immediate.indices().begin(),
                                   immediate.indices().end()));
            ASSERT_EQ(deferred.commands().size(), immediate.commands().size());
            for (std::size_t k = 0; k < immediate.commands().size(); ++k) {
                EXPECT_EQ(deferred.commands()[k].firstVertex, immediate.commands()[k].firstVertex);
                EXPECT_EQ(deferred.commands()[k].firstIndex, immediate.commands()[k].firstIndex);
                EXPECT_EQ(deferred.commands()[k].indexCount, immediate.commands()[k].indexCount);
            }
        }
    }
}
