/*
 * Keeps a limited number of game processes going and watches them all from one loop until each run
 * has an outcome. runGames takes indexes off a queue, start launches a process with its standard
 * output on a pipe, drain gathers what the pipe holds, and finish reaps the process and hands its
 * text and exit to outcomeOf. The pipe closing is the sign that a run is over. Outcomes go into
 * slots by index, so the order of finishing does not matter.
 */
#include "apps/balance/game_runs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>

extern char** environ;

namespace balance {

namespace {

using Clock = std::chrono::steady_clock;

struct Live {
    std::size_t index = 0;
    pid_t pid = -1;
    int out = -1;  // read end of its standard output
    std::string output;
    Clock::time_point started;
    bool timedOut = false;
};

// Starts one run with its standard output into a pipe; false when it could not start.
bool start(const std::filesystem::path& game, const GameRun& run, Live& live) {
    int pipeEnds[2];
    // Close-on-exec keeps the read ends of runs still going out of games started later, and leaves
    // this game only the copy made below as its standard output.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    std::vector<std::string> words;
    words.push_back(game.string());
    words.insert(words.end(), run.args.begin(), run.args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const std::string errorLog = run.errorLog.empty() ? std::string("/dev/null") : run.errorLog.string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next whether or not the spawn worked: while it stayed open,
    // read would never report the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return false;
    }
    ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    live.pid = pid;
    live.out = pipeEnds[0];
    live.started = Clock::now();
    return true;
}

// Reads what is there; true once the pipe is closed (the process has gone or closed it).
bool drain(Live& live) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(live.out, buffer, sizeof buffer);
        if (n > 0) {
            // A run that floods its output is not a run of ours; what matters is at its end.
            live.output.append(buffer, static_cast<std::size_t>(n));
            // Past 1 MiB only the last 512 KiB are kept, which bounds the memory and spares an
            // erase on each read that follows.
            if (live.output.size() > (1u << 20)) live.output.erase(0, live.output.size() - (1u << 19));
            continue;
        }
        if (n == 0) return true;
        if (errno == EINTR) continue;
        // An empty pipe gives EAGAIN, so the run is still open; any other error counts as closed,
        // or the run could stay in the loop.
        return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

RunOutcome finish(Live& live, const GameRun& run) {
    ::close(live.out);
    int status = 0;
    while (::waitpid(live.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A run stopped for taking too long died of our signal; that is its time-out, not a crash.
    const int signal = WIFSIGNALED(status) && !live.timedOut ? WTERMSIG(status) : 0;
    return outcomeOf(run.level, run.seed, live.output, exitStatus, signal, live.timedOut);
}

}  // namespace

std::vector<RunOutcome> runGames(const std::filesystem::path& game, const std::vector<GameRun>& runs, int jobs,
                                 double timeoutSeconds, const std::function<void(const RunProgress&)>& progress) {
    std::vector<RunOutcome> outcomes(runs.size());
    std::deque<std::size_t> waiting;
    for (std::size_t i = 0; i < runs.size(); ++i) waiting.push_back(i);
    std::vector<Live> live;
    RunProgress state;
    state.total = runs.size();
    const auto tell = [&] {
        state.running = live.size();
        if (progress) progress(state);
    };
    const auto record = [&](std::size_t index, RunOutcome outcome) {
        if (outcome.failed()) ++state.failed;
        outcomes[index] = std::move(outcome);
        ++state.done;
    };
    const auto timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    while (!waiting.empty() || !live.empty()) {
        // A `jobs` of 0 or less counts as 1; otherwise nothing would start and the outer loop
        // would never end.
        while (!waiting.empty() && static_cast<int>(live.size()) < std::max(jobs, 1)) {
            const std::size_t index = waiting.front();
            waiting.pop_front();
            Live l;
            l.index = index;
            if (start(game, runs[index], l)) {
                live.push_back(std::move(l));
            } else {
                RunOutcome failed = outcomeOf(runs[index].level, runs[index].seed, {}, 127, 0, false);
                record(index, std::move(failed));
            }
            tell();
        }
        std::vector<pollfd> fds;
        for (const Live& l : live) fds.push_back({l.out, POLLIN, 0});
        // The 100 ms cap wakes the loop even when the games are silent, so that time limits are
        // still checked. The result is not needed, as drain does not block.
        if (!fds.empty()) ::poll(fds.data(), fds.size(), 100);
        const auto now = Clock::now();
        for (std::size_t i = 0; i < live.size();) {
            Live& l = live[i];
            const bool closed = drain(l);
            // Draining comes before the clock is looked at, so a run found closed in this pass
            // counts by its result even when it is past the limit.
            if (!closed && !l.timedOut && now - l.started > timeout) {
                l.timedOut = true;
                ::kill(l.pid, SIGKILL);
            }
            if (closed || l.timedOut) {
                // `l` refers into `live`, so it is recorded before the erase; `i` then stays,
                // because the next run has moved into its place.
                record(l.index, finish(l, runs[l.index]));
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
                tell();
                continue;
            }
            ++i;
        }
    }
    return outcomes;
}

}  // namespace balance
