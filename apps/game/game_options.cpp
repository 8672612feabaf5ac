/*
 * Turns the words of the command line into a GameOptions, or into one message about the first
 * problem met. parseGameOptions goes once from left to right, and an option that needs a value
 * pulls it from the next word; the number helpers accept a text only when it is a number to its
 * last character. Rules that tie two options together, such as a screenshot and its time, are
 * settled after the pass. The filled options count only when the parse returns true.
 */
#include "apps/game/game_options.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

// Works for the integer and floating types alike. The text must start with the number: from_chars
// skips no spaces and takes no leading plus sign.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: ec catches text that is no number or does not fit T, ptr catches
    // leftovers, so "12abc" fails although 12 was read and already stands in out.
    return ec == std::errc{} && ptr == end;
}

// Splits at the first x: "1280x720" gives "1280" and "720", while "1280x" fails on its empty half
// and "1280x720x2" on "720x2". Width and height may be overwritten even when this returns false.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width >= 64 &&
           height >= 64 && width <= 8192 && height <= 8192;
}

// std::to_string on the double itself would print decimals; the cast makes 86400.0 read "86400" in
// the messages.
std::string wholeSeconds(double seconds) { return std::to_string(static_cast<long>(seconds)); }

}  // namespace

// The defaults quoted here are plain text, so a changed default in GameOptions must be changed
// here too.
const char* gameUsage() {
    return "usage: bowfall [options]\n"
           "  --headless            no window or audio device, fixed frame time, frames in memory\n"
           "  --data-dir DIR        folder for the save files\n"
           "  --seed N              seed of the random streams\n"
           "  --scene NAME          scene to start in (--list-scenes shows them)\n"
           "  --screenshot FILE --at SECONDS\n"
           "                        write a PNG at that much game time (repeatable)\n"
           "  --screenshot-at-end FILE\n"
           "                        write a PNG of the end: a self-played level's result panel,\n"
           "                        otherwise the last frame of a run with a set end\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --autoplay            let the scene play by itself\n"
           "  --levels K            a self-played run from the menu plays K levels in a row (default 1)\n"
           "  --from-wave W         the infinity run starts at wave W (default 1)\n"
           "  --size WxH            window or offscreen size in pixels (default 1280x720)\n"
           "  --list-scenes         print the scene names and exit\n"
           "  --verbose             print the debug log lines too, not only warnings and errors\n"
           "  --frame-report        print how long the frames took (median and worst, per scene)\n"
           "                        when the run ends\n"
           "  --trace-spawns        print a line per campaign enemy as it appears: level, wave,\n"
           "                        entry, tag, enemy level, launch speed, point and level time\n";
}

