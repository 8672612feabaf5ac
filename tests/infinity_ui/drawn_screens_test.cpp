// The drawn screens the run's scene builds (content/infinity_ui) with the shipped theme,
// catalogue icons and screens.json: their buttons reach the screen controller, the archer and
// the purse, the wheel's picture stands on the prize it pays, and the settings file is read
// and refused by field. Also the main menu's entry to the run.

#include "content/infinity_ui/infinity_screens.h"
#include "content/infinity_ui/wheel_picture.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "screens_world.h"
#include "shell/load_dungeon_entry.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace infinity_ui_test {
namespace {

using content::InfinityScreensSettings;

// A file that cannot be read is reported with its own error, and the default settings are handed
// back so that the calling test can go on to its own checks.
InfinityScreensSettings shippedSettings() {
    auto load = content::loadInfinityScreensSettings(assetPath(content::kInfinityScreensFile));
    EXPECT_TRUE(load.settings.has_value()) << load.error;
    return load.settings.value_or(InfinityScreensSettings{});
}

class DrawnScreensTest : public ScreensWorld {
protected:
    InfinityUI& drawn(int gems = 0) {
        engine().scenes().registerScene(0, "menu", [](Engine&) {});
        managers(gems);
        standIns();
        auto theme = content::loadTheme(assetPath(content::kThemeFile));
        EXPECT_TRUE(theme.value.has_value()) << theme.error;
        screens_ = content::addInfinityScreens(engine(), std::make_shared<const content::Theme>(*theme.value),
                                               shippedSettings());
        frames(2);
        return *screens_.ui;
    }
    // The active button of that name under `root`.
    static ui::Button& button(GameObject& root, std::string_view name) {
        ui::Button* found = nullptr;
        std::vector<ui::Button*> all;
        root.getComponentsInChildren<ui::Button>(all, true);
        for (ui::Button* b : all) {
            // The search goes on after a match, so of several buttons with one name the last is
            // returned. Boxes that share a button name must therefore be searched one by one.
            if (b->gameObject().name() == name) found = b;
        }
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    content::InfinityScreenParts screens_;
};

TEST_F(DrawnScreensTest, PickingADrawnBoxGivesTheArcherThatAbility) {
    InfinityUI& ui = drawn();
    ui.ActivateGetSkillsUI(true);
    frames();
    EXPECT_FALSE(ui.GroundButtonsUI->activeSelf());
    auto* list = ui.offerList.get();
    ASSERT_EQ(list->arrSkills.size(), 3u);
    // The middle box is used, so a button wired to the first box whatever its place would be
    // noticed. idSkill is the index into the catalogue that supplies the name, the ability given
    // and the description.
    infinity::Skillbox& box = *list->arrSkills[1];
    EXPECT_EQ(box.txtName->text(), items_->arrSkills[static_cast<std::size_t>(box.idSkill)].name);
    button(box.gameObject(), "btnPick").press();
    EXPECT_EQ(archer_->abilities, std::vector<int>{box.idSkill});
    EXPECT_EQ(ui.txtNotifPickedSkill->text(), items_->arrSkills[static_cast<std::size_t>(box.idSkill)].description);
    // 60 frames are 1.2 s, longer than the second the panel takes to close.
    frames(60);
    EXPECT_FALSE(ui.GetSkillsUI->activeSelf());
}

TEST_F(DrawnScreensTest, TheDrawnGemRerollCostsTheShippedPrice) {
    InfinityUI& ui = drawn(5);
    ui.ActivateGetSkillsUI(false);
    frames();
    EXPECT_EQ(ui.txtGemRerollSkill->text(), "2");
    // The shipped price of 2 leaves 3 of the 5 gems, and a paid re-roll takes the re-roll buttons
    // away.
    button(*ui.GroundButtonsUI, "btnRerollGem").press();
    EXPECT_EQ(gems(), 3);
    EXPECT_FALSE(ui.GroundButtonsUI->activeSelf());
    currency_->gem = 0;
    // A new offer brings the buttons back, this time over an empty purse.
    ui.ActivateGetSkillsUI(false);
    button(*ui.GroundButtonsUI, "btnRerollGem").press();
    shell::NotifFaled* notice = shell::NotifFaled::Instance();
    ASSERT_NE(notice, nullptr);
    // The text is compared letter for letter, its spelling included.
    EXPECT_EQ(notice->txtContent->text(), "Not enought gem");
    notice->btnNotif->press();
    // The notice is gone once a frame has passed after its button was pressed.
    frames();
    EXPECT_EQ(shell::NotifFaled::Instance(), nullptr);
}

TEST_F(DrawnScreensTest, TheDrawnWheelPaysWhereItsPictureStops) {
    InfinityUI& ui = drawn();
    ui.ActivateSpinUI();
    frames();
    infinity::Spin* spin = infinity::Spin::Instance();
    ASSERT_NE(spin, nullptr);
    // The local gold hides the fixture's gold(), so later calls have to be written with this->.
    const int gold = this->gold();
    const int gem = gems();
    button(*ui.SpinUI, "btnSpin").press();
    for (int i = 0; i < 400; ++i) frames();  // the steps, then the picture coming to rest
    EXPECT_EQ(spin->timeSpin, 1);
    const int prize = spin->resuilt;
    // Both tables are indexed by the prize landed on: prize 1 pays 500 gold and no gems, prize 4
    // pays 4 gems and no gold, and prize 5 pays neither. The test holds for whichever prize comes
    // up.
    const int goldPaid[] = {100, 500, 3000, 0, 0, 0};
    const int gemPaid[] = {0, 0, 0, 2, 4, 0};
    EXPECT_EQ(this->gold() - gold, goldPaid[prize]);
    EXPECT_EQ(gems() - gem, gemPaid[prize]);
    // The prize paid stands straight under the pointer at the top.
    auto* picture = spin->gameObject().getComponent<content::WheelPicture>();
    ASSERT_NE(picture, nullptr);
    // Straight up from the centre is x = 0 and y = prizeRadius, so the picture must have turned
    // exactly as far as the prize asks. The tolerance allows for rounding in the rotation.
    const ui::RectTransform& paid = *picture->arrPrizes[static_cast<std::size_t>(prize)];
    EXPECT_NEAR(paid.anchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(paid.anchoredPosition().y, picture->prizeRadius, 0.01f);
    EXPECT_TRUE(spin->buttonGroupUI->activeSelf());
    button(*ui.SpinUI, "btnClose").press();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(DrawnScreensTest, CarryOnWaitsForTheTurningWheelSoItsPrizeIsPaid) {
    InfinityUI& ui = drawn();
    ui.ActivateSpinUI();
    frames();
    infinity::Spin* spin = infinity::Spin::Instance();
    ASSERT_NE(spin, nullptr);
    const int gold = this->gold();
    const int gem = gems();
    button(*ui.SpinUI, "btnSpin").press();
    // Five frames are enough to have the wheel turning and too few for it to stop.
    frames(5);
    ASSERT_TRUE(spin->spinning());
    button(*ui.SpinUI, "btnClose").press();
    // The press is refused while the wheel turns: the panel stays and game time remains stopped,
    // yet the wheel itself must go on turning at a time scale of 0.
    EXPECT_TRUE(ui.SpinUI->activeSelf());
    EXPECT_EQ(timeScale(), 0.0f);
    for (int i = 0; i < 400 && spin->spinning(); ++i) frames();
    ASSERT_FALSE(spin->spinning());
    // One sum covers every kind of prize: gold gained, gems gained and abilities handed to the
    // archer. Prize 3, for example, gives 0 + 2 + 0.
    EXPECT_GT(this->gold() - gold + gems() - gem + static_cast<int>(archer_->spinAbilities.size()), 0)
        << "the prize landed on is paid";
    // The same button works once the wheel rests, and game time returns with it.
    button(*ui.SpinUI, "btnClose").press();
    EXPECT_FALSE(ui.SpinUI->activeSelf());
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(DrawnScreensTest, TheDrawnRebornAndFinishButtonsPay) {
    InfinityUI& ui = drawn(10);
    ui.ActivateRebornUI();
    button(*ui.RebornUI, "btnUseGem").press();
    // The first reborn costs 5 of the 10 gems.
    EXPECT_EQ(gems(), 5);
    EXPECT_EQ(run_->reborns, 1);
    ui.ActivateFinishGameUI();
    frames();
    auto* finish = ui.FinishGameUI->getComponent<infinity::FinishGameController>();
    ASSERT_NE(finish, nullptr);
    // Read after the panel has opened, because opening it is what draws the reward.
    const int gold = finish->goldReward;
    button(*ui.FinishGameUI, "btnClaim").press();
    EXPECT_EQ(this->gold(), gold);
    // Claiming also leaves the run, and the banner has to be taken down on the way out.
    EXPECT_EQ(run_->adsRemoved, 1);
}

TEST_F(DrawnScreensTest, TheBossBarsAreTheValueBarsTheBossesWriteTo) {
    InfinityUI& ui = drawn();
    ui.ActivateStatsBoss(infinity::BossPanel::GodFather20);
    shell::Stat* bar = ui.bossStat(infinity::BossPanel::GodFather20);
    ASSERT_NE(bar, nullptr);
    // The current value comes first and the maximum second, shown as whole numbers with a slash.
    // The frames that follow give the bar time to reach its new value.
    bar->SetStats(50.0f, 200.0f);
    frames(60);
    EXPECT_EQ(bar->txtStat->text(), "50/200");
}

TEST(InfinityScreensSettings, TheShippedFileIsReadAndABadOneIsRefusedByField) {
    const InfinityScreensSettings s = shippedSettings();
    EXPECT_EQ(s.gemNeedToRerollSkill, 2);
    EXPECT_EQ(s.wheelSection, 6);
    EXPECT_EQ(s.sectorColours.size(), 6u);
    std::ifstream in(assetPath(content::kInfinityScreensFile));
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json shipped = nlohmann::json::parse(text.str());
    // One way to damage the settings, and how the error must begin: the file name, then the path
    // of the field at fault.
    struct Spoil {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* error;
    };
    // Erasing a colour leaves five for a wheel of six sections. The misspelt key is added beside
    // the right one, so it shows that unknown keys are refused even when nothing is absent.
    const Spoil spoils[] = {
        {"a sector colour missing", [](nlohmann::json& j) { j["wheel"]["sectorColours"].erase(0); },
         "screens.json: wheel.sectorColours: "},
        {"boxes wider than their card", [](nlohmann::json& j) { j["layout"]["skillBox"]["x"] = 380; },
         "screens.json: layout.skillBox: "},
        {"a misspelt key", [](nlohmann::json& j) { j["timing"]["timeChoseReborn"] = 3; },
         "screens.json: timing.timeChoseReborn: "},
        {"a free re-roll price below zero", [](nlohmann::json& j) { j["prices"]["gemNeedToRerollSkill"] = -1; },
         "screens.json: prices.gemNeedToRerollSkill: "},
    };
    for (const Spoil& s : spoils) {
        // Each case spoils a fresh copy of the shipped file, so the error can come from that one
        // change alone.
        nlohmann::json j = shipped;
        s.spoil(j);
        const auto load = content::parseInfinityScreensSettings(j.dump(), "screens.json");
        EXPECT_FALSE(load.settings.has_value()) << s.what;
        // rfind with position 0 matches at the very start or not at all, so this asks whether the
        // error begins with the expected words and leaves the rest free.
        EXPECT_EQ(load.error.rfind(s.error, 0), 0u) << s.what << ": " << load.error;
    }
}

// Needs the managers but not the run's screens, because the entry belongs to the main menu.
class DungeonEntryTest : public ScreensWorld {};

TEST_F(DungeonEntryTest, TheEntryStartsTheRunOnlyWhenItsSceneIsThere) {
    managers();
    GameObject& panel = engine().createObject("LoadDungeonUI");
    // Switched off while its fields are filled, so the entry first looks for the run's scene when
    // btnPlay and comingSoon are already set.
    panel.setActive(false);
    auto& entry = panel.addComponent<shell::LoadDungeonEntry>();
    entry.btnPlay = &engine().createObject("btnPlay", &panel.transform());
    entry.comingSoon = &engine().createObject("ComingSoon", &panel.transform());
    panel.setActive(true);
    EXPECT_FALSE(entry.btnPlay->activeSelf());
    EXPECT_TRUE(entry.comingSoon->activeSelf());
    entry.PlayDungeon();
    frames(3);
    EXPECT_EQ(engine().scenes().activeName(), "") << "no run scene: the press does nothing";

    bool built = false;
    // The flag shows that the scene's builder really ran, beyond the active name having changed.
    engine().scenes().registerScene(40, "infinity", [&](Engine&) { built = true; });
    // Closing and opening the panel makes the entry look for the scene again, now that there is
    // one to find.
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_TRUE(entry.btnPlay->activeSelf());
    EXPECT_FALSE(entry.comingSoon->activeSelf());
    entry.PlayDungeon();
    frames(3);
    EXPECT_TRUE(built);
    EXPECT_EQ(engine().scenes().activeName(), "infinity");
}

}  // namespace
}  // namespace infinity_ui_test
