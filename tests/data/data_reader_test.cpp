// The designer data reader: the values it hands out, and for each kind of fault the one line
// "file: field: problem" that names where it is.

#include "platform/data/data_reader.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using platform::DataField;

// The enumerators and kBowNames stand in one order, so a name's place in the list is its value:
// "BasicBow" is at 0 and reads as Bow::BasicBow. Change both together.
enum class Bow { BasicBow, BounceBow, SplitBow };
constexpr std::array<std::string_view, 3> kBowNames = {"BasicBow", "BounceBow", "SplitBow"};

// One document serves both the readings that must succeed and the faults, so changing a value can
// shift several expectations. The second weapon has a name outside kBowNames and the key maxStar,
// dots.to has one coordinate, and huge is 2^64 - 1, above the largest signed 64-bit integer.
const char* kDocument = R"({
  "name": "Bowfall",
  "empty": "",
  "arrWeapons": [
    {"typeWeapon": "BasicBow", "maxStars": 3, "baseDamage": 10.5, "WasOwned": true},
    {"typeWeapon": "Longbow", "maxStar": 2, "baseDamage": 12}
  ],
  "stopPoint": {"centre": {"x": 4, "y": -1.5}},
  "dots": {"color": "#ff800080", "outline": "orange", "from": [1, 2], "to": [1]},
  "bones": {"root": 1, "arm.L": 2, "comment": "ignored by the figure"},
  "big": 1e9,
  "huge": 18446744073709551615
})";

// Runs fill on kDocument and gives back the error line, or an empty string when fill got to its
// end. "t.json" is only the label that messages start with; the text comes from memory.
std::string read(const platform::DataFill& fill) { return platform::readDataText(kDocument, "t.json", fill); }

TEST(DataReader, HandsOutCheckedValuesAndFallbacks) {
    const std::string error = read([](const DataField& root) {
        EXPECT_EQ(root.stringAt("name"), "Bowfall");
        EXPECT_EQ(root.stringAt("empty"), "");
        const DataField bow = root.child("arrWeapons").element(0);
        EXPECT_EQ(bow.path(), "arrWeapons[0]");
        EXPECT_EQ(bow.enumAt<Bow>("typeWeapon", kBowNames), Bow::BasicBow);
        EXPECT_EQ(bow.integerAt("maxStars", 1, 20), 3);
        EXPECT_DOUBLE_EQ(bow.numberAt("baseDamage", 1, 100), 10.5);
        EXPECT_TRUE(bow.booleanAt("WasOwned"));
        EXPECT_FALSE(bow.booleanOr("WasEquiped", false));
        EXPECT_EQ(bow.integerOr("level", 7, 1, 10), 7);
        EXPECT_EQ(bow.enumOr<Bow>("nextBow", Bow::SplitBow, kBowNames), Bow::SplitBow);
        EXPECT_EQ(root.stringOr("title", "none"), "none");
        EXPECT_DOUBLE_EQ(root.numberAt("stopPoint.centre.y", -10, 10), -1.5);
        EXPECT_EQ(root.child("stopPoint.centre").path(), "stopPoint.centre");
        EXPECT_DOUBLE_EQ(root.numberOr("stopPoint.centre.z", 0.25, 0, 1), 0.25);
        EXPECT_TRUE(root.has("stopPoint.centre.x"));
        // name holds a string, so the step to x has no object to look in. has answers false, while
        // numberAt on the same path ends the reading with "must be an object".
        EXPECT_FALSE(root.has("name.x")) << "asking never fails";
        // Two hex digits a channel, divided by 255: ff is 1, 80 is 128 / 255 or about 0.502, and
        // the fourth pair is alpha.
        const platform::Color color = root.colorAt("dots.color");
        EXPECT_FLOAT_EQ(color.r, 1.0f);
        EXPECT_FLOAT_EQ(color.g, 128.0f / 255.0f);
        EXPECT_FLOAT_EQ(color.a, 128.0f / 255.0f);
        EXPECT_EQ(root.colorOr("dots.shadow", platform::Color::black()), platform::Color::black());
        const platform::Vec2 from = root.child("dots.from").point(-10, 10);
        EXPECT_FLOAT_EQ(from.x, 1.0f);
        EXPECT_FLOAT_EQ(from.y, 2.0f);
        // Keys that come from the data keep their dots and their order.
        const auto bones = root.child("bones").members();
        ASSERT_EQ(bones.size(), 3u);
        EXPECT_EQ(bones[1].first, "arm.L");
        EXPECT_EQ(bones[1].second.path(), "bones.arm.L");
        EXPECT_EQ(bones[1].second.integer(0, 5), 2);
        // The list has to hold every key of the object, so comment is in it though nothing reads
        // its value.
        root.child("bones").allowOnly({"root", "arm.L", "comment"});
    });
    // A reader that fails ends the lambda early and skips the expectations after it, so the empty
    // error also proves that no fault cut the lambda short.
    EXPECT_EQ(error, "");
}

