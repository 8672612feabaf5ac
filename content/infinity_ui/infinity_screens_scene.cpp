/*
 * Offers showcase scenes that open one chosen panel without playing a run. The text after the
 * scene name's colon is checked by checkPanel and then reaches startPanel, which builds the
 * managers if needed, a camera, a fixed run and the real screens. PanelOpener then opens the panel
 * on its first update.
 */
#include "content/infinity_ui/infinity_screens_scene.h"

#include "combat/scene_instance.h"
#include "content/app/app_managers.h"
#include "content/infinity_ui/infinity_screens.h"
#include "content/ui/theme.h"
#include "economy/items_manager.h"
#include "infinity/run_links.h"
#include "infinity/ui/infinity_ui.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"
#include "shell/game_manager.h"
#include "shell/stat.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace content {

using namespace platform;

namespace {

// These names must match the branches in PanelOpener::update. A name added here alone passes
// checkPanel but opens no panel.
constexpr std::array<std::string_view, 10> kPanels = {"battle", "offer",  "first-offer", "wheel", "pause",
                                                      "information", "reborn", "lose", "finish", "intro"};

// The run as the panels see it in this showcase: a named run in its ninth wave.
class ShowcaseRun : public Component, public infinity::InfinityRun {
public:
    ShowcaseRun() : Component(Tick::None) {}
    // Registers this object as the scene's InfinityRun, and onDestroy gives the place up again.
    // The two calls must stay paired.
    void awake() override { combat::claimSceneInstance<infinity::InfinityRun>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityRun>(*this); }
    int stopPointstt() const override { return 9; }
    int maxWave() const override { return 20; }
    int timeWasReborn() const override { return 1; }
    const std::string& nameDungeon() const override { return name_; }
    // The run's actions are empty, so a panel that calls them changes nothing in the showcase.
    void ArrivedAtStopPoint() override {}
    void StartIntro(float) override {}
    void EndIntro() override {}
    void CheckReborn() override {}
    void UpdateLife() override {}
    void checkBouncyArrow() override {}
    void DestroyAds() override {}

private:
    // Held as a member because nameDungeon returns a reference, which must not point at a
    // temporary.
    std::string name_ = "The Endless Road";
};

// Opens the asked-for panel once everything has started.
class PanelOpener : public Component {
public:
    PanelOpener() : Component(Tick::Update) {}
    std::string panel;
    Ref<infinity::InfinityUI> ui;

    // Works on the first update only, when startPanel has finished and both fields are set. done_
    // is set before the null check, so a missing controller isn't tried again.
    void update() override {
        if (done_) return;
        done_ = true;
        infinity::InfinityUI* screens = ui.get();
        if (!screens) return;
        screens->UpdateStatUI(34.0f, 15.0f, 5.0f, 6);
        if (panel == "battle") {
            screens->ActivateStatsBoss(infinity::BossPanel::Viking);
            if (shell::Stat* bar = screens->bossStat(infinity::BossPanel::Viking)) bar->SetStats(620.0f, 900.0f);
        } else if (panel == "offer" || panel == "first-offer") {
            // Both offers open through one call, and the flag is true just for "first-offer".
            screens->ActivateGetSkillsUI(panel == "first-offer");
        } else if (panel == "wheel") {
            screens->ActivateSpinUI();
        } else if (panel == "pause") {
            if (auto* items = economy::ItemsManager::Instance()) {
                // Marks abilities 0, 3, 6 and so on as owned, before the pause screen opens, so
                // that it has some to show. This changes the live ItemsManager's entries, not a
                // copy.
                for (std::size_t i = 0; i < items->arrSkills.size(); i += 3) items->arrSkills[i].WasOwned = true;
            }
            screens->ActivatePauseGame();
        } else if (panel == "information") {
            screens->ActivateInforPlayerUI();
        } else if (panel == "reborn") {
            screens->ActivateRebornUI();
        } else if (panel == "lose") {
            screens->ActivateLoseGameUI();
        } else if (panel == "finish") {
            screens->ActivateFinishGameUI();
        } else if (panel == "intro") {
            screens->ActivateIntroUI(1.0f);
        }
    }

private:
    bool done_ = false;
};

void startPanel(Engine& engine, const SceneLaunch& launch) {
    // Managers are created only when no GameManager exists yet, so opening the showcase from a
    // running app doesn't make a second set. A failure is logged and the build goes on.
    if (!shell::GameManager::Instance()) {
        const AppManagersResult managers = createAppManagers(engine);
        if (!managers.ok) Log::error(managers.error);
    }
    addSceneCurrency(engine);
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.addComponent<Camera>().setBackgroundColor(Color::hex(0x5E8C4A));
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    // The run is added ahead of the screens, whose panels read it.
    engine.createObject("sceneInfinityManager").addComponent<ShowcaseRun>();

    auto themeLoad = loadTheme(assetPath(kThemeFile));
    if (!themeLoad.value) Log::error(themeLoad.error);
    // A theme that fails to load is logged and replaced by the default one, and the settings below
    // are handled the same way, so a bad file still gives a visible screen. The theme is shared
    // because the notice callback keeps it beyond this function.
    auto theme = std::make_shared<const Theme>(themeLoad.value ? std::move(*themeLoad.value) : Theme{});
    auto settingsLoad = loadInfinityScreensSettings(assetPath(kInfinityScreensFile));
    if (!settingsLoad.settings) Log::error(settingsLoad.error);
    const InfinityScreensSettings settings = settingsLoad.settings.value_or(InfinityScreensSettings{});
    // No touch area is passed, as this scene has no archer.
    InfinityScreenParts screens = addInfinityScreens(engine, theme, settings);
    auto& opener = screens.canvas->addComponent<PanelOpener>();
    opener.panel = launch.argument;
    opener.ui = screens.ui;
}

// An empty result means the name is accepted. For "shop" the message is: there is no panel "shop"
// (there are battle, offer, first-offer, ...).
std::string checkPanel(std::string_view argument) {
    for (std::string_view name : kPanels) {
        if (name == argument) return {};
    }
    std::string known;
    // The separator is left out while the list is empty, so the text doesn't start with a comma.
    for (std::string_view name : kPanels) known += (known.empty() ? "" : ", ") + std::string(name);
    return "there is no panel \"" + std::string(argument) + "\" (there are " + known + ")";
}

}  // namespace

void registerInfinityScreenScenes(SceneDirectory& directory) {
    directory.add("infinity-screens:*",
                  "The infinity run's screens with one panel open (infinity-screens:offer, :wheel, :pause, ...)",
                  startPanel, checkPanel);
}

}  // namespace content
