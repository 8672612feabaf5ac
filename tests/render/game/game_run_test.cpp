/*
 * Runs the whole game inside the test process, without a window, and judges it from outside: by
 * its exit status, the files it leaves and what it prints. All tests but the last start from an
 * emptied scratch folder, parse a command line and hand the options to the run. Status 0 means the
 * run did what was asked, 1 that it failed, and 2 that the scene argument names nothing. Tests
 * that read the output capture the stream just around the run, so the checks see the text of that
 * run alone.
 */
#include "apps/game/game_app.h"
#include "apps/game/registered_scenes.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Returns an empty folder: whatever an earlier call with the same name left is deleted first, so
// old saves or pictures cannot satisfy a check.
std::filesystem::path scratch(const std::string& name) {
    // One folder per process, so two builds' test runs at once never share a data folder.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("bowfall-run-test-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A bad command line marks the test as failed but still returns the options, because the fatal
// ASSERT form cannot be used in a function that returns a value.
game::GameOptions parsed(const std::vector<std::string>& args) {
    game::GameOptions options;
    std::string error;
    EXPECT_TRUE(game::parseGameOptions(args, options, error)) << error;
    return options;
}

}  // namespace

TEST(GameRun, HeadlessRunWritesItsScreenshots) {
    const auto dir = scratch("shots");
    // No frame or second count is given, so the run lasts until its latest picture. The data
    // folder is named but not made here, so the run has to create it.
    const auto options = parsed({"--headless", "--data-dir", (dir / "data").string(), "--seed", "3", "--screenshot",
                                 (dir / "start.png").string(), "--at", "0", "--screenshot", (dir / "later.png").string(),
                                 "--at", "0.25", "--size", "320x180"});
    EXPECT_EQ(game::runGame(options), 0);
    EXPECT_GT(std::filesystem::file_size(dir / "start.png"), 1000u);
    EXPECT_GT(std::filesystem::file_size(dir / "later.png"), 1000u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data")) << "the data folder is created";
}

TEST(GameRun, FailuresHaveTheirOwnExitStatus) {
    const auto dir = scratch("failures");
    // Status 2 is for a scene name that is not registered; the missed picture below gives 1, since
    // two frames end long before 5 s.
    EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", dir.string(), "--scene", "no-such-scene"})), 2);
    // A screenshot after the last frame is reported, not silently skipped.
    EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", dir.string(), "--frames", "2", "--screenshot",
                                    (dir / "late.png").string(), "--at", "5", "--size", "160x90"})),
              1);
    EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}

TEST(GameRun, ASceneArgumentThatNamesNothingIsABadCommandLine) {
    const auto dir = scratch("arguments");
    struct Case {
        const char* scene;
        int status;
    };
    // The argument is judged part by part: an unknown word in any of the three places after the
    // family name is refused, and so is a fourth part, even after three good ones.
    const Case cases[] = {
        {"figures:nobody", 2},
        {"figures:archer:Flying", 2},
        {"figures:archer:Idle:plaid", 2},
        {"figures:archer:Idle:default:more", 2},
        {"figures:archer:Idle:default", 0},
        {"figures:archer:poses", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", dir.string(), "--scene", c.scene, "--frames", "2",
                                        "--size", "160x90"})),
                  c.status)
            << c.scene;
    }
}

// A broken shipped file stops the game before its first scene, whichever scene was asked for.
TEST(GameRun, ABrokenShippedFileStopsTheStart) {
    const auto dir = scratch("broken-assets");
    const auto assets = dir / "assets";
    // The damage is done to a copy, so the shipped files stay whole for the other tests.
    std::filesystem::copy(platform::assetRoot(), assets, std::filesystem::copy_options::recursive);
    // The JSON breaks off inside an array. The stream is a temporary, so it is closed and the text
    // is written out when this statement ends.
    std::ofstream(assets / "figures/archer.json", std::ios::trunc) << "{\"name\": \"archer\", \"bones\": [";
    platform::AssetFolder folder{assets};
    for (const char* scene : {"campaign:1", "title", "figures"}) {
        // The run publishes the folder it found in its place, and takes it away when it ends.
        platform::AppRegistry::get().setService<platform::AssetFolder>(&folder);
        EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", (dir / "data").string(), "--scene", scene, "--autoplay",
                                        "--size", "160x90"})),
                  1)
            << scene;
    }
    // The registry was given the address of a local object, so it must let go of it before this
    // test returns.
    platform::AppRegistry::get().clearService<platform::AssetFolder>(&folder);
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "quests.vesk")) << "no manager was made";
}