// Each case makes one reading that must fail and compares the whole line, so the path, the wording
// and the printed bounds are all fixed by it.
TEST(DataReader, EachFaultIsReportedByFileFieldAndProblem) {
    struct Case {
        const char* what;
        std::function<void(const DataField&)> fill;
        const char* error;
    };
    // The range cases use bounds that the data misses: 10.5 against 10, 3 stars against 2. The
    // bounds 0.05f and 1.0e6f must print as 0.05 and 1000000, without float noise or an exponent.
    // For huge the range -100 to 100 matters: 18446744073709551615 squeezed into a signed 64-bit
    // integer would be -1, which lies inside it and would pass.
    const Case cases[] = {
        {"a required field missing", [](const DataField& r) { r.stringAt("title"); }, "t.json: title: missing"},
        {"missing inside a list element",
         [](const DataField& r) { r.child("arrWeapons").element(1).integerAt("maxStars", 1, 20); },
         "t.json: arrWeapons[1].maxStars: missing"},
        {"missing along a path, named by the whole path", [](const DataField& r) { r.numberAt("camera.size", 1, 50); },
         "t.json: camera.size: missing"},
        {"a text for a number", [](const DataField& r) { r.numberAt("name", 0, 1); }, "t.json: name: must be a number"},
        {"a fraction for a whole number",
         [](const DataField& r) { r.child("arrWeapons").element(0).integerAt("baseDamage", 0, 100); },
         "t.json: arrWeapons[0].baseDamage: must be a whole number"},
        {"a number for true or false", [](const DataField& r) { r.booleanAt("stopPoint.centre.x"); },
         "t.json: stopPoint.centre.x: must be true or false"},
        {"a number for a text", [](const DataField& r) { r.stringAt("big"); }, "t.json: big: must be a string"},
        {"an empty text where one is needed", [](const DataField& r) { r.nonEmptyStringAt("empty"); },
         "t.json: empty: must not be empty"},
        {"a text along a path of objects", [](const DataField& r) { r.numberAt("name.x", 0, 1); },
         "t.json: name: must be an object"},
        {"an object for a list", [](const DataField& r) { r.child("stopPoint").size(); },
         "t.json: stopPoint: must be a list"},
        {"an element past the end", [](const DataField& r) { r.child("arrWeapons").element(2); },
         "t.json: arrWeapons: has no element 2"},
        {"a number out of range",
         [](const DataField& r) { r.child("arrWeapons").element(0).numberAt("baseDamage", 0.05f, 10); },
         "t.json: arrWeapons[0].baseDamage: must be between 0.05 and 10"},
        {"a whole number out of range",
         [](const DataField& r) { r.child("arrWeapons").element(0).integerAt("maxStars", 1, 2); },
         "t.json: arrWeapons[0].maxStars: must be between 1 and 2"},
        {"large bounds written out", [](const DataField& r) { r.numberAt("big", -1.0e6f, 1.0e6f); },
         "t.json: big: must be between -1000000 and 1000000"},
        {"a count too large to hold", [](const DataField& r) { r.integerAt("huge", -100, 100); },
         "t.json: huge: must be between -100 and 100"},
        {"an optional field present and out of range",
         [](const DataField& r) { r.numberOr("stopPoint.centre.x", 0, 5, 10); },
         "t.json: stopPoint.centre.x: must be between 5 and 10"},
        {"an unknown name of an enumeration",
         [](const DataField& r) { r.child("arrWeapons").element(1).enumAt<Bow>("typeWeapon", kBowNames); },
         "t.json: arrWeapons[1].typeWeapon: \"Longbow\" is not one of BasicBow, BounceBow, SplitBow"},
        {"a misspelt key",
         [](const DataField& r) {
             // The list allows maxStars but the element has maxStar; the error names the key as
             // the data spells it.
             r.child("arrWeapons").element(1).allowOnly({"typeWeapon", "maxStars", "baseDamage"});
         },
         "t.json: arrWeapons[1].maxStar: unknown field"},
        {"a word for a colour", [](const DataField& r) { r.colorAt("dots.outline"); },
         "t.json: dots.outline: must be a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {"half a point", [](const DataField& r) { r.child("dots.to").point(-10, 10); },
         "t.json: dots.to: must be a point [x, y]"},
        {"a loader's own rule, at the field it is about",
         [](const DataField& r) { r.child("arrWeapons").element(0).child("maxStars").fail("must be above 5"); },
         "t.json: arrWeapons[0].maxStars: must be above 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.fill), c.error) << c.what;
}

// A failing reader does not return to the lambda, so a loader needs no check after each call. The
// absent title would be a second fault, yet the error holds the first alone.
TEST(DataReader, TheFirstProblemEndsTheReading) {
    bool readOn = false;
    const std::string error = read([&](const DataField& root) {
        root.numberAt("name", 0, 1);
        readOn = true;
        root.stringAt("title");
    });
    EXPECT_EQ(error, "t.json: name: must be a number");
    EXPECT_FALSE(readOn);
}

TEST(DataReader, TextThatIsNoJsonObjectIsRefusedBeforeAnyField) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{", "t.json: not valid JSON (line 1, column 2)"},
        {"{\n  \"a\": 1,\n  \"b\": \n}", "t.json: not valid JSON (line 4, column 1)"},
        {"", "t.json: not valid JSON (line 1, column 1)"},
        {"{\"a\": 1e500}", "t.json: not valid JSON (a number out of range)"},
        {"[1, 2]", "t.json: (top level): must be an object"},
    };
    for (const Case& c : cases) {
        bool filled = false;
        EXPECT_EQ(platform::readDataText(c.text, "t.json", [&](const DataField&) { filled = true; }), c.error)
            << c.text;
        EXPECT_FALSE(filled) << c.text;
    }
}

TEST(DataReader, AFileIsNamedByItsPath) {
    storage_test::TempFolder folder;
    const auto file = folder.path() / "hud.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file) << R"({"margin": -4})";
    EXPECT_EQ(platform::readDataFile(file, [](const DataField& root) { root.numberAt("margin", 0, 200); }),
              file.string() + ": margin: must be between 0 and 200");
    // The empty callback cannot fail, so the error can only come from opening the file; with no
    // field to name, the message has two parts.
    const auto absent = folder.path() / "absent.json";
    EXPECT_EQ(platform::readDataFile(absent, [](const DataField&) {}), absent.string() + ": cannot be opened");
}

}  // namespace
