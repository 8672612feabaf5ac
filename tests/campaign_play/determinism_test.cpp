// The self-played level 1 with seed 1 ends in the same battle every time: the hash of where
// the archer and the soldiers stand, their health and the run's counters at the end of the
// level is stored here. A deliberate change of the game that moves it updates the number and
// says so in its commit message.

#include "played_level.h"

namespace campaign_play {
namespace {

constexpr std::uint64_t kLevel1Seed1Hash = 6981755481005147190ull;

TEST_F(PlayedLevel, Level1WithSeed1EndsInTheStoredBattle) {
    content::LevelAutoplayer& first = play(1);
    ASSERT_TRUE(end_.seen);
    const std::uint64_t hash = end_.stateHash;
    const std::string line = first.result().line();
    EXPECT_EQ(hash, kLevel1Seed1Hash) << line;

    TearDown();
    SetUp();
    content::LevelAutoplayer& again = play(1);
    EXPECT_EQ(end_.stateHash, hash) << "the same seed plays the same battle";
    EXPECT_EQ(again.result().line(), line);
}

}  // namespace
}  // namespace campaign_play
