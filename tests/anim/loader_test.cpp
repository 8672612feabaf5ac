/*
 * Checks that the figure loader accepts good files and turns bad ones into error texts that lead
 * to the mistake. One small valid figure serves as the base: each bad case parses a fresh copy,
 * spoils a single thing, writes it back to text and loads it again. The remaining tests cover text
 * that is not JSON, files that cannot be opened, and the library on top of the loader, which
 * shares loaded figures and remembers failed ones.
 */
#include "test_figure.h"

#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_json_reader.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using Json = nlohmann::ordered_json;

namespace {

// The base holds one of everything the bad cases need to spoil: a child bone, a slot, a default
// skin with one shape, and an animation with two keys. Changing its names or its order of entries
// breaks the paths expected below.
const char* kBase = R"({
  "name": "small",
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 1 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "body" } ],
  "skins": { "default": { "body": { "body": [ { "type": "circle", "radius": 0.5 } ] } } },
  "animations": { "Idle": { "bones": { "body": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 5 } ] } } } }
})";

TEST(FigureLoader, TheExampleFigureAndTheBaseLoad) {
    EXPECT_TRUE(parseSkeletonJson(kBase, "small.json").ok());
    const auto example = loadSkeletonFile(std::string(BOWFALL_SOURCE_DIR) + "/platform/anim/skeleton_example.json");
    ASSERT_TRUE(example.ok()) << example.error;
    EXPECT_EQ(example.data->skins.size(), 2u);
    EXPECT_NE(example.data->findAnimation("Blink"), nullptr);
    // The length comes from the latest key time in the animation.
    EXPECT_NEAR(example.data->findAnimation("Blink")->duration, 0.4f, 1e-6f) << "lasts until its last key";
}

TEST(FigureLoader, BadFilesNameTheFileAndTheField) {
    struct Case {
        // Holds the file name, the path to the field and the reason. It is searched for inside the
        // error, so the full message may say more.
        const char* expected;
        std::function<void(Json&)> spoil;
    };
    const Case cases[] = {
        {"bad.json: bones: missing", [](Json& j) { j.erase("bones"); }},
        {"bad.json: bones: a figure needs at least one bone", [](Json& j) { j["bones"] = Json::array(); }},
        {"bad.json: bones[1].lenght: unknown field", [](Json& j) { j["bones"][1]["lenght"] = 2; }},
        {"bad.json: bones[1].parent: no bone named \"hip\"", [](Json& j) { j["bones"][1]["parent"] = "hip"; }},
        {"bad.json: bones[1]: every bone after the root needs a parent",
         [](Json& j) { j["bones"][1].erase("parent"); }},
        {"bad.json: bones[1].y: must be a number", [](Json& j) { j["bones"][1]["y"] = "1"; }},
        {"bad.json: bones[1].name: a bone \"root\" is already listed", [](Json& j) { j["bones"][1]["name"] = "root"; }},
        {"bad.json: slots[0].bone: no bone named \"hip\"", [](Json& j) { j["slots"][0]["bone"] = "hip"; }},
        {"bad.json: slots[0].color: must be a colour", [](Json& j) { j["slots"][0]["color"] = "red"; }},
        {"bad.json: slots[0].attachment: no skin has an attachment \"torso\"",
         [](Json& j) { j["slots"][0]["attachment"] = "torso"; }},
        {"bad.json: skins: needs a \"default\" skin",
         [](Json& j) {
             // The replacement skin is valid in itself, so the missing "default" is what gets
             // reported.
             j["skins"] = Json::object({{"red", Json::object()}});
         }},
        {"bad.json: skins.default.tail: no slot named \"tail\"",
         [](Json& j) { j["skins"]["default"]["tail"] = Json::object(); }},
        {"bad.json: skins.default.body.body[0].type: unknown shape type \"star\"",
         [](Json& j) { j["skins"]["default"]["body"]["body"][0]["type"] = "star"; }},
        {"bad.json: skins.default.body.body[0].radius: must be greater than 0",
         [](Json& j) { j["skins"]["default"]["body"]["body"][0]["radius"] = -1; }},
        {"bad.json: skins.default.body.body[0].points: needs at least 3 points",
         [](Json& j) {
             // Replacing the whole shape also removes the circle's type and radius. Two points are
             // one short of a polygon.
             j["skins"]["default"]["body"]["body"][0] = Json::parse(R"({"type":"polygon","points":[[0,0],[1,0]]})");
         }},
        {"bad.json: skins.default.body.body[0].points[1]: must be a point [x, y]",
         [](Json& j) {
             // The first point is complete and the second has only one number, so the error has to
             // carry the index 1.
             j["skins"]["default"]["body"]["body"][0] =
                 Json::parse(R"({"type":"line","width":1,"points":[[0,0],[1]]})");
         }},
        {"bad.json: animations.Idle.bones.body.rotate[1].time: key times must not decrease",
         [](Json& j) {
             // Both keys are moved, to 0.8 and then 0.5, so the second one goes back in time and
             // is the one reported.
             j["animations"]["Idle"]["bones"]["body"]["rotate"][0]["time"] = 0.8;
             j["animations"]["Idle"]["bones"]["body"]["rotate"][1]["time"] = 0.5;
         }},
        {"bad.json: animations.Idle.bones.body.rotate[0].curve: expected \"linear\" or \"stepped\"",
         [](Json& j) { j["animations"]["Idle"]["bones"]["body"]["rotate"][0]["curve"] = "bezier"; }},
        {"bad.json: animations.Idle.bones.tail: no bone named \"tail\"",
         [](Json& j) { j["animations"]["Idle"]["bones"]["tail"] = Json::object(); }},
        {"bad.json: animations.Idle.duration: is shorter than the last key",
         [](Json& j) { j["animations"]["Idle"]["duration"] = 0.5; }},
        {"bad.json: animations.Idle.slots.body.attachment[0].name: no skin has an attachment \"wing\"",
         [](Json& j) {
             // The slot "body" exists, so only the attachment name is wrong. The base has no slot
             // timeline, and this line creates the objects on the way to it.
             j["animations"]["Idle"]["slots"]["body"]["attachment"] = Json::parse(R"([{"time":0,"name":"wing"}])");
         }},
        {"bad.json: (top level): must be an object", [](Json& j) { j = Json::array(); }},
    };
    for (const Case& c : cases) {
        // Parsing the base again for each case keeps one spoiled field from leaking into the next.
        Json doc = Json::parse(kBase);
        c.spoil(doc);
        const SkeletonLoadResult result = parseSkeletonJson(doc.dump(), "bad.json");
        EXPECT_FALSE(result.ok()) << c.expected;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << "got: " << result.error;
    }
}

