// Writing and reading the largest save file (the item progress) through SaveSystem, with the
// atomic write's flush to disk measured apart because the disk, not our code, sets its cost;
// the save set against the bare system calls of an atomic replacement; one change of the
// purse with the save it makes; a first-win reward's four files saved one by one against
// the same four as one commit through the save journal; and the main thread's share of a
// kill's and of a win's commit as the game saves them, the flushes on the storage's worker.

#include "bench/support/median_time.h"
#include "economy/currency.h"
#include "persistence/nrbf_writer.h"
#include "persistence/record_codec.h"
#include "persistence/save_system.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/storage/storage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using persistence::SaveSystem;

// A catalogue the size of the game's: seven bows, twelve head items, twelve clothes.
persistence::ItemsData largestItems() {
    persistence::ItemsData items;
    for (int i = 0; i < 7; ++i) items.weaponDatas.emplace_back(i + 1, 10 + i, 1 + i % 5, i % 2 == 0, i == 3);
    for (int i = 0; i < 12; ++i) {
        items.HeadSkinDatas.emplace_back(20 + i, i % 3 == 0, i == 2);
        items.OutfitSkinDatas.emplace_back(40 + i, i % 4 == 0, i == 5);
    }
    return items;
}

// The data folder sits beside the executable (on disk), not in a memory-backed temp folder.
std::filesystem::path gFolder;

struct StorageScope {
    // `inBackground`: the flushes on the storage's worker, as the game has them.
    explicit StorageScope(bool durable, bool inBackground = false) : storage(gFolder) {
        storage.setDurable(durable);
        storage.setBackgroundFlushing(inBackground);
        platform::AppRegistry::get().setService<platform::Storage>(&storage);
    }
    ~StorageScope() { platform::AppRegistry::get().clearService<platform::Storage>(&storage); }
    platform::Storage storage;
};

void save_write_items(benchmark::State& state) {
    StorageScope scope(false);
    const auto items = largestItems();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::SaveItems(items));
}

void save_write_items_durable(benchmark::State& state) {
    StorageScope scope(true);
    const auto items = largestItems();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::SaveItems(items));
}

void save_read_items(benchmark::State& state) {
    StorageScope scope(false);
    SaveSystem::SaveItems(largestItems());
    for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::LoadItems());
}

// Our own share of a write: building the graph and encoding it, with no file system involved.
void save_encode_items(benchmark::State& state) {
    const auto items = largestItems();
    for (auto _ : state) benchmark::DoNotOptimize(persistence::nrbf::encode(persistence::toGraph(items, persistence::nrbf::kDefaultLibraryName)));
}

// The files a first win writes: the purse, the achievements, the quests and the level marks.
void saveRewardFiles() {
    persistence::CurrencyData purse;
    purse.gold = 715;
    const std::vector<persistence::AchievementData> achievements(12, {true, 40, 50});
    const std::vector<persistence::QuestData> quests(6, {true, 3});
    const std::vector<persistence::sLevelCampaignData> levels(25, {true});
    SaveSystem::SaveCurrency(purse);
    SaveSystem::SaveAchievements(achievements);
    SaveSystem::SaveQuests(quests);
    SaveSystem::SaveCampaignReward(levels);
}

void rewardFileByFile(benchmark::State& state, bool durable) {
    StorageScope scope(durable);
    for (auto _ : state) saveRewardFiles();
}

void rewardOneCommit(benchmark::State& state, bool durable) {
    StorageScope scope(durable);
    for (auto _ : state) {
        persistence::SaveTransaction oneCommit;
        saveRewardFiles();
        benchmark::DoNotOptimize(oneCommit.commit());
    }
}

void save_reward_file_by_file(benchmark::State& state) { rewardFileByFile(state, false); }
void save_reward_one_commit(benchmark::State& state) { rewardOneCommit(state, false); }
void save_reward_file_by_file_durable(benchmark::State& state) { rewardFileByFile(state, true); }
void save_reward_one_commit_durable(benchmark::State& state) { rewardOneCommit(state, true); }

// The least an atomic replacement of a file can do: the bytes into a temporary file beside it,
// renamed over it; when durable, first the file and after the rename the folder flushed,
// which is what Storage promises for a durable write.
bool bareAtomicWrite(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, bool durable) {
    const std::string temp = target.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (durable) ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (ok && durable) {
        const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = dir >= 0 && ::fsync(dir) == 0;
        if (dir >= 0) ::close(dir);
    }
    return ok;
}

void save_bare_atomic_items(benchmark::State& state) {
    StorageScope scope(false);
    const auto bytes = persistence::nrbf::encode(persistence::toGraph(largestItems(), persistence::nrbf::kDefaultLibraryName));
    const auto target = gFolder / "Items.vesk";
    for (auto _ : state) benchmark::DoNotOptimize(bareAtomicWrite(target, bytes, false));
}

void save_bare_atomic_items_durable(benchmark::State& state) {
    StorageScope scope(true);
    const auto bytes = persistence::nrbf::encode(persistence::toGraph(largestItems(), persistence::nrbf::kDefaultLibraryName));
    const auto target = gFolder / "Items.vesk";
    for (auto _ : state) benchmark::DoNotOptimize(bareAtomicWrite(target, bytes, true));
}

