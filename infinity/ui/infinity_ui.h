#pragma once
// The infinity run's screen controller: it opens and closes the run's panels (the ability
// offer, the archer's information, the wheel, the pause screen, the boss entrance bars, the
// lose, reborn and finish screens, the four boss health panels and the low-health flash),
// pauses the game while the offer, the wheel, the information, the pause screen or the finish
// screen is open, keeps the stat line up to date and holds the music and sound switches.
// The buttons that call these operations make the click sound themselves.

#include "infinity/run_links.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"
#include "platform/render/vector_shape.h"

#include <array>
#include <functional>
#include <string>

namespace ads {
class GoogleAds;
}
namespace economy {
class Currency;
}
namespace platform::ui {
class Image;
class Label;
class PanelAnimator;
}  // namespace platform::ui
namespace shell {
class AudioManager;
class GameManager;
class NotifFaled;
}  // namespace shell

namespace infinity {

class parentSkills;
class parentSkillsPauseGame;

class InfinityUI : public platform::SingleInstance<InfinityUI, platform::InstanceScope::Scene>, public InfinityScreens {
public:
    InfinityUI() : SingleInstance(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> GetSkillsUI;  // with a PanelAnimator ("Open", "Close")
    platform::Ref<platform::GameObject> InforPlayerUI;
    platform::Ref<platform::GameObject> pnlChildGetSkillsUI;
    platform::Ref<platform::GameObject> GroundButtonsUI;
    platform::Ref<platform::GameObject> SpinUI;
    platform::Ref<platform::GameObject> showLowHPUI;
    platform::Ref<platform::GameObject> IntrolUI;
    platform::Ref<platform::GameObject> loseGameUI;
    platform::Ref<platform::GameObject> RebornUI;
    platform::Ref<platform::GameObject> FinishGameUI;
    platform::Ref<platform::GameObject> statSVikingUI;
    platform::Ref<platform::GameObject> statSecretUI;
    platform::Ref<platform::GameObject> statGodFather15UI;
    platform::Ref<platform::GameObject> statGodFather20UI;
    platform::Ref<platform::GameObject> PauseGameUI;
    platform::Ref<platform::ui::Image> imgBGMusic;
    platform::Ref<platform::ui::Image> imgSound;
    std::array<platform::VectorShape, 4> arrSpriteMusic;  // music on, music off, sound on, sound off
    platform::Ref<platform::ui::Label> txtGemRerollSkill;
    // Opens a notice over the screen (the scene's notice template).
    std::function<shell::NotifFaled*()> notifFailed;
    platform::Ref<platform::ui::Label> txtNotifPickedSkill;
    platform::Ref<platform::ui::Label> txtTitlePickSkill;
    float timeCloseGetSkillsUISet = 1.0f;
    float timeCloseGetSkillsUI = 0.0f;
    int gemNeedToRerollSkill = 2;
    platform::Ref<platform::ui::Label> txtNameDungeon;
    platform::Ref<platform::ui::Label> txtWave;
    platform::Ref<platform::ui::Label> txtAttackDamage;
    platform::Ref<platform::ui::Label> txtCritChance;
    platform::Ref<platform::ui::Label> txtCritDamage;
    platform::Ref<platform::ui::Label> txtLevel;
    platform::Link<economy::Currency> currency;
    platform::Link<shell::GameManager> gameManager;
    platform::Link<shell::AudioManager> audioManager;
    platform::Link<ads::GoogleAds> googleAds;
    bool IsPickedSkill = false;
    bool IsEnoughtMoney = false;

    // The offer's list and the pause screen's owned-ability list.
    platform::Ref<parentSkills> offerList;
    platform::Ref<parentSkillsPauseGame> pauseSkillList;
    // Refreshes the archer information panel (PlayerInfinityInfor's UpdateUI), handed in by
    // whoever builds that panel's contents.
    std::function<void()> updateInforPlayerUI;

    // InfinityScreens.
    void ActivateGetSkillsUI(bool firstTime) override;
    void DeactivateGetSkillsUI() override;
    void UpdateNotifPickedSkill(std::string_view text) override;
    void ActivateSpinUI() override;
    void DeactivateSpinUI() override;
    void ActivateRebornUI() override;
    void DeactivateRebornUI() override;
    void ActivateLoseGameUI() override;
    void ActivateFinishGameUI() override;
    void ActivateShowLowHP() override;
    void ActivateIntroUI(float timeBetweenDropCamera) override;
    void DeactivateIntroUI() override;
    void ActivateStatsBoss(BossPanel panel) override;
    void DeactivateStatsBoss(BossPanel panel) override;
    shell::Stat* bossStat(BossPanel panel) override;
    void UpdateStatUI(float attackDamage, float critChance, float shield, int level) override;

    void CloseGetSkillsUI();
    void RerollSkillUsedGem();
    void showAds();
    void CreateNotifFaled();
    void ExitNotifFailed();
    void ActivateInforPlayerUI();
    void DeactivateInforPlayerUI();
    void ActivatePauseGame();
    void DeactivatePauseGame();
    void DeactivateShowLowHP();
    void DeactivateLoseGameUI();
    void DeactivateFinishGameUI();
    void ActivateStatsVikingBoss() { ActivateStatsBoss(BossPanel::Viking); }
    void ActivateStatsSecretMaskBoss() { ActivateStatsBoss(BossPanel::SecretMask); }
    void ActivateStatsGodFather15() { ActivateStatsBoss(BossPanel::GodFather15); }
    void ActivateStatsGodFather20() { ActivateStatsBoss(BossPanel::GodFather20); }
    void DeactivateStatsVikingBoss() { DeactivateStatsBoss(BossPanel::Viking); }
    void DeactivateStatsSecretMaskBoss() { DeactivateStatsBoss(BossPanel::SecretMask); }
    void DeactivateStatsGodFather15() { DeactivateStatsBoss(BossPanel::GodFather15); }
    void DeactivateStatsGodFather20() { DeactivateStatsBoss(BossPanel::GodFather20); }
    void OnOffBackgroundMusic();
    void OnOffSound();
    // Leaves the run for the scene of this build index (the banner goes first).
    void LoadLevel(int level);

    void awake() override;
    void start() override;
    void update() override;

private:
    platform::Ref<platform::GameObject>& bossPanel(BossPanel panel);
    void drawSwitches();
    void newOffer();
    void play(std::string_view sound);
};

}  // namespace infinity
