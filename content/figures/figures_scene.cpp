/*
 * Builds a scene of figures standing in a grid, each with a floor, a label and a FigureCycler that
 * drives it. The scene argument is split at its colons and turned into a list of exhibits, which
 * narrows the animations and skins each cell goes through. The grid code then measures every
 * figure, picks one cell size for all, places the exhibits and fits a camera around them. A
 * separate check reads the same argument and returns a message when it cannot be met.
 */
#include "content/figures/figures_scene.h"

#include "content/figures/figure_cycler.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/asset_folder.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace platform;

namespace {

constexpr float kSecondsPerAnimation = 2.5f;
// Height kept free at the bottom of each cell, under the floor line, for the label.
constexpr float kLabelHeight = 1.0f;

struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

// The figure's setup pose as drawn, in its own units.
Bounds measure(const std::shared_ptr<const SkeletonData>& data) {
    // Drawn large so the one-pixel edge fringe does not count.
    constexpr float kZoom = 100.0f;
    Skeleton skeleton(data);
    DrawList list;
    // The vertices come out 100 times too large, so the result is divided by the same factor at
    // the end.
    list.setTransform(Transform2D::scaling({kZoom, kZoom}));
    drawSkeleton(list, skeleton);
    Bounds b;
    bool first = true;
    for (const DrawVertex& v : list.vertices()) {
        // The first vertex seeds both corners. Starting from the zero defaults would pull the
        // origin into the box even when the figure lies away from it.
        if (first) {
            b.min = b.max = v.position;
            first = false;
        }
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y)};
    }
    // A figure that draws no vertices gets a box one unit wide and high, standing on its origin,
    // so the grid still has a size to work with.
    if (first) return {{-0.5f, 0.0f}, {0.5f, 1.0f}};
    return {b.min / kZoom, b.max / kZoom};
}

FigureLibrary& figureLibrary(Engine& engine) {
    // Uses the library the engine already has and adds one just when there is none, so building
    // the gallery again does not add a second.
    if (FigureLibrary* library = FigureLibrary::of(engine)) return *library;
    return engine.addSystem<FigureLibrary>(assetPath("figures"));
}

std::vector<std::string> animationNames(const SkeletonData& data) {
    std::vector<std::string> names;
    for (const Animation& a : data.animations) names.push_back(a.name);
    return names;
}

std::vector<std::string> skinNames(const SkeletonData& data) {
    std::vector<std::string> names;
    for (const Skin& s : data.skins) names.push_back(s.name);
    return names;
}

// What one cell shows. The two lists may be narrower than what the data holds, and several
// exhibits can share the same data.
struct Exhibit {
    std::shared_ptr<const SkeletonData> data;
    std::vector<std::string> animations;
    std::vector<std::string> skins;
};

void placeExhibit(Engine& engine, const Exhibit& exhibit, Vec2 cellCentre, Vec2 cell, float scale, const Bounds& bounds) {
    // The floor lies one label height above the bottom of the cell: a cell 4.9 high centred at 0
    // has its floor at -2.45 + 1 = -1.45.
    const float floorY = cellCentre.y - cell.y * 0.5f + kLabelHeight;
    GameObject& floor = engine.createObject("Floor");
    floor.transform().setPosition({cellCentre.x, floorY, 0.0f});
    auto& floorShape = floor.addComponent<ShapeRenderer>();
    floorShape.addShape(VectorShape::roundedRectangle({cell.x * 0.86f, 0.08f}, 0.04f, Color::hex(0x8f9a7a)));
    floorShape.addShape(VectorShape::ellipse({cell.x * 0.3f, 0.07f}, Color::hex(0x000000, 0.18f)).at({0.0f, 0.04f}));
    floorShape.setOrderInLayer(-10);

    GameObject& object = engine.createObject(exhibit.data->name);
    // The art need not be centred on its own origin. Bounds from -1 to 3 at scale 0.5 give 0.5, so
    // the object moves 0.5 to the left and the drawing sits in the middle of the cell.
    const float centreX = (bounds.min.x + bounds.max.x) * 0.5f * scale;
    object.transform().setPosition({cellCentre.x - centreX, floorY, 0.0f});
    object.transform().setLocalScale({scale, scale, 1.0f});
    auto& figure = object.addComponent<SkeletonAnimation>(exhibit.data);
    auto& renderer = object.addComponent<SkeletonRenderer>();
    renderer.setSortingLayerName(sorting_layer_names::Player);

    GameObject& labelObject = engine.createObject("Label");
    labelObject.transform().setPosition({cellCentre.x, floorY - 0.12f, 0.0f});
    auto& label = labelObject.addComponent<TextMesh>();
    label.setFontSize(20.0f);
    // Cells narrower than 2.34 units shrink the text in proportion to their width; wider ones stay
    // at 0.013.
    label.setCharacterSize(std::min(0.013f, cell.x / 20.0f / 9.0f));
    label.setVerticalAlignment(TextVerticalAlign::Top);
    label.setColor(Color::hex(0x23262b));
    label.setSortingLayerName(sorting_layer_names::Particle);

    // Added last because the cycler keeps references to the figure and the label, which must both
    // exist by now and stay alive as long as it runs.
    object.addComponent<FigureCycler>(figure, label, exhibit.animations, exhibit.skins, kSecondsPerAnimation);
}

