/*
 * Checks how scenes are registered by name and started. A name ending in :* stands for a family,
 * and what follows the colon in a launch name reaches the builder as the argument. Starting looks
 * up the name, lets the builder fill the engine and wakes the components only afterwards. An
 * optional check can judge a family's argument without building anything.
 */
#include "content/scenes/scene_directory.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

using namespace platform;
using content::SceneDirectory;
using content::SceneLaunch;

SceneLaunch launch(std::string name, bool autoplay = false) {
    SceneLaunch l;
    l.name = std::move(name);
    l.autoplay = autoplay;
    return l;
}

namespace {

// Reports its awakening through a flag owned by the test, so the flag must outlive the engine that
// holds the component.
struct AwakeProbe : Component {
    explicit AwakeProbe(bool& flag) : Component(Tick::None), awoken(flag) {}
    void awake() override { awoken = true; }
    bool& awoken;
};

}  // namespace

TEST(SceneDirectory, FindsExactNamesBeforeFamilies) {
    SceneDirectory directory;
    std::string started;
    // The family is added first, so the exact name cannot win merely by being registered earlier.
    ASSERT_TRUE(directory.add("campaign:*", "any level", [&](Engine&, const SceneLaunch& l) { started = "level " + l.argument; }));
    ASSERT_TRUE(directory.add("campaign:tutorial", "the tutorial", [&](Engine&, const SceneLaunch&) { started = "tutorial"; }));
    Engine engine;
    EXPECT_TRUE(directory.start(engine, launch("campaign:12")));
    EXPECT_EQ(started, "level 12");
    EXPECT_TRUE(directory.start(engine, launch("campaign:tutorial")));
    EXPECT_EQ(started, "tutorial");
    EXPECT_FALSE(directory.has("campaign:")) << "a family needs an argument";
    EXPECT_FALSE(directory.has("campaign"));
    EXPECT_FALSE(directory.start(engine, launch("gallery")));
}

TEST(SceneDirectory, RefusesDuplicatesAndEmptyEntries) {
    SceneDirectory directory;
    LogCapture log;
    EXPECT_TRUE(directory.add("demo", "", [](Engine&, const SceneLaunch&) {}));
    EXPECT_FALSE(directory.add("demo", "", [](Engine&, const SceneLaunch&) {}));
    EXPECT_TRUE(log.contains("registered twice"));
    EXPECT_FALSE(directory.add("", "", [](Engine&, const SceneLaunch&) {}));
    EXPECT_FALSE(directory.add("nothing", "", nullptr));
    // None of the three refused entries may be kept.
    EXPECT_EQ(directory.entries().size(), 1u);
}

TEST(SceneDirectory, BuildsTheWholeSceneBeforeAnythingWakes) {
    SceneDirectory directory;
    // Starts as true so that the check below fails if the builder never runs.
    bool awokenDuringBuild = true;
    bool awoken = false;
    directory.add("probe", "", [&](Engine& engine, const SceneLaunch& launch) {
        EXPECT_TRUE(launch.autoplay);
        engine.createObject("probe").addComponent<AwakeProbe>(awoken);
        awokenDuringBuild = awoken;
    });
    // Declared after the flags, so it is destroyed before them and the probe's reference stays
    // valid.
    Engine engine;
    ASSERT_TRUE(directory.start(engine, launch("probe", true)));
    EXPECT_FALSE(awokenDuringBuild) << "components wake once the scene is complete";
    EXPECT_TRUE(awoken);
}

TEST(SceneDirectory, AFamilysCheckJudgesTheArgumentAlone) {
    SceneDirectory directory;
    std::string checked;
    ASSERT_TRUE(directory.add(
        "campaign:*", "any level", [](Engine&, const SceneLaunch&) {},
        [&](std::string_view argument) {
            // The check sees 99 without the campaign: prefix; an empty return means it has no
            // objection.
            checked = std::string(argument);
            return argument == "99" ? std::string("there is no level 99") : std::string();
        }));
    ASSERT_TRUE(directory.add("gallery", "", [](Engine&, const SceneLaunch&) {}));
    EXPECT_EQ(directory.argumentProblem("campaign:99"), "there is no level 99");
    EXPECT_EQ(checked, "99");
    EXPECT_EQ(directory.argumentProblem("campaign:3"), "");
    EXPECT_EQ(directory.argumentProblem("gallery"), "") << "a plain scene has no argument";
    EXPECT_EQ(directory.argumentProblem("nowhere"), "") << "an unknown name is the caller's to refuse";
}
