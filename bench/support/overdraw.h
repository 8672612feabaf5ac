/*
 * Software-rasterises the mesh commands of a draw list to count the pixels they touch, without
 * drawing anything. The commands are walked in paint order and their triangles tested one pixel
 * centre at a time. Each command's count becomes a share of the screen, which goes both into the
 * total and into an entry of its own; the entries are then sorted and cut to the largest eight.
 */
#pragma once
// How many screens' worth of pixels a frame's draw list paints.

#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

// Pixels painted, counted as a rasteriser counts them (each pixel whose centre a triangle
// covers, once per triangle), over the pixels of the screen, and the commands that paint
// the most, named by space, sorting layer and order.
struct Overdraw {
    double screens = 0.0;
    struct Command {
        platform::DrawState state;
        double screens;
        std::uint32_t triangles;
    };
    std::vector<Command> largest;
};

inline Overdraw overdraw(const platform::DrawList& list, platform::Vec2 size) {
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const double screen = static_cast<double>(width) * height;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    Overdraw result;
    for (const std::uint32_t c : list.paintOrder()) {
        const platform::DrawCommand& command = list.commands()[c];
        if (command.kind != platform::DrawCommand::Kind::Mesh) continue;
        long pixels = 0;
        for (std::uint32_t k = command.firstIndex; k + 2 < command.firstIndex + command.indexCount; k += 3) {
            // Indices count from the command's own first vertex, so the base is added before the
            // shared vertex array is read.
            const std::uint32_t base = command.firstVertex;
            platform::Vec2 a = v[base + idx[k]].position, b = v[base + idx[k + 1]].position, d = v[base + idx[k + 2]].position;
            const float area = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
            if (area == 0.0f) continue;
            // Swapping two corners gives both windings a positive area, so one set of sign tests
            // serves for either.
            if (area < 0.0f) std::swap(b, d);
            // The box is clamped to the screen; for a triangle well outside, the first pixel lies
            // past the last and the loops do nothing.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, d.x}))));
            const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, d.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, d.y}))));
            const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, d.y}))));
            auto edge = [](platform::Vec2 p, platform::Vec2 q, float x, float y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    // Corners (0,0), (4,0) and (0,4) on a 4 by 4 screen pass 4, 3, 2 and 1 centres
                    // in the four rows: 10 pixels, or 10 / 16 = 0.625 screens.
                    if (edge(a, b, px, py) >= 0.0f && edge(b, d, px, py) >= 0.0f && edge(d, a, px, py) > 0.0f) ++pixels;
                }
            }
        }
        result.screens += static_cast<double>(pixels) / screen;
        result.largest.push_back({command.state, static_cast<double>(pixels) / screen, command.indexCount / 3});
    }
    std::sort(result.largest.begin(), result.largest.end(),
              [](const Overdraw::Command& l, const Overdraw::Command& r) { return l.screens > r.screens; });
    if (result.largest.size() > 8) result.largest.resize(8);
    return result;
}

}  // namespace bench