void placeGrid(Engine& engine, const std::vector<Exhibit>& exhibits) {
    // One cell size for all, from the largest figure, each figure scaled to fit.
    std::vector<Bounds> bounds;
    float tallest = 0.0f;
    float widest = 0.0f;
    for (const Exhibit& e : exhibits) {
        bounds.push_back(measure(e.data));
        tallest = std::max(tallest, bounds.back().height());
        widest = std::max(widest, bounds.back().width());
    }
    // Caps the figure's share of a cell at 3 units high and 1.6 times that wide. A largest figure
    // 5 high and 6 wide gives 3 by 4.8, and so a cell of 7.2 by 4.9.
    const float figureHeight = std::min(tallest, 3.0f);
    const float figureWidth = std::min(widest, figureHeight * 1.6f);
    // Room around each figure for jumps, falls and long labels.
    const Vec2 cell{std::max(figureWidth * 1.5f, figureHeight * 0.95f), figureHeight * 1.3f + kLabelHeight};
    const auto count = static_cast<int>(exhibits.size());
    // Picks the column count that makes the whole grid roughly 1.9 times as wide as high. Ten
    // figures in cells of 7.2 by 4.9 give a root of about 3.6, so 4 columns, and the rounded-up
    // division below gives 3 rows.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.9f * cell.y / cell.x))), 1, std::max(1, count));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // Centres the grid on the origin with row 0 on top: 4 columns sit at -1.5, -0.5, 0.5 and
        // 1.5 cells, 3 rows at 1, 0 and -1.
        const Vec2 centre{(static_cast<float>(column) - (columns - 1) * 0.5f) * cell.x,
                          ((rows - 1) * 0.5f - static_cast<float>(row)) * cell.y};
        const Bounds& b = bounds[static_cast<std::size_t>(i)];
        // Shrinks but never enlarges, so small figures keep their relative size. In that 7.2 by
        // 4.9 cell a figure 5 high and 6 wide gets min(1, 0.6, 1.08) = 0.6. The 0.01 floors keep a
        // flat figure from dividing by zero.
        const float fit = std::min({1.0f, figureHeight / std::max(b.height(), 0.01f), cell.x * 0.9f / std::max(b.width(), 0.01f)});
        placeExhibit(engine, exhibits[static_cast<std::size_t>(i)], centre, cell, fit, b);
    }

    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.addComponent<Camera>();
    // The camera's field has the reference's shape on every screen; fit the grid into it.
    const Vec2 field = engine.referenceSize();
    const float aspect = field.y > 0.0f ? field.x / field.y : 16.0f / 9.0f;
    // The size is half the visible height, so the width is first turned into a height. Three rows
    // of 4.9 need 14.7, four columns of 7.2 need 16.2 at 16:9, and the larger gives 8.1 plus a 0.2
    // margin.
    camera.setOrthographicSize(std::max(rows * cell.y, columns * cell.x / aspect) * 0.5f + 0.2f);
    camera.setBackgroundColor(Color::hex(0xdfe6ea));
}