TEST(FigureLoader, BrokenJsonAndMissingFilesAreErrorsNotCrashes) {
    // The first 60 characters end inside the bone list, which leaves brackets open.
    const auto truncated = parseSkeletonJson(std::string(kBase).substr(0, 60), "cut.json");
    EXPECT_FALSE(truncated.ok());
    // rfind with position 0 can match only at the start, so this checks that the error begins with
    // the file name.
    EXPECT_EQ(truncated.error.rfind("cut.json: not valid JSON", 0), 0u) << truncated.error;
    const auto missing = loadSkeletonFile("/nonexistent/figure.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("/nonexistent/figure.json: cannot be opened"), std::string::npos);
}

TEST(FigureLoader, LibraryLogsABadFigureOnceAndRefusesPathsOutOfItsFolder) {
    FigureLibrary library(std::string(BOWFALL_SOURCE_DIR) + "/platform/anim");
    LogCapture log;
    EXPECT_NE(library.figure("skeleton_example"), nullptr);
    EXPECT_EQ(library.figure("skeleton_example"), library.figure("skeleton_example")) << "loaded once, shared";
    EXPECT_EQ(library.figure("missing"), nullptr);
    // The second request must also return null but log nothing new, so the library has to remember
    // the failure. The count of 1 below proves it.
    EXPECT_EQ(library.figure("missing"), nullptr);
    EXPECT_EQ(log.count("cannot be opened"), 1u);
    // This path leads back to a figure that exists and was loaded above, so the null can come only
    // from the check on the name, not from a missing file.
    EXPECT_EQ(library.figure("../anim/skeleton_example"), nullptr);
    EXPECT_TRUE(log.contains("not a plain file name"));
    const auto names = library.figureNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "skeleton_example"), names.end());
}

}  // namespace
