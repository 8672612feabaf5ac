/*
 * Checks how the enemy and archer drivers turn a state name into an animation, with its loop flag
 * and speed, on a figure built in memory. Tables of expected rows are run through a small rig of
 * engine, figure and driver, and each result is read back from the figure's current track entry.
 * Further tests cover what happens over time: repeated states do not restart an animation, and a
 * missing animation or a missing figure changes nothing. The rig is a template, so both drivers go
 * through the same checks.
 */
#include "combat/animation_states.h"
#include "combat/body_part.h"
#include "combat/body_part_enemy.h"
#include "combat/enemy_controller.h"
#include "platform/anim/skeleton_json_reader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace platform;

namespace {

struct StateRow {
    const char* state;
    const char* animation;
    bool loop;
    float speed;
};

// Names the driver does not know, such as "Hurt" here, fall back to a looping Idle at normal
// speed. KnockBack is the one enemy row that plays at double speed.
const StateRow kEnemyRows[] = {
    {"Run", "Run", true, 1.0f},           {"Attack", "Attack", false, 1.0f},
    {"KnockBack", "KnockBack", false, 2.0f}, {"DieBody", "DieBody", false, 1.0f},
    {"DieHead", "DieHead", false, 1.0f},   {"DieLower", "DieLower", false, 1.0f},
    {"Idle", "Idle", true, 1.0f},          {"Hurt", "Idle", true, 1.0f},
    {"run", "Idle", true, 1.0f},  // names compare exactly
};

// "Attack" belongs to the enemies, so for the archer it is an unknown state and ends in Idle.
const StateRow kArcherRows[] = {
    {"Run", "Run", true, 2.0f},          {"ShootIdle", "ShootIdle", false, 3.0f},
    {"ShootShoot", "ShootShoot", false, 1.0f}, {"Die", "Die", false, 1.0f},
    {"Win", "Win", true, 1.0f},          {"Reborn", "Reborn", false, 1.0f},
    {"Idle", "Idle", true, 1.0f},        {"Attack", "Idle", true, 1.0f},
};

// A bare figure with one short animation per name.
std::shared_ptr<const SkeletonData> figureWith(std::initializer_list<const char*> names) {
    nlohmann::json doc = {{"name", "driven"},
                          {"bones", nlohmann::json::array({{{"name", "root"}}})},
                          {"slots", nlohmann::json::array()},
                          {"skins", {{"default", nlohmann::json::object()}}},
                          {"animations", nlohmann::json::object()}};
    for (const char* name : names) {
        // Two rotate keys at 0 and 1 give each animation a length of one second, which is enough
        // for the driver to find and play it.
        doc["animations"][name] = {
            {"bones", {{"root", {{"rotate", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 10}}}}}}}}};
    }
    auto result = parseSkeletonJson(doc.dump(), "driven.json");
    // This is an EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(result.ok()) << result.error;
    return result.data;
}

// The engine creates the object and its components, and the rig keeps plain pointers to them that
// are good only as long as the rig itself.
template <class Driver>
struct DriverRig {
    Engine engine;
    SkeletonAnimation* figure;
    Driver* driver;
    explicit DriverRig(std::shared_ptr<const SkeletonData> data) {
        GameObject& object = engine.createObject("part");
        figure = &object.addComponent<SkeletonAnimation>(std::move(data));
        driver = &object.addComponent<Driver>();
    }
};

template <class Driver>
void expectTable(std::span<const StateRow> rows, std::initializer_list<const char*> names) {
    for (const StateRow& row : rows) {
        // Each row gets a fresh rig. Several rows end in Idle, and with a shared figure an Idle
        // left over from the row before could hide a driver that did nothing.
        DriverRig<Driver> rig(figureWith(names));
        rig.driver->SetCharacterState(row.state);
        const TrackEntry* entry = rig.figure->currentEntry();
        ASSERT_NE(entry, nullptr) << row.state;
        EXPECT_EQ(entry->name(), row.animation) << row.state;
        EXPECT_EQ(entry->loop(), row.loop) << row.state;
        EXPECT_FLOAT_EQ(entry->timeScale(), row.speed) << row.state;
        EXPECT_EQ(rig.driver->currentAnimation, row.animation) << row.state;
    }
}

