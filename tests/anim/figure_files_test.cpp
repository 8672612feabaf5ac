// Every shipped figure loads cleanly and has an animation for every state of
// the driver that plays it; the archer has every skin the equipment can ask for.

#include "combat/animation_states.h"
#include "combat/body_part.h"
#include "combat/body_part_enemy.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_json_reader.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string_view>

using namespace platform;

namespace {

// The source folder comes in as a macro at compile time, so the files are found whatever directory
// the tests are started from.
const std::filesystem::path kFolder = std::filesystem::path(BOWFALL_SOURCE_DIR) / "assets/figures";

// The array length N is deduced from the state list, so a list that grows is covered in full. Each
// state goes through the driver's own choose, and the animation it names must exist in the figure;
// a failure names the file, the state and the animation.
template <class Driver, std::size_t N>
void expectStatesResolve(const SkeletonData& data, const std::array<std::string_view, N>& states,
                         const std::string& file) {
    const Driver driver;
    for (std::string_view state : states) {
        const std::string& animation = driver.choose(state).animation;
        EXPECT_NE(data.findAnimation(animation), nullptr)
            << file << ": state \"" << state << "\" needs an animation \"" << animation << "\"";
    }
}

TEST(FigureFiles, EveryFigureLoadsAndItsDriverStatesResolve) {
    FigureLibrary library(kFolder);
    const auto names = library.figureNames();
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // The library only supplies the names. Each file is read directly, so that a failure can
        // print the loader's own error text.
        const auto result = loadSkeletonFile((kFolder / (name + ".json")).string());
        ASSERT_TRUE(result.ok()) << result.error;
        const SkeletonData& data = *result.data;
        // The driver named in the file picks the state list. A figure that names neither driver
        // only has to load.
        if (data.driver == "BodyPart") expectStatesResolve<combat::BodyPart>(data, combat::kArcherStates, name);
        if (data.driver == "BodyPartEnemy")
            expectStatesResolve<combat::BodyPartEnemy>(data, combat::kEnemyStates, name);
    }
}

TEST(FigureFiles, TheArcherHasEveryHeadOutfitAndBowSkin) {
    const auto result = loadSkeletonFile((kFolder / "archer.json").string());
    ASSERT_TRUE(result.ok()) << result.error;
    const SkeletonData& archer = *result.data;
    EXPECT_EQ(archer.driver, "BodyPart");
    const char* const skins[] = {
        "outfit-default", "outfit-dorvel", "outfit-captain", "outfit-clown", "outfit-cowboy", "outfit-dino",
        "outfit-duck", "outfit-hulk", "outfit-ironman", "outfit-robinhood", "outfit-sailor-moon",
        "head-another-meow", "head-nurse", "head-dragon", "head-egypt", "head-fishy", "head-laurel-wreath",
        "head-mask", "head-meow", "head-octopus", "head-pirate", "head-real-helm", "head-skull", "head-pumpkin",
        "head-veil-bridal", "head-viking", "head-witch", "head-wizard", "head-wolf",
        "bowbasic_4", "bowbounce_3", "bownatural_4", "bowpower_3", "bowshield_3", "bowsplit_2", "bowtriple_2", "bow_2",
    };
    // EXPECT lets the loop go on after a failure, so one run reports every missing skin by name.
    for (const char* skin : skins) EXPECT_NE(archer.findSkin(skin), nullptr) << skin;
    // The skins are put on per part, so each part must exist.
    for (const char* part : {"head", "body", "bow"}) {
        bool found = false;
        for (const SlotData& slot : archer.slots) found = found || slot.part == part;
        EXPECT_TRUE(found) << part;
    }
    // The aim is turned by hand.
    EXPECT_GE(archer.findBone("aim"), 0);
}

}  // namespace
