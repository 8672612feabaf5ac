#include "apps/game/game_app.h"
#include "apps/game/registered_scenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::filesystem::path scratch(const std::string& name) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "bowfall-run-test" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

game::GameOptions parsed(const std::vector<std::string>& args) {
    game::GameOptions options;
    std::string error;
    EXPECT_TRUE(game::parseGameOptions(args, options, error)) << error;
    return options;
}

}  // namespace

TEST(GameRun, HeadlessRunWritesItsScreenshots) {
    const auto dir = scratch("shots");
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
    EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", dir.string(), "--scene", "no-such-scene"})), 2);
    // A screenshot after the last frame is reported, not silently skipped.
    EXPECT_EQ(game::runGame(parsed({"--headless", "--data-dir", dir.string(), "--frames", "2", "--screenshot",
                                    (dir / "late.png").string(), "--at", "5", "--size", "160x90"})),
              1);
    EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}

TEST(GameRun, TheDefaultSceneIsRegistered) {
    content::SceneDirectory directory;
    game::registerScenes(directory);
    EXPECT_TRUE(directory.has(game::kDefaultScene));
}
