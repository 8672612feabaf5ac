/*
 * Fills the level panel from the game manager's reward records and the items catalogue, and
 * switches between the carried arrows and the list to choose from. SetUp takes the links first,
 * since the arrow slots it refreshes at the end are read through them. The carried arrow ids live
 * in the game manager, so a repaired id is written back there.
 */
#include "campaign/detail_level.h"

#include "campaign/choose_skill_parent.h"
#include "campaign/level_scene_index.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_format.h"
#include "shell/game_manager.h"
#include "shell/level_loader.h"

#include <string>

namespace campaign {

namespace {

// Calls setActive only when the state really changes; an empty reference is skipped.
void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

// An index outside the list leaves the picture that was already there.
void showPicture(platform::ui::Image* image, const std::vector<platform::VectorShape>& pictures, int index) {
    if (image && index >= 0 && index < static_cast<int>(pictures.size()))
        image->setShape(pictures[static_cast<std::size_t>(index)]);
}

}  // namespace

// The caption comes from the 1-based level field, while the 0-based id picks the reward record, so
// the field must be set before this call.
void DetailLevel::SetUp(int id) {
    currency = economy::Currency::Instance();
    gameManager = shell::GameManager::Instance();
    itemsManager = economy::ItemsManager::Instance();
    if (platform::ui::Label* text = txtLevel.get()) text->setText("LEVEL " + std::to_string(level));
    const shell::GameManager* gm = gameManager.get();
    const bool known = gm && id >= 0 && id < static_cast<int>(gm->arrEnchantedLevel.size());
    // A missing game manager passes this check; only an id outside the existing records breaks the
    // expectation.
    platform::expect(!gm || known, "a level button for a level without a reward record");
    if (known) {
        const shell::CapaignReward& record = gm->arrEnchantedLevel[static_cast<std::size_t>(id)];
        if (platform::ui::Label* gold = txtCountItem1.get())
            gold->setText(platform::ui::formatQuantity(static_cast<std::int64_t>(record.goldReward)));
        if (platform::ui::Label* arrows = txtCountItem3.get())
            arrows->setText(platform::ui::formatQuantity(record.countArrowReward));
        showPicture(imgItem2.get(), arrWeaponPartImage, record.weaponPartIdReward);
        showPicture(imgItem3.get(), arrArrowImage, record.arrowIdReward);
    }
    // The test of known comes first because it also guards the game manager pointer. A level
    // without a record shows no collected marks.
    const bool collected = known && gm->arrEnchantedLevel[static_cast<std::size_t>(id)].WasGetReward;
    setShown(getRewardItem1, collected);
    setShown(getRewardItem2, collected);
    setShown(getRewardItem3, collected);
    UpdateArrow();
    ExitChooseArrowUI();
}

// Takes the id by reference, so replacing an unknown arrow changes the game manager's own value,
// not just what is drawn.
void DetailLevel::showArrow(int slot, int& arrowId, platform::ui::Image* image, platform::ui::Label* count,
                            platform::ui::Label* name) {
    const economy::ItemsManager* items = itemsManager.get();
    if (!items) return;
    const int arrows = static_cast<int>(items->arrArrows.size());
    if (arrowId < 0 || arrowId >= arrows) {
        // A carried arrow the catalogue does not have goes back to the slot's first choice.
        const int fallback = slot < arrows ? slot : (arrows > 1 ? 1 : 0);
        platform::Log::warning("Carried arrow " + std::to_string(slot) + " is " + std::to_string(arrowId) +
                               ", which the arrow catalogue does not have; it carries arrow " +
                               std::to_string(fallback) + " instead");
        arrowId = fallback;
    }
    // Still true after the fallback when the catalogue is empty: id 0 is not below a size of 0,
    // and the name lookup further down would read past the end.
    if (arrowId >= arrows) return;
    showPicture(image, arrArrowImage, arrowId);
    if (count) count->setText(platform::ui::formatQuantity(currency ? currency->GetCountArrow(arrowId) : 0));
    if (name) name->setText(items->arrArrows[static_cast<std::size_t>(arrowId)].name);
}

// Looks up the catalogue and the currency again if their links are empty, but not the game
// manager: until SetUp has linked that one, this does nothing.
void DetailLevel::UpdateArrow() {
    if (!itemsManager) itemsManager = economy::ItemsManager::Instance();
    if (!currency) currency = economy::Currency::Instance();
    shell::GameManager* gm = gameManager.get();
    if (!gm) return;
    showArrow(1, gm->idArrow1Equip, imgArrow1.get(), txtArrow1.get(), txtnameArrow1.get());
    showArrow(2, gm->idArrow2Equip, imgArrow2.get(), txtArrow2.get(), txtnameArrow2.get());
}

// The list is shown even if no chooser is found in it; in that case it is just not filled for the
// slot.
void DetailLevel::OpenChooseArrowUI(int id) {
    setShown(arrowBoxUI, false);
    setShown(chooseArrowUI, true);
    platform::GameObject* list = chooseArrowUI.get();
    ChooseSkillParent* chooser = list ? list->getComponentInChildren<ChooseSkillParent>(true) : nullptr;
    if (!chooser) return;
    chooser->SetUp(id);
    // The entries stand in their places before the next touch is tested against them.
    if (auto* layout = chooser->gameObject().getComponent<platform::ui::LayoutGroup>()) layout->apply();
}

void DetailLevel::ExitChooseArrowUI() {
    setShown(chooseArrowUI, false);
    setShown(arrowBoxUI, true);
}

// Starts the level held in the level field, not the id last given to SetUp.
void DetailLevel::LoadLevel() {
    if (shell::LevelLoader* loader = levelLoader.get()) loader->LoadLevel(levelSceneIndex(level));
}

}  // namespace campaign
