#pragma once
// The campaign level's on-screen controls: the two special-arrow buttons, the healer and
// triple-shot booster buttons, the head-shot gold counter, and the pause, win and lose panels.
// The buttons that call these operations make the click sound themselves.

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
class Button;
class Image;
class Label;
}  // namespace platform::ui
namespace shell {
class AudioManager;
class GameManager;
}  // namespace shell

namespace campaign {

class CampaignManager;
class LevelArcher;

class CampaignUIController : public platform::SingleInstance<CampaignUIController, platform::InstanceScope::Scene> {
public:
    CampaignUIController() : SingleInstance(platform::Tick::None) {}

    platform::Ref<platform::GameObject> LoseGameUI;
    platform::Ref<platform::GameObject> WinGameUI;
    platform::Ref<platform::GameObject> PauseGameUI;
    // The booster buttons, each with a UseSkillController and a Button.
    platform::Ref<platform::GameObject> healthGO;
    platform::Ref<platform::GameObject> multipArrowGO;
    platform::Ref<platform::ui::Label> txtMultipArrow;
    platform::Ref<platform::ui::Label> txtHealth;
    platform::Ref<platform::GameObject> focusArrow1;
    platform::Ref<platform::GameObject> focusArrow2;
    platform::Ref<platform::ui::Image> imgArrow1;
    platform::Ref<platform::ui::Image> imgArrow2;
    platform::Ref<platform::ui::Label> txtArrow1;
    platform::Ref<platform::ui::Label> txtArrow2;
    platform::Ref<platform::ui::Button> btnArrow1;
    platform::Ref<platform::ui::Button> btnArrow2;
    platform::Ref<platform::ui::Label> txtGoldHeadShot;
    // Arrow pictures by arrow catalogue index.
    std::vector<platform::VectorShape> arrImage;

    platform::Link<economy::Currency> currency;
    platform::Link<shell::GameManager> gameManager;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<shell::AudioManager> audioManager;
    platform::Link<CampaignManager> campaignManager;
    LevelArcher* playerController = nullptr;  // refreshed from the scene's archer on every use

    int MultipArrow = 0;
    int Health = 0;
    bool usingarrow1 = false;
    bool usingarrow2 = false;

    // Button operations.
    void UseHealth();
    void UseMultipArrow();
    void UserArrow1();
    void UserArrow2();
    void ActivatePauseGameUI();
    void DeactivatePauseGameUI();
    // Shown by the level controller when the level ends.
    void ActivateWinGameUI();
    void ActivateLoseGameUI();

    void UpdateArrow();
    void UpdateUI();
    void UpdateCoinHeadShot();
    // Leaves the level for the scene of this build index (the banner goes first).
    void LoadLevel(int level);

    void start() override;

private:
    LevelArcher* player();
    void userArrow(bool& usingArrow, platform::Ref<platform::GameObject>& focus, int equippedId);
    void showArrowPicture(platform::ui::Image* image, int arrowId) const;
    void startCoolDown(platform::Ref<platform::GameObject>& button);
    static void setInteractable(platform::GameObject* buttonObject, bool on);
    static void show(platform::Ref<platform::GameObject>& object, bool visible);
};

}  // namespace campaign
