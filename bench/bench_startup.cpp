// What the check of every shipped designer file adds to the game's start: one pass over
// assets/ by the loaders that use each file (the figures are most of it).

#include "content/startup/shipped_data_check.h"
#include "platform/storage/asset_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void startup_data_check(benchmark::State& state) {
    const auto folder = platform::assetRoot();
    for (auto _ : state) {
        const content::ShippedDataCheck check = content::checkShippedData(folder);
        if (!check.ok()) state.SkipWithError(check.errors.front().c_str());
        benchmark::DoNotOptimize(check.files.size());
    }
}

BENCHMARK(startup_data_check)->Unit(benchmark::kMillisecond);

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) milliseconds = run.GetAdjustedRealTime();
        }
    }
    double milliseconds = -1.0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.milliseconds >= 0.0) std::printf("bench: startup_data_check %.1f ms\n", reporter.milliseconds);
    return 0;
}
