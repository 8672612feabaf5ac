// Painters that share a figure mesh cache: a crowd of one figure cuts its attachments once,
// figures shown at a few sizes at once keep a cut for each, and whatever painter or cache
// the meshes come from, the figure is drawn exactly as a painter of its own draws it.

#include "test_figure.h"

#include "platform/anim/figure_library.h"
#include "platform/anim/figure_mesh_cache.h"
#include "platform/anim/figure_painter.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace platform;

namespace {

const Transform2D kView = Transform2D::translation({400, 100}) * Transform2D::scaling({90, 90});

struct Drawing {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

Drawing draw(FigurePainter& painter, const Skeleton& skeleton, const Transform2D& at) {
    DrawList list;
    list.setTransform(at);
    painter.paint(list, skeleton);
    return {{list.vertices().begin(), list.vertices().end()}, list.absoluteIndices()};
}

void expectSame(const Drawing& seen, const Drawing& expected) {
    ASSERT_EQ(seen.vertices.size(), expected.vertices.size());
    ASSERT_EQ(seen.indices, expected.indices);
    for (std::size_t i = 0; i < seen.vertices.size(); ++i) {
        EXPECT_EQ(seen.vertices[i].position, expected.vertices[i].position) << i;
        EXPECT_EQ(seen.vertices[i].color, expected.vertices[i].color) << i;
    }
}

// One figure at ever larger sizes, more of them than a run keeps cuts for.
std::vector<Transform2D> moreSizesThanKept() {
    std::vector<Transform2D> sizes;
    for (std::size_t i = 0; i < FigureMeshCache::kCutsPerRun + 2; ++i) {
        const float scale = 40.0f * static_cast<float>(i + 1);
        sizes.push_back(Transform2D::translation({400, 100}) * Transform2D::scaling({scale, scale}));
    }
    return sizes;
}

// The test figure and a painter keeping its meshes in a cache of the test's.
struct OnePainter {
    OnePainter() { painter.shareMeshes(cache); }
    Skeleton skeleton{animtest::loadTestFigure()};
    FigureMeshCache cache;
    FigurePainter painter;
};

// What a painter with a cache of its own draws the second time (from its kept meshes).
Drawing alone(const Skeleton& skeleton, const Transform2D& at) {
    FigurePainter painter;
    draw(painter, skeleton, at);
    return draw(painter, skeleton, at);
}

TEST(SharedFigureMeshes, APainterSharingTheCacheCutsNothingAndDrawsTheSame) {
    auto data = animtest::loadTestFigure();
    Skeleton first(data);
    Skeleton second(data);
    second.setSlotColor(data->findSlot("body"), Color(1, 0.5f, 0.5f, 0.75f));  // its own tint
    FigureMeshCache cache;
    FigurePainter a;
    FigurePainter b;
    a.shareMeshes(cache);
    b.shareMeshes(cache);

    const Drawing drawnByA = draw(a, first, kView);
    const std::uint64_t cuts = cache.cuts();
    ASSERT_GT(cuts, 0u);
    const Transform2D elsewhere = Transform2D::translation({300, 0}) * kView;
    const Drawing drawnByB = draw(b, second, elsewhere);
    EXPECT_EQ(cache.cuts(), cuts) << "the second figure of the same kind is drawn from the first one's meshes";
    expectSame(drawnByA, alone(first, kView));
    expectSame(drawnByB, alone(second, elsewhere));
}

TEST(SharedFigureMeshes, FiguresAtSeveralSizesKeepACutForEach) {
    auto data = animtest::loadTestFigure();
    Skeleton skeleton(data);
    FigureMeshCache cache;
    FigurePainter small;
    FigurePainter large;
    small.shareMeshes(cache);
    large.shareMeshes(cache);
    const Transform2D near = Transform2D::translation({400, 100}) * Transform2D::scaling({180, 180});
    draw(small, skeleton, kView);
    draw(large, skeleton, near);
    const std::uint64_t cuts = cache.cuts();
    for (int frame = 0; frame < 5; ++frame) {
        expectSame(draw(small, skeleton, kView), alone(skeleton, kView));
        expectSame(draw(large, skeleton, near), alone(skeleton, near));
    }
    EXPECT_EQ(cache.cuts(), cuts) << "two sizes on the field do not cut each other's meshes away every frame";
}

TEST(SharedFigureMeshes, MoreSizesThanKeptStillDrawEachSizeRight) {
    OnePainter one;
    FigurePainter& painter = one.painter;
    const Skeleton& skeleton = one.skeleton;
    const std::vector<Transform2D> sizes = moreSizesThanKept();
    for (int round = 0; round < 2; ++round) {
        for (const Transform2D& at : sizes) expectSame(draw(painter, skeleton, at), alone(skeleton, at));
    }
}

// With placements deferred, as the engine paints, a cut that takes the place of a mesh the
// list has still to place must not change what that figure shows: more sizes in one frame
// than the cache keeps cuts for.
TEST(SharedFigureMeshes, ACutInAFrameOfDeferredPlacementsLeavesTheFiguresBeforeItAlone) {
    OnePainter one;
    FigurePainter& painter = one.painter;
    const Skeleton& skeleton = one.skeleton;
    const std::vector<Transform2D> sizes = moreSizesThanKept();
    // The cache keeps the first sizes; the frame then paints them from it, and the sizes after
    // them are cut in the places of the kept meshes used longest ago: the first ones.
    for (std::size_t i = 0; i < FigureMeshCache::kCutsPerRun; ++i) draw(painter, skeleton, sizes[i]);
    DrawList list;
    list.deferPlacements(true);
    std::vector<std::size_t> firstVertex;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        firstVertex.push_back(list.vertices().size());
        list.setTransform(sizes[i]);
        painter.paint(list, skeleton);
        if (i + 1 == FigureMeshCache::kCutsPerRun) {
            EXPECT_GT(list.pendingVertices(), 0u) << "the kept sizes wait to be placed";
        }
    }
    list.settlePlacements();
    firstVertex.push_back(list.vertices().size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(i);
        const Drawing expected = alone(skeleton, sizes[i]);
        ASSERT_EQ(firstVertex[i + 1] - firstVertex[i], expected.vertices.size());
        for (std::size_t k = 0; k < expected.vertices.size(); ++k) {
            ASSERT_EQ(list.vertices()[firstVertex[i] + k].position, expected.vertices[k].position) << k;
            ASSERT_EQ(list.vertices()[firstVertex[i] + k].color, expected.vertices[k].color) << k;
        }
    }
}

TEST(SharedFigureMeshes, DifferentFiguresInOneCacheDrawThemselves) {
    auto tester = animtest::loadTestFigure();
    auto dot = parseSkeletonJson(R"({"name":"dot","bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"a"}],
        "skins":{"default":{"s":{"a":[{"type":"circle","radius":0.2,"color":"#ff00ff"}]}}},"animations":{}})", "dot.json");
    ASSERT_TRUE(dot.ok()) << dot.error;
    FigureMeshCache cache;
    FigurePainter painter;  // one painter, switching between the two
    FigurePainter other;
    painter.shareMeshes(cache);
    other.shareMeshes(cache);
    for (int round = 0; round < 2; ++round) {
        expectSame(draw(painter, Skeleton(tester), kView), alone(Skeleton(tester), kView));
        expectSame(draw(painter, Skeleton(dot.data), kView), alone(Skeleton(dot.data), kView));
        expectSame(draw(other, Skeleton(dot.data), kView), alone(Skeleton(dot.data), kView));
    }
}

