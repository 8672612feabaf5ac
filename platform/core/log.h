#pragma once
// The engine's debug log: one line per message, to standard error by default, where only
// warnings and errors show unless the console level is lowered (the game's --verbose).
// Tests install a capture to read what was logged; a capture sees every level.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Info is the level of the debug lines ("File not exists!").
enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    static void write(LogLevel level, std::string_view message);

    // Replaces the current sink; returns the previous one so it can be put back.
    static Sink setSink(Sink sink);

    // The lowest level standard error shows while no sink is set (Warning unless changed);
    // returns the previous one so it can be put back.
    static LogLevel setConsoleLevel(LogLevel level);
};

// Collects every line logged while it lives; restores the previous sink afterwards.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace platform
