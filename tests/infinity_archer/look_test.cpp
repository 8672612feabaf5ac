// How the infinity archer looks: dressed in the equipped head, clothes and bow through the
// skin tables, the animation state he plays, the wheel's prize label that rises over him in
// real time, and the information panel's texts.

#include "economy/items_manager.h"
#include "infinity/archer/player_infinity_infor.h"
#include "infinity/archer/skill_spin_box.h"
#include "infinity_world.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/label.h"
#include "shell/game_data.h"

#include <map>

namespace infarchertest {
namespace {

// Gives one skin name for each body part, although a part may be drawn by several slots. The first
// slot of a part sets its name, and a later slot with another name turns it into "mixed", which
// matches no expected skin. A half-dressed head, with one slot "outfit-default" and another
// "head-real-helm", therefore fails the comparison instead of passing on whichever slot came
// first.
std::map<std::string, std::string> skinsByPart(platform::SkeletonAnimation& figure) {
    std::map<std::string, std::string> out;
    const platform::Skeleton& skeleton = figure.posedSkeleton();
    for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
        auto [it, added] = out.emplace(skeleton.data().slots[i].part, skeleton.slotSkin(static_cast<int>(i)).name);
        if (!added && it->second != skeleton.slotSkin(static_cast<int>(i)).name) it->second = "mixed";
    }
    return out;
}

// The field and the archer are left to each test, because the outfit test must change the
// catalogue before the field takes it.
class Look : public InfinityWorld {};

TEST_F(Look, HeWearsTheEquippedHeadClothesAndBow) {
    struct Outfit {
        int head, clothes, bow;
        const char *headSkin, *bodySkin, *bowSkin;
    };
    // An index of -1 leaves that place empty, and he falls back to the default outfit. The bow has
    // no such case: its index is used unchecked.
    const Outfit outfits[] = {{-1, -1, 0, "outfit-default", "outfit-default", "bowbasic_4"},
                              {16, 8, 6, "head-real-helm", "outfit-robinhood", "bowtriple_2"}};
    for (const Outfit& o : outfits) {
        SCOPED_TRACE(o.headSkin);
        // Every outfit gets a fresh world. The first pass tears down the one the test framework
        // set up, and the framework tears down the last.
        TearDown();
        SetUp();
        shell::GameDataLoad data = shell::loadGameData(platform::assetRoot());
        ASSERT_TRUE(data.data);
        economy::Catalogue catalogue = data.data->catalogue;
        // The equipped marks of the loaded catalogue are cleared, so that only the items chosen
        // below can dress him.
        for (auto& head : catalogue.arrHeads) head.WasEquiped = false;
        for (auto& clothes : catalogue.arrClothes) clothes.WasEquiped = false;
        field(std::move(catalogue));
        economy::ItemsManager& items = *items_;
        if (o.head >= 0) items.Equip(items.arrHeads.at(static_cast<std::size_t>(o.head)));
        if (o.clothes >= 0) items.Equip(items.arrClothes.at(static_cast<std::size_t>(o.clothes)));
        // The items are equipped before the archer is created, so he starts out with them.
        items.EquipWeapon(items.arrWeapons.at(static_cast<std::size_t>(o.bow)));
        archer();
        frame();
        const auto skins = skinsByPart(*player().figure);
        // A missing part makes at() throw, which also fails the test.
        EXPECT_EQ(skins.at("head"), o.headSkin);
        EXPECT_EQ(skins.at("body"), o.bodySkin);
        EXPECT_EQ(skins.at("bow"), o.bowSkin);
    }
}

TEST_F(Look, ThePrizeLabelRisesOverHimInRealTimeAndGoes) {
    field();
    archer();
    player().AcceptCurrencySpin("gold", "+500");
    frame();
    std::vector<infinity::SkillSpinBox*> labels = live<infinity::SkillSpinBox>();
    // Stops the test here if there is no label, since the next line takes the first one.
    ASSERT_EQ(labels.size(), 1u);
    infinity::SkillSpinBox& label = *labels[0];
    EXPECT_EQ(label.transform().parent(), &placed_.archer->transform());
    EXPECT_EQ(label.textSkill->text(), "+500");
    EXPECT_FALSE(label.skillSpin->shapes().empty());
    // The wheel is open: game time stands still, the label moves on.
    engine().setTimeScale(0.0f);
    const float y = label.transform().position().y;
    frame(10);
    // Ten frames of 0.02 s make 0.2 s, so the label must have risen by a fifth of its speed even
    // with the time scale at 0.
    EXPECT_NEAR(label.transform().position().y - y, label.moveSpeed * 10 * 0.02f, 1e-3f);
    // The two extra frames cover the truncated division and the frame of removal: 0.5 s gives 25 +
    // 2 = 27. Afterwards the label is gone, so the reference to it must not be used again.
    frame(static_cast<int>(label.disappearTimer / 0.02f) + 2);
    EXPECT_TRUE(live<infinity::SkillSpinBox>().empty());
}

TEST_F(Look, TheInformationPanelListsHisNumbers) {
    field();
    archer();
    GameObject& panel = engine().createObject("InforPlayerUI");
    auto label = [&](const char* name) {
        return &engine().createObject(name, &panel.transform()).addComponent<platform::ui::Label>();
    };
    // The labels are connected before the first frame, which is when the panel fills them in.
    auto& info = panel.addComponent<infinity::PlayerInfinityInfor>();
    info.txtLevel = label("txtLevel");
    info.txtHealth = label("txtHealth");
    info.txtDamage = label("txtDamage");
    info.txtCooldownTime = label("txtCooldownTime");
    info.txtCriticalChance = label("txtCriticalChance");
    info.txtCriticalDamage = label("txtCriticalDamage");
    stat().health = 57.5f;
    stat().attackDamage = 16.5f;
    stat().cooldownTime = 0.405f;
    stat().critChance = 15.0f;
    stat().critDamageSet = 160.0f;
    frame();
    EXPECT_EQ(info.txtLevel->text(), "Level 1");
    EXPECT_EQ(info.txtHealth->text(), "57.5");
    EXPECT_EQ(info.txtDamage->text(), "16.5");
    // Numbers show at most two decimals, rounded and without trailing zeros: 0.405 becomes "0.41",
    // while 0.5 further down stays "0.5".
    EXPECT_EQ(info.txtCooldownTime->text(), "0.41");
    EXPECT_EQ(info.txtCriticalChance->text(), "15%");
    EXPECT_EQ(info.txtCriticalDamage->text(), "160%");
    stat().cooldownTime = 0.5f;
    // A direct call refreshes the texts without waiting for a frame.
    info.UpdateUI();
    EXPECT_EQ(info.txtCooldownTime->text(), "0.5");
}

}  // namespace
}  // namespace infarchertest
