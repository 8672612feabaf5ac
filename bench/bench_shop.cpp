// The shop screen: opening ten chests (rolling the ten rewards, charging the gems and paying
// every reward in one save) and one frame of the screen open with its chest-opening panel
// revealing rewards (the frame's update and its painting).

#include "content/app/app_managers.h"
#include "content/shop/shop_panel.h"
#include "content/shop/treasure_reward_controller.h"
#include "content/ui/theme.h"
#include "economy/currency.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/draw_list.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// The app's managers over a save folder of its own, the scene's purse and the shop screen open.
struct Shop {
    std::filesystem::path folder;
    std::unique_ptr<Storage> storage;
    FakeClock clock;
    std::unique_ptr<Engine> engine;
    content::Theme theme;
    content::TreasureRewardController* opening = nullptr;

    // How the saves reach the disk.
    enum class Saving {
        AsTheGame,       // durable, the save files flushed on the storage's worker (the journal at once)
        FlushedAtOnce,   // durable, every flush on the calling thread
        Unflushed,       // nothing flushed: what the opening itself costs
    };

    explicit Shop(Saving saving = Saving::AsTheGame) {
        folder = std::filesystem::temp_directory_path() / ("bowfall-bench-shop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        AppRegistry::get().reset();
        storage = std::make_unique<Storage>(folder);
        storage->setDurable(saving != Saving::Unflushed);
        storage->setBackgroundFlushing(saving == Saving::AsTheGame);
        AppRegistry::get().setService<Storage>(storage.get());
        AppRegistry::get().setService<Clock>(&clock);
        EngineSettings settings;
        settings.seed = 3;
        engine = std::make_unique<Engine>(settings);
        auto loaded = content::loadTheme(assetPath(content::kThemeFile));
        if (loaded.value) theme = *loaded.value;
        Engine::ConstructionScope scope(*engine);
        const auto managers = content::createAppManagers(*engine);
        if (!managers.ok) std::fprintf(stderr, "%s\n", managers.error.c_str());
        content::addSceneCurrency(*engine);
        const content::UiKit kit(theme);
        ui::Canvas& canvas = ui::createCanvas(*engine, "GameUI");
        GameObject& screen = content::buildShopPanel(*engine, kit, canvas.gameObject(), {});
        screen.setActive(true);
        GameObject& panel = screen.transform().find("TreasureReward")->gameObject();
        panel.setActive(true);
        opening = panel.getComponent<content::TreasureRewardController>();
    }
    ~Shop() {
        engine.reset();
        AppRegistry::get().reset();
        storage.reset();
        std::filesystem::remove_all(folder);
    }
    void frame() { engine->runFrame(1.0 / 60.0); }
    void openTen() {
        economy::Currency::Instance()->gem = 1'000'000;
        opening->OpenTenTreasure(3);
    }
};

double medianMicroseconds(int runs, int perRun, const std::function<void()>& work) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < perRun; ++i) work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                        perRun);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_ShopOpenTenChests(benchmark::State& state) {
    Shop shop;
    shop.frame();
    for (auto _ : state) shop.openTen();
}
BENCHMARK(BM_ShopOpenTenChests)->Unit(benchmark::kMicrosecond);

void BM_EconomyScreenFrame(benchmark::State& state) {
    Shop shop;
    shop.frame();
    shop.openTen();
    DrawList list;
    for (auto _ : state) {
        shop.frame();
        list.clear();
        ui::UiSystem::of(*shop.engine)->paint(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
}
BENCHMARK(BM_EconomyScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double tenChests = 0.0;
    double flushedAtOnce = 0.0;
    double unflushed = 0.0;
    double frame = 0.0;
    {
        Shop shop;
        shop.frame();
        tenChests = medianMicroseconds(7, 20, [&] { shop.openTen(); });
    }
    {
        Shop shop(Shop::Saving::FlushedAtOnce);
        shop.frame();
        flushedAtOnce = medianMicroseconds(7, 20, [&] { shop.openTen(); });
    }
    {
        Shop shop(Shop::Saving::Unflushed);
        shop.frame();
        unflushed = medianMicroseconds(7, 20, [&] { shop.openTen(); });
    }
    {
        Shop shop;
        shop.frame();
        shop.openTen();
        DrawList list;
        // A frame while the ten rewards pop out, then with them all shown.
        frame = medianMicroseconds(7, 60, [&] {
            shop.frame();
            list.clear();
            ui::UiSystem::of(*shop.engine)->paint(list);
        });
    }
    std::printf("bench: shop_open_ten_chests %.1f us\n", tenChests);
    std::printf("bench: shop_open_ten_chests_flushed_at_once %.1f us\n", flushedAtOnce);
    std::printf("bench: shop_open_ten_chests_unflushed %.1f us\n", unflushed);
    std::printf("bench: economy_screen_frame %.1f us\n", frame);
    return 0;
}
