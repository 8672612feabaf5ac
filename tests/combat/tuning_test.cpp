// The combat tuning files: the shipped ones load clean, and a bad file names its file, its
// field and what is wrong with it.

#include "combat/combat_tuning.h"
#include "combat/pool_tags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace combat {
namespace {

// The path is built from the source folder given at compile time, so the tests find the shipped
// files from whatever folder they are run in.
const std::string kAssets = std::string(BOWFALL_SOURCE_DIR) + "/assets/combat";

TEST(CombatTuning, TheShippedFilesLoadAndCoverEveryPoolTag) {
    const auto loaded = loadCombatTuning(kAssets);
    // The result carries either a value or an error text. Stopping here prints that text and keeps
    // the next line from dereferencing an empty value.
    ASSERT_TRUE(loaded.value) << loaded.error;
    const CombatTuning& t = *loaded.value;
    std::set<std::string> campaign, infinity;
    for (const auto& e : t.pools.campaign.enemies) campaign.insert(e.tag);
    for (const auto& e : t.pools.infinity.enemies) infinity.insert(e.tag);
    // The check goes one way. Every tag the code knows must have a pool in the file, while an
    // extra tag in the file would pass here.
    for (auto tag : kCampaignEnemyTags) EXPECT_TRUE(campaign.contains(std::string(tag))) << tag;
    for (auto tag : kInfinityEnemyTags) EXPECT_TRUE(infinity.contains(std::string(tag))) << tag;
    // The largest campaign wave has six enemies, all of one kind at worst.
    for (const auto& e : t.pools.campaign.enemies) EXPECT_GE(e.Size, 6) << e.tag;
    // These lines pin shipped numbers, so a deliberate change to the tuning files has to be made
    // here as well.
    EXPECT_FLOAT_EQ(t.effects.timeFreezeSet, 2.75f);
    EXPECT_EQ(t.feedback.goldPerCoin, 5);
    EXPECT_FLOAT_EQ(t.feedback.timeDestroyCoinSet, 0.2f);
    EXPECT_FALSE(t.feedback.blockText.empty());
}

TEST(CombatTuning, AMissingFolderNamesTheFile) {
    const auto loaded = loadCombatTuning("/nonexistent/combat");
    EXPECT_FALSE(loaded.value);
    // The folder itself does not exist, so every file in it is missing, yet the error names just
    // pools.json. The whole text is compared, path included.
    EXPECT_EQ(loaded.error, "/nonexistent/combat/pools.json: cannot be opened");
}

// Each text holds a fault that must give exactly one message, so the wording, the field path and
// the limits are all part of what is tested. List positions count from zero: the second
// SwordCampaignGround is reported as enemies[1]. A missing group is reported through its first
// missing list, infinity.arrows, and not as infinity alone.
TEST(CombatTuning, BadPoolListsAreReportedByFileAndField) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"[]", "pools.json: (top level): must be an object"},
        {"{", "pools.json: not valid JSON (line 1, column 2)"},
        {R"({"campaign":{"arrows":[],"enemies":[]}})", "pools.json: infinity.arrows: missing"},
        {R"({"campaign":{"arrows":{},"enemies":[]},"infinity":{"arrows":[],"enemies":[]}})",
         "pools.json: campaign.arrows: must be a list"},
        {R"({"campaign":{"arrows":[{"tag":"ArrowCampaign"}],"enemies":[]},"infinity":{"arrows":[],"enemies":[]}})",
         "pools.json: campaign.arrows[0].Size: missing"},
        {R"({"campaign":{"arrows":[{"tag":"ArrowCampaign","Size":0}],"enemies":[]},"infinity":{"arrows":[],"enemies":[]}})",
         "pools.json: campaign.arrows[0].Size: must be between 1 and 1000"},
        {R"({"campaign":{"arrows":[{"tag":"ArrowCampaign","Size":2.5}],"enemies":[]},"infinity":{"arrows":[],"enemies":[]}})",
         "pools.json: campaign.arrows[0].Size: must be a whole number"},
        {R"({"campaign":{"arrows":[{"tag":"SwordEnemy","Size":2}],"enemies":[]},"infinity":{"arrows":[],"enemies":[]}})",
         "pools.json: campaign.arrows[0].tag: \"SwordEnemy\" is not a projectile pool tag"},
        {R"({"campaign":{"arrows":[],"enemies":[{"tag":"SwordCampaignGround","Size":2},{"tag":"SwordCampaignGround","Size":3}]},"infinity":{"arrows":[],"enemies":[]}})",
         "pools.json: campaign.enemies[1].tag: \"SwordCampaignGround\" is listed twice"},
        {R"({"campaign":{"arrows":[7],"enemies":[]},"infinity":{"arrows":[],"enemies":[]}})",
         "pools.json: campaign.arrows[0]: must be an object with tag and Size"},
    };
    for (const Case& c : cases) {
        // The parser takes the JSON text itself. The second argument is the name that the messages
        // begin with, so no file is needed.
        const auto parsed = parsePoolTuning(c.json, "pools.json");
        EXPECT_FALSE(parsed.value) << c.json;
        EXPECT_EQ(parsed.error, c.error) << c.json;
    }
}

