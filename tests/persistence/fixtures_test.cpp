// The reference files were written by an independent binary formatter: every one must read
// to its JSON view, load as its save record, and come back byte for byte from our writer.

#include "persistence/graph_json.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/record_codec.h"
#include "persistence/record_dispatch.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace persistence;
using persistence_test::fixture;
using persistence_test::fixtureFolder;

const char* const kFixtures[] = {"AchievementsData", "CampaignRewardData", "CurrencyData", "DailyRewardData",
                                 "ItemsData",        "MusicData",          "QuestsData",   "TimeData"};

TEST(Fixtures, FolderIsPresent) {
    ASSERT_TRUE(std::filesystem::is_directory(fixtureFolder()))
        << "reference files not found at " << fixtureFolder() << "; they must sit in shared/ next to the repository";
}

TEST(Fixtures, EveryFileReadsToItsJsonAndWritesBackByteForByte) {
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const auto bytes = fixture(std::string(name) + ".vesk");
        ASSERT_FALSE(bytes.empty());
        const auto decoded = nrbf::decode(bytes);
        ASSERT_TRUE(decoded.graph) << decoded.error;

        std::ifstream jsonFile(fixtureFolder() / (std::string(name) + ".json"));
        const auto expected = nlohmann::ordered_json::parse(jsonFile);
        EXPECT_EQ(graphToJson(*decoded.graph), expected);
        EXPECT_EQ(decoded.graph->root.className, name);

        EXPECT_EQ(nrbf::encode(*decoded.graph), bytes) << "graph written back differs";
        std::string error;
        const auto viaRecord = reencodeAsRecord(*decoded.graph, nrbf::kDefaultLibraryName, error);
        ASSERT_TRUE(viaRecord) << error;
        EXPECT_EQ(nrbf::encode(*viaRecord), bytes) << "record written back differs";
    }
}

// Spot checks that values land in the right record fields, misspelled names included.
TEST(Fixtures, RecordFieldsHoldTheFileValues) {
    std::string error;
    auto items = fromGraph<ItemsData>(*nrbf::decode(fixture("ItemsData.vesk")).graph, error);
    ASSERT_TRUE(items) << error;
    ASSERT_EQ(items->weaponDatas.size(), 3u);
    EXPECT_EQ(items->weaponDatas[0], (WeaponData(1, 16, 4, true, false)));
    EXPECT_EQ(items->weaponDatas[1], (WeaponData(2, 13, 4, false, true)));
    ASSERT_EQ(items->HeadSkinDatas.size(), 2u);
    EXPECT_EQ(items->HeadSkinDatas[1], (HeadSkinData(21, true, true)));
    ASSERT_EQ(items->OutfitSkinDatas.size(), 2u);
    EXPECT_EQ(items->OutfitSkinDatas[0], (OutfitSkinData(30, true, true)));

    auto time = fromGraph<TimeData>(*nrbf::decode(fixture("TimeData.vesk")).graph, error);
    ASSERT_TRUE(time) << error;
    EXPECT_EQ(time->dailyTime, -8'584'036'048'854'775'808);

    auto music = fromGraph<MusicData>(*nrbf::decode(fixture("MusicData.vesk")).graph, error);
    ASSERT_TRUE(music) << error;
    EXPECT_EQ(*music, (MusicData(true, false)));
}

}  // namespace
