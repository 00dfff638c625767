// Costs of the framework's hot paths: one frame with 10,000 frame hooks and 1,000 live routines,
// and raising an event with 100 handlers, each beside a baseline of plain calls doing the same
// number of callbacks, so the figures read as ratios.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/core/MonoUtil.h"

namespace {

constexpr int kHooks = 10000;
constexpr int kRoutines = 1000;
constexpr int kHandlers = 100;

struct Counter {
    int64_t calls = 0;
    void Tick() { ++calls; }
};

class RoutineHost : public engine::Behaviour {};

engine::Routine EveryFrame(int64_t& steps) {
    for (;;) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

// Hooks of every kind: per frame, every 2 frames, every 0.05 s, and the late pass.
void AddHooks(Counter& counter, int count) {
    for (int i = 0; i < count; ++i) {
        game::FrameHandler* hook = game::FrameHandler::Get();
        const auto tick = engine::Action<>::Bind<&Counter::Tick>(&counter);
        switch (i % 4) {
        case 0:
            hook->RegisterUpdateAction(tick);
            break;
        case 1:
            hook->RegisterUpdateFrameIntervalAction(2, tick);
            break;
        case 2:
            hook->RegisterUpdateTimeIntervalAction(0.05f, tick);
            break;
        default:
            hook->RegisterLaterUpdateAction(tick);
            break;
        }
    }
}

// Arguments: the number of hooks and of routines.
void BM_Frame(benchmark::State& state) {
    engine::Player player;
    Counter counter;
    int64_t steps = 0;
    AddHooks(counter, static_cast<int>(state.range(0)));
    auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    for (int64_t i = 0; i < state.range(1); ++i)
        host->StartCoroutine(EveryFrame(steps));
    player.Step(1.0 / 60.0);
    for (auto _ : state)
        player.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(counter.calls);
    state.counters["callbacks/frame"] =
        static_cast<double>(counter.calls + steps) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_Frame)
    ->Args({kHooks, kRoutines})
    ->Args({kHooks, 0})
    ->Args({0, kRoutines})
    ->Unit(benchmark::kMicrosecond);

// The same player and objects without hooks or routines: the frame's fixed cost.
void BM_Frame_Empty(benchmark::State& state) {
    engine::Player player;
    game::MonoUtil::Instance();
    engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    player.Step(1.0 / 60.0);
    for (auto _ : state)
        player.Step(1.0 / 60.0);
}
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMicrosecond);

// Baseline: the hooks' callbacks called straight from a vector, and the routines resumed by hand.
void BM_Baseline_10kCalls_1kResumes(benchmark::State& state) {
    Counter counter;
    std::vector<engine::Action<>> calls(kHooks, engine::Action<>::Bind<&Counter::Tick>(&counter));
    int64_t steps = 0;
    std::vector<std::coroutine_handle<>> handles;
    struct Resumable {
        struct promise_type {
            Resumable get_return_object() {
                return {std::coroutine_handle<promise_type>::from_promise(*this)};
            }
            std::suspend_always initial_suspend() noexcept { return {}; }
            std::suspend_always final_suspend() noexcept { return {}; }
            void return_void() {}
            void unhandled_exception() {}
        };
        std::coroutine_handle<promise_type> handle;
    };
    auto loop = [](int64_t& n) -> Resumable {
        for (;;) {
            ++n;
            co_await std::suspend_always{};
        }
    };
    for (int i = 0; i < kRoutines; ++i)
        handles.push_back(loop(steps).handle);
    for (auto _ : state) {
        for (const auto& call : calls)
            call();
        for (auto h : handles)
            h.resume();
    }
    benchmark::DoNotOptimize(counter.calls);
    for (auto h : handles)
        h.destroy();
}
BENCHMARK(BM_Baseline_10kCalls_1kResumes)->Unit(benchmark::kMicrosecond);

void BM_Trigger_100Handlers(benchmark::State& state) {
    engine::Seam<game::AppEventHub::State>::Reset();
    auto& hub = game::AppEventHub::Instance();
    std::vector<Counter> counters(kHandlers);
    for (int i = 0; i < kHandlers; ++i) {
        hub.Register(game::AppEvent::OnAppIdle, engine::Action<>::Bind<&Counter::Tick>(&counters[i]), i % 3);
    }
    for (auto _ : state)
        hub.Trigger(game::AppEvent::OnAppIdle);
    benchmark::DoNotOptimize(counters[0].calls);
    engine::Seam<game::AppEventHub::State>::Reset();
}
BENCHMARK(BM_Trigger_100Handlers);

// Baseline: the same 100 callbacks called straight from a vector.
void BM_Baseline_100Calls(benchmark::State& state) {
    std::vector<Counter> counters(kHandlers);
    std::vector<engine::Action<>> calls;
    for (auto& c : counters)
        calls.push_back(engine::Action<>::Bind<&Counter::Tick>(&c));
    for (auto _ : state)
        for (const auto& call : calls)
            call();
    benchmark::DoNotOptimize(counters[0].calls);
}
BENCHMARK(BM_Baseline_100Calls);

} // namespace

int main(int argc, char** argv) {
    // Setting up 10,000 hooks passes the hook pool's capacity: keep its error lines off the console.
    engine::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
