// Frame cost of the game's own tweens against the engine's tween layer on the same work: n
// transforms, each scaled along x and moved along a Bezier curve with an ease, stepped one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/shell/tween/TweenManager.h"
#include "game/shell/tween/TweenUtil.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends while the benchmark runs.
constexpr float kLong = 1e6f;

std::vector<engine::Transform*> Targets(int64_t n) {
    std::vector<engine::Transform*> out;
    for (int64_t i = 0; i < n; ++i) out.push_back(engine::GameObject::Create("t")->transform());
    return out;
}

// Scale tweens: the game's own library.
void BM_GameScaleTweensFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Player player;
    game::TweenManager& mgr = game::TweenManager::Instance();
    for (engine::Transform* t : Targets(state.range(0)))
        game::TweenUtil::DoScaleX(t, 2.0f, kLong)->SetEase(game::EaseUtil::GetEase(game::EaseUtil::EaseType::OutQuad));
    player.Step(kFrame);
    for (auto _ : state) mgr.UpdateLogic();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    game::TweenManager::DestroySelf();
}

// The same scale tweens on the engine's layer.
void BM_EngineScaleTweensFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Player player;
    for (engine::Transform* t : Targets(state.range(0)))
        engine::Tweens::ScaleX(t, 2.0f, kLong)->SetEase(engine::Ease::OutQuad);
    engine::TweenSystem& tweens = player.System<engine::TweenSystem>();
    for (auto _ : state) tweens.Tick(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Flying along a curve: the game's cubic Bezier tween.
void BM_GameBezierTweensFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Player player;
    game::TweenManager& mgr = game::TweenManager::Instance();
    for (engine::Transform* t : Targets(state.range(0)))
        game::TweenUtil::DoBezier3D(t, {0, 0, 0}, {9, 0, 0}, {{0, 6, 0}, {9, 6, 0}}, kLong)
            ->SetEase(game::EaseUtil::GetEase(game::EaseUtil::EaseType::OutQuad));
    player.Step(kFrame);
    for (auto _ : state) mgr.UpdateLogic();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    game::TweenManager::DestroySelf();
}

// The same curve on the engine's layer: a value tween of the progress writing the cubic point.
void BM_EngineBezierTweensFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Player player;
    std::vector<float> progress(static_cast<size_t>(state.range(0)), 0.0f);
    const std::vector<engine::Transform*> targets = Targets(state.range(0));
    for (size_t i = 0; i < targets.size(); ++i) {
        float* p = &progress[i];
        engine::Transform* t = targets[i];
        engine::Tweens::To([p] { return *p; },
                           [p, t](const float& x) {
                               *p = x;
                               const float u = 1.0f - x;
                               const glm::vec3 p1(0, 6, 0), p2(9, 6, 0), p3(9, 0, 0);
                               t->SetPosition(3.0f * u * u * x * p1 + 3.0f * u * x * x * p2 + x * x * x * p3);
                           },
                           1.0f, kLong)
            ->SetEase(engine::Ease::OutQuad);
    }
    engine::TweenSystem& tweens = player.System<engine::TweenSystem>();
    for (auto _ : state) tweens.Tick(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_GameScaleTweensFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineScaleTweensFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameBezierTweensFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBezierTweensFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
