/*
 * Paints a finished DrawList through an SDL renderer. paint() clears the window, carries the
 * vertices into device pixels once, then walks the commands in paint order, gathering neighbouring
 * meshes with the same texture and clip into one batch. flushBatch() sends that batch with
 * whatever clip and texture are current, so it has to run before either changes and before text is
 * drawn, or the order on screen would break. Text bypasses the batch: drawText() takes rendered
 * textures from the cache, then scales, aligns and copies them.
 */
#include "platform/sdl/draw_list_painter.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::sdl {

namespace {

// The renderer reads the list's colours and texture coordinates in place.
static_assert(sizeof(PackedColor) == sizeof(SDL_Color) && offsetof(PackedColor, r) == offsetof(SDL_Color, r) &&
              offsetof(PackedColor, g) == offsetof(SDL_Color, g) && offsetof(PackedColor, b) == offsetof(SDL_Color, b) &&
              offsetof(PackedColor, a) == offsetof(SDL_Color, a));
// flushBatch() steps through colours and texture coordinates with the size of DrawVertex as its
// stride.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) && offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

// Rounded to the nearest step (clamp01 keeps it in range, so + 0.5 and truncation round).
Uint8 channel(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }

// Grows a rectangle outwards to whole pixels so that partly covered ones count: x 10.4 with width
// 3.2 spans 10 to 14, width 4. Negative extents become 0.
SDL_Rect outerPixels(float x, float y, float w, float h) {
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const int right = static_cast<int>(std::ceil(x + w)), bottom = static_cast<int>(std::ceil(y + h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, const FontLibrary& fonts)
    : renderer_(renderer), texts_(renderer, fonts), textures_(renderer) {
    // Two floats go to a vertex, so this holds 16384 vertices before the buffer has to grow.
    xy_.reserve(32768);
    batch_.reserve(32768);
    narrowBatch_.reserve(32768);
}

SDL_Rect DrawListPainter::clipFor(const DrawState& state, const ScreenFit& box) {
    const Rect picture = box.picture();
    SDL_Rect clip = outerPixels(picture.x, picture.y, picture.width, picture.height);
    if (state.clipped) {
        // The corner with the smallest window y is the clip's top, since y grows downwards on the
        // device.
        const Vec2 topLeft = box.toWindow({state.clip.x, state.clip.top()});
        SDL_Rect own = outerPixels(topLeft.x, topLeft.y, state.clip.width * box.scale(), state.clip.height * box.scale());
        SDL_Rect both{};
        // Rectangles that do not overlap yield an empty clip, which makes paint() skip the
        // command.
        if (!SDL_IntersectRect(&clip, &own, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    return clip;
}

void DrawListPainter::setClip(const SDL_Rect& clip) {
    // currentClip_ mirrors the renderer's clip, so an unchanged one costs no call; a clip set
    // elsewhere without updating it would break this test.
    if (sameRect(clip, currentClip_)) return;
    currentClip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip);
}

void DrawListPainter::flushBatch(std::span<const DrawVertex> vertices) {
    if (batch_.empty()) return;
    // Colours and texture coordinates are read where the list holds them; only the
    // positions are carried into device pixels. The renderer gets the vertices from the
    // batch's lowest to its highest, with indices counted from the lowest: two bytes each
    // when the span allows.
    const std::uint32_t lowest = batchLowest_;
    // Both ends count: lowest 100 and highest 103 make 4 vertices.
    const std::size_t span = static_cast<std::size_t>(batchHighest_ - lowest) + 1;
    const DrawVertex* first = vertices.data() + lowest;
    const void* indices = batch_.data();
    int indexSize = sizeof(batch_[0]);
    // At 65536 vertices the highest rebased index is 65535, the last that fits in 16 bits. With
    // lowest 70000, index 70005 becomes 5.
    if (span <= 0x10000u) {
        narrowBatch_.resize(batch_.size());
        for (std::size_t i = 0; i < batch_.size(); ++i) narrowBatch_[i] = static_cast<Uint16>(batch_[i] - lowest);
        indices = narrowBatch_.data();
        indexSize = sizeof(narrowBatch_[0]);
    } else {
        // Rebasing in place is fine because the batch is emptied right after the draw, and indices
        // already points at it.
        for (std::uint32_t& index : batch_) index -= lowest;
    }
    SDL_RenderGeometryRaw(renderer_, batchTexture_, xy_.data() + 2 * static_cast<std::size_t>(lowest), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(&first->color), sizeof(DrawVertex),
                          reinterpret_cast<const float*>(&first->uv), sizeof(DrawVertex), static_cast<int>(span),
                          indices, static_cast<int>(batch_.size()), indexSize);
    // An empty batch also tells paint() to start the vertex range afresh with the next mesh.
    batch_.clear();
}

void DrawListPainter::paint(const DrawList& list, const TextureStore& textures, const ScreenFit& box) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // An empty rectangle stands for no clip set yet. Commands with empty clips are skipped, so the
    // first one drawn always differs from it and sets its own.
    currentClip_ = {};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Color clear = list.clearColor();
    // The screen fills the window: one clear in the picture's colour.
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // Every vertex once into device pixels; commands then draw index ranges.
    const auto& vertices = list.vertices();
    xy_.resize(vertices.size() * 2);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 p = box.toWindow(vertices[i].position);
        xy_[2 * i] = p.x;
        xy_[2 * i + 1] = p.y;
    }
    const auto& indices = list.indices();

    // Meshes in a row that share a texture and a clip go to the renderer as one batch: one
    // draw and one state change where there were many.
    batch_.clear();
    // Null is also the value for untextured meshes.
    batchTexture_ = nullptr;
    for (const std::uint32_t commandIndex : list.paintOrder()) {
        const DrawCommand& command = list.commands()[commandIndex];
        const SDL_Rect clip = clipFor(command.state, box);
        if (clip.w <= 0 || clip.h <= 0) continue;
        if (!sameRect(clip, currentClip_)) {
            // The waiting triangles belong to the old clip and must be drawn before it is
            // replaced.
            flushBatch(vertices);
            setClip(clip);
        }
        if (command.kind == DrawCommand::Kind::Text) {
            // Meshes gathered so far come earlier in the paint order, so they have to land beneath
            // the text.
            flushBatch(vertices);
            drawText(list.text(command.textIndex), box);
            continue;
        }
        if (command.indexCount == 0) continue;
        SDL_Texture* texture = nullptr;
        if (command.state.texture != kNoTexture) {
            texture = textures_.get(command.state.texture, textures);
            if (!texture) {
                // A white box would be worse than nothing.
                if (!warnedMissingTexture_) Log::warning("Skipping geometry whose texture does not exist");
                warnedMissingTexture_ = true;
                continue;
            }
        }
        if (texture != batchTexture_) {
            // flushBatch() draws with batchTexture_, so the old texture must still be in place
            // here.
            flushBatch(vertices);
            batchTexture_ = texture;
        }
        const std::uint32_t base = command.firstVertex;
        if (batch_.empty()) {
            // The range starts from a real vertex of this mesh, and the loop below widens it.
            batchLowest_ = base + indices[command.firstIndex];
            batchHighest_ = batchLowest_;
        }
        const std::size_t at = batch_.size();
        batch_.resize(at + command.indexCount);
        const DrawIndex* from = indices.data() + command.firstIndex;
        std::uint32_t* to = batch_.data() + at;
        std::uint32_t lowest = batchLowest_, highest = batchHighest_;
        for (std::uint32_t k = 0; k < command.indexCount; ++k) {
            // A mesh's indices count from its own first vertex; adding the base lets meshes share
            // one batch. Base 200 and index 3 give vertex 203.
            const std::uint32_t vertex = base + from[k];
            to[k] = vertex;
            lowest = std::min(lowest, vertex);
            highest = std::max(highest, vertex);
        }
        batchLowest_ = lowest;
        batchHighest_ = highest;
    }
    // No later change of state will push out the last batch.
    flushBatch(vertices);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

void DrawListPainter::drawText(const TextRun& run, const ScreenFit& box) {
    const float devicePixels = run.size * box.scale();
    const int pixelSize = TextCache::snappedPixelSize(devicePixels);
    if (pixelSize <= 0) return;
    // Text is rendered at a snapped size and stretched to the wanted one: 33 device pixels from a
    // size of 32 give k = 1.03125. Dividing by k turns device lengths into rendered pixels.
    const float k = devicePixels / static_cast<float>(pixelSize);  // rendered pixels -> device pixels
    // A thin outline that would round to 0 is kept at 1 pixel, as 0 means none.
    const int outline = run.outlineWidth > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(run.outlineWidth * box.scale() / k)))
                            : 0;
    const int wrap = run.wrap && run.hasBox() ? std::max(1, static_cast<int>(run.box.x * box.scale() / k)) : 0;
    const CachedText* text = texts_.get(run, pixelSize, outline, wrap);
    if (!text) return;

    const float w = static_cast<float>(text->width) * k;
    const float h = static_cast<float>(text->height) * k;
    const Vec2 anchor = box.toWindow(run.position);
    float x = anchor.x, y = anchor.y;
    float spanX = 0.0f, spanY = 0.0f;  // the box the text aligns in (device pixels)
    if (run.hasBox()) {
        spanX = run.box.x * box.scale();
        spanY = run.box.y * box.scale();
        // A box's position is its bottom-left corner, hence the step up by its height.
        y = anchor.y - spanY;  // the box's top edge; y grows downwards on the device
    }
    switch (run.align) {
        case TextAlign::Left: break;
        // In a span of 100, text 60 wide moves by 20. Without a box the span is 0, so it moves by
        // -30 and centres on the anchor.
        case TextAlign::Center: x += (spanX - w) * 0.5f; break;
        case TextAlign::Right: x += spanX - w; break;
    }
    switch (run.verticalAlign) {
        case TextVerticalAlign::Top: break;
        case TextVerticalAlign::Middle: y += (spanY - h) * 0.5f; break;
        case TextVerticalAlign::Bottom: y += spanY - h; break;
    }

    const Color c = run.color;
    if (text->outline) {
        const Color o = run.outlineColor;
        // The outline reaches past the text on all sides, so its copy starts that much further up
        // and left to keep the two lined up. It is drawn first and the fill covers its middle.
        const float grow = static_cast<float>(text->outlinePixels) * k;
        int ow = 0, oh = 0;
        SDL_QueryTexture(text->outline, nullptr, nullptr, &ow, &oh);
        const SDL_FRect dst{x - grow, y - grow, static_cast<float>(ow) * k, static_cast<float>(oh) * k};
        SDL_SetTextureColorMod(text->outline, channel(o.r), channel(o.g), channel(o.b));
        SDL_SetTextureAlphaMod(text->outline, channel(o.a));
        SDL_RenderCopyF(renderer_, text->outline, nullptr, &dst);
    }
    const SDL_FRect dst{x, y, w, h};
    // Colour and alpha modulation stay on a texture between copies, so they are set again for each
    // run.
    SDL_SetTextureColorMod(text->fill, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(text->fill, channel(c.a));
    SDL_RenderCopyF(renderer_, text->fill, nullptr, &dst);
}

}  // namespace platform::sdl
