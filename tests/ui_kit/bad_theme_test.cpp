// A theme file that cannot be read: level 1 is not started and its error screen names the
// file and the field, in the plain widget look; the main menu still comes up with its play
// button.

#include "campaign/campaign_manager.h"
#include "content/ui/theme.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/label.h"
#include "ui_kit/shipped_screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace platform;

// The game's assets, copied, with a theme whose label style has lost its size.
class BadThemeTest : public uikittest::ShippedScreens {
protected:
    void SetUp() override {
        ShippedScreens::SetUp();
        folder_.root = temp_.path() / "assets";
        std::filesystem::copy(assetRoot(), folder_.root, std::filesystem::copy_options::recursive);
        std::ofstream(folder_.root / content::kThemeFile)
            << R"({"palette": {}, "text": {"label": {"colour": "#ffffff"}}})";
        AppRegistry::get().setService<AssetFolder>(&folder_);
    }
    void TearDown() override {
        AppRegistry::get().clearService(&folder_);
        ShippedScreens::TearDown();
    }
    AssetFolder folder_;
};

TEST_F(BadThemeTest, TheLevelsErrorScreenNamesTheThemeAndTheMenuStillPlays) {
    load(content::kLevel1SceneIndex);
    EXPECT_EQ(campaign::CampaignManager::Instance(), nullptr);
    const GameObject* reason = engine_->find("Reason");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->getComponent<ui::Label>()->text(), "theme.json: text.label.size: missing");
    EXPECT_EQ(reason->getComponent<ui::Label>()->fontSize(), content::Theme{}.text.plainText.size)
        << "drawn in the plain look";

    press(engine_->find("Back")->getComponent<ui::Button>());
    EXPECT_EQ(clicks(), 1);
    frames(40);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex);
    ASSERT_NE(engine_->find("Play"), nullptr) << "the menu comes up without its theme";
}

}  // namespace
