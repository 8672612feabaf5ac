/*
 * Keeps a slot for each catalogue ability and fills the slots of owned ones with icon objects
 * placed under this list. DestroySkils empties the slots, so the next UpdateUI builds the icons
 * afresh.
 */
#include "infinity/ui/parent_skills_pause_game.h"

#include "economy/items_manager.h"
#include "platform/ui/image.h"

namespace infinity {

void parentSkillsPauseGame::start() {
    itemsManager = economy::ItemsManager::Instance();
    makeSlots();
    UpdateUI();
}

void parentSkillsPauseGame::makeSlots() {
    const economy::ItemsManager* items = itemsManager.get();
    // Only ever grows, so icons already held keep their place; UpdateUI indexes the slots by
    // catalogue number and relies on this length.
    if (items && arrSkills.size() < items->arrSkills.size()) arrSkills.resize(items->arrSkills.size());
}

void parentSkillsPauseGame::UpdateUI() {
    economy::ItemsManager* items = itemsManager.get();
    if (!items || !imgSkill) return;
    makeSlots();
    for (std::size_t i = 0; i < items->arrSkills.size(); ++i) {
        const economy::Skill& skill = items->arrSkills[i];
        // A slot already showing its icon keeps it: opening the list twice shows one.
        if (!skill.WasOwned || arrSkills[i]) continue;
        platform::GameObject& icon = engine().instantiate(imgSkill, {}, {}, &transform());
        if (auto* image = icon.getComponent<platform::ui::Image>(); image && pictures) image->setShape(pictures(skill.icon));
        arrSkills[i] = &icon;
    }
}

void parentSkillsPauseGame::DestroySkils() {
    for (platform::Ref<platform::GameObject>& slot : arrSkills) {
        if (platform::GameObject* icon = slot.get()) engine().destroy(*icon);
        // The slot must be emptied here, since UpdateUI skips a slot that still holds an icon.
        slot = nullptr;
    }
}

}  // namespace infinity