// A scene's purse, as the game makes it, saving into the bench's data folder.
class PurseScene {
public:
    explicit PurseScene(bool durable) : storage_(durable) {
        currency_ = &engine_.createObject("Currency").addComponent<economy::Currency>();
    }
    economy::Currency& currency() { return *currency_; }

private:
    StorageScope storage_;
    platform::Engine engine_;
    economy::Currency* currency_ = nullptr;
};

void currency_change_with_save(benchmark::State& state) {
    PurseScene scene(false);
    for (auto _ : state) scene.currency().AddGold(1);
}

void currency_change_with_save_durable(benchmark::State& state) {
    PurseScene scene(true);
    for (auto _ : state) scene.currency().AddGold(1);
}

BENCHMARK(save_encode_items)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_write_items)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_bare_atomic_items)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_read_items)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_write_items_durable)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_file_by_file)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_one_commit)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_file_by_file_durable)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_one_commit_durable)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_bare_atomic_items_durable)->Unit(benchmark::kMicrosecond);
BENCHMARK(currency_change_with_save)->Unit(benchmark::kMicrosecond);
BENCHMARK(currency_change_with_save_durable)->Unit(benchmark::kMicrosecond);

// The save of Items.vesk over the bare replacement of the same file with the same bytes, in
// interleaved rounds so that the disk's slow moments fall on both sides alike.
double saveOverBare(bool durable) {
    StorageScope scope(durable);
    const auto items = largestItems();
    const auto bytes = persistence::nrbf::encode(persistence::toGraph(items, persistence::nrbf::kDefaultLibraryName));
    const auto target = gFolder / "Items.vesk";
    constexpr int kRounds = 21;
    constexpr int kWrites = 20;
    std::vector<double> saves, bares;
    for (int round = 0; round < kRounds; ++round) {
        saves.push_back(bench::secondsOf([&] {
            for (int i = 0; i < kWrites; ++i) SaveSystem::SaveItems(items);
        }));
        bares.push_back(bench::secondsOf([&] {
            for (int i = 0; i < kWrites; ++i) bareAtomicWrite(target, bytes, durable);
        }));
    }
    return bench::median(saves) / bench::median(bares);
}

// The commits a level makes while it is played, as the game saves them (durable, the flushes
// of the files on the storage's worker, the journal's at once): a head-shot kill's goals (the
// achievements and the quests, through the journal) and a first win's reward (the purse, the
// items, the quests and the level marks). The figure is the main thread's time in the commit,
// each round from an idle worker, as in the game, where kills are seconds apart.
void saveKillGoals() {
    const std::vector<persistence::AchievementData> achievements(12, {false, 7, 50});
    const std::vector<persistence::QuestData> quests(6, {false, 2});
    SaveSystem::SaveAchievements(achievements);
    SaveSystem::SaveQuests(quests);
}

void saveWinReward() {
    persistence::CurrencyData purse;
    purse.gold = 715;
    const std::vector<persistence::QuestData> quests(6, {true, 3});
    const std::vector<persistence::sLevelCampaignData> levels(25, {true});
    SaveSystem::SaveCurrency(purse);
    SaveSystem::SaveItems(largestItems());
    SaveSystem::SaveQuests(quests);
    SaveSystem::SaveCampaignReward(levels);
}

template <class Saves>
double microsecondsPerCommitFrame(Saves&& saves) {
    StorageScope scope(true, true);
    saves();  // every file there already, as in a level after the first kill
    return 1e6 * bench::medianSeconds(31, [&] { scope.storage.finishFlushes(); }, [&] {
        persistence::SaveTransaction oneCommit;
        saves();
        oneCommit.commit();
    });
}

double microsecondsPerCurrencyChange(bool durable) {
    PurseScene scene(durable);
    constexpr int kChanges = 20;
    return 1e6 / kChanges * bench::medianSeconds(21, [] {}, [&] {
        for (int i = 0; i < kChanges; ++i) scene.currency().AddGold(1);
    });
}

// Prints the usual table and remembers each figure for the one-line summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Without colour codes, so every summary line starts with "bench:" for the tools that read it.
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration) figures[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> figures;
};

}  // namespace

int main(int argc, char** argv) {
    gFolder = std::filesystem::absolute(argv[0]).parent_path() / "bench_saves_data";
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"save_encode_items", "save_write_items", "save_bare_atomic_items", "save_read_items",
                             "save_write_items_durable", "save_bare_atomic_items_durable",
                             "save_reward_file_by_file", "save_reward_one_commit", "save_reward_file_by_file_durable",
                             "save_reward_one_commit_durable"}) {
        auto it = reporter.figures.find(name);
        if (it != reporter.figures.end()) std::printf("bench: %s %.2f us\n", name, it->second);
    }
    // As above, the plain names without the flush to disk, _durable with it done at once (the
    // storage's default); the commit frames as the game saves, the files' flushes on the worker.
    std::printf("bench: currency_change_with_save %.1f us\n", microsecondsPerCurrencyChange(false));
    std::printf("bench: currency_change_with_save_durable %.1f us\n", microsecondsPerCurrencyChange(true));
    std::printf("bench: save_kill_commit_frame %.0f us\n", microsecondsPerCommitFrame(saveKillGoals));
    std::printf("bench: save_win_commit_frame %.0f us\n", microsecondsPerCommitFrame(saveWinReward));
    std::printf("bench: save_write_items_over_bare_atomic %.3f x\n", saveOverBare(false));
    std::printf("bench: save_write_items_over_bare_atomic_durable %.3f x\n", saveOverBare(true));
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(gFolder, ec);
    return 0;
}
