// What the riders shoot and how, on the shipped rider templates against stand-in archers of
// both modes: every rider tag builds a complete mounted enemy of its mode, each kind fires its
// mode's missile by its rule (the lob's random speed, the bolt's speed from the distance), only
// the infinity bowman and crossbowman sound their shot, and the rider files are checked.

#include "rider_world.h"

#include "combat/pool_tags.h"
#include "enemies/foot/upper_body_aim.h"
#include "enemies/mounted/body_part_horse_enemy.h"
#include "enemies/mounted/horse_bow.h"
#include "enemies/mounted/horse_crossbow.h"
#include "enemies/mounted/horse_javelin.h"
#include "enemies/mounted/rider_shots.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace soldiertest {
namespace {

// The firing tests put an archer of the needed mode on the field, take a rider from the pool with
// ride(), run frames until IsDealDamage is seen, and then measure the missile that has just become
// active under its pool tag. Where one test goes through several riders, it deactivates each
// before the next so that they do not shoot together. The jitter test calls a plain function with
// no battlefield, and the RiderTuningFiles tests need no fixture, since they feed edited copies of
// the shipped JSON to the parsers and the loader and compare the error text.
class RiderShots : public RiderWorld {};

TEST_F(RiderShots, EveryRiderTagBuildsACompleteMountedEnemyOfItsMode) {
    standingArcher();
    standingInfinityArcher();
    // The exact counts also keep the loop below from passing on an empty list.
    EXPECT_EQ(content::campaignRiderTags().size(), 6u);
    EXPECT_EQ(content::infinityRiderTags().size(), 6u);
    std::vector<std::pair<std::string, bool>> tags;
    for (const std::string& tag : content::campaignRiderTags()) tags.emplace_back(tag, false);
    for (const std::string& tag : content::infinityRiderTags()) tags.emplace_back(tag, true);
    for (const auto& [tag, infinity] : tags) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(isEnemyPoolTag(tag));
        // forTag gives an empty template for a tag it does not know, so no rider tag may double as
        // a soldier tag.
        EXPECT_FALSE(content::SoldierTemplates(tuning).forTag(tag)) << "a rider, not a soldier";
        Rider r = ride(tag, {8, 0}, 1, infinity);
        ASSERT_NE(r.controller, nullptr);
        EXPECT_TRUE(r.root->compareTag("Enemy"));
        EXPECT_EQ(r.controller->IsInfinityGame, infinity);
        ASSERT_NE(r.horse, nullptr);
        EXPECT_NE(r.root->getComponent<EffectDamage>(), nullptr);
        EXPECT_NE(r.root->getComponent<Particles>(), nullptr);
        // ride() fills the two figures only when arrHorseEnemyPart holds exactly two parts,
        // neither of them null. Stopping here therefore also protects the indexing by 0 and 1
        // below.
        ASSERT_TRUE(r.riderFigure && r.horseFigure) << "both figure files load";
        EXPECT_NE(r.controller->arrHorseEnemyPart[0]->getComponent<enemies::BodyPartHorseEnemy>(), nullptr);
        EXPECT_NE(r.controller->arrHorseEnemyPart[1]->getComponent<enemies::BodyPartHorseEnemy>(), nullptr);
        EXPECT_NE(r.controller->upperBody->getComponent<enemies::UpperBodyAim>(), nullptr);
        for (const char* zone : {"Head", "Body", "Legs"}) {
            Transform* z = r.controller->enemy->transform().find(zone);
            ASSERT_NE(z, nullptr) << zone;
            EXPECT_NE(z->gameObject().getComponent<BoxCollider2D>(), nullptr);
        }
        EXPECT_EQ(r.controller->enemy->transform().find("Head")->gameObject().layer(), tuning.field.enemyHead);
        Transform* horseZone = r.controller->horse->transform().find("HorseZone");
        ASSERT_NE(horseZone, nullptr);
        EXPECT_EQ(horseZone->gameObject().layer(), riders.horse.layer);
        // The classes of the mode: a campaign rider fights the campaign archer.
        const bool campaignClass = dynamic_cast<enemies::HourseBowCampaignCombat*>(r.combat) ||
                                   dynamic_cast<enemies::HorseCrossCampaignCombat*>(r.combat) ||
                                   dynamic_cast<enemies::HorseJavelinCampaignCombat*>(r.combat);
        // One check covers both directions: a campaign tag must carry one of the three campaign
        // combat classes, and an infinity tag must carry none of them.
        EXPECT_EQ(campaignClass, !infinity);
        r.root->setActive(false);
    }
}

