// Pie slices with an outline, painted by the SDL backend offscreen: every pixel well inside a
// slice has the slice's colour, right up to both straight edges and the rim.

#include "offscreen_scene.h"

#include "platform/render/tessellate.h"
#include "platform/ui/image.h"
#include "platform/ui/place.h"
#include "platform/ui/widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

using namespace platform;
using namespace rendertest;

namespace {

// The slices go around one centre, each `sweep` wide, the first from `start`.
enum class Route {
    CanvasImage,     // canvas Images (a wheel on a screen)
    MirroredImage,   // the Images' mapping with x flipped, painted straight into the screen pass
    ShapeRenderer,   // world objects, through the camera
};

struct SliceCase {
    const char* name;
    Route route;
    float start;
    float sweep;
    int count;
    float size;          // outer diameter, reference pixels
    float outlineWidth;  // share of the diameter; 0: none
};

constexpr Vec2 kCentre{640, 360};
// On a 640 x 360 window a device pixel is two reference pixels.
constexpr float kDevicePixel = 2.0f;
constexpr Color kOutline = Color::hex(0x2A1E14);
const Color kColours[] = {Color::hex(0xE0C040), Color::hex(0x40A0E0), Color::hex(0xE05050),
                          Color::hex(0x60D070), Color::hex(0xC070E0), Color::hex(0xF0A060),
                          Color::hex(0x50E0D0), Color::hex(0xF0F0F0)};

Color colourOf(int slice) { return kColours[static_cast<std::size_t>(slice) % std::size(kColours)]; }

VectorShape slicePicture(const SliceCase& c, int slice) {
    VectorShape shape =
        VectorShape::ring(0.0f, 0.5f, c.start + c.sweep * static_cast<float>(slice), c.sweep, Paint(colourOf(slice)));
    if (c.outlineWidth > 0.0f) shape.withOutline(c.outlineWidth, kOutline);
    return shape;
}

// The slices' unit box (what an Image maps onto its rectangle), on the screen.
Transform2D boxToScreen(const SliceCase& c) {
    const float mirror = c.route == Route::MirroredImage ? -1.0f : 1.0f;
    return Transform2D::translation(kCentre) * Transform2D::scaling({mirror * c.size, c.size});
}

struct MirroredSlices : ScreenPainter {
    const SliceCase* slices = nullptr;
    void paint(DrawList& list) override {
        list.setTransform(boxToScreen(*slices));
        for (int k = 0; k < slices->count; ++k) drawVectorShape(list, slicePicture(*slices, k));
        list.setTransform({});
    }
};

struct Probe {
    int slice;
    Vec2 at;  // reference pixels
};

// Points inside each slice, in the slice's own terms, kept this far (reference pixels) from
// its edges: clear of the outline and its fringe.
std::vector<Probe> probesOf(const SliceCase& c, float margin) {
    std::vector<Probe> probes;
    const Transform2D toScreen = boxToScreen(c);
    const float radius = c.size * 0.5f;
    for (int k = 0; k < c.count; ++k) {
        const float from = c.start + c.sweep * static_cast<float>(k);
        for (const float r : {0.35f, 0.6f, 0.8f, 0.92f}) {
            if (radius * (1.0f - r) < margin) continue;
            constexpr int kSteps = 24;
            for (int s = 1; s < kSteps; ++s) {
                const float along = c.sweep * static_cast<float>(s) / kSteps;
                const float toEdge = std::min(std::fabs(along), std::fabs(c.sweep - along));
                if (toEdge < 90.0f && r * radius * std::sin(toEdge * kDegToRad) < margin) continue;
                const float a = (from + along) * kDegToRad;
                probes.push_back({k, toScreen.apply(Vec2{std::cos(a), std::sin(a)} * (0.5f * r))});
            }
        }
    }
    return probes;
}

void paintSlices(OffscreenScene& scene, const SliceCase& c, MirroredSlices& mirrored) {
    switch (c.route) {
        case Route::CanvasImage: {
            ui::Canvas& canvas = ui::createCanvas(scene.engine, "Wheel");
            for (int k = 0; k < c.count; ++k) {
                ui::Image& image = ui::createImage(canvas.gameObject(), "Slice", ui::Place::centered({c.size, c.size}),
                                                   Color::white());
                image.setShape(slicePicture(c, k));
            }
            break;
        }
        case Route::MirroredImage:
            mirrored.slices = &c;
            RenderSystem::of(scene.engine)->addScreenPainter(mirrored);
            break;
        case Route::ShapeRenderer: {
            // 72 reference pixels to a world unit under this camera.
            const float units = c.size / 72.0f;
            for (int k = 0; k < c.count; ++k) {
                VectorShape shape = slicePicture(c, k);
                shape.size = shape.size * units;
                shape.outlineWidth *= units;
                scene.shape({0, 0}, shape);
            }
            break;
        }
    }
}

}  // namespace

