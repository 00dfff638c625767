// The headless game's cold start, timed from the moment its process is started to the first frame
// on which its first screen takes a tap: on a fresh data folder that is the welcome screen, on a
// second start with the same folder the level screen. The baseline is `hexisle --headless
// --frames 1` on a fresh folder: the process and one frame of the launch scene, then its exit.
// Compare ColdStartFresh and ColdStartSecond with HexisleOneFrame.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/core/GameApp.h"
#include "engine/core/WorkerPool.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/ui/UIManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---- The child: the game until its first screen is interactive.

bool FirstScreenInteractive() {
    if (game::WelcomePop* welcome = game::WelcomePop::Instance())
        return welcome->gameObject()->activeInHierarchy() && game::GameLauncher::LaunchStep() == game::LaunchState::Finished;
    if (!game::UIManager::HasInstance()) return false;
    const game::UIBase* ui = game::UIManager::Instance()->CurrentUI();
    return ui != nullptr && ui->State() == game::UIState::Enabled && !game::UIManager::Instance()->IsBlock() &&
           game::LaunchLoadingMask::Instance() == nullptr;
}

// Runs as hexisle --headless runs; says "ready" on the first interactive frame and leaves at once.
// With `consent`, it taps Play first and quits properly, so the folder keeps the consent.
int Child(const std::string& dataDir, bool consent) {
    game::GameAppOptions options;
    options.dataDir = dataDir;
    options.render = game::RenderMode::Headless;
    game::GameApp app(std::move(options));
    if (!app.Start()) return 1;
    for (int frame = 0; frame < 2000; ++frame) {
        engine::WorkerPool::Shared().WaitIdle();
        app.Step(1.0 / 60.0);
        if (!FirstScreenInteractive()) continue;
        if (consent && game::WelcomePop::Instance() != nullptr) {
            game::WelcomePop::Instance()->OnPlayBtnClick();
            continue;
        }
        if (consent) {
            app.Quit();
            return 0;
        }
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        _exit(0);
    }
    return 2;
}

// ---- The parent: processes started and timed.

std::string SelfPath() {
    return fs::read_symlink("/proc/self/exe").string();
}

// Seconds from starting the program to its "ready" line (or to its exit, without `untilReady`).
double TimeRun(const std::vector<std::string>& args, bool untilReady) {
    int out[2];
    if (pipe(out) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto start = Clock::now();
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        close(out[0]);
        return -1.0;
    }
    double seconds = -1.0;
    if (untilReady) {
        std::string seen;
        char buffer[256];
        ssize_t n = 0;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
            seen.append(buffer, static_cast<size_t>(n));
            if (seen.find("ready\n") != std::string::npos) {
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                break;
            }
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!untilReady && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return seconds;
}

fs::path FreshFolder(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("hexisle_coldstart_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(dir);
    return dir;
}

void Report(benchmark::State& state, double seconds) {
    if (seconds < 0) {
        state.SkipWithError("the run failed");
        return;
    }
    state.SetIterationTime(seconds);
}

void HexisleOneFrame(benchmark::State& state) {
    for (auto _ : state) {
        const fs::path dir = FreshFolder("baseline");
        Report(state, TimeRun({HEXISLE_APP, "--headless", "--frames", "1", "--data-dir", dir.string()}, false));
        fs::remove_all(dir);
    }
}

void ColdStartFresh(benchmark::State& state) {
    for (auto _ : state) {
        const fs::path dir = FreshFolder("fresh");
        Report(state, TimeRun({SelfPath(), "--child", dir.string()}, true));
        fs::remove_all(dir);
    }
}

void ColdStartSecond(benchmark::State& state) {
    const fs::path dir = FreshFolder("second");
    if (TimeRun({SelfPath(), "--consent", dir.string()}, false) < 0) {
        state.SkipWithError("the first start did not end");
        return;
    }
    for (auto _ : state) Report(state, TimeRun({SelfPath(), "--child", dir.string()}, true));
    fs::remove_all(dir);
}

} // namespace

BENCHMARK(HexisleOneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ColdStartFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ColdStartSecond)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    if (argc == 3 && (std::strcmp(argv[1], "--child") == 0 || std::strcmp(argv[1], "--consent") == 0))
        return Child(argv[2], std::strcmp(argv[1], "--consent") == 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
