/*
 * Times whole runs of a program as child processes, from just before the spawn until the child has
 * been reaped. One function performs a single silent run and reports failure as an empty result;
 * the other repeats it on an emptied data folder and takes the median. A failed run ends the
 * benchmark, so its time cannot enter the figure.
 */
#include "bench/support/game_process.h"

#include "bench/support/median_time.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

std::optional<double> runQuietly(std::vector<std::string> args) {
    if (args.empty()) return std::nullopt;
    // The pointers refer to the strings in args, which must stay alive and unchanged until the
    // spawn; posix_spawn also needs the closing null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    int status = 0;
    const bool ran = spawned == 0 && ::waitpid(child, &status, 0) == child;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&quiet);
    // The exit status means something only after a normal exit, so a child killed by a signal is
    // ruled out first.
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return seconds;
}

double medianFreshRunSeconds(const std::string& gamePath, const std::vector<std::string>& args, int runs,
                             const std::string& what) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bowfall-bench-run-" + std::to_string(::getpid()));
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        // The runs share one path, so it is emptied before each of them, the first included.
        std::filesystem::remove_all(folder);
        std::vector<std::string> command{gamePath, "--headless", "--data-dir", folder.string()};
        command.insert(command.end(), args.begin(), args.end());
        const std::optional<double> seconds = runQuietly(std::move(command));
        if (!seconds) {
            std::fprintf(stderr, "%s did not %s cleanly\n", gamePath.c_str(), what.c_str());
            std::exit(1);
        }
        times.push_back(*seconds);
    }
    std::filesystem::remove_all(folder);
    return median(std::move(times));
}

}  // namespace bench
