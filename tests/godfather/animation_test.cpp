// What each GodFather state plays on his parts, and which controller states reach the parts
// of each form.

#include "godfather_world.h"

#include "enemies/bosses/godfather_animation.h"
#include "enemies/bosses/godfather_body_part.h"
#include "platform/anim/skeleton_json_reader.h"

#include <fstream>
#include <sstream>

namespace godfathertest {
namespace {

// The table holds pointers to the part's own name fields, so each case checks which field is
// chosen and not how its text reads. KnockBack has no animation of its own and shares idle.
TEST(GodFatherBodyPart, EachStatePlaysItsAnimationWithItsLoopAndSpeed) {
    enemies::GodFatherBodyPart part;
    struct Case {
        const char* state;
        const std::string* animation;
        bool loop;
        float speed;
    };
    const Case cases[] = {
        {"Attack", &part.attack, false, 1.0f},
        {"Die", &part.die, false, 1.0f},
        {"Dizzy", &part.dizzy, false, 1.0f},
        {"DizzyRun", &part.dizzyRun, true, 1.0f},
        {"Growl", &part.growl, false, 1.0f},
        {"Intro", &part.intro, false, 1.0f},
        {"Jump", &part.jump, false, 1.0f},
        {"JumpDownToIntro", &part.jumDownToIntro, true, 0.3f},
        {"SkillAttack", &part.skillAttack, false, 1.0f},
        {"SkillPrepare", &part.skillPrepare, false, 1.0f},
        {"SkillPrepareIdle", &part.skillPrepareIdle, true, 1.0f},
        {"Walk", &part.walk, true, 0.5f},
        {"Idle", &part.idle, true, 1.0f},
        {"KnockBack", &part.idle, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const auto choice = part.choose(c.state);
        // Addresses are compared, not texts: choose() must hand back the part's own field, and two
        // fields with equal names could not be mistaken for each other.
        EXPECT_EQ(&choice.animation, c.animation);
        EXPECT_EQ(choice.loop, c.loop);
        EXPECT_FLOAT_EQ(choice.speed, c.speed);
    }
}

// DieBody, DieHead and DieLower are three separate controller states that the Wave20 form turns
// into the one Die of its parts. The plain Die reaches the parts in the Wave15 form alone.
TEST(GodFatherBodyPart, OnlyTheWave20FormShowsItsDeathStatesAsDie) {
    using enemies::GodFatherForm;
    struct Case {
        const char* state;
        const char* wave15;
        const char* wave20;
    };
    const Case cases[] = {
        {"Walk", "Walk", "Walk"},           {"SkillAttack", "SkillAttack", "SkillAttack"},
        {"Die", "Die", ""},                 {"DieBody", "", "Die"},
        {"DieHead", "", "Die"},             {"DieLower", "", "Die"},
        {"KnockBack", "", ""},              {"Run", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(enemies::godFatherPartState(c.state, GodFatherForm::Wave15), c.wave15);
        EXPECT_EQ(enemies::godFatherPartState(c.state, GodFatherForm::Wave20), c.wave20);
    }
}

// Every animation the driver plays is one the shipped figure has, so no state shows a frozen pose.
TEST(GodFatherBodyPart, TheFigureHasEveryAnimationTheDriverPlays) {
    auto loaded = platform::loadSkeletonFile(sourcePath("assets/figures/godfather.json"));
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // A part with its default names is checked against the shipped figure, so renaming an
    // animation on either side fails here.
    const enemies::GodFatherBodyPart part;
    // The list is written by hand, so an animation field added to the part must be added here as
    // well to be checked.
    for (const std::string* name : {&part.attack, &part.die, &part.dizzy, &part.dizzyRun, &part.growl, &part.idle, &part.intro,
                                    &part.jump, &part.jumDownToIntro, &part.skillAttack, &part.skillPrepare,
                                    &part.skillPrepareIdle, &part.walk}) {
        EXPECT_NE(loaded.data->findAnimation(*name), nullptr) << *name;
    }
    // The figure must also carry this skin, which finding the animations would not show.
    EXPECT_NE(loaded.data->findSkin("wave-20"), nullptr);
}

// The files are refused where a boss could not work: a rock that would never leave his hand,
// a boss removed before he has run off.
TEST(GodFatherTuning, RefusesTimingsTheBossCannotPlay) {
    const std::string path = sourcePath("assets/enemies/godfather15.json");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string shipped = text.str();
    // The unchanged file must parse first. Otherwise the cases below could be refused for some
    // fault other than the one they put in.
    ASSERT_TRUE(content::parseGodFather15(shipped, path).value.has_value());
    struct Case {
        std::string from, to, field;
    };
    // Each case changes one setting of the shipped text, for example a wait from 0.62 to 0.7. The
    // `from` texts must match the file to the letter, spaces included, so editing one of these
    // shipped values means editing its case too.
    const Case cases[] = {
        {"\"timeWaitInstantiateArrowSet\": 0.62", "\"timeWaitInstantiateArrowSet\": 0.7", "timing.timeWaitInstantiateArrowSet"},
        {"\"timeWaitDeactivateSet\": 5.0", "\"timeWaitDeactivateSet\": 1.5", "timing.timeWaitDeactivateSet"},
        {"\"end\": {\"x\": -1.08, \"y\": 3.44}", "\"end\": {\"x\": -0.9, \"y\": 3.3}", "throw.end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each case, so the faults do not add up.
        std::string broken = shipped;
        const auto at = broken.find(c.from);
        // Stops the test when the shipped text no longer holds the value, since there would be
        // nothing to replace.
        ASSERT_NE(at, std::string::npos);
        broken.replace(at, c.from.size(), c.to);
        const auto parsed = content::parseGodFather15(broken, path);
        EXPECT_FALSE(parsed.value.has_value());
        // Being refused is not enough: the error has to name the changed field, which proves that
        // the right rule caught it.
        EXPECT_NE(parsed.error.find(c.field), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace godfathertest