// The self-played level runs past its screenshots to its end and pictures the win panel; a
// run cut short before the end has failed.
TEST(GameRun, ASelfPlayedLevelEndsOnItsResultPanel) {
    const auto dir = scratch("autoplay");
    testing::internal::CaptureStdout();
    const int status = game::runGame(parsed({"--headless", "--data-dir", (dir / "data").string(), "--seed", "1", "--scene",
                                             "campaign:1", "--autoplay", "--size", "320x180", "--screenshot",
                                             (dir / "early.png").string(), "--at", "1", "--screenshot-at-end",
                                             (dir / "end.png").string()}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    const auto result = out.find("result: won level 1 ");
    const auto endShot = out.find("screenshot: " + (dir / "end.png").string());
    EXPECT_NE(result, std::string::npos) << out;
    EXPECT_NE(endShot, std::string::npos) << out;
    // If the picture line were absent its position would be npos, the largest value, and this
    // check alone would pass; the two checks above rule that out.
    EXPECT_LT(result, endShot) << "the last picture follows the result";
    EXPECT_GT(std::filesystem::file_size(dir / "early.png"), 1000u);
    EXPECT_GT(std::filesystem::file_size(dir / "end.png"), 1000u);

    // The first run may have saved progress; without this the second would not start from an empty
    // data folder.
    std::filesystem::remove_all(dir / "data");
    EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", (dir / "data").string(), "--scene", "campaign:1",
                                    "--autoplay", "--seconds", "3"})),
              1)
        << "stopped before the level was over";
}

// With --trace-spawns, a line per enemy as it appears, before the level's result; without,
// none.
TEST(GameRun, TheSpawnTraceTellsEachEnemyOfTheLevelAsHeComes) {
    for (const bool traced : {true, false}) {
        const auto dir = scratch(traced ? "traced" : "untraced");
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--seed", "1", "--scene",
                                         "campaign:1", "--autoplay", "--size", "160x90"};
        if (traced) args.push_back("--trace-spawns");
        testing::internal::CaptureStdout();
        EXPECT_EQ(game::runGame(parsed(args)), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        std::vector<std::string> spawns;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            // The time and what follows it are cut off, so the comparison rests on level, wave,
            // entry, tag, force and place and not on the moment of the spawn.
            if (line.starts_with("spawn: ")) spawns.push_back(line.substr(0, line.find(" time ")));
        }
        if (!traced) {
            EXPECT_TRUE(spawns.empty()) << out;
            continue;
        }
        const std::vector<std::string> expected = {
            "spawn: level 1 wave 1 entry 1 tag ArcheryCampaignOnSky enemy-level 1 force 8.5 point 7.50 -0.60",
            "spawn: level 1 wave 1 entry 2 tag ArcheryCampaignOnSky enemy-level 1 force 8.5 point 10.50 1.60",
            "spawn: level 1 wave 2 entry 1 tag ArcheryCampaignOnGround enemy-level 1 force 8.5 point 20.00 -4.00",
            "spawn: level 1 wave 2 entry 2 tag ArcheryCampaignOnSky enemy-level 1 force 8.5 point 23.50 1.00",
        };
        EXPECT_EQ(spawns, expected) << out;
        EXPECT_LT(out.rfind("spawn: "), out.find("result: won level 1 ")) << out;
    }
}

TEST(GameRun, TheEndPictureOfARunWithoutAResultIsItsLastFrame) {
    const auto dir = scratch("end-frame");
    // Here the frame count ends the run, not a result, and the picture must still be written.
    EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", dir.string(), "--scene", "figures", "--frames", "3", "--size",
                                    "160x90", "--screenshot-at-end", (dir / "end.png").string()})),
              0);
    EXPECT_GT(std::filesystem::file_size(dir / "end.png"), 100u);
}

// A first start logs every save file it does not find; those are debug lines.
TEST(GameRun, TheDebugLinesShowOnlyWithVerbose) {
    for (const bool verbose : {false, true}) {
        const auto dir = scratch(verbose ? "verbose" : "quiet");
        std::vector<std::string> args = {"--headless", "--data-dir", dir.string(), "--scene", "title", "--frames", "2",
                                         "--size", "160x90"};
        if (verbose) args.push_back("--verbose");
        testing::internal::CaptureStderr();
        EXPECT_EQ(game::runGame(parsed(args)), 0);
        const std::string text = testing::internal::GetCapturedStderr();
        // One comparison covers both passes: the line must be found with the option and must be
        // absent without it.
        EXPECT_EQ(text.find("File not exists!") != std::string::npos, verbose) << text;
    }
}

// A data folder the game could keep nothing in is refused before anything is played.
TEST(GameRun, AnUnusableDataFolderIsRefusedAtStart) {
    const auto dir = scratch("unusable");
    { std::ofstream(dir / "a-file") << "not a folder"; }
    // The first path is a file where a folder is needed; the second lies below that file, so it
    // cannot be created either.
    for (const auto& folder : {dir / "a-file", dir / "a-file" / "data"}) {
        SCOPED_TRACE(folder.string());
        // A picture at 0 is taken after the first frame, so its absence shows that not even one
        // frame was pictured.
        EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", folder.string(), "--frames", "2", "--screenshot",
                                        (dir / "shot.png").string(), "--at", "0", "--size", "160x90"})),
                  1);
        EXPECT_FALSE(std::filesystem::exists(dir / "shot.png")) << "nothing was played";
    }
}

TEST(GameRun, TheDefaultSceneIsRegistered) {
    content::SceneDirectory directory;
    game::registerScenes(directory);
    EXPECT_TRUE(directory.has(game::kDefaultScene));
}
