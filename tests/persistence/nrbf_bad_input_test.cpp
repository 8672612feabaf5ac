// Every kind of damaged or hostile stream is refused with a reason, without crashing and
// without sizing anything by a length the stream cannot back.

#include "persistence/nrbf_reader.h"

#include "stream_builder.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using persistence::nrbf::decode;
using nrbf_test::Bytes;
using nrbf_test::StreamBuilder;

StreamBuilder questsRoot() {
    return StreamBuilder().header().library().classWithMembersAndTypes(1, "QuestsData",
                                                                        {nrbf_test::arrayOf("arrQuests", "QuestData")});
}

StreamBuilder questElement(StreamBuilder b, std::int32_t id) {
    return b.classWithMembersAndTypes(id, "QuestData", nrbf_test::questMembers()).raw({0x01, 0x02, 0x00, 0x00, 0x00});
}

Bytes valid() { return questElement(questsRoot().ref(3).binaryArray(3, 1, "QuestData").ref(4), 4).end().bytes(); }

struct BadCase {
    const char* what;
    Bytes bytes;
    const char* reason;  // part of the error message
};

std::vector<BadCase> badCases() {
    Bytes trailing = valid();
    trailing.push_back(0x00);
    Bytes noEnd = valid();
    noEnd.pop_back();
    Bytes badVersion = valid();
    badVersion[9] = 2;

    return {
        {"empty", {}, "empty stream"},
        {"no header", StreamBuilder().library().end().bytes(), "does not start with a serialization header"},
        {"other version", badVersion, "unsupported format version 2.0"},
        {"missing message end", noEnd, "stream ends"},
        {"trailing garbage", trailing, "trailing data after the message end"},
        {"string record", StreamBuilder().header().raw({0x06, 1, 0, 0, 0, 1, 'x'}).end().bytes(), "unexpected record type 6"},
        {"system class", StreamBuilder().header().raw({0x04, 1, 0, 0, 0}).end().bytes(), "unexpected record type 4"},
        {"primitive array", StreamBuilder().header().raw({0x0F, 1, 0, 0, 0}).end().bytes(), "unexpected record type 15"},
        {"unknown record", StreamBuilder().header().raw({0x63}).bytes(), "unexpected record type 99"},
        {"string past end", StreamBuilder().header().u8(12).i32(2).raw({0x7F, 'a'}).bytes(), "runs past the end"},
        {"string length over 31 bits", StreamBuilder().header().u8(12).i32(2).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).bytes(),
         "does not fit in 31 bits"},
        {"negative member count", StreamBuilder().header().library().u8(5).i32(1).string("R").i32(-1).bytes(),
         "negative member count"},
        {"huge member count", StreamBuilder().header().library().u8(5).i32(1).string("R").i32(0x7FFFFFFF).bytes(),
         "more than the rest of the stream"},
        {"negative array length", questsRoot().ref(3).binaryArray(3, -1, "QuestData").end().bytes(), "negative length -1"},
        {"huge array length", questsRoot().ref(3).binaryArray(3, 0x7FFFFFFF, "QuestData").end().bytes(),
         "more than the stream can hold"},
        {"array past end", questsRoot().ref(3).binaryArray(3, 5, "QuestData").ref(4).bytes(), "stream ends"},
        {"null run overruns", questsRoot().ref(3).binaryArray(3, 2, "QuestData").raw({0x0D, 0x03}).end().bytes(),
         "overruns array 3"},
        {"huge null run", questsRoot().ref(3).binaryArray(3, 2, "QuestData").raw({0x0E, 0xFF, 0xFF, 0xFF, 0x7F}).end().bytes(),
         "overruns array 3"},
        {"null run as member", questsRoot().raw({0x0D, 0x02}).end().bytes(), "unexpected record type 13"},
        {"rank 2", questsRoot().ref(3).u8(7).i32(3).u8(0).i32(2).bytes(), "rank 2"},
        {"jagged array", questsRoot().ref(3).u8(7).i32(3).u8(1).bytes(), "array kind 1"},
        {"array of primitives", questsRoot().ref(3).u8(7).i32(3).u8(0).i32(1).i32(1).u8(0).bytes(), "item type 0"},
        {"cyclic reference", questsRoot().ref(3).binaryArray(3, 1, "QuestData").ref(1).end().bytes(), "cyclic reference to object 1"},
        {"array holds itself",
         StreamBuilder()
             .header()
             .library()
             .classWithMembersAndTypes(1, "Node", {nrbf_test::arrayOf("children", "Node")})
             .ref(3)
             .binaryArray(3, 1, "Node")
             .ref(4)
             .classWithId(4, 1)
             .ref(3)
             .end()
             .bytes(),
         "cyclic reference to object 3"},
        {"shared reference",
         StreamBuilder()
             .header()
             .library()
             .classWithMembersAndTypes(1, "Pair", {nrbf_test::arrayOf("a", "QuestData"), nrbf_test::arrayOf("b", "QuestData")})
             .ref(3)
             .ref(3)
             .binaryArray(3, 0, "QuestData")
             .end()
             .bytes(),
         "referenced more than once"},
        {"dangling reference", questsRoot().ref(9).end().bytes(), "reference to object 9 that is not in the stream"},
        {"dangling element", questsRoot().ref(3).binaryArray(3, 1, "QuestData").ref(4).end().bytes(),
         "reference to object 4 that is not in the stream"},
        {"reference to id 0", questsRoot().ref(0).end().bytes(), "reference to object id 0"},
        {"duplicate id", questElement(questsRoot().ref(3).binaryArray(3, 1, "QuestData").ref(4), 3).end().bytes(),
         "object id 3 used twice"},
        {"unknown metadata", questsRoot().ref(3).binaryArray(3, 1, "QuestData").ref(4).classWithId(4, 8).bytes(),
         "refers to metadata 8 that was not sent before it"},
        {"undeclared library", StreamBuilder().header().classWithMembersAndTypes(1, "R", {nrbf_test::int32("x")}, 5).bytes(),
         "library id 5 is used before it is declared"},
        {"library declared twice", StreamBuilder().header().library().library().bytes(), "library id 2 declared twice"},
        {"double member", StreamBuilder().header().library().u8(5).i32(1).string("R").i32(1).string("x").u8(0).u8(6).bytes(),
         "R.x has primitive type 6"},
        {"string member", StreamBuilder().header().library().u8(5).i32(1).string("R").i32(1).string("x").u8(1).bytes(),
         "R.x has member type 1"},
        {"single class member", StreamBuilder().header().library().classWithMembersAndTypes(1, "R", {{"x", 0, "", 2}}).bytes(),
         "holds a single []"},
        {"boolean out of range", StreamBuilder().header().library().classWithMembersAndTypes(1, "R", {nrbf_test::boolean("b")}).u8(2).end().bytes(),
         "R.b holds Boolean 2"},
        {"element of another class",
         questsRoot()
             .ref(3)
             .binaryArray(3, 1, "QuestData")
             .ref(4)
             .classWithMembersAndTypes(4, "MusicData", {nrbf_test::boolean("Sound")})
             .u8(0)
             .end()
             .bytes(),
         "array 3 of QuestData holds a MusicData"},
        {"array of another class",
         questsRoot().ref(3).binaryArray(3, 0, "WeaponData").end().bytes(), "declared QuestData[] but holds WeaponData elements"},
        {"member refers to a class", questElement(questsRoot().ref(4), 4).end().bytes(), "which is not an array"},
        {"root missing", questElement(StreamBuilder().header(7).library(), 4).end().bytes(), "root object 7 is missing"},
        {"root is an array", StreamBuilder().header(3).library().binaryArray(3, 0, "QuestData").end().bytes(),
         "root object 3 is an array"},
    };
}