TEST(CombatTuning, BadNumbersAreReportedByFileAndField) {
    // One valid text serves as the base, and each case swaps a single fragment of it. The error
    // can then only come from that fragment.
    const std::string good = R"({"fire":{"percenDamage":10,"timeFireBurnSet":2,"distancePerTimeBurnSet":0.5},
        "poison":{"percenDamagePoisonBurn":8,"timePoisonBurnSet":3,"distancePerTimePoisonBurnSet":0.6,
                  "cloudTimeDestroySet":3,"cloudMoveSpeed":30,"dropTimeActivateCollider":0.5,"dropPointPoisonMoveSpeed":8},
        "ice":{"timeFreezeSet":2.75},"dizzy":{"timeDizzySet":1.5},"particles":{"timeDestroySet":0.3}})";
    // This proves the base text is accepted. Without it, a fault in the base could make the cases
    // fail for the wrong reason.
    ASSERT_TRUE(parseEffectTuning(good, "effects.json").value);
    struct Case {
        std::string from, to;
        const char* error;
    };
    // The lower limits differ by field: a burn interval of 0 is refused because it must be at
    // least 0.01, while the freeze time may be 0 and is refused only when negative. The last case
    // removes the whole dizzy object, and the message still names the field inside it.
    const Case cases[] = {
        {"\"percenDamage\":10", "\"percenDamage\":\"10\"", "effects.json: fire.percenDamage: must be a number"},
        {"\"distancePerTimeBurnSet\":0.5", "\"distancePerTimeBurnSet\":0",
         "effects.json: fire.distancePerTimeBurnSet: must be between 0.01 and 600"},
        {"\"timeFreezeSet\":2.75", "\"timeFreezeSet\":-1", "effects.json: ice.timeFreezeSet: must be between 0 and 600"},
        {"\"dizzy\":{\"timeDizzySet\":1.5},", "", "effects.json: dizzy.timeDizzySet: missing"},
    };
    for (const Case& c : cases) {
        std::string json = good;
        // The fragment must appear in the base text exactly as written, spacing included. If find
        // fails, replace throws std::out_of_range. Only the first match changes, and the closing
        // quote in "percenDamage" keeps it from matching percenDamagePoisonBurn.
        json.replace(json.find(c.from), c.from.size(), c.to);
        const auto parsed = parseEffectTuning(json, "effects.json");
        EXPECT_FALSE(parsed.value) << c.to;
        EXPECT_EQ(parsed.error, c.error) << c.to;
    }
}

TEST(CombatTuning, FeedbackRangesMustBeOpenUpwards) {
    // The horizontal drift runs from 2 to 2, so the equal case is the one under test: the upper
    // end must be strictly above the lower. The vertical range, -1 to 4, is valid, so the error is
    // about X.
    const std::string json = R"({"popup":{"worldUnitsPerPoint":0.02,"blockText":"Block","driftXMin":2,"driftXMax":2,
        "driftYMin":-1,"driftYMax":4,"driftStep":0.3,"driftSpeed":30},
        "coin":{"moveSpeed":4,"timeDestroyCoinSet":0.2,"goldPerCoin":5},
        "cameraShake":{"timeDropCameraSet":0.2,"offsetY":0.05,"timeDropCameraMoveSet":0.5,"offsetYMove":0.02},
        "followCamera":{"offsetX":6,"offsetY":1.5,"moveSpeed":3}})";
    const auto parsed = parseFeedbackTuning(json, "feedback.json");
    EXPECT_FALSE(parsed.value);
    EXPECT_EQ(parsed.error, "feedback.json: popup.driftXMax: must be above driftXMin");
}

}  // namespace
}  // namespace combat

#include "combat/campaignplayer_arrow.h"
#include "combat/tuning_apply.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace combat {
namespace {

TEST(CombatTuning, AProjectileTemplateGetsItsProbeAndTipFromTheFiles) {
    // The registry is shared by the whole process. It is reset before and after, so this test
    // neither sees entries from earlier ones nor leaves its own behind.
    platform::AppRegistry::get().reset();
    const auto loaded = loadCombatTuning(kAssets);
    ASSERT_TRUE(loaded.value) << loaded.error;
    // This is a reference into loaded, which therefore has to stay alive through both applyTuning
    // calls.
    const ProjectileTuning& t = loaded.value->projectiles;
    platform::Engine engine;
    auto& arrow = engine.createObject("arrow").addComponent<CampaignplayerArrow>();
    applyTuning(arrow, t.playerArrow, t);
    // The arrow is made without a tip, so eye can only be set here by applyTuning, which creates
    // the child object.
    ASSERT_TRUE(arrow.eye);
    EXPECT_EQ(arrow.eye->transform().parent(), &arrow.transform());
    EXPECT_EQ(arrow.eye->transform().localPosition(), (platform::Vec3{t.playerArrow.eyeX, t.playerArrow.eyeY, 0}));
    EXPECT_EQ(arrow.vision, t.playerArrow.vision);
    // Applying again moves the same tip instead of adding another.
    platform::GameObject* tip = arrow.eye.get();
    applyTuning(arrow, t.enemyArrow, t);
    EXPECT_EQ(arrow.eye.get(), tip);
    EXPECT_EQ(arrow.transform().childCount(), 1u);
    platform::AppRegistry::get().reset();
}

}  // namespace
}  // namespace combat
