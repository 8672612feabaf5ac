#pragma once
// A small archer-like figure for the dressing tests: a head, clothes and a bow, each in its
// own part, skins that cover their parts, skin tables for the stand-in catalogue of the
// managers' tests, and a figure built the way the menu builds one (the figure object with its
// animation driver, a child per skin part).

#include "combat/body_part.h"
#include "economy/archer_skins.h"
#include "economy/items_manager.h"
#include "economy/managers_world.h"
#include "economy/wardrobe/body_part_ui.h"
#include "economy/wardrobe/head_part_ui.h"
#include "economy/wardrobe/player_ui_controller.h"
#include "economy/wardrobe/weapon_part_ui.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_json_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace wardrobetest {

using namespace platform;

inline constexpr const char* kDressingFigure = R"({
  "name": "dummy",
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 1 }, { "name": "bow", "parent": "body", "x": 0.4 } ],
  "slots": [
    { "name": "hat", "bone": "body", "attachment": "hat", "part": "head" },
    { "name": "torso", "bone": "body", "attachment": "torso", "part": "body" },
    { "name": "bow", "bone": "bow", "attachment": "bow", "part": "bow" },
    { "name": "string", "bone": "bow", "attachment": "string", "part": "bow" }
  ],
  "skins": {
    "default": {
      "hat": { "hat": [ { "type": "circle", "y": 0.8, "radius": 0.3, "color": "#ffffff" } ] },
      "torso": { "torso": [ { "type": "box", "width": 0.6, "height": 1, "color": "#ffffff" } ] },
      "bow": { "bow": [ { "type": "box", "width": 0.1, "height": 1, "color": "#ffffff" } ] },
      "string": { "string": [ { "type": "box", "width": 0.02, "height": 1, "color": "#ffffff" } ] }
    },
    "outfit-default": {
      "hat": { "hat": [ { "type": "circle", "y": 0.8, "radius": 0.3, "color": "#e0c0a0" } ] },
      "torso": { "torso": [ { "type": "box", "width": 0.6, "height": 1, "color": "#3050a0" } ] }
    },
    "outfit-cowboy": {
      "hat": { "hat": [ { "type": "circle", "y": 0.8, "radius": 0.35, "color": "#804020" } ] },
      "torso": { "torso": [ { "type": "box", "width": 0.6, "height": 1, "color": "#a06030" } ] }
    },
    "outfit-clown": {
      "hat": { "hat": [ { "type": "circle", "y": 0.8, "radius": 0.3, "color": "#ff4040" } ] },
      "torso": { "torso": [ { "type": "box", "width": 0.6, "height": 1, "color": "#ffff40" } ] }
    },
    "head-dragon": { "hat": { "hat": [ { "type": "circle", "y": 0.8, "radius": 0.4, "color": "#40a040" } ] } },
    "bow_2": { "bow": { "bow": [ { "type": "box", "width": 0.1, "height": 1, "color": "#806040" } ] } },
    "bowbasic_4": { "bow": { "bow": [ { "type": "box", "width": 0.1, "height": 1.1, "color": "#604020" } ] } },
    "bowbounce_3": {
      "bow": { "bow": [ { "type": "box", "width": 0.1, "height": 1.2, "color": "#2080c0" } ] },
      "string": { "string": [ { "type": "box", "width": 0.02, "height": 1.2, "color": "#c0e0ff" } ] }
    }
  },
  "animations": {
    "Idle": { "duration": 2, "bones": { "body": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 5 } ] } } },
    "Run": { "duration": 1, "bones": { "body": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": -10 } ] } } }
  }
})";

inline std::shared_ptr<const SkeletonData> dressingFigure() {
    auto result = parseSkeletonJson(kDressingFigure, "dummy.json");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.data;
}

// For the stand-in catalogue: heads 4, 7, 15; clothes 4, 3; bows 1, 2, 3. Head 15 has no row;
// bow 3 names a skin the figure lacks.
inline economy::ArcherSkins dressingTables() {
    economy::ArcherSkins skins;
    skins.head = {"head", "outfit-default", {{4, "outfit-cowboy"}, {7, "head-dragon"}}};
    skins.body = {"body", "outfit-default", {{4, "outfit-cowboy"}, {3, "outfit-clown"}}};
    skins.bow = {"bow", "bow_2", {{1, "bowbasic_4"}, {2, "bowbounce_3"}, {3, "bowtriple_2"}}};
    return skins;
}

struct DressedFigure {
    GameObject* object = nullptr;
    SkeletonAnimation* animation = nullptr;
    combat::BodyPart* driver = nullptr;
    economy::HeadPartUI* head = nullptr;
    economy::BodyPartUI* body = nullptr;
    economy::WeaponPartUI* bow = nullptr;
    economy::PlayerUIController* controller = nullptr;

    // The skin each slot of a part shows; "" when the part's slots disagree.
    std::string skinOf(std::string_view part) const {
        const Skeleton& skeleton = animation->skeleton();
        std::string skin;
        for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
            if (skeleton.data().slots[i].part != part) continue;
            const std::string& name = skeleton.slotSkin(static_cast<int>(i)).name;
            if (!skin.empty() && skin != name) return "";
            skin = name;
        }
        return skin;
    }
    // Every slot with a setup attachment draws one: nothing of the figure went missing.
    bool drawsEverySlot() {
        const Skeleton& skeleton = animation->posedSkeleton();
        for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
            if (!skeleton.slotAttachment(static_cast<int>(i))) return false;
        }
        return true;
    }
};

class DressingWorld : public managers_test::ManagersWorld {
protected:
    economy::ItemsManager& items(economy::Catalogue catalogue = managers_test::smallCatalogue()) {
        auto& manager = engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(std::move(catalogue));
        return manager;
    }

    // The menu's way: the figure object with its driver, one child per skin part, and the
    // controller on a root above them, which dresses the figure when the scene starts.
    DressedFigure figure(const std::string& name = "Archer") {
        Engine::ConstructionScope scope(engine());
        DressedFigure f;
        GameObject& root = engine().createObject(name);
        f.controller = &root.addComponent<economy::PlayerUIController>();
        f.object = &engine().createObject("Figure", &root.transform());
        f.animation = &f.object->addComponent<SkeletonAnimation>(data_);
        f.driver = &f.object->addComponent<combat::BodyPart>();
        const economy::ArcherSkins tables = dressingTables();
        auto part = [&](auto& component, const char* partName, const economy::SkinTable& table) {
            GameObject& child = engine().createObject(partName, &f.object->transform());
            auto& added = child.addComponent<std::remove_reference_t<decltype(*component)>>();
            added.skins = table;
            component = &added;
            return &child;
        };
        f.controller->arrBodyPart = {f.object, part(f.head, "Head", tables.head), part(f.body, "Body", tables.body),
                                     part(f.bow, "Bow", tables.bow)};
        return f;
    }

    std::shared_ptr<const SkeletonData> data_ = dressingFigure();
};

}  // namespace wardrobetest
