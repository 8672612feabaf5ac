#include "offscreen_scene.h"

#include "platform/render/sprite_renderer.h"
#include "platform/render/tessellate.h"
#include "platform/render/text_mesh.h"
#include "platform/render/text_metrics.h"
#include "platform/sdl/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

using namespace platform;
using namespace rendertest;

TEST(OffscreenRender, ShapeHasItsColourAtItsCentreAndSmoothEdges) {
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    scene.shape({-2, 1}, VectorShape::circle(1.5f, Color::hex(0xD94F3D)));
    scene.shape({3, -2}, VectorShape::roundedRectangle({2, 1}, 0.3f,
                                                       Paint::linear({0, 0.5f}, Color::hex(0x00FF00), {0, -0.5f},
                                                                     Color::hex(0x0000FF))));
    scene.shape({6, 3}, VectorShape::rectangle({1, 1}, Color(1, 1, 1, 0.5f)));
    scene.frame();
    EXPECT_TRUE(near(rgb(scene.atWorld({-2, 1})), {0xD9, 0x4F, 0x3D}));
    EXPECT_TRUE(near(rgb(scene.atWorld({0, 3})), {0, 0, 0})) << "background stays clear";
    EXPECT_TRUE(near(rgb(scene.atWorld({6, 3})), {128, 128, 128})) << "half-transparent white over black";
    // The gradient: green at the top, blue at the bottom, a blend in the middle.
    const Rgb top = rgb(scene.atWorld({3, -1.6f})), bottom = rgb(scene.atWorld({3, -2.4f}));
    EXPECT_GT(top.g, top.b);
    EXPECT_GT(bottom.b, bottom.g);
    // Along a row through the circle's edge some pixel is part covered: the fringe.
    bool partial = false;
    const int y = static_cast<int>(scene.host->inputFit().toWindow(scene.camera->worldToScreen({-2, 1.5f, 0})).y);
    for (int x = 0; x < scene.pixels.width; ++x) {
        const Rgb p = rgb(scene.pixels.at(x, y));
        if (p.r > 20 && p.r < 200) partial = true;
    }
    EXPECT_TRUE(partial) << "edges fade over a pixel instead of stepping";
}

TEST(OffscreenRender, SortingLayersDecideWhatIsOnTop) {
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    // Created first but on a higher layer, so painted over the later ones.
    scene.shape({0, 0}, VectorShape::rectangle({2, 2}, Color::hex(0x0000FF)), "Player", -50);
    scene.shape({0, 0}, VectorShape::rectangle({3, 3}, Color::hex(0xFF0000)), "Default", 50);
    scene.shape({0, 0}, VectorShape::rectangle({1, 1}, Color::hex(0x00FF00)), "Particle", -100);
    // Inside one layer the order decides.
    scene.shape({-5, 0}, VectorShape::rectangle({1, 1}, Color::hex(0xFFFF00)), "Default", 2);
    scene.shape({-5, 0}, VectorShape::rectangle({2, 2}, Color::hex(0xFF00FF)), "Default", 1);
    scene.frame();
    EXPECT_TRUE(near(rgb(scene.atWorld({0, 0})), {0, 255, 0}));
    EXPECT_TRUE(near(rgb(scene.atWorld({0.75f, 0.75f})), {0, 0, 255}));
    EXPECT_TRUE(near(rgb(scene.atWorld({1.25f, 1.25f})), {255, 0, 0}));
    EXPECT_TRUE(near(rgb(scene.atWorld({-5, 0})), {255, 255, 0}));
    EXPECT_TRUE(near(rgb(scene.atWorld({-5.75f, 0})), {255, 0, 255}));
}

