// The infinity archer's data file: the shipped one loads and reaches his template; a bad one
// is refused with the file and the field named.

#include "content/infinity_archer/infinity_archer_tuning.h"
#include "infinity_world.h"
#include "platform/storage/asset_folder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace infarchertest {
namespace {

using nlohmann::json;

// Reads the shipped file afresh on every call, so a caller can damage its copy without touching
// the next one. A missing or malformed file makes the parse throw, which fails the test that asked
// for it.
json shippedJson() {
    std::ifstream in(platform::assetPath(content::kInfinityArcherTuningFile));
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

TEST(InfinityArcherTuning, TheShippedFileLoads) {
    const auto loaded = content::loadInfinityArcherTuning();
    ASSERT_TRUE(loaded.value) << loaded.error;
    // Level 0 matters because the scene start adds one level; the template test below relies on
    // it.
    EXPECT_EQ(loaded.value->stat.level, 0);
    EXPECT_GT(loaded.value->stat.healthPerLevel, 0.0f);
    EXPECT_GT(loaded.value->aim.maxShotDrag, loaded.value->aim.minShotDrag);
}

TEST(InfinityArcherTuning, BadFieldsAreNamed) {
    struct Case {
        const char* pointer;
        json value;  // null: the field is taken out
        const char* field;
    };
    // The cases cover a wrong type, a missing field, numbers of the right type that are still
    // refused, such as a critical chance of 150, and text that is no colour.
    const Case cases[] = {
        {"/stat/healthPerLevel", "lots", "stat.healthPerLevel"},
        {"/controller/moveSpeed", nullptr, "controller.moveSpeed"},
        {"/aim/maxShotDrag", 2.0, "aim.maxShotDrag"},
        {"/stat/critChance", 150.0, "stat.critChance"},
        {"/spinLabel/textColor", "not a colour", "spinLabel.textColor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        json broken = shippedJson();
        const json::json_pointer at(c.pointer);
        if (c.value.is_null()) {
            // Removal goes through the parent object: for "/controller/moveSpeed" the key
            // "moveSpeed" is erased from "controller". A null in the table therefore cannot stand
            // for a field that is present but null.
            broken[at.parent_pointer()].erase(at.back());
        } else {
            broken[at] = c.value;
        }
        const auto loaded = content::parseInfinityArcherTuning(broken.dump(), "archer.json");
        EXPECT_FALSE(loaded.value);
        EXPECT_NE(loaded.error.find("archer.json"), std::string::npos) << loaded.error;
        // The error must give the field as a dotted path, not as the slashed pointer used to
        // damage it.
        EXPECT_NE(loaded.error.find(c.field), std::string::npos) << loaded.error;
    }
}

class ShippedNumbers : public InfinityWorld {};

TEST_F(ShippedNumbers, HisTemplateStartsFromTheFile) {
    field();
    archer();
    // Expected values come from the loaded tuning, so changing the data file does not break the
    // test.
    const content::InfinityArcherTuning& t = setup_.tuning;
    EXPECT_EQ(stat().level, t.stat.level + 1) << "the scene start levels him up once";
    // The formula has no level factor because he is at level 1 here.
    EXPECT_FLOAT_EQ(stat().health, t.stat.healthPerLevel * (1.0f + t.stat.percenMaximumHealth / 100.0f));
    EXPECT_FLOAT_EQ(stat().cooldownTime, t.stat.cooldownTime);
    EXPECT_FLOAT_EQ(player().moveSpeed, t.moveSpeed);
    EXPECT_FLOAT_EQ(player().forceShoot, t.forceShoot);
    EXPECT_EQ(fight().arrPoint.size(), static_cast<std::size_t>(t.numberOfPoint));
    EXPECT_EQ(stat().numberOfLife, 0);
    // The cast makes both sides pointers to the same base, so the test compares the object found
    // through the interface with the archer's own fighting part.
    EXPECT_EQ(combat::sceneInstance<combat::InfinityArcher>(), static_cast<combat::InfinityArcher*>(&fight()));
    EXPECT_NE(combat::sceneInstance<infinity::InfinityRunArcher>(), nullptr);
    EXPECT_EQ(PlayerInfinityController::Instance(), &player());
}

}  // namespace
}  // namespace infarchertest