TEST(NrbfBadInput, EachFaultIsRefusedWithItsReason) {
    for (const auto& c : badCases()) {
        SCOPED_TRACE(c.what);
        const auto result = decode(c.bytes);
        EXPECT_FALSE(result.graph.has_value());
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << "got: " << result.error;
    }
    EXPECT_TRUE(decode(valid()).graph.has_value()) << "the base stream of the cases is valid";
}

TEST(NrbfBadInput, InPlaceRecordsCannotNestWithoutBound) {
    // Each array holds one array written in place, 100 deep.
    StreamBuilder b;
    b.header().library().classWithMembersAndTypes(1, "R", {nrbf_test::arrayOf("a", "R")});
    for (int i = 0; i < 100; ++i) b.binaryArray(3 + i, 1, "R");
    const auto result = decode(b.bytes());
    ASSERT_FALSE(result.graph.has_value());
    EXPECT_NE(result.error.find("nest deeper than"), std::string::npos) << result.error;
}

TEST(NrbfBadInput, ReferenceChainsCannotRecurseWithoutBound) {
    // R -> [R] -> R -> [R] ... 100 levels through references, each object used once.
    StreamBuilder b;
    b.header().library().classWithMembersAndTypes(1, "R", {nrbf_test::arrayOf("a", "R")}).ref(2000);
    for (int i = 0; i < 100; ++i) {
        b.binaryArray(2000 + i, 1, "R").ref(3000 + i);
        b.classWithId(3000 + i, 1).ref(2001 + i);
    }
    b.binaryArray(2100, 0, "R").end();
    const auto result = decode(b.bytes());
    ASSERT_FALSE(result.graph.has_value());
    EXPECT_NE(result.error.find("references chain deeper than"), std::string::npos) << result.error;
}

// Every cut of every reference file is refused (none of them is a complete stream).
TEST(NrbfBadInput, EveryTruncationOfEveryReferenceFileIsRefused) {
    for (const char* name : {"ItemsData.vesk", "CampaignRewardData.vesk", "TimeData.vesk", "AchievementsData.vesk"}) {
        SCOPED_TRACE(name);
        const auto bytes = persistence_test::fixture(name);
        ASSERT_FALSE(bytes.empty());
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            const auto result = decode(std::span(bytes.data(), cut));
            ASSERT_FALSE(result.graph.has_value()) << "cut at " << cut;
            ASSERT_FALSE(result.error.empty());
        }
    }
}

}  // namespace
