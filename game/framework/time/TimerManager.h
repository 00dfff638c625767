// Timers on the engine's step routines: one-shot triggers after a delay, repeating pollers and
// one-second countdowns (three of them giving the time left as text). Every running timer has an
// id (1, 2, 3, ... never reused; -1 means nothing was scheduled) under which it can be cancelled,
// and an optional end action told whether it finished (true) or was stopped (false). All delays
// count scaled game time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Action.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/time/TimerData.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

class TimerManager : public MonoSingleton<TimerManager> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"TimeMgr"};
    using BindGameObjClass = TimerManager;
    static constexpr int32_t TIMER_POOL_CAPACITY = 256;

    using Callback = engine::Action<>;
    using PreCheck = engine::Func<bool>;
    using EndAction = engine::Action<bool>;
    using PollFunc = engine::Func<bool, int32_t>;
    using CountdownFunc = engine::Func<bool, int32_t>;
    using CountdownTextFunc = engine::Func<bool, std::string>;

    // The pre-check of the short forms: always passes.
    static const PreCheck& NullFunc();

    void Awake() override;

    // Seconds are made milliseconds by truncation toward zero; a delay beyond the millisecond
    // range is clamped to it with a warning.
    int32_t StartTrigger(float InDelaySeconds, const Callback& InCallback);
    int32_t StartTrigger(int32_t InDelayMs, const Callback& InCallback);
    // A delay of 0 or less runs at once and returns -1. Without a pre-check a failing callback is
    // logged and the end action gets false.
    int32_t StartTrigger(int32_t InDelayMs, const Callback& InCallback, const PreCheck& InPreCheck,
                         const EndAction& InEndAction);
    int32_t StartTriggerNextFrame(int32_t InDelayMs, const Callback& InCallback);
    // As StartTrigger, but the end comes one frame after the callback.
    int32_t StartTriggerNextFrame(int32_t InDelayMs, const Callback& InCallback, const PreCheck& InPreCheck,
                                  const EndAction& InEndAction);
    // Polls 1..InPollCount, waiting the interval after each poll that returns true.
    int32_t StartRepeating(int32_t InStartDelayMs, int32_t InIntervalMs, const PollFunc& InPoll,
                           int32_t InPollCount, const EndAction& InEndAction);
    // Calls the function with the seconds left, at once and every second down to 0.
    int32_t StartCountdown(int32_t InSeconds, const CountdownFunc& InFunc, const EndAction& InEndAction);
    int32_t StartCountdownSs(int32_t InSeconds, const CountdownTextFunc& InFunc,
                             const EndAction& InEndAction);
    int32_t StartCountdownMmSs(int32_t InSeconds, const CountdownTextFunc& InFunc,
                               const EndAction& InEndAction);
    int32_t StartCountdownHhMmSs(int32_t InSeconds, const CountdownTextFunc& InFunc,
                                 const EndAction& InEndAction);

    // The same operation under three names; an id that is not running does nothing.
    void CancelTrigger(int32_t InId) { Cancel(InId); }
    void CancelRepeating(int32_t InId) { Cancel(InId); }
    void CancelCountdown(int32_t InId) { Cancel(InId); }

    bool IsRunning(int32_t id) const { return timerDict.contains(id); }
    size_t RunningCount() const { return timerDict.size(); }
    ObjectPool<TimerData*>& timerDataPool() { return timerDataPool_; }

    // The process-wide ids, in one object; a test restarts them at 1 through
    // engine::Seam<game::TimerManager::State>::Reset().
    struct State;

    const char* TypeName() const override { return "TimerManager"; }

    // The texts of a countdown at s seconds (s above 0).
    static void FormatSs(int32_t s, std::string& out);
    static void FormatMmSs(int32_t s, std::string& out);
    static void FormatHhMmSs(int32_t s, std::string& out);

private:
    enum class TextForm { Ss, MmSs, HhMmSs };
    static int32_t GeneratorId();
    static int32_t DelayMsOf(float seconds);

    int32_t StartOneShot(int32_t delayMs, const Callback& callback, const PreCheck& preCheck,
                         const EndAction& endAction, bool endNextFrame);
    int32_t StartTextCountdown(int32_t seconds, const CountdownTextFunc& func, const EndAction& endAction,
                               TextForm form);
    // Enters the record under a new id before the step first runs, then starts the step.
    template <class MakeStep> int32_t StartTimer(const EndAction& endAction, MakeStep&& makeStep);
    // The record of a running timer, or null once it has ended.
    TimerData* Running(int32_t id) const;
    void Finish(int32_t id, bool status);
    void Cancel(int32_t id);

    engine::Routine TriggerStep(int32_t id, int32_t delayMs, Callback callback, PreCheck preCheck,
                                bool endNextFrame);
    engine::Routine RepeatingStep(int32_t id, int32_t startDelayMs, int32_t intervalMs, PollFunc poll,
                                  int32_t pollCount);
    engine::Routine CountdownStep(int32_t id, int32_t seconds, CountdownFunc func);
    engine::Routine TextCountdownStep(int32_t id, int32_t seconds, CountdownTextFunc func, TextForm form);

    std::unordered_map<int32_t, TimerData*> timerDict;
    std::vector<std::unique_ptr<TimerData>> records_;
    ObjectPool<TimerData*> timerDataPool_{TIMER_POOL_CAPACITY, [this] {
                                              records_.push_back(std::make_unique<TimerData>());
                                              return records_.back().get();
                                          }};
};

} // namespace game
