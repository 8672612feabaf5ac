// Replays the committed fuzz corpus (damaged and odd streams) through the reader: each must be
// refused with a reason or survive a write-and-read-back unchanged.

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/record_dispatch.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace persistence;

TEST(CorpusReplay, EveryInputIsRefusedOrRoundTrips) {
    const auto folder = std::filesystem::path(BOWFALL_SOURCE_DIR) / "tests" / "persistence" / "corpus";
    std::size_t inputs = 0;
    std::size_t decoded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = persistence_test::readBytes(entry.path());
        ++inputs;
        const auto result = nrbf::decode(bytes);
        if (!result.graph) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++decoded;
        const auto again = nrbf::decode(nrbf::encode(*result.graph));
        ASSERT_TRUE(again.graph) << again.error;
        EXPECT_EQ(*again.graph, *result.graph);
        std::string error;
        if (auto record = reencodeAsRecord(*result.graph, result.graph->library, error)) {
            EXPECT_TRUE(nrbf::decode(nrbf::encode(*record)).graph.has_value());
        }
    }
    EXPECT_GE(inputs, 10u) << "corpus missing from " << folder;
    EXPECT_GE(decoded, 1u);
}

}  // namespace
