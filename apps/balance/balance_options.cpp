/*
 * Turns the balance tool's command line into a BalanceOptions, stopping at the first bad argument
 * with a message that names it. Arguments are read from left to right into a struct reset to its
 * defaults, so a repeated option keeps its last value. The two helpers refuse text that is only
 * partly a number or a level list, and the range checks sit beside each option.
 */
#include "apps/balance/balance_options.h"

#include "shell/campaign_reward.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace balance {

namespace {

constexpr int kMaxSeeds = 10000;
constexpr int kMaxJobs = 256;
constexpr int kLastLevel = shell::kCampaignLevelCount;
constexpr double kMaxTimeoutSeconds = 24.0 * 60.0 * 60.0;

// Accepts the text only if the number uses all of it: "20x" parses as 20 but stops at the x, so
// the result is false, with out already changed. Leading spaces and a plus sign are refused too,
// since from_chars does not skip them.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// "3", "2-5" or "1,4,7-9", each level from 1 to the last.
bool parseLevels(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    // The test is <= so that an empty item after a trailing comma is still looked at: for "3," the
    // second pass starts at 2, the size of the text, and parseNumber refuses the empty string.
    // Without a further comma, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const std::size_t dash = item.find('-');
        int from = 0;
        int to = 0;
        // A leading minus counts as the dash, so "-3" fails on its empty left half.
        if (dash == std::string::npos) {
            if (!parseNumber(item, from)) return false;
            to = from;
        } else if (!parseNumber(item.substr(0, dash), from) || !parseNumber(item.substr(dash + 1), to)) {
            return false;
        }
        // Also catches "2--5", which splits at the first dash into 2 and -5.
        if (from < 1 || to > kLastLevel || from > to) return false;
        for (int level = from; level <= to; ++level) {
            // Overlapping items such as "1-3,2-4" give each level once.
            if (std::find(out.begin(), out.end(), level) == out.end()) out.push_back(level);
        }
        start = comma + 1;
    }
    std::sort(out.begin(), out.end());
    return !out.empty();
}

}  // namespace

const char* balanceUsage() {
    return "usage: bowfall-balance [options]\n"
           "  Plays every campaign level that has a scene, headless and by itself, once per seed,\n"
           "  with the gear a player is expected to have by then, and reports per level.\n"
           "  --seeds N         runs per level, seeds 1 to N (default 20)\n"
           "  --csv FILE        also write the table as CSV\n"
           "  --jobs N          game processes at once (default: one per core)\n"
           "  --timeout S       wall seconds one run may take before it counts as hung (default 180)\n"
           "  --levels LIST     only these levels: 3, 2-5 or 1,4,7-9\n"
           "  --game PATH       the game's executable (default: the one built beside this tool)\n";
}

bool parseBalanceOptions(const std::vector<std::string>& args, BalanceOptions& out, std::string& error) {
    out = BalanceOptions{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Reading goes on after the help flag, so a bad argument further along still makes the
            // call fail.
            out.help = true;
            continue;
        }
        const bool takesValue =
            a == "--seeds" || a == "--csv" || a == "--jobs" || a == "--timeout" || a == "--game" || a == "--levels";
        if (!takesValue) {
            error = "unknown option \"" + a + "\"";
            return false;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        // Takes the next argument as the value whatever it looks like: in "--csv --jobs" the file
        // name is "--jobs".
        const std::string& v = args[++i];
        if (a == "--seeds") {
            if (!parseNumber(v, out.seeds) || out.seeds < 1 || out.seeds > kMaxSeeds) {
                error = "--seeds needs a whole number from 1 to " + std::to_string(kMaxSeeds) + ", not \"" + v + "\"";
                return false;
            }
        } else if (a == "--jobs") {
            if (!parseNumber(v, out.jobs) || out.jobs < 1 || out.jobs > kMaxJobs) {
                error = "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) + ", not \"" + v + "\"";
                return false;
            }
        } else if (a == "--timeout") {
            // from_chars reads "inf" and "nan" as doubles. The isfinite test is needed for nan
            // above all, because both range comparisons are false for it and would let it through.
            if (!parseNumber(v, out.timeoutSeconds) || !std::isfinite(out.timeoutSeconds) ||
                out.timeoutSeconds <= 0.0 || out.timeoutSeconds > kMaxTimeoutSeconds) {
                error = "--timeout needs seconds above 0 and at most a day, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--levels") {
            if (!parseLevels(v, out.levels)) {
                error = "--levels needs levels from 1 to " + std::to_string(kLastLevel) +
                        " (3, 2-5 or 1,4,7-9), not \"" + v + "\"";
                return false;
            }
        } else if (v.empty()) {
            // Only --csv and --game get this far; the other options have refused an empty value in
            // their own branches.
            error = a + " needs a file name";
            return false;
        } else if (a == "--csv") {
            out.csv = std::filesystem::path(v);
        } else {
            out.game = std::filesystem::path(v);
        }
    }
    return true;
}

}  // namespace balance
