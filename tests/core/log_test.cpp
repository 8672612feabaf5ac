// The console shows warnings and errors unless asked for the debug lines too; a capture sees
// every line whatever the console shows.

#include "platform/core/log.h"
#include "platform/core/registry.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// What standard error shows of one line at each level.
std::string consoleOf(LogLevel shown) {
    const LogLevel previous = Log::setConsoleLevel(shown);
    testing::internal::CaptureStderr();
    Log::info("File not exists!");
    Log::warning("a warning");
    Log::error("an error");
    const std::string text = testing::internal::GetCapturedStderr();
    Log::setConsoleLevel(previous);
    return text;
}

}  // namespace

TEST(Log, TheConsoleShowsWarningsAndErrorsUnlessAskedForTheDebugLines) {
    AppRegistry::get().reset();
    EXPECT_EQ(consoleOf(LogLevel::Warning), "warning: a warning\nerror: an error\n");
    EXPECT_EQ(consoleOf(LogLevel::Info), "File not exists!\nwarning: a warning\nerror: an error\n");
    EXPECT_EQ(consoleOf(LogLevel::Error), "error: an error\n");
    // The default, as a run starts.
    testing::internal::CaptureStderr();
    Log::info("File not exists!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Log, ACaptureSeesTheDebugLinesTheConsoleHides) {
    AppRegistry::get().reset();
    LogCapture log;
    testing::internal::CaptureStderr();
    Log::info("File not exists!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "File not exists!");
}