TEST(OffscreenRender, TextAppearsWhereItIsPlacedAndNowhereElse) {
    OffscreenScene scene({640, 360});
    ASSERT_TRUE(scene.host);
    GameObject& label = scene.engine.createObject("label");
    label.transform().setPosition({-4, 2, 0});
    TextMesh& text = label.addComponent<TextMesh>("HEADSHOT");
    text.setFontSize(40);  // one world unit high
    text.setColor(Color::white());
    scene.frame();

    auto brightPixels = [&](Vec2 worldCentre, Vec2 worldSize) {
        const Vec2 a = scene.host->inputFit().toWindow(
            scene.camera->worldToScreen({worldCentre.x - worldSize.x / 2, worldCentre.y + worldSize.y / 2, 0}));
        const Vec2 b = scene.host->inputFit().toWindow(
            scene.camera->worldToScreen({worldCentre.x + worldSize.x / 2, worldCentre.y - worldSize.y / 2, 0}));
        int count = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                if (rgb(scene.pixels.at(x, y)).r > 128) ++count;
        return count;
    };
    const Vec2 measured = textMetrics().measure("HEADSHOT", 1.0f, FontStyle::Regular);
    const int inside = brightPixels({-4, 2}, {measured.x + 0.2f, 1.4f});
    EXPECT_GT(inside, 200) << "the glyphs are there";
    EXPECT_EQ(brightPixels({-4, -2}, {6, 2}), 0) << "nothing below it";
    EXPECT_EQ(brightPixels({4, 2}, {6, 2}), 0) << "nothing to its right";
    // Centred on its origin: as much ink left of the centre line as right of it.
    const int left = brightPixels({-4 - measured.x / 4, 2}, {measured.x / 2, 1.4f});
    const int right = brightPixels({-4 + measured.x / 4, 2}, {measured.x / 2, 1.4f});
    EXPECT_NEAR(static_cast<double>(left) / right, 1.0, 0.25);
}

TEST(OffscreenRender, StringsAreRenderedOnceNotEveryFrame) {
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    GameObject& popup = scene.engine.createObject("popup");
    TextMesh& text = popup.addComponent<TextMesh>("25");
    text.setFontSize(38);
    for (int i = 0; i < 10; ++i) {
        text.setColor(Color(1, 0, 0, 1.0f - 0.05f * static_cast<float>(i)));  // a fade costs no new texture
        scene.frame();
    }
    EXPECT_EQ(scene.host->painter().texts().renders(), 1u);

    // A pop-up that grows for half a second re-renders only a few times.
    for (int i = 0; i < 30; ++i) {
        const float s = 1.0f + static_cast<float>(i) / 60.0f;
        popup.transform().setLocalScale({s, s, 1});
        scene.frame();
    }
    // About one render per 6 % of growth (seven for half as big again), not one per frame.
    EXPECT_LE(scene.host->painter().texts().renders(), 10u);

    // Short of memory, the cache lets go; the text comes back on the next frame.
    const auto before = scene.host->painter().texts().renders();
    SDL_Event low{};
    low.type = SDL_APP_LOWMEMORY;
    scene.host->handleEvent(low);
    EXPECT_EQ(scene.host->painter().texts().size(), 0u);
    scene.frame();
    EXPECT_EQ(scene.host->painter().texts().renders(), before + 1);
    EXPECT_EQ(scene.host->painter().texts().size(), 1u);
}

TEST(OffscreenRender, EveryWindowShapeIsFilledAndShowsTheWholeField) {
    OffscreenScene wide({420, 180});    // 21:9
    OffscreenScene square({300, 300});
    OffscreenScene standard({320, 180});
    ASSERT_TRUE(wide.host && square.host && standard.host);
    for (OffscreenScene* s : {&wide, &square, &standard}) {
        s->camera->setBackgroundColor(Color::hex(0x336699));
        s->shape({0, 0}, VectorShape::circle(1, Color::hex(0xFFCC00)));
        // The corners of the 16:9 field (17.78 x 10 units) are on every screen.
        for (const Vec2 corner : {Vec2{-8.6f, 4.8f}, Vec2{8.6f, -4.8f}}) {
            s->shape(corner, VectorShape::rectangle({0.3f, 0.3f}, Color::hex(0x22DD44)));
        }
        s->frame();
        EXPECT_TRUE(near(rgb(s->atWorld({0, 0})), {0xFF, 0xCC, 0x00}));
        EXPECT_TRUE(near(rgb(s->atWorld({-8.6f, 4.8f})), {0x22, 0xDD, 0x44})) << "the field's top-left corner";
        EXPECT_TRUE(near(rgb(s->atWorld({8.6f, -4.8f})), {0x22, 0xDD, 0x44})) << "the field's bottom-right corner";
        // No bars: the window's own corners show the world's background.
        const int w = s->pixels.width, h = s->pixels.height;
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}}) {
            EXPECT_TRUE(near(rgb(s->pixels.at(x, y)), {0x33, 0x66, 0x99})) << w << "x" << h << " at " << x << ", " << y;
        }
    }
    // The square shows the field's width and more above and below it; the wide one the
    // field's height and more to the sides.
    EXPECT_NEAR(square.camera->halfExtents().x, 8.8889f, 1e-3f);
    EXPECT_NEAR(square.camera->halfExtents().y, 8.8889f, 1e-3f);
    EXPECT_NEAR(wide.camera->halfExtents().y, 5.0f, 1e-4f);
    EXPECT_NEAR(wide.camera->halfExtents().x, 5.0f * 420.0f / 180.0f, 1e-3f);
    EXPECT_EQ(standard.engine.screenSize(), (Vec2{1280, 720}));
}

