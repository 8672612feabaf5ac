// Streams that a conforming writer may produce in other shapes than ours must read to the
// same graph.

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"

#include "stream_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace persistence::nrbf;
using nrbf_test::StreamBuilder;

ClassValue quest(bool active, std::int32_t amount) {
    return {"QuestData", {booleanMember("isActivate", active), int32Member("currentAmount", amount)}};
}

const Graph kTwoQuests{kDefaultLibraryName, {"QuestsData", {arrayMember("arrQuests", "QuestData", {quest(true, 5), quest(false, 7)})}}};

Graph decodeOrFail(const std::vector<std::uint8_t>& bytes) {
    auto result = decode(bytes);
    EXPECT_TRUE(result.graph) << result.error;
    return result.graph ? *result.graph : Graph{};
}

TEST(NrbfReader, ReadsWhatTheWriterWrites) { EXPECT_EQ(decodeOrFail(encode(kTwoQuests)), kTwoQuests); }

// Elements first, then the array, then the root: every reference points forward or back.
TEST(NrbfReader, AcceptsObjectsInAnyOrder) {
    const auto bytes = StreamBuilder()
                           .header(1)
                           .library()
                           .classWithMembersAndTypes(7, "QuestData", nrbf_test::questMembers())
                           .raw({0x00, 0x07, 0x00, 0x00, 0x00})
                           .binaryArray(3, 2, "QuestData")
                           .ref(6)
                           .ref(7)
                           .classWithId(6, 7)
                           .raw({0x01, 0x05, 0x00, 0x00, 0x00})
                           .classWithMembersAndTypes(1, "QuestsData", {nrbf_test::arrayOf("arrQuests", "QuestData")})
                           .ref(3)
                           .end()
                           .bytes();
    EXPECT_EQ(decodeOrFail(bytes), kTwoQuests);
}

// Value-type elements are written in place with negative ids; a library record may precede them.
TEST(NrbfReader, AcceptsElementsWrittenInPlace) {
    const auto bytes = StreamBuilder()
                           .header(1)
                           .library()
                           .classWithMembersAndTypes(1, "QuestsData", {nrbf_test::arrayOf("arrQuests", "QuestData")})
                           .ref(3)
                           .binaryArray(3, 2, "QuestData")
                           .library(4, "Other, Version=1.0.0.0")
                           .classWithMembersAndTypes(-5, "QuestData", nrbf_test::questMembers(), 4)
                           .raw({0x01, 0x05, 0x00, 0x00, 0x00})
                           .classWithId(-6, -5)
                           .raw({0x00, 0x07, 0x00, 0x00, 0x00})
                           .end()
                           .bytes();
    EXPECT_EQ(decodeOrFail(bytes), kTwoQuests);
}

TEST(NrbfReader, ReportsTheRootLibraryName) {
    const Graph graph{"Game.Records, Version=2.0.0.0", kTwoQuests.root};
    EXPECT_EQ(decodeOrFail(encode(graph)).library, "Game.Records, Version=2.0.0.0");
}

TEST(NrbfReader, ReadsNullsAndEmptyArrays) {
    std::vector<std::optional<ClassValue>> items(300);
    items[4] = quest(true, 1);
    Member none = arrayMember("none", "QuestData", {});
    none.isNull = true;
    const Graph graph{kDefaultLibraryName,
                      {"Holder", {none, arrayMember("empty", "QuestData", {}), arrayMember("items", "QuestData", items)}}};
    EXPECT_EQ(decodeOrFail(encode(graph)), graph);
}

}  // namespace
