/*
 * Dresses an archer figure by handing skin numbers to the skin parts among its body parts. Setup()
 * reads what is worn and applies head, clothes and bow, while the previews change only the head or
 * the clothes and store nothing, so a later Setup() returns the figure to what is worn. The first
 * controller to wake that is not preview-only is published for the scene.
 */
#include "economy/wardrobe/player_ui_controller.h"

#include "combat/animation_states.h"
#include "combat/body_part.h"
#include "economy/items_manager.h"
#include "economy/wardrobe/body_part_ui.h"
#include "economy/wardrobe/head_part_ui.h"
#include "economy/wardrobe/weapon_part_ui.h"
#include "economy/worn_skins.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"

#include <string>

namespace economy {

namespace {

// The skin number of entry `id` of a list; 0 (the default) when there is no such entry.
int skinOfEntry(const std::vector<Outfit>& list, int id, const char* listName) {
    // The id is a position in the list, while the result is that entry's idSkin, which may be a
    // different number. The test for a negative id comes first, because the cast would turn -1
    // into a huge index.
    if (id >= 0 && static_cast<std::size_t>(id) < list.size()) return list[static_cast<std::size_t>(id)].idSkin;
    platform::Log::warning(std::string("wardrobe: ") + listName + " has no entry " + std::to_string(id) +
                           "; showing the default");
    return 0;
}

}  // namespace

PlayerUIController::~PlayerUIController() { platform::withdrawView<PlayerUIController>(*this); }

PlayerUIController* PlayerUIController::Instance() { return platform::publishedView<PlayerUIController>(); }

void PlayerUIController::awake() {
    if (!previewOnly && !Instance()) platform::publishView<PlayerUIController>(*this, platform::InstanceScope::Scene);
}

void PlayerUIController::Setup() {
    // A time scale of 0 is set back to 1; any other scale is kept.
    if (engine().time().timeScale == 0.0f) engine().setTimeScale(1.0f);
    // Without an items manager the clothes and head fall back to skin 0, while idWeapon keeps its
    // earlier value.
    idClother = 0;
    idHead = 0;
    if (const ItemsManager* items = ItemsManager::Instance()) {
        const WornSkins worn = wornSkins(*items);
        idClother = worn.body;
        idHead = worn.head;
        idWeapon = worn.weapon;
    }
    for (const auto& part : arrBodyPart) {
        if (!part) continue;
        // A chain, so an object carrying several skin parts gets only the first match, in the
        // order head, clothes, bow.
        if (auto* head = part->getComponent<HeadPartUI>()) head->SetHeadSkill(idHead);
        else if (auto* body = part->getComponent<BodyPartUI>()) body->SetBodySkill(idClother);
        else if (auto* bow = part->getComponent<WeaponPartUI>()) bow->SetWeaponSkill(idWeapon);
        if (auto* driver = part->getComponent<combat::BodyPart>()) driver->SetCharacterState(combat::archer_states::Idle);
    }
}

void PlayerUIController::PreviewHead(int id) {
    const ItemsManager* items = ItemsManager::Instance();
    const int skin = items ? skinOfEntry(items->arrHeads, id, "arrHeads") : 0;
    for (const auto& part : arrBodyPart) {
        if (!part) continue;
        if (auto* head = part->getComponent<HeadPartUI>()) head->SetHeadSkill(skin);
    }
}

void PlayerUIController::PreviewBody(int id) {
    const ItemsManager* items = ItemsManager::Instance();
    const int skin = items ? skinOfEntry(items->arrClothes, id, "arrClothes") : 0;
    for (const auto& part : arrBodyPart) {
        if (!part) continue;
        if (auto* body = part->getComponent<BodyPartUI>()) body->SetBodySkill(skin);
    }
}

}  // namespace economy