TEST(OffscreenRender, ScreenPaintersDrawOverTheWorldInsideTheirClip) {
    struct Panel : ScreenPainter {
        void paint(DrawList& list) override {
            list.pushClip({0, 0, 640, 720});  // the left half only
            fillRect(list, {320, 260, 640, 200}, Color::hex(0xFFFFFF));
            list.popClip();
        }
    } panel;
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    scene.shape({0, 0}, VectorShape::rectangle({17, 9}, Color::hex(0x00AA00)), "Particle", 1000);
    RenderSystem::of(scene.engine)->addScreenPainter(panel);
    scene.frame();
    EXPECT_TRUE(near(rgb(scene.atReference({500, 360})), {255, 255, 255}));
    EXPECT_TRUE(near(rgb(scene.atReference({800, 360})), {0, 0xAA, 0})) << "clipped away";
    RenderSystem::of(scene.engine)->removeScreenPainter(panel);
}

// The painter sends meshes in a row that share a texture and a clip as one batch; whatever
// comes between them (a clip, a text) still keeps its place in the painting order.
TEST(OffscreenRender, BatchedMeshesKeepThePaintingOrderAroundClipsAndTexts) {
    struct Layers : ScreenPainter {
        void paint(DrawList& list) override {
            fillRect(list, {0, 0, 1280, 720}, Color::hex(0x0000FF));
            list.pushClip({0, 0, 640, 720});
            fillRect(list, {0, 0, 1280, 720}, Color::hex(0xFFFFFF));  // the left half white
            list.popClip();
            fillRect(list, {200, 300, 200, 120}, Color::hex(0xFF0000));  // over the white
            fillRect(list, {700, 380, 180, 260}, Color::hex(0xFF0000));  // under the text
            TextRun text;
            text.text = "MMMM";
            text.size = 200.0f;
            text.color = Color::hex(0x00FF00);
            text.position = {700, 360};
            text.box = {560, 300};
            text.align = TextAlign::Center;
            list.addText(text);
            fillRect(list, {900, 200, 120, 320}, Color::hex(0xFFFF00));  // over the text
        }
    } layers;
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    RenderSystem::of(scene.engine)->addScreenPainter(layers);
    scene.frame();
    EXPECT_TRUE(near(rgb(scene.atReference({100, 600})), {255, 255, 255}));
    EXPECT_TRUE(near(rgb(scene.atReference({300, 360})), {255, 0, 0})) << "drawn after the clipped layer";
    EXPECT_TRUE(near(rgb(scene.atReference({1200, 100})), {0, 0, 255}));
    EXPECT_TRUE(near(rgb(scene.atReference({960, 470})), {255, 255, 0})) << "drawn after the text";
    int green = 0;
    for (float x = 704; x < 876; x += 2) {
        if (rgb(scene.atReference({x, 520})).g > 200 && rgb(scene.atReference({x, 520})).r < 60) ++green;
    }
    EXPECT_GT(green, 0) << "the text is drawn over the red before it, under the yellow after it";
    RenderSystem::of(scene.engine)->removeScreenPainter(layers);
}

