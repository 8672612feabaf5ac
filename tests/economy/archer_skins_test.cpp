// The skin tables: a table gives each item number its skin and every other number the
// fallback; a bad table is refused with the field at fault.

#include "economy/archer_skins.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// head has rows 1 and 2, body only row 2 and bow only row 1, so a lookup in the wrong table would
// show.
constexpr const char* kTables = R"({
  "head": {"part": "head", "fallback": "outfit-default", "skins": [{"id": 1, "skin": "head-meow"}, {"id": 2, "skin": "outfit-captain"}]},
  "body": {"part": "body", "fallback": "outfit-default", "skins": [{"id": 2, "skin": "outfit-captain"}]},
  "bow": {"part": "bow", "fallback": "bow_2", "skins": [{"id": 1, "skin": "bowbasic_4"}]}
})";

// find answers null for a number without a row, even though the table has a fallback; taking the
// fallback is left to the caller.
TEST(ArcherSkins, ATableNamesTheSkinOfEachRowAndNothingForOtherNumbers) {
    const economy::ArcherSkinsLoad load = economy::parseArcherSkins(kTables, "skins.json");
    ASSERT_TRUE(load.skins) << load.error;
    // The tables are reached through load, so it has to outlive this reference and the table
    // pointers in the cases.
    const economy::ArcherSkins& skins = *load.skins;
    EXPECT_EQ(skins.head.part, "head");
    EXPECT_EQ(skins.bow.fallback, "bow_2");
    struct Case {
        const economy::SkinTable* table;
        int id;
        const char* skin;  // null: no row
    };
    // Number 1 is tried on head and body, where only head has it. 0 and -1 have no row either, and
    // bow number 2 finds none although the fallback is named bow_2.
    const Case cases[] = {{&skins.head, 1, "head-meow"}, {&skins.head, 2, "outfit-captain"}, {&skins.body, 2, "outfit-captain"},
                          {&skins.head, 0, nullptr},     {&skins.body, 1, nullptr},          {&skins.bow, -1, nullptr},
                          {&skins.bow, 2, nullptr}};
    for (const Case& c : cases) {
        const std::string* found = c.table->find(c.id);
        if (c.skin) {
            ASSERT_NE(found, nullptr) << c.table->part << " " << c.id;
            EXPECT_EQ(*found, c.skin);
        } else {
            EXPECT_EQ(found, nullptr) << c.table->part << " " << c.id;
        }
    }
}

// Each text breaks one thing and is otherwise whole. The misspelt fallbak both adds an unknown key
// and leaves fallback absent, so its expected message stops at bow and accepts either report.
TEST(ArcherSkins, ABadTableIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;  // what the error holds after the file's name
    };
    // When a number has two rows the second one, skins[1], is blamed. Number 0 is refused in the
    // first row already, at its id.
    const Case cases[] = {
        {"number 0, which means nothing worn",
         R"({"head": {"part": "head", "fallback": "a", "skins": [{"id": 0, "skin": "b"}]}, "body": {"part": "body", "fallback": "a", "skins": []}, "bow": {"part": "bow", "fallback": "a", "skins": []}})",
         "skins.json: head.skins[0].id: "},
        {"a number with two rows",
         R"({"head": {"part": "head", "fallback": "a", "skins": []}, "body": {"part": "body", "fallback": "a", "skins": [{"id": 3, "skin": "b"}, {"id": 3, "skin": "c"}]}, "bow": {"part": "bow", "fallback": "a", "skins": []}})",
         "skins.json: body.skins[1].id: has two rows"},
        {"an empty skin name",
         R"({"head": {"part": "head", "fallback": "a", "skins": []}, "body": {"part": "body", "fallback": "a", "skins": []}, "bow": {"part": "bow", "fallback": "a", "skins": [{"id": 3, "skin": ""}]}})",
         "skins.json: bow.skins[0].skin: "},
        {"no part",
         R"({"head": {"fallback": "a", "skins": []}, "body": {"part": "body", "fallback": "a", "skins": []}, "bow": {"part": "bow", "fallback": "a", "skins": []}})",
         "skins.json: head.part: "},
        {"a misspelt key",
         R"({"head": {"part": "head", "fallback": "a", "skins": []}, "body": {"part": "body", "fallback": "a", "skins": []}, "bow": {"part": "bow", "fallbak": "a", "skins": []}})",
         "skins.json: bow"},
        {"no bow table", R"({"head": {"part": "head", "fallback": "a", "skins": []}, "body": {"part": "body", "fallback": "a", "skins": []}})",
         "skins.json: bow: "},
    };
    for (const Case& c : cases) {
        const economy::ArcherSkinsLoad load = economy::parseArcherSkins(c.text, "skins.json");
        EXPECT_FALSE(load.skins) << c.what;
        // rfind with start 0 can match only at the very beginning, so a result of 0 means the
        // error starts with message; text after it is not compared.
        EXPECT_EQ(load.error.rfind(c.message, 0), 0u) << c.what << ": " << load.error;
    }
}

}  // namespace
