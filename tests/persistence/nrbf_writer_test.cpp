#include "persistence/nrbf_writer.h"

#include "stream_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace persistence::nrbf;
using nrbf_test::StreamBuilder;

ClassValue quest(bool active, std::int32_t amount) {
    return {"QuestData", {booleanMember("isActivate", active), int32Member("currentAmount", amount)}};
}

TEST(NrbfWriter, HeaderLibraryPrimitiveClassAndMessageEnd) {
    const Graph graph{kDefaultLibraryName, {"MusicData", {booleanMember("BackgroundMusic", true), booleanMember("Sound", false)}}};
    const std::vector<std::uint8_t> expected = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // header
    };
    const auto bytes = encode(graph);
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
    EXPECT_EQ(bytes[17], 0x0C) << "library record follows the header";
    EXPECT_EQ(bytes[22], 70) << "library name length in UTF-8 bytes";

    const auto reference = StreamBuilder()
                               .header()
                               .library()
                               .classWithMembersAndTypes(1, "MusicData", {nrbf_test::boolean("BackgroundMusic"),
                                                                          nrbf_test::boolean("Sound")})
                               .raw({0x01, 0x00})
                               .end()
                               .bytes();
    EXPECT_EQ(bytes, reference);
}

TEST(NrbfWriter, Int64AndInt32ValuesAreLittleEndian) {
    const Graph graph{"L", {"R", {int64Member("t", -8'584'036'048'854'775'808), int32Member("n", -2)}}};
    const auto bytes = encode(graph);
    const std::vector<std::uint8_t> tail = {0x00, 0x08, 0xDD, 0x98, 0xB1, 0x60, 0xDF, 0x88,  // Int64
                                            0xFE, 0xFF, 0xFF, 0xFF,                          // Int32
                                            0x0B};
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
}

// Later elements of a class reuse the first element's metadata by its object id.
TEST(NrbfWriter, ArrayOfClassInstancesSharesMetadata) {
    const Graph graph{kDefaultLibraryName,
                      {"QuestsData", {arrayMember("arrQuests", "QuestData", {quest(true, 5), quest(false, 7), quest(true, 0)})}}};
    const auto expected = StreamBuilder()
                              .header()
                              .library()
                              .classWithMembersAndTypes(1, "QuestsData", {nrbf_test::arrayOf("arrQuests", "QuestData")})
                              .ref(3)
                              .binaryArray(3, 3, "QuestData")
                              .ref(4)
                              .ref(5)
                              .ref(6)
                              .classWithMembersAndTypes(4, "QuestData", nrbf_test::questMembers())
                              .raw({0x01, 0x05, 0x00, 0x00, 0x00})
                              .classWithId(5, 4)
                              .raw({0x00, 0x07, 0x00, 0x00, 0x00})
                              .classWithId(6, 4)
                              .raw({0x01, 0x00, 0x00, 0x00, 0x00})
                              .end()
                              .bytes();
    EXPECT_EQ(encode(graph), expected);
}

// The same element class in two arrays: metadata is sent once, with the first array's element.
TEST(NrbfWriter, MetadataIsSharedAcrossArrays) {
    const Graph graph{kDefaultLibraryName,
                      {"Pair", {arrayMember("a", "QuestData", {quest(true, 1)}), arrayMember("b", "QuestData", {quest(false, 2)})}}};
    const auto expected = StreamBuilder()
                              .header()
                              .library()
                              .classWithMembersAndTypes(1, "Pair", {nrbf_test::arrayOf("a", "QuestData"),
                                                                    nrbf_test::arrayOf("b", "QuestData")})
                              .ref(3)
                              .ref(4)
                              .binaryArray(3, 1, "QuestData")
                              .ref(5)
                              .binaryArray(4, 1, "QuestData")
                              .ref(6)
                              .classWithMembersAndTypes(5, "QuestData", nrbf_test::questMembers())
                              .raw({0x01, 0x01, 0x00, 0x00, 0x00})
                              .classWithId(6, 5)
                              .raw({0x00, 0x02, 0x00, 0x00, 0x00})
                              .end()
                              .bytes();
    EXPECT_EQ(encode(graph), expected);
}

TEST(NrbfWriter, NullsAreRunLengthCoded) {
    std::vector<std::optional<ClassValue>> items;
    items.emplace_back();                            // 1 null
    items.emplace_back(quest(true, 1));
    for (int i = 0; i < 3; ++i) items.emplace_back();    // 3 nulls
    items.emplace_back(quest(true, 2));
    for (int i = 0; i < 300; ++i) items.emplace_back();  // 300 nulls
    Member nullArray = arrayMember("none", "QuestData", {});
    nullArray.isNull = true;
    const Graph graph{kDefaultLibraryName, {"Holder", {nullArray, arrayMember("items", "QuestData", items)}}};
    const auto expected = StreamBuilder()
                              .header()
                              .library()
                              .classWithMembersAndTypes(1, "Holder", {nrbf_test::arrayOf("none", "QuestData"),
                                                                      nrbf_test::arrayOf("items", "QuestData")})
                              .null()
                              .ref(3)
                              .binaryArray(3, 306, "QuestData")
                              .null()
                              .ref(4)
                              .raw({0x0D, 0x03})
                              .ref(5)
                              .raw({0x0E, 0x2C, 0x01, 0x00, 0x00})
                              .classWithMembersAndTypes(4, "QuestData", nrbf_test::questMembers())
                              .raw({0x01, 0x01, 0x00, 0x00, 0x00})
                              .classWithId(5, 4)
                              .raw({0x01, 0x02, 0x00, 0x00, 0x00})
                              .end()
                              .bytes();
    EXPECT_EQ(encode(graph), expected);
}

// String lengths are 7-bit groups of the UTF-8 byte count, lowest group first.
TEST(NrbfWriter, StringLengthPrefixes) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    const Case cases[] = {{0, {0x00}}, {12, {0x0C}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}},
                          {16384, {0x80, 0x80, 0x01}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const auto bytes = encode({std::string(c.length, 'x'), {"R", {}}});
        const auto at = bytes.begin() + 22;  // header (17), library record type (1) and id (4)
        ASSERT_GT(bytes.size(), 22 + c.prefix.size());
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), at));
        if (c.length > 0) {
            EXPECT_EQ(at[static_cast<std::ptrdiff_t>(c.prefix.size())], 'x');
        }
    }
    const auto utf8 = encode({"\xC3\xA9", {"R", {}}});  // one character, two bytes
    EXPECT_EQ(utf8[22], 2);
}

}  // namespace
