/*
 * Feeds argument lists to the option parser and compares either the filled options or the exact
 * error text. The three tests cover an empty list, one list using six options together, and a
 * table of refused lists. Each list is parsed into a fresh options object, so no value carries
 * over from an earlier one.
 */
#include "apps/balance/balance_options.h"

#include <gtest/gtest.h>

namespace {

using balance::BalanceOptions;
using balance::parseBalanceOptions;

TEST(BalanceOptions, TheDefaultsPlayEveryLevelTwentyTimesOnEveryCore) {
    BalanceOptions o;
    std::string error;
    ASSERT_TRUE(parseBalanceOptions({}, o, error)) << error;
    EXPECT_EQ(o.seeds, 20);
    // Zero can only come from the default: a typed "--jobs 0" is refused below, so it cannot be
    // confused with a number asked for.
    EXPECT_EQ(o.jobs, 0);
    EXPECT_FALSE(o.csv);
    EXPECT_TRUE(o.levels.empty());
}

TEST(BalanceOptions, GoodArgumentsAreTaken) {
    BalanceOptions o;
    std::string error;
    ASSERT_TRUE(parseBalanceOptions({"--seeds", "5", "--csv", "out.csv", "--jobs", "3", "--timeout", "2.5", "--levels",
                                     "7-9,1,8", "--game", "/opt/bowfall"},
                                    o, error))
        << error;
    EXPECT_EQ(o.seeds, 5);
    EXPECT_EQ(o.csv, std::filesystem::path("out.csv"));
    EXPECT_EQ(o.jobs, 3);
    EXPECT_DOUBLE_EQ(o.timeoutSeconds, 2.5);
    // "7-9,1,8" expands to 7, 8, 9, 1, 8; sorting and dropping the second 8 leaves 1, 7, 8, 9.
    EXPECT_EQ(o.levels, (std::vector<int>{1, 7, 8, 9})) << "sorted, each once";
    EXPECT_EQ(o.game, std::filesystem::path("/opt/bowfall"));
}

TEST(BalanceOptions, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // "3x" catches a parser that stops at the first non-digit, "nan" one that only rejects values
    // comparing below or above a bound, and "--seed" one that accepts shortened names.
    const Case cases[] = {
        {{"--seeds"}, "--seeds needs a value"},
        {{"--seeds", "0"}, "--seeds needs a whole number from 1 to 10000, not \"0\""},
        {{"--seeds", "3x"}, "--seeds needs a whole number from 1 to 10000, not \"3x\""},
        {{"--seeds", "-2"}, "--seeds needs a whole number from 1 to 10000, not \"-2\""},
        {{"--jobs", "0"}, "--jobs needs a whole number from 1 to 256, not \"0\""},
        {{"--timeout", "0"}, "--timeout needs seconds above 0 and at most a day, not \"0\""},
        {{"--timeout", "nan"}, "--timeout needs seconds above 0 and at most a day, not \"nan\""},
        {{"--levels", "26"}, "--levels needs levels from 1 to 25 (3, 2-5 or 1,4,7-9), not \"26\""},
        {{"--levels", "5-2"}, "--levels needs levels from 1 to 25 (3, 2-5 or 1,4,7-9), not \"5-2\""},
        {{"--levels", "1,,2"}, "--levels needs levels from 1 to 25 (3, 2-5 or 1,4,7-9), not \"1,,2\""},
        {{"--levels", "0"}, "--levels needs levels from 1 to 25 (3, 2-5 or 1,4,7-9), not \"0\""},
        {{"--csv", ""}, "--csv needs a file name"},
        {{"--game", ""}, "--game needs a file name"},
        {{"--seed", "3"}, "unknown option \"--seed\""},
        {{"extra"}, "unknown option \"extra\""},
    };
    for (const Case& c : cases) {
        BalanceOptions o;
        std::string error;
        EXPECT_FALSE(parseBalanceOptions(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
