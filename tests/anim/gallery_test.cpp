// The figure gallery builds for every shipped figure and plays through every
// animation and skin without a single logged problem.

#include "content/figures/figures_scene.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Only the name is filled in; the other launch options keep their defaults.
content::SceneLaunch launch(const char* name) {
    content::SceneLaunch l;
    l.name = name;
    return l;
}

// Collects the text of every line above or below Info level, one per row. Comparing the result
// with an empty string makes a failure print the lines themselves.
std::string problems(const LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines()) {
        if (line.level != LogLevel::Info) out += line.text + "\n";
    }
    return out;
}

TEST(FigureGallery, EveryFigureAndEveryArcherSkinPlaysWithoutProblems) {
    content::SceneDirectory directory;
    content::registerFigureScenes(directory);
    for (const char* scene : {"figures", "figures:archer", "figures:archer:poses:outfit-hulk"}) {
        // The capture starts before the engine and the scene are made, so problems logged while
        // the scene is being built count as well.
        LogCapture log;
        Engine engine;
        RenderSystem& render = engine.addSystem<RenderSystem>(engine);
        ASSERT_TRUE(directory.start(engine, launch(scene)));
        // 25 animation turns of 2.5 s each: every figure's every animation comes round.
        for (int frame = 0; frame < 25 * 10; ++frame) engine.runFrame(0.25);
        // The draw list is built by hand after the last frame. The floor of 1000 triangles catches
        // a scene that runs quietly but draws next to nothing.
        render.buildDrawList();
        EXPECT_GT(render.drawList().triangleCount(), 1000u) << scene;
        EXPECT_EQ(problems(log), "") << scene;
    }
}

TEST(FigureGallery, AnUnknownFigureOrAnimationIsReported) {
    content::SceneDirectory directory;
    content::registerFigureScenes(directory);
    LogCapture log;
    Engine engine;
    // An unknown figure does not make start fail; it is reported in the log only, and the same
    // goes for an unknown animation below.
    ASSERT_TRUE(directory.start(engine, launch("figures:nobody")));
    EXPECT_TRUE(log.contains("no figure \"nobody\""));
    Engine second;
    ASSERT_TRUE(directory.start(second, launch("figures:archer:Dance")));
    EXPECT_TRUE(log.contains("archer has no animation \"Dance\""));
    // The scene has to keep running after the bad animation name, not just start.
    second.runFrames(3, 0.1);
}

}  // namespace
