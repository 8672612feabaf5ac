#include "content/enemies/template_parts.h"

#include "platform/physics/box_collider2d.h"
#include "platform/storage/asset_folder.h"

#include <string>

namespace content {

using namespace platform;

FigureLibrary& enemyFigures(Engine& engine) {
    if (FigureLibrary* library = FigureLibrary::of(engine)) return *library;
    return engine.addSystem<FigureLibrary>(assetPath("figures"));
}

GameObject& childPart(GameObject& parent, std::string_view name, Vec2 at) {
    GameObject& o = parent.engine().createObject(std::string(name), &parent.transform());
    o.transform().setLocalPosition({at.x, at.y, 0.0f});
    return o;
}

GameObject& hitZone(GameObject& owner, std::string_view name, int layer, const ZoneTuning& zone, float scale) {
    GameObject& o = childPart(owner, name, vec(zone.centre) * scale);
    o.setLayer(layer);
    o.addComponent<BoxCollider2D>(vec(zone.size) * scale).setTrigger(true);
    return o;
}

}  // namespace content
