#include "apps/game/figure_warmer.h"

#include "platform/anim/figure_library.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

// Every shipped figure is read once at the start; the scenes then find them in the library.
TEST(FigureWarmer, ReadsEveryShippedFigureIntoTheLibraryTheScenesUse) {
    platform::AppRegistry::get().reset();
    platform::Engine engine;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(platform::assetPath("figures"))) {
        if (entry.path().extension() == ".json") ++files;
    }
    ASSERT_GT(files, 0u);
    EXPECT_EQ(game::readAllFigures(engine), files);
    platform::FigureLibrary* library = platform::FigureLibrary::of(engine);
    ASSERT_NE(library, nullptr);
    const auto archer = library->figure("archer");
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(game::readAllFigures(engine), files) << "a second call reads nothing new";
    EXPECT_EQ(library->figure("archer"), archer) << "the same figure, not read again";
    platform::AppRegistry::get().reset();
}

// The figures the start-up check has read are taken over as they are, not read again.
TEST(FigureWarmer, TakesOverTheFiguresTheStartUpCheckRead) {
    platform::AppRegistry::get().reset();
    platform::Engine engine;
    const auto checked = std::make_shared<const platform::SkeletonData>();
    EXPECT_GT(game::readAllFigures(engine, {{"archer", checked}}), 1u);
    EXPECT_EQ(platform::FigureLibrary::of(engine)->figure("archer"), checked);
    platform::AppRegistry::get().reset();
}