// The expected sound is tied to the rider and not to the missile: campaign and infinity bowmen
// both shoot arrows, yet only the infinity rows expect "Attack".
TEST_F(RiderShots, EachKindFiresItsModesMissileAndOnlyTheInfinityBowmenSoundTheirShot) {
    standingArcher({-4, 0});
    standingInfinityArcher({-4, 0});
    struct Case {
        const char* tag;
        bool infinity;
        const char* missile;
        bool sounds;
    };
    const Case cases[] = {
        {"HorseBowEnemy", true, "EnemyArrow", true},
        {"HorseCrossBowEnemy", true, "EnemyArrow", true},
        {"HorseJavelinEnemy", true, "Javelin", false},
        {"HorseBowCampaignOnGround", false, "EnemyArrowCampaign", false},
        {"HorseCrossCampaignOnGround", false, "EnemyArrowCampaign", false},
        {"HorseJavelinCampaignOnGround", false, "JavelinCampaign", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Silences the shot of the row before, which could otherwise still be playing and be taken
        // for this rider's.
        audio->StopAll();
        // Missiles of earlier rows may still be in flight under the same tag, as both infinity
        // bowmen use EnemyArrow, so the test compares the count before and after instead of
        // expecting 1.
        const int before = flying(c.missile);
        Rider r = ride(c.tag, {9, 0}, 1, c.infinity);
        ASSERT_TRUE(untilRelease(r));
        EXPECT_EQ(flying(c.missile), before + 1);
        EXPECT_EQ(audio->IsPlaying("Attack"), c.sounds);
        r.root->setActive(false);
    }
}

// The floor is the least speed of a lob, 10 for the bow and 20 for the javelin. A bolt is checked
// against 4 times the horizontal distance to the archer, and never less than 10.
TEST_F(RiderShots, TheBoltsSpeedGrowsWithTheDistanceAndTheLobsIsTheReachPlusAJitter) {
    struct Case {
        const char* tag;
        bool infinity;
        const char* missile;
        bool bolt;
        float floor;
    };
    const Case cases[] = {
        {"HorseBowCampaignOnGround", false, "EnemyArrowCampaign", true, 10.0f},
        {"HorseCrossCampaignOnGround", false, "EnemyArrowCampaign", true, 10.0f},
        {"HorseCrossBowEnemy", true, "EnemyArrow", true, 10.0f},
        {"HorseBowEnemy", true, "EnemyArrow", false, 10.0f},
        {"HorseJavelinEnemy", true, "Javelin", false, 20.0f},
        {"HorseJavelinCampaignOnGround", false, "JavelinCampaign", false, 20.0f},
    };
    standingArcher({-4, 0});
    standingInfinityArcher({-4, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // With the archer at x = -4 these spawn points are 10 and 20 units away from him. The
        // expected speed is worked out from where the rider stands at release, not from where he
        // was spawned.
        for (float spawnX : {6.0f, 16.0f}) {
            Rider r = ride(c.tag, {spawnX, 0}, 1, c.infinity, 8.5f);
            // The new shot is recognised as the active missile missing from this list. A missile
            // handed out again while still flying would already be in it, and shot would stay
            // null.
            std::vector<GameObject*> before = missiles(c.missile);
            ASSERT_TRUE(untilRelease(r));
            GameObject* shot = nullptr;
            for (GameObject* m : missiles(c.missile)) {
                if (std::find(before.begin(), before.end(), m) == before.end()) shot = m;
            }
            ASSERT_NE(shot, nullptr);
            const float d = r.combat->launchVector().length();
            // Dividing by the launch vector's length and by the attack force of 8.5 given to
            // ride() leaves the bare speed factor. For example, a vector 0.5 long and a velocity
            // of 170 give 170 / 4.25 = 40.
            const float speed = shot->getComponent<Rigidbody2D>()->velocity().length() / (d * 8.5f);
            if (c.bolt) {
                // The archer stands at x = -4, so x + 4 is the distance. A release at x = 5
                // expects 4 * 9 = 36, and the minimum of 10 takes over below a distance of 2.5.
                EXPECT_NEAR(speed, std::max(10.0f, 4.0f * (r.x() + 4.0f)), 0.05f) << spawnX;
            } else {
                // Reach is measured with the rider where he stood on the release frame, because
                // untilRelease stops there and no frame has run since.
                const float reach = enemies::reachTo(r.combat->launchFrom() + r.combat->launchVector(),
                                                     r.root->transform().position(), {-4, 0, 0});
                const enemies::JitterRange j = enemies::riderJitter(1);
                // The speed is random, so only its bounds can be tested. At level 1 the jitter
                // runs from -20 to 30: a javelin with a reach of 30 must lie between 20, since 30
                // - 20 = 10 is lifted to the floor, and 60.
                EXPECT_GE(speed, std::max(c.floor, reach + static_cast<float>(j.min)) - 0.05f) << spawnX;
                EXPECT_LE(speed, std::max(c.floor, reach + static_cast<float>(j.max)) + 0.05f) << spawnX;
            }
            EXPECT_NEAR(shot->getComponent<IfEnemyArrow>()->attackDamage, r.stat->attackDamage, 1e-4f);
            r.root->setActive(false);
        }
    }
}

// The infinity bowman lobs where the campaign bowman shoots a bolt: his file gives him a lean
// and a launch vector of his own, which only the infinity templates take.
TEST_F(RiderShots, TheInfinityBowmanLeansAndLaunchesByHisOwnNumbers) {
    // The optional is dereferenced on the next line, so the test must stop here if the file has no
    // infinity aim.
    ASSERT_TRUE(riders.bow.infinityAim.has_value());
    const content::RiderKindTuning::Aim aim = *riders.bow.infinityAim;
    standingArcher();
    standingInfinityArcher();
    Rider lob = ride("HorseBowEnemy", {8, 0}, 1, true);
    Rider bolt = ride("HorseBowCampaignOnGround", {8, 0}, 1, false);
    EXPECT_EQ(lob.controller->minRandom, aim.minRandom);
    EXPECT_EQ(lob.controller->maxRandom, aim.maxRandom);
    EXPECT_FLOAT_EQ(lob.controller->timeRotateSet, aim.timeRotateSet);
    // The launch vector runs from release to releaseEnd, so its length shows which pair was taken:
    // offsets of 0.3 and 0.4 between them would give 0.5.
    EXPECT_NEAR(lob.combat->launchVector().length(), std::hypot(aim.releaseEnd.x - aim.release.x, aim.releaseEnd.y - aim.release.y), 1e-4f);
    EXPECT_EQ(bolt.controller->minRandom, riders.bow.minRandom);
    EXPECT_FLOAT_EQ(bolt.controller->timeRotateSet, riders.bow.timeRotateSet);
    EXPECT_NEAR(bolt.combat->launchVector().length(),
                std::hypot(riders.bow.releaseEnd.x - riders.bow.release.x, riders.bow.releaseEnd.y - riders.bow.release.y), 1e-4f);
    // A rider without numbers of his own shoots alike in both modes.
    EXPECT_FALSE(riders.crossbow.infinityAim.has_value());
}

TEST_F(RiderShots, TheRidersJitterNarrowsAsTheLevelRises) {
    struct Row {
        int level, min, max;
    };
    // The rows sit on both edges of each band, so a boundary moved by one level fails: 5 still has
    // -20 to 30, while 6 already has -15 to 20. Level 40 shows that the last band goes on well
    // past 16.
    for (const Row& row : {Row{1, -20, 30}, Row{5, -20, 30}, Row{6, -15, 20}, Row{10, -15, 20}, Row{11, -10, 15},
                           Row{15, -10, 15}, Row{16, -5, 5}, Row{40, -5, 5}}) {
        const enemies::JitterRange j = enemies::riderJitter(row.level);
        EXPECT_EQ(j.min, row.min) << row.level;
        EXPECT_EQ(j.max, row.max) << row.level;
    }
}

// A file that cannot be opened gives an empty string and no error here, so it shows up only when a
// later search or parse fails.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RiderTuningFiles, BadRiderFilesAreNamedByFileAndField) {
    struct Case {
        const char* what;
        std::string text;
        content::RiderKind kind;
        const char* error;
    };
    const std::string bow = readText(sourcePath("assets/enemies/horse_bow.json"));
    // Works on its own copy, so each case starts from the unchanged file and has a single fault.
    // The text to replace must be found, or the case would parse a good file and test nothing.
    auto swap = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    const Case cases[] = {
        {"release after the end", swap(bow, "\"timeWaitInstantiateArrowSet\": 0.6", "\"timeWaitInstantiateArrowSet\": 2.0"),
         content::RiderKind::Bow, "horse_bow.json: release.timeWaitInstantiateArrowSet: must be shorter"},
        {"no tilt", swap(bow, "\"tilt\"", "\"tilted\""), content::RiderKind::Bow, "horse_bow.json: tilt"},
        {"no figure", swap(bow, "\"figure\": \"horse_rider_bow\"", "\"figure\": \"\""), content::RiderKind::Bow,
         "horse_bow.json: figure: must name a figure file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = content::parseRiderKind(c.text, "horse_bow.json", c.kind);
        EXPECT_FALSE(parsed.value);
        // rfind from position 0 matches only at the start, so the message must begin with the file
        // and field but may say more after them.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
    }
    // The crossbowman aims and does not lean: his file needs no tilt.
    const std::string crossbow = readText(sourcePath("assets/enemies/horse_crossbow.json"));
    EXPECT_TRUE(content::parseRiderKind(crossbow, "horse_crossbow.json", content::RiderKind::Crossbow).value);

    const std::string horse = readText(sourcePath("assets/enemies/horse.json"));
    auto still = content::parseHorse(swap(horse, "\"moveSpeedWalk\": 2.0", "\"moveSpeedWalk\": 0"), "horse.json");
    EXPECT_EQ(still.error.rfind("horse.json: moveSpeedWalk", 0), 0u) << still.error;
}

// Edits a copy of the enemies folder, so the source tree stays untouched, and goes through
// loadRiderTuning, which takes whole folders, instead of parsing one text.
TEST(RiderTuningFiles, ARiderRemovedBeforeHisHorseGallopsIsRefused) {
    storage_test::TempFolder temp;
    const std::filesystem::path folder = temp.path() / "enemies";
    std::filesystem::copy(sourcePath("assets/enemies"), folder, std::filesystem::copy_options::recursive);
    std::string javelin = readText((folder / "horse_javelin.json").string());
    const std::string removal = "\"timeFromDieToDestroyObject\": 3.5";
    // Without this stop, a missing entry would make replace throw on an npos position.
    ASSERT_NE(javelin.find(removal), std::string::npos);
    javelin.replace(javelin.find(removal), removal.size(), "\"timeFromDieToDestroyObject\": 0.5");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream((folder / "horse_javelin.json").string(), std::ios::trunc) << javelin;
    auto loaded = content::loadRiderTuning(folder.string(), sourcePath("assets/combat"));
    EXPECT_FALSE(loaded.value);
    // Searched for anywhere in the message, unlike the prefix checks above, so text ahead of the
    // file name does not matter.
    EXPECT_NE(loaded.error.find("horse_javelin.json: timing.timeFromDieToDestroyObject: must be longer"), std::string::npos)
        << loaded.error;
}

}  // namespace
}  // namespace soldiertest
