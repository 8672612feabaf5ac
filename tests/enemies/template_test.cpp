// The shipped soldier data and templates: every campaign soldier tag gets a complete enemy,
// the pool keeps its own sizes, bad tuning files are reported by file and field, and the
// level-1 numbers give a new player with the starting bow a fair fight.

#include "soldier_world.h"

#include "combat/combat_tuning.h"
#include "combat/effect_damage.h"
#include "combat/enemy_move_lr.h"
#include "combat/enemy_move_tb.h"
#include "combat/particles.h"
#include "combat/pool_tags.h"
#include "enemies/foot/upper_body_aim.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace soldiertest {
namespace {

// Reads the whole file into one string. A file that cannot be opened gives an empty string and no
// error here, so the failure shows only when the caller parses the text.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Adds nothing to the world it derives from; it only gives these tests a suite name of their own.
class Templates : public SoldierWorld {};

TEST_F(Templates, EveryCampaignSoldierTagBuildsACompleteEnemy) {
    standingArcher();
    ObjectPooler& pool = enemyPool();
    EXPECT_EQ(content::campaignSoldierTags().size(), 22u);
    for (const std::string& tag : content::campaignSoldierTags()) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(isEnemyPoolTag(tag));
        EXPECT_TRUE(pool.hasTag(tag));
        Spawned s = spawn(tag, {3, 0});
        // The lines below reach through the controller, so its absence must end the test. That
        // also ends the loop, and the tags after this one go unchecked; the trace names the tag at
        // fault.
        ASSERT_NE(s.controller, nullptr);
        GameObject& enemy = s.controller->gameObject();
        EXPECT_TRUE(enemy.compareTag("Enemy"));
        EXPECT_NE(s.stat, nullptr);
        EXPECT_NE(s.combat, nullptr);
        EXPECT_NE(enemy.getComponent<EffectDamage>(), nullptr);
        EXPECT_NE(enemy.getComponent<Particles>(), nullptr);
        EXPECT_NE(s.controller->rb.get(), nullptr);
        ASSERT_NE(s.figure, nullptr) << "the figure file loads";
        // Fatal when the count is wrong, because the second part is taken by index a few lines
        // down.
        ASSERT_EQ(s.controller->arrEnemyPart.size(), 2u);
        EXPECT_NE(s.upper->getComponent<enemies::UpperBodyAim>(), nullptr) << "the first part is the aiming upper body";
        EXPECT_NE(s.controller->arrEnemyPart[1]->getComponent<BodyPartEnemy>(), nullptr);
        for (const char* zone : {"Head", "Body", "Legs"}) {
            Transform* z = enemy.transform().find(zone);
            ASSERT_NE(z, nullptr) << zone;
            EXPECT_NE(z->gameObject().getComponent<BoxCollider2D>(), nullptr);
        }
        EXPECT_EQ(enemy.transform().find("Head")->gameObject().layer(), tuning.field.enemyHead);
        EXPECT_EQ(enemy.transform().find("Body")->gameObject().layer(), tuning.field.enemyBody);
        EXPECT_EQ(enemy.transform().find("Legs")->gameObject().layer(), tuning.field.enemyLegs);
        // The melee kinds always walk; the patrols carry their mover on the carrier.
        const bool melee = tag.starts_with("Sword") || tag.starts_with("Spear");
        // Comparing two truth values checks both ways: the mover must be there for these tags and
        // must be absent for the others. "SwordCampaignGround" needs one by its beginning alone,
        // while "ArcheryCampaignOnGround" matches neither rule and must have none.
        EXPECT_EQ(enemy.getComponent<EnemyMove>() != nullptr, melee || tag.ends_with("Move"));
        // These two movers are looked up on the spawned root, not on the controller's object as
        // above. "CrossBowCampaignOnSkyTB" must therefore have the TB mover there and must not
        // have the LR one.
        EXPECT_EQ(s.root->getComponent<EnemyMoveLR>() != nullptr, tag.ends_with("LR"));
        EXPECT_EQ(s.root->getComponent<EnemyMoveTB>() != nullptr, tag.ends_with("TB"));
        frame();
        // Melee soldiers walk in; the rest open fire as soon as they are on the field.
        EXPECT_EQ(s.figure->currentAnimationName(), melee ? "Run" : "Attack");
        // Switched off before the next tag spawns, so that the soldiers already checked do not
        // stay active beside the one under test.
        s.root->setActive(false);
    }
    // A tag that is not a campaign soldier's gives an empty result rather than some default
    // template.
    EXPECT_FALSE(content::SoldierTemplates(tuning).forTag("HorseBowCampaignOnGround"));
}

TEST_F(Templates, RegistrationFillsTheListedTagsAndAddsTheRest) {
    auto pools = combat::parsePoolTuning(readText(sourcePath("assets/combat/pools.json")), "pools.json");
    ASSERT_TRUE(pools.value) << pools.error;
    // A pool of its own with an empty list, apart from the one enemyPool() returns, so the entries
    // found at the end come from this test and the registration alone.
    ObjectPooler& pool = engine().createObject("pool").addComponent<ObjectPooler>();
    // The level lists its own sizes; one soldier tag it forgot.
    for (const PoolEntry& e : pools.value->campaign.enemies) {
        // Each entry goes in with an empty prefab, so a prefab found after the registration was
        // put there by it.
        if (e.tag != "CrossBowCampaignOnSkyTB") pool.pools.push_back({e.tag, {}, e.Size});
    }
    // Differs from the 4 passed to the registration below, so a listed size that got overwritten
    // would show.
    pool.pools.front().Size = 3;
    std::string error;
    ASSERT_TRUE(content::registerCampaignSoldiers(pool, error, 4)) << error;
    for (const combat::Pool& p : pool.pools) {
        const bool soldier = std::find(content::campaignSoldierTags().begin(), content::campaignSoldierTags().end(), p.tag) !=
                             content::campaignSoldierTags().end();
        // Checked both ways as well: a soldier's entry must have received its prefab, and an entry
        // with any other tag must still be without one.
        EXPECT_EQ(static_cast<bool>(p.prefab), soldier) << p.tag;
    }
    EXPECT_EQ(pool.pools.front().Size, 3);
    // The forgotten tag is appended behind the listed ones and takes the size passed to the
    // registration, here 4.
    EXPECT_EQ(pool.pools.back().tag, "CrossBowCampaignOnSkyTB");
    EXPECT_EQ(pool.pools.back().Size, 4);
}

