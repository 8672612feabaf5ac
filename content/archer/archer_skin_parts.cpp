/*
 * Hangs the head, clothes and bow parts under an archer's figure and loads the tables they dress
 * from. Each part is a child object whose component is handed the shared figure animation and its
 * own table.
 */
#include "content/archer/archer_skin_parts.h"

#include "economy/wardrobe/body_part_ui.h"
#include "economy/wardrobe/head_part_ui.h"
#include "economy/wardrobe/weapon_part_ui.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"

namespace content {

using namespace platform;

namespace {

// Part can be any component with skeletonAnimation and skins fields. It keeps a plain pointer to
// the figure's animation, so the figure has to live as long as the part.
template <class Part>
GameObject& addPart(Engine& engine, std::string name, GameObject& figureObject, SkeletonAnimation& figure,
                    const economy::SkinTable& table) {
    GameObject& object = engine.createObject(std::move(name), &figureObject.transform());
    auto& part = object.addComponent<Part>();
    part.skeletonAnimation = &figure;
    part.skins = table;
    return object;
}

}  // namespace

ArcherSkinParts addArcherSkinParts(Engine& engine, GameObject& figureObject, SkeletonAnimation& figure,
                                   const economy::ArcherSkins& skins) {
    ArcherSkinParts parts;
    parts.head = &addPart<economy::HeadPartUI>(engine, "HeadPart", figureObject, figure, skins.head);
    parts.body = &addPart<economy::BodyPartUI>(engine, "BodyPart", figureObject, figure, skins.body);
    parts.bow = &addPart<economy::WeaponPartUI>(engine, "BowPart", figureObject, figure, skins.bow);
    return parts;
}

// A failed load is logged here and still returned as an empty optional, so callers need only test
// for a value.
std::optional<economy::ArcherSkins> shippedArcherSkins() {
    economy::ArcherSkinsLoad load = economy::loadArcherSkins(assetPath(economy::kArcherSkinsFile));
    if (!load.skins) Log::error(load.error);
    // The move is needed because this is a member of a local, which a return statement would
    // otherwise copy.
    return std::move(load.skins);
}

}  // namespace content
