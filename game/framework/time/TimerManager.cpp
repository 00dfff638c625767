/*
 * Runs delayed, repeating and countdown callbacks as coroutines, each known by an id. A start
 * method checks its input and either deals with the call at once or puts a pooled record in the
 * table and starts a step. The step calls the user, checks that its id is still in the table, and
 * ends through Finish, the same way out that Cancel takes. A start method may already run the
 * first callback before it returns the id.
 */
#include "game/framework/time/TimerManager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/WaitCache.h"
#include "game/framework/util/StringBuilderPool.h"

namespace game {

// Held in a seam and not in the manager, so a new manager object goes on counting and doesn't hand
// out the ids of the old one again.
struct TimerManager::State {
    int32_t timerId = 1;
};

int32_t TimerManager::GeneratorId() {
    return engine::Seam<State>::Get().timerId++;
}

namespace {

// Returned when no timer was left running: the input was refused or the work was done on the spot.
// Ids count up from 1.
constexpr int32_t kNotScheduled = -1;

// An exception_ptr can't be looked into directly, so it is thrown again and caught by type. It
// must not be null, which holds in the catch block that calls this.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Runs the callback; a failure is logged and reported as false. There is no stack text for C++
// exceptions, so the stack part stays empty.
bool RunCaught(const TimerManager::Callback& callback, const char* stackSeparator) {
    try {
        callback();
        return true;
    } catch (...) {
        LogUtil::LogError("Timer Manager create trigger throw exception.\nMessage: " +
                              MessageOf(std::current_exception()) + "\nStackTrace:" + stackSeparator,
                          LogModule::TimeMgr);
        return false;
    }
}

// A builder from the pool for the life of a countdown step; a stopped step gives it back too.
struct PooledBuilder {
    StringBuilderPool::Builder sb = StringBuilderPool::Get();
    PooledBuilder() = default;
    // A copy would give the same pooled builder back twice.
    PooledBuilder(const PooledBuilder&) = delete;
    PooledBuilder& operator=(const PooledBuilder&) = delete;
    ~PooledBuilder() { StringBuilderPool::Release(std::move(sb)); }
};

// Adds at most one zero; the caller decides when the value has a single digit.
void AppendPadded(std::string& out, int32_t value, bool pad) {
    if (pad) out += '0';
    out += std::to_string(value);
}

} // namespace

// A pre-check that always passes. It isn't empty, so timers started without a check of their own
// take the pre-check path, where an exception from the callback isn't caught; RunCaught serves an
// empty pre-check.
const TimerManager::PreCheck& TimerManager::NullFunc() {
    static const PreCheck always = PreCheck::WithIdentity(nullptr, &always, [] { return true; });
    return always;
}

void TimerManager::Awake() {
    MonoSingleton::Awake();
    if (!IsStillAlive()) return;
    timerDict.reserve(8);
}

template <class MakeStep> int32_t TimerManager::StartTimer(const EndAction& endAction, MakeStep&& makeStep) {
    const int32_t id = GeneratorId();
    TimerData* data = timerDataPool_.Get();
    // The record is complete and in the table before the step starts, because the step may call
    // the user, look itself up or finish within StartCoroutine.
    data->completedAction = endAction;
    timerDict[id] = data;
    const engine::RoutineId routine = StartCoroutine(makeStep(id));
    // A step that ended in its first run has already given its record back.
    if (Running(id) == data) data->routine = routine;
    return id;
}

// Null means the timer has finished or was cancelled; steps ask this after each user callback that
// may have cancelled them.
TimerData* TimerManager::Running(int32_t id) const {
    auto it = timerDict.find(id);
    return it == timerDict.end() ? nullptr : it->second;
}

void TimerManager::Finish(int32_t id, bool status) {
    const auto it = timerDict.find(id);
    // An unknown, finished or already cancelled id is ignored, so cancelling twice does no harm.
    if (it == timerDict.end()) return;
    TimerData* data = it->second;
    // Out of the table before the end action runs: a cancel from inside it finds nothing, so the
    // end action runs once and the record goes back to the pool once.
    timerDict.erase(it);
    data->Invoke(*this, status);
}

void TimerManager::Cancel(int32_t id) {
    Finish(id, false);
}

int32_t TimerManager::StartTrigger(float InDelaySeconds, const Callback& InCallback) {
    return StartTrigger(DelayMsOf(InDelaySeconds), InCallback);
}

int32_t TimerManager::DelayMsOf(float seconds) {
    const double ms = static_cast<double>(seconds) * 1000.0;
    constexpr double kLongest = std::numeric_limits<int32_t>::max();
    constexpr double kShortest = std::numeric_limits<int32_t>::min();
    // Converting an out-of-range double to an integer is undefined, so the range is checked first.
    // 1.5 s gives 1500; 3,000,000 s would be 3,000,000,000 ms, above 2,147,483,647, and is
    // clamped. Fractions are cut, so 0.0004 s becomes 0 and runs at once.
    if (ms >= kShortest && ms <= kLongest) return static_cast<int32_t>(ms);
    // Beyond what a millisecond count holds: the longest delay (also for NaN); a delay below the
    // range stays negative and so runs at once.
    const int32_t clamped = ms < 0.0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    LogUtil::LogWarning("A timer delay of " + std::to_string(seconds) + " s is beyond the longest delay; it is " +
                            std::to_string(clamped) + " ms",
                        LogModule::TimeMgr);
    return clamped;
}

int32_t TimerManager::StartTrigger(int32_t InDelayMs, const Callback& InCallback) {
    return StartTrigger(InDelayMs, InCallback, NullFunc(), {});
}

int32_t TimerManager::StartTrigger(int32_t InDelayMs, const Callback& InCallback, const PreCheck& InPreCheck,
                                   const EndAction& InEndAction) {
    return StartOneShot(InDelayMs, InCallback, InPreCheck, InEndAction, false);
}

int32_t TimerManager::StartTriggerNextFrame(int32_t InDelayMs, const Callback& InCallback) {
    return StartTriggerNextFrame(InDelayMs, InCallback, NullFunc(), {});
}

int32_t TimerManager::StartTriggerNextFrame(int32_t InDelayMs, const Callback& InCallback,
                                            const PreCheck& InPreCheck, const EndAction& InEndAction) {
    return StartOneShot(InDelayMs, InCallback, InPreCheck, InEndAction, true);
}

int32_t TimerManager::StartOneShot(int32_t delayMs, const Callback& callback, const PreCheck& preCheck,
                                   const EndAction& endAction, bool endNextFrame) {
    if (!callback) {
        LogUtil::LogError("A timer that does not contain a callback is meaningless.", LogModule::TimeMgr);
        return kNotScheduled;
    }
    // Without a delay everything happens inside this call: there is no id to cancel, and
    // endNextFrame has no effect.
    if (delayMs <= 0) {
        if (preCheck) {
            // A refused pre-check ends it here, without the callback or the end action.
            if (!preCheck()) return kNotScheduled;
            callback();
            if (endAction) endAction(true);
        } else {
            const bool ok = RunCaught(callback, "");
            if (endAction) endAction(ok);
        }
        return kNotScheduled;
    }
    // The lambda captures by reference, which holds because StartTimer calls it before returning.
    return StartTimer(endAction,
                      [&](int32_t id) { return TriggerStep(id, delayMs, callback, preCheck, endNextFrame); });
}

// The callback and pre-check are taken by value: the coroutine keeps them through the wait, when
// the caller's references may be gone.
engine::Routine TimerManager::TriggerStep(int32_t id, int32_t delayMs, Callback callback, PreCheck preCheck,
                                          bool endNextFrame) {
    co_await WaitCache::ForMilliseconds(delayMs);
    bool ok = true;
    if (!preCheck) {
        ok = RunCaught(callback, "\n");
    } else if (preCheck()) {
        callback();
    }
    // The callback may have cancelled this very timer.
    if (Running(id) == nullptr) co_return;
    // The timer stays in the table for this frame, so it can still be cancelled; the end action
    // then hears false and the step is stopped here.
    if (endNextFrame) co_await engine::NextFrame{};
    // A callback that raised did not finish its work: the end action hears false, as on the
    // immediate path.
    Finish(id, ok);
}

int32_t TimerManager::StartRepeating(int32_t InStartDelayMs, int32_t InIntervalMs, const PollFunc& InPoll,
                                     int32_t InPollCount, const EndAction& InEndAction) {
    if (InIntervalMs <= 0) {
        LogUtil::LogError("Polling interval is to short!", LogModule::TimeMgr);
        return kNotScheduled;
    }
    if (!InPoll) {
        LogUtil::LogError("A Poller that does not contain a callback is meaningless.", LogModule::TimeMgr);
        return kNotScheduled;
    }
    // With no start delay the first poll runs before the caller has the id.
    return StartTimer(InEndAction, [&](int32_t id) {
        return RepeatingStep(id, InStartDelayMs, InIntervalMs, InPoll, InPollCount);
    });
}

engine::Routine TimerManager::RepeatingStep(int32_t id, int32_t startDelayMs, int32_t intervalMs,
                                            PollFunc poll, int32_t pollCount) {
    if (startDelayMs > 0) co_await WaitCache::ForMilliseconds(startDelayMs);
    // The poll gets its number, counted from 1. A count of zero or less polls nothing and ends
    // with true.
    for (int32_t i = 1; i <= pollCount; ++i) {
        const bool goOn = poll(i);
        if (Running(id) == nullptr) co_return;
        if (!goOn) {
            Finish(id, false);
            co_return;
        }
        // Also waits after the last poll: three polls at 1000 ms end 3000 ms after the first one,
        // not 2000.
        co_await WaitCache::ForMilliseconds(intervalMs);
    }
    Finish(id, true);
}

int32_t TimerManager::StartCountdown(int32_t InSeconds, const CountdownFunc& InFunc,
                                     const EndAction& InEndAction) {
    if (!InFunc) {
        LogUtil::LogError("A count down that does not contain a callback is meaningless.",
                          LogModule::TimeMgr);
        return kNotScheduled;
    }
    // Nothing to count: the callback sees 0 once, even for a negative start, and the end action
    // hears true.
    if (InSeconds <= 0) {
        InFunc(0);
        if (InEndAction) InEndAction(true);
        return kNotScheduled;
    }
    return StartTimer(InEndAction, [&](int32_t id) { return CountdownStep(id, InSeconds, InFunc); });
}

engine::Routine TimerManager::CountdownStep(int32_t id, int32_t seconds, CountdownFunc func) {
    // Starting at 3, the callback sees 3, 2, 1 and 0 a second apart, so the end comes after three
    // seconds. Returning false before 0 ends the timer with false; at 0 the answer is ignored.
    for (int32_t s = seconds;; --s) {
        if (s <= 0) {
            func(0);
            Finish(id, true);
            co_return;
        }
        const bool goOn = func(s);
        // Checked before the answer: a callback that cancelled its own timer has already had its
        // end action run.
        if (Running(id) == nullptr) co_return;
        if (!goOn) {
            Finish(id, false);
            co_return;
        }
        co_await WaitCache::ForMilliseconds(1000);
    }
}

int32_t TimerManager::StartCountdownSs(int32_t InSeconds, const CountdownTextFunc& InFunc,
                                       const EndAction& InEndAction) {
    return StartTextCountdown(InSeconds, InFunc, InEndAction, TextForm::Ss);
}

int32_t TimerManager::StartCountdownMmSs(int32_t InSeconds, const CountdownTextFunc& InFunc,
                                         const EndAction& InEndAction) {
    return StartTextCountdown(InSeconds, InFunc, InEndAction, TextForm::MmSs);
}

int32_t TimerManager::StartCountdownHhMmSs(int32_t InSeconds, const CountdownTextFunc& InFunc,
                                           const EndAction& InEndAction) {
    return StartTextCountdown(InSeconds, InFunc, InEndAction, TextForm::HhMmSs);
}

int32_t TimerManager::StartTextCountdown(int32_t seconds, const CountdownTextFunc& func,
                                         const EndAction& endAction, TextForm form) {
    if (!func) {
        LogUtil::LogError("A count down that does not contain a callback is meaningless.",
                          LogModule::TimeMgr);
        return kNotScheduled;
    }
    if (seconds <= 0) {
        func(form == TextForm::Ss ? std::to_string(seconds) : std::string("0"));
        if (endAction) endAction(true);
        return kNotScheduled;
    }
    return StartTimer(endAction, [&](int32_t id) { return TextCountdownStep(id, seconds, func, form); });
}

engine::Routine TimerManager::TextCountdownStep(int32_t id, int32_t seconds, CountdownTextFunc func,
                                                TextForm form) {
    // Indexed by the form, so the order must follow the values of TextForm.
    static const char* const kZero[] = {"00", "00:00", "00:00:00"};
    // Lives in the coroutine's frame, so leaving the loop or destroying a stopped step both return
    // it to the pool.
    PooledBuilder builder;
    for (int32_t s = seconds;; --s) {
        if (s <= 0) {
            func(kZero[static_cast<int>(form)]);
            Finish(id, true);
            co_return;
        }
        // The same builder serves every second; without this the texts would run together.
        builder.sb->clear();
        switch (form) {
        case TextForm::Ss:
            FormatSs(s, *builder.sb);
            break;
        case TextForm::MmSs:
            FormatMmSs(s, *builder.sb);
            break;
        case TextForm::HhMmSs:
            FormatHhMmSs(s, *builder.sb);
            break;
        }
        const bool goOn = func(*builder.sb);
        if (Running(id) == nullptr) co_return;
        if (!goOn) {
            Finish(id, false);
            co_return;
        }
        co_await WaitCache::ForMilliseconds(1000);
    }
}

// 5 gives "05" and 75 gives "75"; seconds aren't carried over into minutes.
void TimerManager::FormatSs(int32_t s, std::string& out) {
    AppendPadded(out, s, s <= 9);
}

void TimerManager::FormatMmSs(int32_t s, std::string& out) {
    // Below 600 seconds the minutes have one digit. They don't wrap at the hour: 3725 gives
    // "62:05".
    AppendPadded(out, s / 60, s < 600);
    out += ':';
    AppendPadded(out, s % 60, s % 60 < 10);
}

void TimerManager::FormatHhMmSs(int32_t s, std::string& out) {
    // 35999 is 9:59:59, the last value with a one-digit hour. 3725 gives 1 hour and a rest of 125,
    // so "01:02:05".
    AppendPadded(out, s / 3600, s <= 35999);
    out += ':';
    const int32_t rest = s % 3600;
    AppendPadded(out, rest / 60, rest < 600);
    out += ':';
    AppendPadded(out, s % 60, s % 60 < 10);
}

} // namespace game

// State is defined in this file alone, so its seam is set up here, after the type is complete and
// outside the namespace.
HEXISLE_SEAM(game::TimerManager::State);
