// Frame cost of the home page with island 1 complete (every step built and idling), started
// through the start-up of hexisle from a store at 8 played levels, against the level screen at
// rest on the same start-up: on the null backend (frame building) and on the software rasteriser
// (the whole frame). Report the home page as a ratio to the level screen of the same backend.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <unistd.h>

#include "app/core/GameApp.h"
#include "app/core/testing/GameRunReset.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandSceneSO.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/ui/UIManager.h"

namespace {

using namespace game;

// The benchmarks here time single game frames, after a Run object has brought a real GameApp to
// the wanted screen. Run goes through a first start past the welcome screen; for the home page it
// then edits the save data in memory, writes it out and starts a second app on the same folder.
// All of that happens in the constructor, so the timed loop in Frames holds only Frame calls and,
// when drawing, a glFinish. Each Run must end before the next begins, since both use one folder
// named after the process id and the same global game state.
constexpr double kFrame = 1.0 / 60.0;

class Run {
public:
    // The level screen at rest, or (home) the home page over island 1 finished.
    Run(RenderMode InRender, bool InHome)
        : dir_(std::filesystem::temp_directory_path() / ("hexisle_home_bench_" + std::to_string(getpid()))) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // An empty folder makes this a first start, which is what brings up the welcome screen
        // awaited below.
        std::filesystem::remove_all(dir_);
        Start(InRender);
        // The wait is bounded: 600 frames at 1/60 s are 10 s of game time.
        for (int i = 0; i < 600 && ok_ && WelcomePop::Instance() == nullptr; ++i) Frame();
        if (WelcomePop* welcome = WelcomePop::Instance()) welcome->OnPlayBtnClick();
        ok_ = ok_ && Until([] { return Settled(UIView::GamePanel); });
        if (!ok_ || !InHome) {
            Settle();
            return;
        }
        GameDataCtrl& game = *CoreplayMgr::Instance().gameData;
        game.playedLevelCount = 8;
        game.playingLevelInfo.clear();
        game.IsNeedSave = true;
        IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
        std::shared_ptr<const IslandSceneSO> so;
        // The loop below needs the asset at once: if the callback has not run when this call
        // returns, so is null and no step is built.
        IslandSceneResMgr::Instance().LoadSceneSO(1, [&so](const std::shared_ptr<const IslandSceneSO>& s) { so = s; });
        for (size_t step = 0; so && step < so->sceneStepList.size(); ++step) {
            // Each pass pays the current step's whole price before asking for the next one, so the
            // order of these two calls matters.
            save.AddCurStepComsume(save.GetCurStepTotalConsume());
            save.TryStartStep(1, {});
        }
        save.CompleteScene(1);
        // The edits live only in memory until this save; the second Start reads them back from the
        // data folder, which it does not clear.
        SaveLoadMgr::Instance()->HighPrioritySave();
        app_->Quit();
        Start(InRender);
        ok_ = ok_ && Until([] { return Settled(UIView::HomePage) && IslandCtrl::Instance().MapManager().CurShowingIsland; });
        Settle();
    }
    ~Run() {
        app_->Quit();
        app_.reset();
        testsupport::ForgetGameRun();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }
    // Waiting for the workers first keeps jobs left by the previous frame from overlapping this
    // one. The wait counts towards the measured time.
    void Frame() {
        engine::WorkerPool::Shared().WaitIdle();
        app_->Step(kFrame);
    }

private:
    void Start(RenderMode InRender) {
        // The old app must be gone before the global state it ran on is forgotten. On the first
        // call app_ is null and this does nothing.
        app_.reset();
        testsupport::ForgetGameRun();
        engine::Seam<engine::Input::State>::Reset();
        GameAppOptions options;
        options.dataDir = (dir_ / "data").string();
        options.render = InRender;
        options.requireDrawing = InRender == RenderMode::Headless;
        app_ = std::make_unique<GameApp>(std::move(options));
        ok_ = app_->Start();
    }
    static bool Settled(UIView InView) {
        if (!UIManager::HasInstance()) return false;
        const UIBase* ui = UIManager::Instance()->CurrentUI();
        return ui != nullptr && ui->Name() == InView && ui->State() == UIState::Enabled &&
               !UIManager::Instance()->IsBlock();
    }
    // Gives up after 900 frames, 15 s of game time. The condition is tested once more at the end,
    // so success on the last frame still counts.
    template <class P> bool Until(P done) {
        for (int i = 0; i < 900 && !done(); ++i) Frame();
        return done();
    }
    // Until the openings and the board's drop have ended.
    void Settle() {
        for (int i = 0; i < 120; ++i) Frame();
    }

    std::filesystem::path dir_;
    std::unique_ptr<GameApp> app_;
    bool ok_ = false;
};

void Frames(benchmark::State& state, RenderMode InRender, bool InHome) {
    Run run(InRender, InHome);
    if (!run.ok()) return state.SkipWithError("the screen did not open");
    for (auto _ : state) {
        run.Frame();
        // GL calls may return before drawing is done; glFinish blocks until it is, so the
        // rasteriser's work falls inside the iteration.
        if (InRender == RenderMode::Headless) glFinish();
    }
}

void BM_LevelScreenAtRest_Null(benchmark::State& state) { Frames(state, RenderMode::None, false); }
void BM_HomeIslandComplete_Null(benchmark::State& state) { Frames(state, RenderMode::None, true); }
void BM_LevelScreenAtRest_Gl(benchmark::State& state) { Frames(state, RenderMode::Headless, false); }
void BM_HomeIslandComplete_Gl(benchmark::State& state) { Frames(state, RenderMode::Headless, true); }

BENCHMARK(BM_LevelScreenAtRest_Null)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeIslandComplete_Null)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenAtRest_Gl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeIslandComplete_Gl)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