// The skeleton renderers of an engine with a figure library paint from the library's meshes:
// a crowd of one shipped figure cuts it once. Without a library each renderer keeps its own.
TEST(SharedFigureMeshes, AnEnginesSkeletonRenderersShareTheFigureLibrarysMeshes) {
    for (const bool withLibrary : {true, false}) {
        SCOPED_TRACE(withLibrary ? "with a figure library" : "without one");
        Engine engine;
        RenderSystem& render = RenderSystem::ensure(engine);
        const std::filesystem::path folder = std::filesystem::path(BOWFALL_SOURCE_DIR) / "assets" / "figures";
        FigureLibrary ownLibrary(folder);
        FigureLibrary& library = withLibrary ? engine.addSystem<FigureLibrary>(folder) : ownLibrary;
        auto data = library.figure("sword_soldier");
        ASSERT_TRUE(data);
        GameObject& camera = engine.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Camera>().setOrthographicSize(5);
        auto figureAt = [&](float x) {
            GameObject& o = engine.createObject("figure");
            o.transform().setPosition({x, -2, 0});
            o.addComponent<SkeletonAnimation>(data).setAnimation("Idle", true);
            o.addComponent<SkeletonRenderer>();
        };
        figureAt(-2.0f);
        engine.runFrame(1.0 / 60.0);
        const std::uint64_t cutsForOne = library.meshes().cuts();
        const std::size_t verticesForOne = render.drawList().vertices().size();
        ASSERT_GT(verticesForOne, 0u);
        for (float x : {0.0f, 1.0f, 2.0f}) figureAt(x);
        engine.runFrame(1.0 / 60.0);
        EXPECT_EQ(cutsForOne > 0, withLibrary);
        EXPECT_EQ(library.meshes().cuts(), cutsForOne) << "the other three figures cut nothing of their own in the library";
        EXPECT_EQ(render.drawList().vertices().size(), 4 * verticesForOne) << "every figure is drawn";
    }
}