TEST(AnimationDrivers, EnemyStatesPlayTheirAnimationLoopAndSpeed) {
    expectTable<combat::BodyPartEnemy>(kEnemyRows, {"Idle", "Run", "Attack", "KnockBack", "DieBody", "DieHead", "DieLower"});
}

TEST(AnimationDrivers, ArcherStatesPlayTheirAnimationLoopAndSpeed) {
    expectTable<combat::BodyPart>(kArcherRows, {"Idle", "Run", "ShootIdle", "ShootShoot", "Die", "Win", "Reborn"});
}

// A state named in a family's vocabulary but unknown to its driver would idle without a word;
// the enemy controller would not even pass it on.
TEST(AnimationDrivers, EveryStateOfAFamilyIsPlayedUnderItsOwnName) {
    // choose only looks up the table, so a bare driver without engine or figure is enough here.
    const combat::BodyPartEnemy enemy;
    for (std::string_view state : combat::kEnemyStates) {
        EXPECT_EQ(enemy.choose(state).animation, state);
        EXPECT_TRUE(combat::EnemyController::isAnimatedState(state)) << state;
    }
    const combat::BodyPart archer;
    for (std::string_view state : combat::kArcherStates) EXPECT_EQ(archer.choose(state).animation, state);
}

template <class Driver>
void expectNoRestart(const char* first, const char* second) {
    DriverRig<Driver> rig(figureWith({first, second}));
    for (int frame = 0; frame < 10; ++frame) {
        rig.driver->SetCharacterState(first);
        rig.engine.runFrame(0.05);
    }
    // Ten frames of asking for the same state: one start, time kept running.
    const float speed = rig.figure->currentEntry()->timeScale();
    // Ten frames of 0.05 make 0.5 seconds, scaled by the entry's speed. For ShootIdle at speed 3
    // that is 1.5, so track time runs on past the one second animation. A restart on each call
    // would leave only the last frame's 0.05 times the speed.
    EXPECT_NEAR(rig.figure->currentEntry()->trackTime(), 0.5f * speed, 1e-4f);

    rig.driver->SetCharacterState(second);
    EXPECT_EQ(rig.figure->currentAnimationName(), second);
    EXPECT_FLOAT_EQ(rig.figure->currentEntry()->trackTime(), 0.0f) << "a different state starts its animation";
    rig.engine.runFrame(0.05);
    // Asking again after one frame must keep the time already played; a restart would put it back
    // to 0.
    rig.driver->SetCharacterState(second);
    EXPECT_GT(rig.figure->currentEntry()->trackTime(), 0.0f);
}

TEST(AnimationDrivers, ARunningAnimationIsNeverRestarted) {
    expectNoRestart<combat::BodyPartEnemy>("Run", "Attack");
    expectNoRestart<combat::BodyPartEnemy>("Attack", "DieHead");  // a finished one-shot stays finished
    expectNoRestart<combat::BodyPart>("Run", "ShootIdle");
    expectNoRestart<combat::BodyPart>("ShootIdle", "ShootShoot");
}

TEST(AnimationDrivers, AStateWhoseAnimationTheFigureLacksKeepsTheFigureAsItWas) {
    DriverRig<combat::BodyPartEnemy> rig(figureWith({"Idle", "Run"}));
    rig.driver->SetCharacterState("Run");
    rig.engine.runFrame(0.1);
    LogCapture log;
    // Three requests for the missing animation may log only one message, since states can be set
    // on every frame.
    for (int frame = 0; frame < 3; ++frame) rig.driver->SetCharacterState("KnockBack");
    EXPECT_EQ(log.count("no animation named \"KnockBack\""), 1u);
    EXPECT_EQ(rig.figure->currentAnimationName(), "Run");
    // KnockBack plays at speed 2, so a 1.0 here shows that its speed was not put on the Run that
    // keeps playing. currentAnimation must go on naming what is really played, too.
    EXPECT_FLOAT_EQ(rig.figure->currentEntry()->timeScale(), 1.0f);
    EXPECT_EQ(rig.driver->currentAnimation, "Run");
}

TEST(AnimationDrivers, APartWithoutAFigureIgnoresStates) {
    Engine engine;
    auto& driver = engine.createObject("bare").addComponent<combat::BodyPart>();
    driver.SetCharacterState("Run");
    // Without a figure nothing is played, so the driver must not record "Run" as its current
    // animation.
    EXPECT_TRUE(driver.currentAnimation.empty());
}

}  // namespace
