// The work after a win, off the screens: the gold box's and the themes' steps of one won level
// (on the shipped catalogue, a store in a scratch folder), the rate schedule's answer for one
// played count, and the theme generator drawing one background layer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/settings/RateMgr.h"
#include "tools/themeart/ThemeArt.h"

namespace {

// Three independent benchmarks measure work that follows a won level without opening a screen. The
// first two create an engine Player and the game's singletons inside an inner block, run the timed
// loop, then destroy the singletons while the Player is still alive. The rate benchmark gets its
// played count through a port object that it swaps into a global seam and changes on each pass.
// The theme art benchmark needs none of this setup and only renders pixels.
class PlayedLink : public game::LevelProgressPort {
public:
    int32_t played = 0;
    int32_t PlayedLevelCount() override { return played; }
};

std::string ShippedCatalogue() {
    // The path is fixed at build time through HEXISLE_SOURCE_DIR. A file that cannot be opened
    // yields an empty string, not an error here.
    std::ifstream in(std::string(HEXISLE_SOURCE_DIR) + "/content/listthemeconfig/themeconfig/ThemeConfig.json");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void BM_GoldBoxAndThemeStepsOfAWin(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("hexisle-winbench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    // Set before SaveLoadMgr is initialised below, so the store is opened with the scratch folder
    // already in place.
    engine::Application::SetPersistentDataPath(folder);
    {
        engine::Player player;
        game::SaveLoadMgr::Instance()->Initialize();
        game::CoreplayMgr& coreplay = game::CoreplayMgr::Instance();
        game::GoldProgressMgr& gold = game::GoldProgressMgr::Instance();
        gold.Initialize();
        game::ThemeMgr& themes = game::ThemeMgr::Instance();
        themes.configMgr.LoadConfig(ShippedCatalogue());
        themes.themeDataCtrl->GetDefaultSaveData();
        for (auto _ : state) {
            // Progress carries over between iterations: each one is the next win on the same
            // store, not a repeat of the first.
            ++coreplay.gameData->playedLevelCount;
            gold.CheckAddGoldAsset();
            gold.AddGoldProgress();
            themes.UpdateThemeProgressUIData();
            themes.CheckAndUnlockThemeItem();
            benchmark::DoNotOptimize(themes.HasTheme);
        }
        // Teardown runs in the reverse order of first use, with the save manager last, and the
        // folder is deleted only after the Player has gone too.
        game::ThemeMgr::DestroySelf();
        game::GoldProgressMgr::DestroySelf();
        game::CoreplayMgr::DestroySelf();
        game::SaveLoadMgr::DestroySelf();
    }
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GoldBoxAndThemeStepsOfAWin);

void BM_RatePromptForOnePlayedCount(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    auto played = std::make_unique<PlayedLink>();
    // Ownership moves into the seam on the next line, so this raw pointer is the way to change the
    // count afterwards. It must not be used once the seam is reset.
    PlayedLink* link = played.get();
    engine::Seam<game::LevelProgressPort>::Replace(std::move(played));
    {
        engine::Player player;
        game::SaveLoadMgr::Instance()->Initialize();
        game::RateMgr& rate = game::RateMgr::Instance();
        rate.rateConfigMgr.LoadConfigText(R"({"FixedLevelList":[5,12,25],"ClassTwoStepThreeOffset":5,
            "ClassTwoStepThreeLevel":25,"ClassTwoStepThreeNum":2,"ClassTwoStepFourLevel":40,"ClassTwoStepFourNum":2})");
        rate.rateDataCtrl->saveData = {2, 25, 0, 2, 0};
        int64_t prompts = 0;
        for (auto _ : state) {
            // The count runs 1, 2, up to 999, then 0 and round again, so the loop averages over
            // many counts instead of timing one answer.
            link->played = (link->played + 1) % 1000;
            game::RateShowType type;
            game::RateStep step;
            rate.GetRatePopType(type, step);
            // Summing the answers gives each call a result that is used, which stops the compiler
            // from dropping the work.
            prompts += type != game::RateShowType::None ? 1 : 0;
            benchmark::DoNotOptimize(prompts);
        }
        game::RateMgr::DestroySelf();
        game::SaveLoadMgr::DestroySelf();
    }
    engine::Seam<game::LevelProgressPort>::Reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RatePromptForOnePlayedCount);

void BM_ThemeArtOneBackgroundLayer(benchmark::State& state) {
    const tools::ThemeSpec& theme = tools::ThemeArt::Themes().front();
    for (auto _ : state) {
        engine::PixelData sky = tools::ThemeArt::RenderSky(theme, tools::ThemeArt::kLayerWidth, tools::ThemeArt::kLayerHeight);
        benchmark::DoNotOptimize(sky.rgba.data());
    }
    // Items are pixels here, so the reported rate is pixels per second, whereas the two benchmarks
    // above count one item per iteration.
    state.SetItemsProcessed(state.iterations() * tools::ThemeArt::kLayerWidth * tools::ThemeArt::kLayerHeight);
}
BENCHMARK(BM_ThemeArtOneBackgroundLayer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
