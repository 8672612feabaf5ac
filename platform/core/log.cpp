/*
 * Sends each log line to one place: the installed sink if there is one, otherwise standard error
 * when the level reaches the console threshold. Both settings live in AppRegistry, so all callers
 * share them. LogCapture makes itself the sink while it lives and then puts the previous one back,
 * so nested captures must end in reverse order.
 */
#include "platform/core/log.h"

#include "platform/core/registry.h"

#include <cstdio>

namespace platform {

namespace {
void writeToStderr(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    auto& sink = AppRegistry::get().logSink;
    if (sink) {
        sink(level, message);
    } else if (level >= AppRegistry::get().consoleLogLevel) {
        writeToStderr(level, message);
    }
}

LogLevel Log::setConsoleLevel(LogLevel level) {
    LogLevel& current = AppRegistry::get().consoleLogLevel;
    const LogLevel previous = current;
    current = level;
    return previous;
}

Log::Sink Log::setSink(Sink sink) {
    auto& current = AppRegistry::get().logSink;
    Sink previous = std::move(current);
    current = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

std::size_t LogCapture::count(std::string_view text) const {
    std::size_t n = 0;
    for (const auto& line : lines_) {
        // A line counts once however often it holds the text; an empty text matches every line.
        if (line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace platform