// A crowd of a shipped figure, as the engine paints it: posed and placed on worker threads
// once there are many, and drawn exactly as each figure's pose painted on its own shows it,
// in the renderers' order. Two of the renderers share one animation.
TEST(SharedFigureMeshes, ACrowdPosedAndPlacedOnWorkersDrawsAsEachFigureAlone) {
    Engine engine;
    RenderSystem& render = RenderSystem::ensure(engine);
    const std::filesystem::path folder = std::filesystem::path(BOWFALL_SOURCE_DIR) / "assets" / "figures";
    FigureLibrary& library = engine.addSystem<FigureLibrary>(folder);
    auto data = library.figure("sword_soldier");
    ASSERT_TRUE(data);
    GameObject& camera = engine.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>().setOrthographicSize(5);
    std::vector<SkeletonAnimation*> animations;
    for (int i = 0; i < 72; ++i) {  // some 80 000 vertices: enough to be shared out
        GameObject& o = engine.createObject("figure");
        o.transform().setPosition({-6.0f + 0.16f * static_cast<float>(i), -2, 0});
        SkeletonAnimation& animation = o.addComponent<SkeletonAnimation>(data);
        animation.setAnimation(i % 3 == 0 ? "Idle" : "Run", true);
        animation.setTimeScale(1.0f + 0.05f * static_cast<float>(i));  // every pose its own
        o.addComponent<SkeletonRenderer>();
        animations.push_back(&animation);
    }
    GameObject& twin = engine.createObject("twin");
    twin.transform().setPosition({3, -2, 0});
    twin.addComponent<SkeletonRenderer>().setAnimation(animations.back());
    for (int frame = 0; frame < 3; ++frame) engine.runFrame(1.0 / 60.0);

    // Each figure painted by hand from its pose, through the same view, in the same order.
    const Transform2D view = Transform2D::translation({640, 360}) * Transform2D::scaling({72, 72});
    DrawList expected;
    FigurePainter painter;
    painter.shareMeshes(library.meshes());
    const Rect visible{0, 0, 1280, 720};
    auto paintFigure = [&](SkeletonAnimation& animation, const Transform& at) {
        expected.setTransform(view * Transform2D::fromAffine(at.worldMatrix()));
        painter.paint(expected, animation.posedSkeleton(), Color::white(), &visible);
    };
    for (SkeletonAnimation* animation : animations) paintFigure(*animation, animation->transform());
    paintFigure(*animations.back(), twin.transform());

    const DrawList& list = render.drawList();
    ASSERT_GE(list.vertices().size(), 65536u) << "a crowd whose placing is shared out";
    ASSERT_EQ(list.vertices().size(), expected.vertices().size());
    for (std::size_t k = 0; k < expected.vertices().size(); ++k) {
        ASSERT_NEAR(list.vertices()[k].position.x, expected.vertices()[k].position.x, 1e-3f) << k;
        ASSERT_NEAR(list.vertices()[k].position.y, expected.vertices()[k].position.y, 1e-3f) << k;
        ASSERT_EQ(list.vertices()[k].color, expected.vertices()[k].color) << k;
    }
    EXPECT_EQ(list.absoluteIndices(), expected.absoluteIndices());
}

}  // namespace