// Each batch reaches the renderer with just the span of vertices it names, counted from its
// lowest: spans that fit two-byte indices and spans that do not, triangles that name vertices
// put in before their own command's, and batches that start far into the list.
TEST(OffscreenRender, BatchesPaintTheVerticesTheyNameWhereverTheyLieInTheList) {
    struct Case {
        const char* name;
        std::uint32_t fillerBefore;  // unseen vertices put in before the quads
        std::uint32_t fillerBetween;  // ... and between the quads' corners and their triangles
        bool cornersShared;          // the second quad names corners put in before the first's triangles
        bool secondPaintedFirst;     // the batch begins with the higher vertices
    };
    const Case cases[] = {
        {"small", 0, 0, false, false},
        {"far into the list", 100000, 0, false, false},
        {"wider than two-byte indices", 0, 70000, false, false},
        {"wide, the higher vertices painted first", 5, 70000, false, true},
        {"corners put in before the first command", 10, 20, true, false},
        {"shared corners, painted first", 10, 20, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Quads : ScreenPainter {
            Case c{};
            void paint(DrawList& list) override {
                const PackedColor red(Color::hex(0xFF0000)), green(Color::hex(0x00FF00)), none(Color(0, 0, 0, 0));
                for (std::uint32_t i = 0; i < c.fillerBefore; ++i) list.addVertex({-10, -10}, none);
                auto corners = [&](Rect r, PackedColor colour) {
                    const std::uint32_t a = list.addVertex({r.x, r.y}, colour);
                    list.addVertex({r.x + r.width, r.y}, colour);
                    list.addVertex({r.x + r.width, r.y + r.height}, colour);
                    list.addVertex({r.x, r.y + r.height}, colour);
                    return a;
                };
                const std::uint32_t left = corners({100, 100, 300, 300}, red);
                const std::uint32_t right = corners({800, 100, 300, 300}, green);
                for (std::uint32_t i = 0; i < c.fillerBetween; ++i) list.addVertex({-10, -10}, none);
                list.setOrder(1);
                list.addTriangle(left, left + 1, left + 2);
                list.addTriangle(left, left + 2, left + 3);
                list.setOrder(c.secondPaintedFirst ? 0 : 2);
                // The second command: its own corners after the filler, or the first's green twin.
                const std::uint32_t second = c.cornersShared ? right : corners({800, 100, 300, 300}, green);
                list.addTriangle(second, second + 1, second + 2);
                list.addTriangle(second, second + 2, second + 3);
            }
        } quads;
        quads.c = c;
        OffscreenScene scene;
        ASSERT_TRUE(scene.host);
        RenderSystem::of(scene.engine)->addScreenPainter(quads);
        scene.frame();
        EXPECT_TRUE(near(rgb(scene.atReference({250, 250})), {255, 0, 0}));
        EXPECT_TRUE(near(rgb(scene.atReference({950, 250})), {0, 255, 0}));
        EXPECT_TRUE(near(rgb(scene.atReference({600, 250})), {0, 0, 0})) << "nothing between them";
        RenderSystem::of(scene.engine)->removeScreenPainter(quads);
    }
}

TEST(OffscreenRender, GeneratedTexturesUploadAgainWhenChanged) {
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    TextureStore& store = RenderSystem::of(scene.engine)->textures();
    const TextureId id = store.create(4, 4, packArgb(Color::hex(0x2040FF)));
    GameObject& object = scene.engine.createObject("sprite");
    object.addComponent<SpriteRenderer>().setTexture(id, {2, 2});
    scene.frame();
    EXPECT_TRUE(near(rgb(scene.atWorld({0, 0})), {0x20, 0x40, 0xFF}));
    scene.frame();
    EXPECT_EQ(scene.host->painter().textures().uploads(), 1u);

    store.update(id, 4, 4, std::vector<std::uint32_t>(16, packArgb(Color::hex(0xFF8000))));
    scene.frame();
    EXPECT_TRUE(near(rgb(scene.atWorld({0, 0})), {0xFF, 0x80, 0x00}));
    EXPECT_EQ(scene.host->painter().textures().uploads(), 2u);

    store.release(id);
    scene.frame();
    EXPECT_TRUE(near(rgb(scene.atWorld({0, 0})), {0, 0, 0})) << "a released texture draws nothing, not a white box";
}

TEST(OffscreenRender, FramesWriteAsPng) {
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    scene.shape({0, 0}, VectorShape::circle(2, Color::white()));
    scene.frame();
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "render-test" / "frame.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(sdl::writePng(scene.pixels, file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    EXPECT_FALSE(sdl::writePng(sdl::PixelBuffer{}, file)) << "an empty frame is refused";
}

namespace {

// The box around every pixel brighter than the background, in reference pixels.
struct Ink {
    Rect bounds;
    bool any = false;
};

Ink inkOf(const OffscreenScene& scene) {
    const sdl::PixelBuffer& p = scene.pixels;
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (rgb(p.at(x, y)).r > 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    const sdl::ScreenFit& fit = scene.host->inputFit();
    const Vec2 a = fit.toScreen({static_cast<float>(x0), static_cast<float>(y1 + 1)});
    const Vec2 b = fit.toScreen({static_cast<float>(x1 + 1), static_cast<float>(y0)});
    return {Rect::fromCorners(a, b), true};
}

}  // namespace

TEST(OffscreenRender, TextAlignsInsideItsBox) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        // Where the ink should sit in the box (200, 200, 600, 300): 0 left/bottom, 0.5 centre, 1 right/top.
        float across;
        float up;
    };
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 0, 1},
        {TextAlign::Center, TextVerticalAlign::Middle, 0.5f, 0.5f},
        {TextAlign::Right, TextVerticalAlign::Bottom, 1, 0},
    };
    for (const Case& c : cases) {
        struct Painter : ScreenPainter {
            TextRun run;
            void paint(DrawList& list) override { list.addText(run); }
        } painter;
        painter.run.text = "Shop";
        painter.run.size = 60;
        painter.run.position = {200, 200};
        painter.run.box = {600, 300};
        painter.run.align = c.align;
        painter.run.verticalAlign = c.vertical;
        OffscreenScene scene({640, 360});
        ASSERT_TRUE(scene.host);
        RenderSystem::of(scene.engine)->addScreenPainter(painter);
        scene.frame();
        RenderSystem::of(scene.engine)->removeScreenPainter(painter);
        const Ink ink = inkOf(scene);
        ASSERT_TRUE(ink.any);
        const float slackX = 600 - ink.bounds.width, slackY = 300 - ink.bounds.height;
        // The font's side bearings and line gap leave a few pixels; a wrong alignment is off by hundreds.
        EXPECT_NEAR(ink.bounds.x, 200 + slackX * c.across, 14) << static_cast<int>(c.align);
        EXPECT_NEAR(ink.bounds.y, 200 + slackY * c.up, 22) << static_cast<int>(c.vertical);
    }
}

