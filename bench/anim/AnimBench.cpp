// Frame cost of the animation layers: running tweens (values, transform moves, sequences), curve
// evaluation and animators, each against a plain loop doing the same arithmetic by hand.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

// A fixed step instead of measured time, so the work per tick does not depend on the machine's
// speed.
constexpr float kFrame = 1.0f / 60.0f;

// The same work without the tween layer: a linear step of each value, eased, every frame.
void BM_PlainLerpBaseline(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n, 0.0f);
    std::vector<double> elapsed(n, 0.0);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            elapsed[i] += kFrame;
            // The wrap stands in for the endless loops of the value tweens below. At 60 steps per
            // second it takes about 60 million frames to reach, so in practice it costs only the
            // comparison.
            if (elapsed[i] >= 1e6) elapsed[i] = 0.0;
            const double t = elapsed[i] / 1e6;
            values[i] = static_cast<float>(engine::EaseValue(engine::Ease::OutQuad, t) * 10.0);
        }
        // Makes the results count as used; otherwise the compiler could drop the loop's stores.
        benchmark::DoNotOptimize(values.data());
    }
    // Counts one item per value and frame, so the rate can be set directly against that of the
    // tweens.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ValueTweensFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Player player;
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        // The pointer stays good because the vector has its full size from the start and never
        // grows.
        float* v = &values[i];
        // The huge duration and endless loops keep each tween running through all iterations, so
        // the number of live tweens stays constant.
        engine::Tweens::To([v] { return *v; }, [v](const float& x) { *v = x; }, 10.0f, 1e6f)->SetLoops(-1);
    }
    engine::TweenSystem& tweens = player.System<engine::TweenSystem>();
    for (auto _ : state) {
        // Ticks the tween system directly; a whole player step would add the cost of the other
        // systems.
        tweens.Tick(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each tween moves an object of its own, so the figure includes writing to a transform, not just
// to a float.
void BM_TransformMovesFrame(benchmark::State& state) {
    engine::Player player;
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Transform* t = engine::GameObject::Create("m")->transform();
        engine::Tweens::Move(t, glm::vec3(1, 2, 3), 1e6f)->SetLoops(-1);
    }
    engine::TweenSystem& tweens = player.System<engine::TweenSystem>();
    for (auto _ : state)
        tweens.Tick(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One pass lasts 0.5 + 0.25 + 0.5 = 1.25 s, about 75 frames, so the timed loop also covers
// callbacks, step changes and restarts. An item is a whole sequence, not one of its inner tweens.
void BM_SequencesFrame(benchmark::State& state) {
    engine::Player player;
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
    for (float& value : values) {
        float* v = &value;
        auto seq = engine::Tweens::CreateSequence();
        seq->Append(engine::Tweens::To([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.5f))
            .AppendInterval(0.25f)
            .AppendCallback([v] { *v += 0.0f; })
            .Append(engine::Tweens::To([v] { return *v; }, [v](const float& x) { *v = x; }, 0.0f, 0.5f));
        seq->SetLoops(-1);
    }
    engine::TweenSystem& tweens = player.System<engine::TweenSystem>();
    for (auto _ : state)
        tweens.Tick(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Eight keys at times 0 to 7 with values 0, 1, 2, 0, 1, 2, 0, 1. Each iteration is a single
// evaluation.
void BM_CurveEvaluate(benchmark::State& state) {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < 8; ++i)
        keys.emplace_back(static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f);
    const engine::AnimationCurve curve(keys);
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        // Small forward steps, about 1000 per pair of keys, as in normal playback; going back to 0
        // after 7 keeps the time within the keys.
        t += 0.001f;
        if (t > 7.0f) t = 0.0f;
    }
}

// All animators share one clip, each on its own object. An item is one animator, which covers
// three curves per frame.
void BM_AnimatorsFrame(benchmark::State& state) {
    engine::Player player;
    auto clip = std::make_shared<engine::AnimationClip>("bob");
    clip->SetCurve("", "Transform", "localPosition.y", engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    clip->SetCurve("", "Transform", "localScale.x", engine::AnimationCurve::Linear(0, 1, 1, 2));
    clip->SetCurve("", "Transform", "localEulerAngles.z", engine::AnimationCurve::Linear(0, 0, 1, 90));
    // The curves end at 1 s; looping keeps them being evaluated after the first 60 frames.
    clip->SetWrapMode(engine::WrapMode::Loop);
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* animator = engine::GameObject::Create("a")->AddComponent<engine::Animator>();
        animator->AddState("Bob", clip);
        animator->Play("Bob");
    }
    engine::AnimationSystem& animators = player.System<engine::AnimationSystem>();
    for (auto _ : state)
        animators.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The counts differ between benchmarks, so compare items per second, not time per iteration.
BENCHMARK(BM_PlainLerpBaseline)->Arg(10000);
BENCHMARK(BM_ValueTweensFrame)->Arg(10000);
BENCHMARK(BM_TransformMovesFrame)->Arg(10000);
BENCHMARK(BM_SequencesFrame)->Arg(1000);
BENCHMARK(BM_CurveEvaluate);
BENCHMARK(BM_AnimatorsFrame)->Arg(1000);
BENCHMARK_MAIN();