// NAME[:ANIMATION|poses[:SKIN]], split at the colons.
std::vector<std::string> argumentFields(std::string_view argument) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    // There is at least one field, even for an empty argument, so callers may read fields[0]
    // unchecked. Neighbouring colons give an empty field: "NAME::SKIN" picks a skin and leaves the
    // animation open.
    for (;;) {
        const std::size_t colon = argument.find(':', from);
        fields.emplace_back(argument.substr(from, colon == std::string_view::npos ? colon : colon - from));
        if (colon == std::string_view::npos) break;
        from = colon + 1;
    }
    return fields;
}

}  // namespace

std::string figureGalleryArgumentProblem(std::string_view argument) {
    const std::vector<std::string> fields = argumentFields(argument);
    if (fields.size() > 3) return "give figures:NAME, figures:NAME:ANIMATION or figures:NAME:ANIMATION:SKIN";
    // No engine is passed in here, so the check loads from a library of its own instead of the
    // shared one.
    FigureLibrary library(assetPath("figures"));
    const std::vector<std::string> names = library.figureNames();
    const std::string& name = fields[0];
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::string known;
        for (const std::string& n : names) known += " " + n;
        return "no figure \"" + name + "\"; the figures are:" + known;
    }
    const auto data = library.figure(name);
    if (!data) return "the figure \"" + name + "\" did not load";
    // An empty field and "poses" are let through, since neither names a single animation.
    if (fields.size() > 1 && !fields[1].empty() && fields[1] != "poses" && !data->findAnimation(fields[1])) {
        return name + " has no animation \"" + fields[1] + "\"";
    }
    if (fields.size() > 2 && !data->findSkin(fields[2])) return name + " has no skin \"" + fields[2] + "\"";
    return {};
}

void buildFigureGallery(Engine& engine, std::string_view argument) {
    FigureLibrary& library = figureLibrary(engine);
    std::vector<Exhibit> exhibits;
    if (argument.empty()) {
        for (const std::string& name : library.figureNames()) {
            // A figure that does not load is left out and the others are still shown.
            if (auto data = library.figure(name)) exhibits.push_back({data, animationNames(*data), skinNames(*data)});
        }
    } else {
        const std::vector<std::string> fields = argumentFields(argument);
        const std::string& name = fields[0];
        auto data = library.figure(name);
        if (!data) {
            Log::error("figures: no figure \"" + name + "\"");
        } else {
            const std::string animation = fields.size() > 1 ? fields[1] : std::string();
            std::vector<std::string> skins = skinNames(*data);
            if (fields.size() > 2) {
                // An unknown skin is logged and the full list stays in place; an unknown animation
                // below is handled the same way.
                if (data->findSkin(fields[2])) skins = {fields[2]};
                else Log::error("figures: " + name + " has no skin \"" + fields[2] + "\"");
            }
            if (animation == "poses") {
                // One exhibit per animation, side by side.
                for (const std::string& a : animationNames(*data)) exhibits.push_back({data, {a}, skins});
            } else {
                std::vector<std::string> animations = animationNames(*data);
                if (!animation.empty()) {
                    if (data->findAnimation(animation)) animations = {animation};
                    else Log::error("figures: " + name + " has no animation \"" + animation + "\"");
                }
                // Each exhibit gets a single skin, so the cells differ by skin while they step
                // through the same animations together.
                for (const std::string& skin : skins) exhibits.push_back({data, animations, {skin}});
            }
        }
    }
    placeGrid(engine, exhibits);
}

void registerFigureScenes(SceneDirectory& directory) {
    // Passes an empty argument, which buildFigureGallery takes as a request for every figure.
    directory.add("figures", "Every figure cycling through its animations and skins, with labels",
                  [](Engine& engine, const SceneLaunch&) { buildFigureGallery(engine, {}); });
    directory.add("figures:*", "One figure in every skin: figures:NAME or figures:NAME:ANIMATION",
                  [](Engine& engine, const SceneLaunch& launch) { buildFigureGallery(engine, launch.argument); },
                  figureGalleryArgumentProblem);
}

}  // namespace content