TEST(OffscreenRender, WrappedTextStaysInsideItsBoxWidth) {
    struct Painter : ScreenPainter {
        TextRun run;
        void paint(DrawList& list) override { list.addText(run); }
    } painter;
    painter.run.text = "Buy ten special arrows for the next level";
    painter.run.size = 40;
    painter.run.position = {100, 100};
    painter.run.box = {400, 500};
    painter.run.wrap = true;
    painter.run.align = TextAlign::Left;
    painter.run.verticalAlign = TextVerticalAlign::Top;
    OffscreenScene scene({640, 360});
    ASSERT_TRUE(scene.host);
    RenderSystem::of(scene.engine)->addScreenPainter(painter);
    scene.frame();
    RenderSystem::of(scene.engine)->removeScreenPainter(painter);
    const Ink ink = inkOf(scene);
    ASSERT_TRUE(ink.any);
    EXPECT_LE(ink.bounds.right(), 502.0f);
    EXPECT_GT(ink.bounds.height, 100.0f) << "several lines";
}

TEST(OffscreenRender, AnOutlinedShapeCutAsOneMeshPaintsWhatItsFillAndOutlinePaintApart) {
    // An outline a hair short of opaque is drawn apart from its fill, over it; an opaque one
    // is cut with the fill as one mesh. The two pictures must not differ to the eye.
    auto paint = [](float outlineWidth, float outlineAlpha) {
        auto scene = std::make_unique<OffscreenScene>();
        scene->camera->setBackgroundColor(Color::hex(0x7090B0));
        const Color outline(0.1f, 0.05f, 0.0f, outlineAlpha);
        scene->shape({-4, 0}, VectorShape::circle(2.0f, Color::hex(0xD94F3D)).withOutline(outlineWidth, outline));
        scene->shape({1, 1}, VectorShape::roundedRectangle({3, 1.2f}, 0.4f,
                                                           Paint::linear({0, 0.6f}, Color::hex(0xE8C15A), {0, -0.6f},
                                                                         Color::hex(0x6E201A)))
                                 .withOutline(outlineWidth, outline));
        scene->shape({5, -2}, VectorShape::polygon({{-1, -1}, {1, -1}, {0.3f, 1.2f}}, Color::hex(0x3E7A34))
                                  .withOutline(outlineWidth, outline));
        scene->frame();
        return scene;
    };
    for (const float width : {0.07f, 0.2f}) {  // about 1.3 and 3.6 pixels on this screen
        const auto apart = paint(width, 0.99f);
        const auto joined = paint(width, 1.0f);
        ASSERT_TRUE(apart->host && joined->host);
        // The software rasteriser snaps edges to its own grid, so a pixel here and there along
        // an edge lands on the other side of it; nothing more than that.
        long total = 0;
        int flipped = 0;
        for (int y = 0; y < apart->pixels.height; ++y) {
            for (int x = 0; x < apart->pixels.width; ++x) {
                const Rgb a = rgb(apart->pixels.at(x, y)), b = rgb(joined->pixels.at(x, y));
                const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                total += d;
                if (d > 24) ++flipped;
            }
        }
        const double pixels = static_cast<double>(apart->pixels.width) * apart->pixels.height;
        EXPECT_LT(static_cast<double>(total) / pixels, 0.5) << "outline " << width;
        EXPECT_LE(flipped, 32) << "outline " << width;  // of some 700 pixels along the three edges
    }
}
