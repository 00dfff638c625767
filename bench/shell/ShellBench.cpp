// Opening and closing a screen through the UI manager's queue: the shipped demo screen as the
// Bottom screen and its popup opened over it and closed again, one frame at a time with the fixed
// clock. Reports the frames a full open-and-close takes and the CPU time per cycle.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/FrameworkComponentTypes.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/ui/UIConfigMgr.h"
#include "game/shell/ui/UIManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void Frame(engine::Player& player) {
    engine::WorkerPool::Shared().WaitIdle();
    player.Step(kFrame);
}

// Steps until the queue and the touch mask are idle; the frames it took.
int Settle(engine::Player& player, game::UIManager& ui) {
    int frames = 0;
    do {
        Frame(player);
        ++frames;
    } while ((ui.PendingSteps() > 0 || ui.IsBlock()) && frames < 600);
    return frames;
}

void BM_OpenAndCloseAPopupThroughTheQueue(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(540, 960);
    engine::Seam<game::ScreenAdapter::State>::Reset();
    testsupport::LocalizationTestBundles bundles;
    engine::UITypes::Register();
    engine::AnimationTypes::Register();
    game::FrameworkComponentTypes::Register();
    game::ShellComponentTypes::Register();
    engine::Player player;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    game::UIManager& ui = *game::UIManager::Instance();
    ui.StartCoroutine(ui.Initialize(nullptr));
    for (int i = 0; i < 3; ++i) Frame(player);
    game::UIConfigMgr::Read(R"([{"name": "HomePage", "path": "demo/prefabs", "isLocal": true},
                                {"name": "SettingPop", "path": "demo/prefabs", "isLocal": true}])");
    ui.Open(game::UIView::HomePage);
    Settle(player, ui);
    ui.Preload({game::UIView::SettingPop});
    Settle(player, ui);
    int64_t frames = 0;
    for (auto _ : state) {
        ui.Open(game::UIView::SettingPop);
        frames += Settle(player, ui);
        ui.Close(game::UIView::SettingPop);
        frames += Settle(player, ui);
    }
    state.counters["frames_per_cycle"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["cpu_per_frame_us"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_OpenAndCloseAPopupThroughTheQueue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