// Starts from fresh defaults, so nothing of an earlier parse stays. Repeating a single-valued
// option keeps the last value, except --screenshot-at-end, which is refused. On failure out holds
// whatever was read before the bad argument.
bool parseGameOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error) {
    out = GameOptions{};
    auto value = [&](std::size_t& i, const std::string& flag, std::string& v) {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return false;
        }
        // Moves the loop's own index, so the value is not read again as an option. The next word
        // is taken whatever it looks like, even empty, which is why the file, folder and scene
        // options test for that themselves.
        v = args[++i];
        return true;
    };
    // True while the newest screenshot has no time yet. Other options may stand between
    // --screenshot and its --at.
    bool awaitingAt = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--list-scenes") {
            out.listScenes = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--frame-report") {
            out.frameReport = true;
        } else if (a == "--trace-spawns") {
            out.traceSpawns = true;
        } else if (a == "--help" || a == "-h") {
            // The pass goes on after this, so a bad argument later in the line still wins over the
            // help.
            out.help = true;
        } else if (a == "--data-dir") {
            if (!value(i, a, v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            out.dataDir = std::filesystem::path(v);
        } else if (a == "--seed") {
            if (!value(i, a, v)) return false;
            std::uint64_t seed = 0;
            // The unsigned type makes from_chars refuse a minus sign, so "-1" is an error, not a
            // huge seed.
            if (!parseNumber(v, seed)) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return false;
            }
            out.seed = seed;
        } else if (a == "--levels") {
            if (!value(i, a, v)) return false;
            std::uint64_t levels = 0;
            // The upper bound also keeps the cast to int below from losing anything.
            if (!parseNumber(v, levels) || levels < 1 || levels > 1000) {
                error = "--levels needs a whole number from 1 to 1000, not \"" + v + "\"";
                return false;
            }
            out.levels = static_cast<int>(levels);
        } else if (a == "--from-wave") {
            if (!value(i, a, v)) return false;
            std::uint64_t wave = 0;
            if (!parseNumber(v, wave) || wave < 1 || wave > 1000) {
                error = "--from-wave needs a whole number from 1 to 1000, not \"" + v + "\"";
                return false;
            }
            out.fromWave = static_cast<int>(wave);
        } else if (a == "--scene") {
            if (!value(i, a, v)) return false;
            if (v.empty()) {
                error = "--scene needs a scene name (--list-scenes shows them)";
                return false;
            }
            out.scene = v;
        } else if (a == "--screenshot") {
            // Without this check the next --at would go to the new screenshot and the earlier one
            // would keep its placeholder time of 0.
            if (awaitingAt) {
                error = "--screenshot " + out.screenshots.back().file.string() + " needs --at SECONDS";
                return false;
            }
            if (!value(i, a, v)) return false;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            out.screenshots.push_back({std::filesystem::path(v), 0.0});
            awaitingAt = true;
        } else if (a == "--screenshot-at-end") {
            if (!value(i, a, v)) return false;
            if (v.empty()) {
                error = "--screenshot-at-end needs a file name";
                return false;
            }
            if (out.endScreenshot) {
                error = "--screenshot-at-end is given twice";
                return false;
            }
            out.endScreenshot = std::filesystem::path(v);
        } else if (a == "--at") {
            if (!awaitingAt) {
                error = "--at must follow --screenshot FILE";
                return false;
            }
            if (!value(i, a, v)) return false;
            double at = 0.0;
            // from_chars reads "nan" as a number, and every range comparison with it is false, so
            // isfinite has to turn it away. Zero is allowed here: RunSchedule gives it frame 1.
            if (!parseNumber(v, at) || !std::isfinite(at) || at < 0.0 || at > kMaxRunSeconds) {
                error = "--at needs seconds of 0 or more and at most " + wholeSeconds(kMaxRunSeconds) + ", not \"" + v +
                        "\"";
                return false;
            }
            out.screenshots.back().atSeconds = at;
            awaitingAt = false;
        } else if (a == "--frames") {
            if (!value(i, a, v)) return false;
            int frames = 0;
            // The type is a signed int, so "-5" parses and is stopped by the range test, while a
            // count too big for int already fails in parseNumber.
            if (!parseNumber(v, frames) || frames <= 0) {
                error = "--frames needs a whole number above 0, not \"" + v + "\"";
                return false;
            }
            out.frames = frames;
        } else if (a == "--seconds") {
            if (!value(i, a, v)) return false;
            double seconds = 0.0;
            if (!parseNumber(v, seconds) || !std::isfinite(seconds) || seconds <= 0.0 || seconds > kMaxRunSeconds) {
                error = "--seconds needs a number above 0 and at most " + wholeSeconds(kMaxRunSeconds) + ", not \"" +
                        v + "\"";
                return false;
            }
            out.seconds = seconds;
        } else if (a == "--size") {
            if (!value(i, a, v)) return false;
            if (!parseSize(v, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT between 64 and 8192, not \"" + v + "\"";
                return false;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    if (awaitingAt) {
        error = "--screenshot " + out.screenshots.back().file.string() + " needs --at SECONDS";
        return false;
    }
    // RunSchedule looks at frames first and would silently ignore the seconds. Tested after the
    // loop, the order of the two options does not matter.
    if (out.frames && out.seconds) {
        error = "give --frames or --seconds, not both";
        return false;
    }
    return true;
}

}  // namespace game
