#include "content/level_map/map_painting.h"

#include "platform/render/transform2d.h"

namespace content {

void MapPainting::draw(platform::DrawList& list, const platform::ui::GraphicContext& context) const {
    const platform::Color tint = drawnColor(context.alpha);
    const platform::Rect& rect = context.canvasRect;
    if (tint.a <= 0.0f || rect.empty() || size_.x <= 0.0f || size_.y <= 0.0f) return;
    const platform::Transform2D saved = list.transform();
    list.setTransform(saved * platform::Transform2D::translation(rect.min()) *
                      platform::Transform2D::scaling({rect.width / size_.x, rect.height / size_.y}));
    for (const platform::VectorShape& shape : shapes_) platform::drawVectorShape(list, shape, tint);
    list.setTransform(saved);
}

}  // namespace content
