// Writing and reading the largest save file (the item progress) through SaveSystem, with the
// atomic write's flush to disk measured apart because the disk, not our code, sets its cost;
// and a first-win reward's four files saved one by one against the same four as one commit
// through the save journal.

#include "persistence/nrbf_writer.h"
#include "persistence/record_codec.h"
#include "persistence/save_system.h"
#include "persistence/save_transaction.h"
#include "platform/core/registry.h"
#include "platform/storage/storage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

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
    explicit StorageScope(bool durable) : storage(gFolder) {
        storage.setDurable(durable);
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

BENCHMARK(save_encode_items)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_write_items)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_read_items)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_write_items_durable)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_file_by_file)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_one_commit)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_file_by_file_durable)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_reward_one_commit_durable)->Unit(benchmark::kMicrosecond);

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
    for (const char* name : {"save_encode_items", "save_write_items", "save_read_items", "save_write_items_durable",
                             "save_reward_file_by_file", "save_reward_one_commit", "save_reward_file_by_file_durable",
                             "save_reward_one_commit_durable"}) {
        auto it = reporter.figures.find(name);
        if (it != reporter.figures.end()) std::printf("bench: %s %.2f us\n", name, it->second);
    }
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(gFolder, ec);
    return 0;
}