TEST(CanvasSlice, OutlinedSlicesAreFilledUpToTheirEdges) {
    const SliceCase cases[] = {
        {"the wheel: six slices from 0, an outline hiding the fill's edge", Route::CanvasImage, 0, 60, 6, 300, 0.012f},
        {"the wheel turned a quarter slice", Route::CanvasImage, 15, 60, 6, 300, 0.012f},
        {"the wheel turned half a slice", Route::CanvasImage, 30, 60, 6, 300, 0.012f},
        {"a small wheel, a wide outline", Route::CanvasImage, 0, 60, 6, 160, 0.03f},
        {"a large wheel", Route::CanvasImage, -90, 60, 6, 640, 0.008f},
        {"eight slices", Route::CanvasImage, 0, 45, 8, 300, 0.012f},
        {"three slices", Route::CanvasImage, 90, 120, 3, 300, 0.012f},
        {"one slice wider than a half turn", Route::CanvasImage, 0, 200, 1, 300, 0.012f},
        {"clockwise slices", Route::CanvasImage, 0, -60, 6, 300, 0.012f},
        {"an outline too thin to hide the fill's edge", Route::CanvasImage, 0, 60, 6, 300, 0.004f},
        {"no outline", Route::CanvasImage, 0, 60, 6, 300, 0.0f},
        {"mirrored", Route::MirroredImage, 0, 60, 6, 300, 0.012f},
        {"mirrored, turned", Route::MirroredImage, 15, 60, 6, 300, 0.012f},
        {"world objects", Route::ShapeRenderer, 0, 60, 6, 300, 0.012f},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenScene scene({640, 360});
        ASSERT_TRUE(scene.host);
        MirroredSlices mirrored;
        paintSlices(scene, c, mirrored);
        scene.frame();
        if (c.route == Route::MirroredImage) RenderSystem::of(scene.engine)->removeScreenPainter(mirrored);

        const float outline = c.outlineWidth * c.size;
        const std::vector<Probe> probes = probesOf(c, outline * 0.5f + 2.5f * kDevicePixel);
        ASSERT_GT(probes.size(), static_cast<std::size_t>(c.count * 20));
        int wrong = 0;
        std::ostringstream first;
        for (const Probe& p : probes) {
            const Color want = colourOf(p.slice);
            const Rgb expected{static_cast<int>(std::lround(want.r * 255)), static_cast<int>(std::lround(want.g * 255)),
                               static_cast<int>(std::lround(want.b * 255))};
            const auto result = near(rgb(scene.atReference(p.at)), expected, 6);
            if (result) continue;
            if (wrong++ < 4) first << "\n  slice " << p.slice << " at (" << p.at.x << ", " << p.at.y << "): " << result.message();
        }
        EXPECT_EQ(wrong, 0) << "of " << probes.size() << " points inside the slices" << first.str();
    }
}