TEST(SoldierTuning, TheShippedFilesLoad) {
    auto loaded = content::loadSoldierTuning(sourcePath("assets/enemies"), sourcePath("assets/combat"));
    ASSERT_TRUE(loaded.value) << loaded.error;
    EXPECT_EQ(loaded.value->archer.figure, "enemy_archer");
    EXPECT_EQ(loaded.value->field.archerBody, 14);
}

TEST(SoldierTuning, ABadFileIsReportedByFileAndField) {
    const std::string archer = readText(sourcePath("assets/enemies/archer.json"));
    struct Case {
        const char* what;
        // Changes the parsed file in place, so each case breaks one thing and leaves the rest as
        // shipped.
        std::function<void(nlohmann::json&)> spoil;
        // Only the beginning of the expected error, down to the words that tell the cases apart;
        // whatever follows, such as the limits of a range, is not compared.
        const char* message;
    };
    const Case cases[] = {
        {"missing stat", [](nlohmann::json& j) { j["stats"].erase("healthLevel0"); }, "archer.json: stats.healthLevel0: missing"},
        {"no attacks", [](nlohmann::json& j) { j["stats"]["attackSpeed"] = 0; }, "archer.json: stats.attackSpeed: must be between"},
        {"text for a number", [](nlohmann::json& j) { j["timing"]["timeWaitAttackSet"] = "one"; },
         "archer.json: timing.timeWaitAttackSet: must be a number"},
        {"release after the end", [](nlohmann::json& j) { j["release"]["timeWaitInstantiateArrowSet"] = 2.0; },
         "archer.json: release.timeWaitInstantiateArrowSet: must be shorter"},
        {"no launch direction", [](nlohmann::json& j) { j["release"]["end"] = j["release"]["from"]; },
         "archer.json: release.end: must differ"},
        {"empty tilt range", [](nlohmann::json& j) { j["tilt"]["maxRandom"] = j["tilt"]["minRandom"]; },
         "archer.json: tilt.maxRandom: must be above"},
        {"no figure", [](nlohmann::json& j) { j["figure"] = ""; }, "archer.json: figure: must name"},
    };
    for (const Case& c : cases) {
        // Parsed afresh for each case. With one shared object the first case's missing stat would
        // still be there in the second and could be reported in place of the fault under test.
        nlohmann::json j = nlohmann::json::parse(archer);
        c.spoil(j);
        auto parsed = content::parseSoldierKind(j.dump(), "archer.json", content::SoldierKind::Archer);
        EXPECT_FALSE(parsed.value) << c.what;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the error begins with the message.
        EXPECT_EQ(parsed.error.rfind(c.message, 0), 0u) << c.what << ": " << parsed.error;
    }
    // Valid JSON of the wrong shape: a list has no fields to name, so the error names the top
    // level.
    EXPECT_EQ(content::parseSoldierKind("[1, 2]", "x.json", content::SoldierKind::Melee).error,
              "x.json: (top level): must be an object");
    auto field = content::parseBattlefield(R"({"layers": {}})", "battlefield.json");
    EXPECT_EQ(field.error, "battlefield.json: layers.enemyHead: missing");
    auto missing = content::loadSoldierTuning(sourcePath("no-such-folder"), sourcePath("assets/combat"));
    // The error text is joined to the path before sourcePath() is called, so the comparison covers
    // the full path and the message in one string.
    EXPECT_EQ(missing.error, sourcePath("no-such-folder/battlefield.json: cannot be opened"));
}

TEST(SoldierTuning, LevelOneIsAFairFightWithTheStartingBow) {
    auto loaded = content::loadSoldierTuning(sourcePath("assets/enemies"), sourcePath("assets/combat"));
    ASSERT_TRUE(loaded.value) << loaded.error;
    const auto catalogue = nlohmann::json::parse(readText(sourcePath("assets/economy/catalogue.json")));
    // The starting bow is taken as the first weapon of the catalogue, so reordering that list
    // changes what the limits below are measured against.
    const float bow = catalogue["arrWeapons"][0]["baseDamage"].get<float>();
    const content::SoldierTuning& t = *loaded.value;
    for (const content::SoldierKindTuning* k : {&t.sword, &t.spear, &t.axe, &t.javelin, &t.archer, &t.crossbow}) {
        SCOPED_TRACE(k->figure);
        // Health grows in a straight line with the level; the factor 1 stands for level one.
        const float health = k->healthLevel0 + k->healthPerLevel * 1;
        // A clean head shot (three times the bow) always kills; body arrows take two to four.
        EXPECT_LE(health, 3.0f * bow);
        // Strictly more than one arrow's damage, so a single body hit never kills. Were the bow to
        // deal 10, a health of 10 would fail here and 11 would pass.
        EXPECT_GT(health, bow);
        EXPECT_LE(health, 4.0f * bow);
        // At least a second and a half between two attacks, so the player can answer.
        EXPECT_LE(k->attackSpeed, 1.0f / 1.5f);
        EXPECT_LE(k->damageLevel0, 10.0f);
    }
}

}  // namespace
}  // namespace soldiertest
