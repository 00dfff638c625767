// Frame cost of the level screen on the largest shipped main level (14 bolts of six and the extra
// bolt), started through the start-up of hexisle (past the welcome screen): frame building on the
// null backend at rest and during a pour that completes a bolt, a board rebuild on warm pools (with
// the objects the second rebuild makes), the dead-lock test, and the whole frame on the software
// rasteriser. Compare with the render benchmark's baselines of a 500-element screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include "engine/core/Seam.h"
#include "app/core/GameApp.h"
#include "app/core/testing/GameRunReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/ui/GamePanel.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/GameView.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/ui/UIManager.h"
#include "tools/levelgen/LevelSolver.h"

namespace {

using namespace game;

constexpr double kFrame = 1.0 / 60.0;
// The first shipped main level with the most bolts (14 of six, and the extra bolt).
constexpr int32_t kLargestLevel = 949;

// CPU time of the whole process (every thread: the main thread, the rasteriser's, the workers'),
// which a loaded machine does not stretch the way it stretches wall time.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class LevelScreenRun {
public:
    explicit LevelScreenRun(RenderMode InRender)
        : dir_(std::filesystem::temp_directory_path() / ("hexisle_level_bench_" + std::to_string(getpid()))) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        std::filesystem::remove_all(dir_);
        testsupport::ForgetGameRun();
        engine::Seam<engine::Input::State>::Reset();
        GameAppOptions options;
        options.dataDir = (dir_ / "data").string();
        options.render = InRender;
        options.requireDrawing = InRender == RenderMode::Headless;
        app_ = std::make_unique<GameApp>(std::move(options));
        ok_ = app_->Start();
        // A first start: past the welcome screen's Play to the level screen.
        for (int i = 0; i < 600 && ok_ && WelcomePop::Instance() == nullptr; ++i)
            Frame();
        if (WelcomePop* welcome = WelcomePop::Instance()) welcome->OnPlayBtnClick();
        timing_ = InRender == RenderMode::Headless;
        for (int i = 0; i < 600 && panel_ == nullptr; ++i) {
            Frame();
            auto* panel = UIManager::HasInstance()
                              ? dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel))
                              : nullptr;
            if (panel != nullptr && panel->State() == UIState::Enabled) panel_ = panel;
        }
        ok_ = ok_ && panel_ != nullptr;
        if (!ok_) return;
        // The first board drops in before the largest level replaces it.
        Settle();
        timing_ = false;
        CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, kLargestLevel);
        Settle();
    }
    ~LevelScreenRun() {
        app_->Quit();
        app_.reset();
        testsupport::ForgetGameRun();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }
    GamePanel& panel() { return *panel_; }

    void Frame() {
        engine::WorkerPool::Shared().WaitIdle();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        app_->Step(kFrame);
        if (!timing_) return;
        glFinish();
        slowestOpening_ = std::max(slowestOpening_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        engine::WorkerPool::Shared().WaitIdle();
        costliestOpeningCpu_ = std::max(costliestOpeningCpu_, ProcessCpuSeconds() - cpuStart);
    }
    // The slowest frame from the welcome screen's Play until the first board has settled.
    double slowestOpeningFrame() const { return slowestOpening_; }
    // The frame of the same span that cost the most CPU time, with the work it handed to workers.
    double costliestOpeningFrameCpu() const { return costliestOpeningCpu_; }
    // Until every motion has ended and the touch mask is down (a large board drops in for seconds).
    void Settle() {
        for (int i = 0; i < 60; ++i)
            Frame();
        for (int i = 0; i < 1200 && UIManager::Instance()->IsBlock(); ++i)
            Frame();
        Frame();
    }
    void TapBolt(int32_t InIndex) {
        const engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
        const glm::vec3 world =
            panel_->m_GameView->containerHandlers.at(static_cast<size_t>(InIndex))->transform()->position();
        const glm::vec3 p = cam->GetComponent<engine::Camera>()->WorldToScreenPoint(world);
        engine::Input::ReportMousePosition({p.x, p.y});
        engine::Input::ReportMouseButton(0, true);
        Frame();
        engine::Input::ReportMouseButton(0, false);
        Frame();
    }
    static int32_t CompleteCount() {
        int32_t n = 0;
        for (const ContainerData* c : CoreplayMgr::Instance().Containers())
            n += c->IsComplete ? 1 : 0;
        return n;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<GameApp> app_;
    GamePanel* panel_ = nullptr;
    bool ok_ = false;
    bool timing_ = false;
    double slowestOpening_ = 0.0;
    double costliestOpeningCpu_ = 0.0;
};

void BM_LevelScreenAtRest_Null(benchmark::State& state) {
    LevelScreenRun run(RenderMode::None);
    if (!run.ok()) return state.SkipWithError("the level screen did not open");
    for (auto _ : state)
        run.Frame();
}

// Per frame of a pour that completes a bolt (lift, three legs, the bolt's head and its fly).
void BM_LevelScreenPourCompletingABolt_Null(benchmark::State& state) {
    LevelScreenRun run(RenderMode::None);
    if (!run.ok()) return state.SkipWithError("the level screen did not open");
    const LevelSolver::Result solved =
        LevelSolver::Solve(CoreplayMgr::Instance().PlayingLevelData(), LevelSolver::Mode::Minimal, 2000000);
    if (!solved.Solved) return state.SkipWithError("no solution found");
    constexpr int kPourFrames = 90;
    for (auto _ : state) {
        CoreplayMgr::Instance().RestartGame();
        run.Settle();
        // The solution's moves, each timed over its pour's frames; the first that completes a bolt
        // gives the iteration's time.
        double seconds = -1.0;
        for (size_t k = 0; k < solved.Moves.size() && seconds < 0.0; ++k) {
            const int32_t before = LevelScreenRun::CompleteCount();
            const auto start = std::chrono::steady_clock::now();
            run.TapBolt(solved.Moves[k].Source);
            run.TapBolt(solved.Moves[k].Target);
            for (int i = 4; i < kPourFrames; ++i)
                run.Frame();
            const auto end = std::chrono::steady_clock::now();
            if (LevelScreenRun::CompleteCount() > before) seconds = std::chrono::duration<double>(end - start).count();
            run.Settle();
        }
        if (seconds < 0.0) {
            state.SkipWithError("no pour completes a bolt");
            break;
        }
        state.SetIterationTime(seconds / kPourFrames);
    }
    state.counters["frames_per_iteration"] = kPourFrames;
}

void BM_BoardRebuildWarm_Null(benchmark::State& state) {
    LevelScreenRun run(RenderMode::None);
    if (!run.ok()) return state.SkipWithError("the level screen did not open");
    GameView& view = *run.panel().m_GameView.Get();
    view.UpdateUI(CoreplayMgr::Instance());
    // Objects made by a second rebuild: the pools should supply every bolt and nut. Instance ids
    // count up with every object made; a probe object (with its transform) takes a known share.
    const int64_t first = engine::GameObject::Create("Probe")->GetInstanceID();
    const int64_t before = engine::GameObject::Create("Probe")->GetInstanceID();
    const int64_t perProbe = before - first;
    view.UpdateUI(CoreplayMgr::Instance());
    const int64_t after = engine::GameObject::Create("Probe")->GetInstanceID();
    state.counters["objects_made_by_second_rebuild"] = static_cast<double>(after - before - perProbe);
    for (auto _ : state)
        view.UpdateUI(CoreplayMgr::Instance());
}

void BM_DeadLockTest(benchmark::State& state) {
    LevelScreenRun run(RenderMode::None);
    if (!run.ok()) return state.SkipWithError("the level screen did not open");
    GamePanel& panel = run.panel();
    for (auto _ : state)
        benchmark::DoNotOptimize(panel.IsDeadLock());
}

void BM_LevelScreenAtRest_Gl(benchmark::State& state) {
    LevelScreenRun run(RenderMode::Headless);
    if (!run.ok()) return state.SkipWithError("the level screen did not open (no GL context?)");
    for (auto _ : state) {
        run.Frame();
        glFinish();
    }
}

// The slowest frame of the first level screen's opening on the software rasteriser (the frame that
// first draws the board) against a steady frame of the same screen: what warm-up leaves to first use.
void BM_FirstBoardFrame_Gl(benchmark::State& state) {
    double steady = 0.0;
    double first = 0.0;
    double steadyCpu = 0.0;
    double firstCpu = 0.0;
    for (auto _ : state) {
        LevelScreenRun run(RenderMode::Headless);
        if (!run.ok()) return state.SkipWithError("the level screen did not open (no GL context?)");
        first = run.slowestOpeningFrame();
        firstCpu = run.costliestOpeningFrameCpu();
        constexpr int kSteadyFrames = 30;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        for (int i = 0; i < kSteadyFrames; ++i) {
            run.Frame();
            glFinish();
        }
        steady = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSteadyFrames;
        steadyCpu = (ProcessCpuSeconds() - cpuStart) / kSteadyFrames;
        state.SetIterationTime(first);
    }
    state.counters["steady_ms"] = steady * 1000.0;
    state.counters["first_over_steady"] = steady > 0.0 ? first / steady : 0.0;
    state.counters["steady_cpu_ms"] = steadyCpu * 1000.0;
    state.counters["first_cpu_ms"] = firstCpu * 1000.0;
    state.counters["first_over_steady_cpu"] = steadyCpu > 0.0 ? firstCpu / steadyCpu : 0.0;
}

BENCHMARK(BM_LevelScreenAtRest_Null)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenPourCompletingABolt_Null)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_BoardRebuildWarm_Null)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeadLockTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelScreenAtRest_Gl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstBoardFrame_Gl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

BENCHMARK_MAIN();
