/*
 * Registers and runs a demonstration scene that shows the quest and free-rewards screens in a
 * repeating cycle of five states. Starting it makes sure the app managers exist, builds a backdrop
 * and both screens on one canvas, and lays a press-catching image over them. A component on the
 * canvas then counts the seconds, writes made-up progress straight into the GameManager and asks
 * the screens' own controllers to show it. The screens are built by the same functions as
 * elsewhere, so what is seen here is their real layout.
 */
#include "content/goal_screens/goal_screens_scene.h"

#include "content/app/app_managers.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
#include "content/goal_screens/free_daily_panel.h"
#include "content/goal_screens/quest_panel.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"
#include "progress/quest_ui.h"
#include "shell/free_daily_box.h"
#include "shell/free_quest_daily_controller.h"
#include "shell/game_manager.h"

#include <memory>
#include <vector>

namespace content {

using namespace platform;

namespace {

// Steps through the made-up states, one a second of real time.
class GoalScreensShowcase : public Component {
public:
    GoalScreensShowcase() : Component(Tick::Update) {}

    // Set by startShowcase after the component is added; show() does nothing while either is
    // empty.
    Ref<GameObject> questScreen;
    Ref<GameObject> freeScreen;

    void update() override {
        // Unscaled time keeps the steps at one a second whatever the game's time scale is.
        elapsed_ += engine().time().unscaledDeltaTime;
        // The fraction is cut off, so the stage changes once per whole second: at 7.4 seconds it
        // is 7, which shows state 7 % 5 = 2. A frame longer than a second skips states.
        const int stage = static_cast<int>(elapsed_);
        if (stage == shown_) return;
        shown_ = stage;
        show(stage % kStages);
    }

private:
    static constexpr int kStages = 5;

    // States 0 and 1 are the quest screen's two tabs, 2 to 4 belong to the free-rewards screen.
    // The caller has already marked the second as shown, so a state that returns early here is not
    // tried again until the next one.
    void show(int stage) {
        auto* gm = shell::GameManager::Instance();
        GameObject* quests = questScreen.get();
        GameObject* free = freeScreen.get();
        if (gm == nullptr || quests == nullptr || free == nullptr) return;
        quests->setActive(stage < 2);
        free->setActive(stage >= 2);
        // The values are written before the tab is opened below, so that it opens on the made-up
        // goals.
        if (stage == 0) madeUpGoals(*gm);
        auto* questUi = quests->getComponent<progress::QuestUI>();
        if (questUi != nullptr && stage == 0) questUi->ShowDailyQuest();
        if (questUi != nullptr && stage == 1) questUi->ShowAchievement();
        if (stage >= 2) madeUpFreeRewards(*gm, stage);
    }

    // Quests claimable, under way and done; achievements claimable and under way.
    static void madeUpGoals(shell::GameManager& gm) {
        // Every third quest has the same kind: 0 is full and active, to be claimed; 1 is full and
        // inactive, already done; 2 is active at half its goal.
        for (std::size_t i = 0; i < gm.Quests.size(); ++i) {
            progress::Quest& q = gm.Quests[i];
            const std::size_t kind = i % 3;
            q.goal.currentAmount = kind == 2 ? q.goal.requiedAmount / 2 : q.goal.requiedAmount;
            q.isActive = kind != 1;
        }
        for (std::size_t i = 0; i < gm.achievements.size(); ++i) {
            progress::AchievementGoal& g = gm.achievements[i].goal;
            // Even entries go one past their goal, odd ones stop at two thirds of it, so a goal of
            // 9 gives 10 or 6.
            g.currentAmount = i % 2 == 0 ? g.requiedAmount + 1 : g.requiedAmount * 2 / 3;
        }
    }

