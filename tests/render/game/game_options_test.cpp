/*
 * Checks the path from command line to run length: the words are parsed into options, and a
 * schedule turns those options and a fixed frame time into a frame limit and the frames after
 * which pictures are taken. Parsing either succeeds or returns false with a message, of which the
 * tests look for the telling part. The schedule takes the headless choice as its own argument, so
 * the cases set it without the matching option.
 */
#include "apps/game/game_options.h"
#include "apps/game/run_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::GameOptions;
using game::parseGameOptions;

TEST(GameOptions, ParsesEveryOption) {
    GameOptions o;
    std::string error;
    // The seed is the largest 64-bit unsigned number, which a signed or floating-point reading
    // would spoil. Each --at belongs to the --screenshot before it, and --frames is left out
    // because it cannot stand beside --seconds.
    ASSERT_TRUE(parseGameOptions({"--headless", "--data-dir", "/tmp/saves", "--seed", "18446744073709551615", "--scene",
                                  "campaign:3", "--screenshot", "a.png", "--at", "1.5", "--screenshot", "b.png", "--at",
                                  "0", "--seconds", "2.5", "--autoplay", "--size", "800x600", "--screenshot-at-end", "end.png",
                                  "--verbose", "--frame-report", "--levels", "25", "--trace-spawns", "--from-wave", "15"},
                                 o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/saves"));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.scene, "campaign:3");
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].file, "a.png");
    EXPECT_DOUBLE_EQ(o.screenshots[0].atSeconds, 1.5);
    EXPECT_DOUBLE_EQ(o.screenshots[1].atSeconds, 0.0);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.endScreenshot, std::filesystem::path("end.png"));
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.frameReport);
    EXPECT_EQ(o.levels, 25);
    EXPECT_TRUE(o.traceSpawns);
    EXPECT_EQ(o.fromWave, 15);
    GameOptions quiet;
    // An empty command line is valid and has to leave every option at its default.
    ASSERT_TRUE(parseGameOptions({}, quiet, error));
    EXPECT_FALSE(quiet.verbose) << "the debug lines only on request";
    EXPECT_FALSE(quiet.frameReport);
    EXPECT_FALSE(quiet.traceSpawns);
    EXPECT_EQ(quiet.levels, 1) << "one level unless more are asked for";
    EXPECT_EQ(quiet.fromWave, 1) << "the infinity run starts at its first wave";
}

TEST(GameOptions, RejectsBadCommandLinesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;  // part of the message
    };
    // A size of 10x10 is well formed and still refused, with the same message as a malformed one.
    // With two pictures and one --at, the time goes to b.png, so the message has to name a.png as
    // the one without.
    const std::vector<Case> cases = {
        {{"--fullscreen"}, "unknown option"},
        {{"--seed"}, "needs a value"},
        {{"--seed", "-3"}, "whole number"},
        {{"--seed", "12abc"}, "whole number"},
        {{"--levels", "0"}, "from 1 to 1000"},
        {{"--levels", "two"}, "from 1 to 1000"},
        {{"--levels"}, "needs a value"},
        {{"--from-wave", "0"}, "from 1 to 1000"},
        {{"--from-wave", "last"}, "from 1 to 1000"},
        {{"--frames", "0"}, "above 0"},
        {{"--frames", "1.5"}, "above 0"},
        {{"--seconds", "-1"}, "above 0"},
        {{"--seconds", "nan"}, "above 0"},
        {{"--screenshot", "a.png"}, "needs --at"},
        {{"--screenshot", "a.png", "--screenshot", "b.png", "--at", "1"}, "a.png needs --at"},
        {{"--at", "1"}, "must follow --screenshot"},
        {{"--screenshot", "a.png", "--at", "-2"}, "0 or more"},
        {{"--frames", "10", "--seconds", "1"}, "not both"},
        {{"--size", "100"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "WIDTHxHEIGHT"},
        {{"--data-dir", ""}, "folder"},
        // Past a day the frame count would no longer fit.
        {{"--seconds", "1e18"}, "at most 86400"},
        {{"--seconds", "86400.5"}, "at most 86400"},
        {{"--screenshot", "a.png", "--at", "1e18"}, "at most 86400"},
        {{"--scene", ""}, "needs a scene name"},
        {{"--screenshot-at-end", ""}, "needs a file name"},
        {{"--screenshot-at-end"}, "needs a value"},
        {{"--screenshot-at-end", "a.png", "--screenshot-at-end", "b.png"}, "given twice"},
    };
    for (const Case& c : cases) {
        GameOptions o;
        std::string error;
        EXPECT_FALSE(parseGameOptions(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.reason), std::string::npos) << "\"" << error << "\" should say " << c.reason;
    }
}

TEST(RunSchedule, CountsFramesOfTheFixedFrameTime) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool headless;
        // No value means the run has no frame limit.
        std::optional<long> limit;
    };
    // Limits are the time divided by the frame time: 1.5 s at 60 frames a second is 90. With two
    // pictures the later time counts, not the later argument, so 2 s gives 120. Self-play allows
    // 900 s for each level, so 25 levels give 1350000 frames.
    const std::vector<Case> cases = {
        {"frames", {"--frames", "7"}, true, 7},
        {"seconds", {"--seconds", "1.5"}, true, 90},
        {"headless stops after its last screenshot", {"--screenshot", "a.png", "--at", "2", "--screenshot", "b.png", "--at", "0.5"}, true, 120},
        {"a self-playing run goes on past its screenshots to its end", {"--autoplay", "--screenshot", "a.png", "--at", "2"}, true,
         60L * 900},
        {"a run of several levels has the bound of each", {"--autoplay", "--levels", "25"}, true, 60L * 900 * 25},
        {"a day of game time still counts", {"--seconds", "86400"}, true, 60L * 86400},
        {"headless with nothing else runs the default time", {}, true, 300},
        {"a window runs until closed", {}, false, std::nullopt},
        {"a window with a frame count stops", {"--frames", "3"}, false, 3},
    };
    for (const Case& c : cases) {
        GameOptions o;
        std::string error;
        ASSERT_TRUE(parseGameOptions(c.args, o, error)) << error;
        const game::RunSchedule schedule(o, 1.0 / 60, c.headless);
        EXPECT_EQ(schedule.frameLimit(), c.limit) << c.name;
    }
    GameOptions o;
    std::string error;
    ASSERT_TRUE(parseGameOptions({"--screenshot", "start.png", "--at", "0", "--screenshot", "later.png", "--at", "1.5"}, o,
                                 error));
    const game::RunSchedule schedule(o, 1.0 / 60, true);
    EXPECT_EQ(schedule.frameFor(0.0), 1) << "at 0 means after the first frame";
    EXPECT_EQ(schedule.frameFor(1.5), 90);
    // A picture is due after exactly its own frame: at 90 the first picture is not offered again,
    // and at 89 the second is not offered yet.
    ASSERT_EQ(schedule.dueAfter(90).size(), 1u);
    EXPECT_EQ(schedule.dueAfter(90)[0].file, "later.png");
    EXPECT_TRUE(schedule.dueAfter(89).empty());
}
