#pragma once
// The level details panel of the campaign map: the level's number, what it pays the first
// time it is won (gold, a bow fragment, special arrows) with a mark on each part already
// taken, and the two special arrows the archer will carry into it. Either carried arrow can be
// swapped from the list of special arrows; the play button starts the level through the scene
// loader. Its buttons make the click sound themselves.

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"
#include "platform/render/vector_shape.h"

#include <vector>

namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy
namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui
namespace shell {
class GameManager;
class LevelLoader;
}  // namespace shell

namespace campaign {

class DetailLevel : public platform::SingleInstance<DetailLevel, platform::InstanceScope::Scene> {
public:
    DetailLevel() : SingleInstance(platform::Tick::None) {}

    platform::Ref<shell::LevelLoader> levelLoader;
    platform::Ref<platform::ui::Label> txtLevel;
    platform::Ref<platform::ui::Image> imgItem2;       // the bow fragment's picture
    platform::Ref<platform::ui::Image> imgItem3;       // the arrows' picture
    platform::Ref<platform::ui::Label> txtCountItem1;  // gold
    platform::Ref<platform::ui::Label> txtCountItem3;  // arrows
    platform::Ref<platform::GameObject> getRewardItem1;
    platform::Ref<platform::GameObject> getRewardItem2;
    platform::Ref<platform::GameObject> getRewardItem3;
    platform::Ref<platform::ui::Image> imgArrow1;
    platform::Ref<platform::ui::Image> imgArrow2;
    platform::Ref<platform::ui::Label> txtArrow1;
    platform::Ref<platform::ui::Label> txtArrow2;
    platform::Ref<platform::ui::Label> txtnameArrow1;
    platform::Ref<platform::ui::Label> txtnameArrow2;
    platform::Ref<platform::GameObject> arrowBoxUI;     // the carried arrows
    platform::Ref<platform::GameObject> chooseArrowUI;  // the list, with a ChooseSkillParent
    int level = 1;                                      // 1-based, set by the map
    platform::Link<shell::GameManager> gameManager;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<economy::Currency> currency;
    // Pictures by arrow catalogue index and by weapon-part catalogue index.
    std::vector<platform::VectorShape> arrArrowImage;
    std::vector<platform::VectorShape> arrWeaponPartImage;

    // Fills the panel for the level of index `id` (from 0).
    void SetUp(int id);
    void UpdateArrow();
    // The slot buttons: `id` is the slot, 1 or 2.
    void OpenChooseArrowUI(int id);
    void ExitChooseArrowUI();
    void LoadLevel();

private:
    void showArrow(int slot, int& arrowId, platform::ui::Image* image, platform::ui::Label* count,
                   platform::ui::Label* name);
};

}  // namespace campaign