    // Stages 3 and 4 use the same values and differ only in the bonus panel being open.
    // WasGetDailyReward is reset in stage 2 alone, which comes before them in the cycle.
    static void madeUpFreeRewards(shell::GameManager& gm, int stage) {
        auto* bonus = freeBonus();
        std::vector<shell::FreeDailyBox*> boxes;
        if (stage == 2) {
            // Gold ready to watch, gems cooling down, the bonus two advertisements short.
            gm.timeGotGoldDaily = 1;
            // The two watch counts add up to 3 in this branch and to 5 in the other.
            gm.IsRewardGoldDailyLoaded = true;
            gm.IsGotRewardGoldDaily = false;
            gm.timeGotGemDaily = 2;
            gm.IsRewardGemDailyLoaded = false;
            gm.timeLoadRewardGemDaily = 247.0f;
            gm.WasGetDailyReward = false;
        } else {
            // A gold reward earned and waiting, the gems at their limit, the bonus open.
            gm.timeGotGoldDaily = 0;
            gm.IsRewardGoldDailyLoaded = true;
            gm.IsGotRewardGoldDaily = true;
            gm.timeGotGemDaily = 5;
            gm.IsRewardGemDailyLoaded = true;
        }
        if (Engine* e = Engine::current()) {
            for (const auto& object : e->objects()) object->getComponents<shell::FreeDailyBox>(boxes);
        }
        // The counts were changed in the manager directly, so the boxes are told to write their
        // texts again.
        for (shell::FreeDailyBox* box : boxes) box->writeCounts();
        if (bonus != nullptr) {
            if (stage == 4) {
                bonus->ShowDailyRewardUI();
            } else {
                bonus->ExitDailyRewardUI();
            }
        }
    }

    static shell::FreeQuestDailyController* freeBonus() {
        Engine* e = Engine::current();
        return e != nullptr ? e->findObjectOfType<shell::FreeQuestDailyController>() : nullptr;
    }

    double elapsed_ = 0.0;
    // No real stage is -1, so the first update already shows state 0.
    int shown_ = -1;
};

// The camera is made before the level layout is read, so a bad layout still leaves a plain
// coloured background behind the screens.
void buildBackdrop(Engine& engine) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setBackgroundColor(Color::hex(0x4F8FD0));
    auto layout = loadLevelLayout(assetPath(kLevel1LayoutFile));
    if (!layout.layout) {
        Log::error(layout.error);
        cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        return;
    }
    const LevelLayout& l = *layout.layout;
    // The view is moved ahead of the archer by half the look-ahead: an archerX of 2 and a
    // cameraAheadX of 6 put the camera at x = 5.
    cameraObject.transform().setPosition({l.archerX + l.cameraAheadX * 0.5f, l.cameraY, -10.0f});
    camera.setOrthographicSize(l.cameraSize);
    addLevelScenery(engine, l, cameraObject, 0);
}

void startShowcase(Engine& engine, const SceneLaunch&) {
    // The managers are created only when there are none yet; if that fails, the error scene takes
    // the place of the showcase.
    if (!shell::GameManager::Instance()) {
        const AppManagersResult managers = createAppManagers(engine);
        if (!managers.ok) {
            buildLevelErrorScene(engine, managers.error);
            return;
        }
    }
    addSceneCurrency(engine);
    buildBackdrop(engine);
    auto themeLoad = loadTheme(assetPath(kThemeFile));
    // An unreadable theme is logged and replaced by a default Theme, so the scene still opens.
    if (!themeLoad.value) Log::error(themeLoad.error);
    // The panels' entries are made after this function returns and keep their own look.
    const Theme theme = themeLoad.value ? std::move(*themeLoad.value) : Theme{};
    const UiKit kit(theme);
    ui::Canvas& canvas = ui::createCanvas(engine, "GoalScreensUI");
    GameObject& root = canvas.gameObject();
    // It sits on the canvas and not on either screen, because it switches both of them on and off.
    auto& showcase = root.addComponent<GoalScreensShowcase>();
    showcase.questScreen = &buildQuestPanel(engine, kit, root, {});
    showcase.freeScreen = &buildFreeDailyPanel(engine, kit, root, {});
    // A pane of glass over both: the progress shown is made up, and no press may claim it
    // into the player's saves.
    ui::createImage(root, "Glass", ui::Place::fill(), Color::clear());
}

}  // namespace

void registerGoalScreenScenes(SceneDirectory& directory) {
    directory.add(
        "goal-screens",
        "The quest and free-rewards screens stepping through made-up progress, for a look (presses are not taken)",
        startShowcase);
}

}  // namespace content
