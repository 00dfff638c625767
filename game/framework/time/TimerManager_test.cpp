/*
 * Steps a simulated player by hand through frames of chosen length and checks what timers do at
 * each moment: callback times, end statuses, log lines and pool counts. Timer tests share a
 * fixture that restarts the ids, so expected ids and times can be written as plain numbers. Work
 * due at once runs inside the start call, while the rest moves on only when the player steps, so
 * each test schedules, steps and then compares. The last two tests cover the shared wait objects,
 * first their identity and then their use by two routines at once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/time/WaitCache.h"

namespace game {
namespace {

class TimerManagerTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test and calls this after the members are
    // initialised, so the player and the manager already exist when the ids restart.
    void SetUp() override {
        engine::Seam<TimerManager::State>::Reset();
        // The longest step in these tests is 10 seconds, so the limit on a single frame's delta
        // has to be at least that.
        engine::Time::SetMaximumDeltaTime(10.0f);
    }
    // End actions record every status they hear.
    TimerManager::EndAction Ends() {
        // The lambda holds the fixture's this pointer, so the returned action must not be called
        // after the test object is gone.
        return TimerManager::EndAction([this](bool status) { ends.push_back(status); });
    }
    // Declared before the manager pointer because members are initialised in order: the player has
    // to be there when Instance() is called.
    engine::Player player;
    TimerManager* timers = TimerManager::Instance();
    std::vector<bool> ends;
};

TEST_F(TimerManagerTest, IdsCountFromOneAndImmediateTriggersRunInsideTheCall) {
    EXPECT_EQ(timers->gameObject()->name(), "TimeMgr");
    EXPECT_EQ(TimerManager::Instance(), timers);
    bool ran = false;
    EXPECT_EQ(timers->StartTrigger(0, TimerManager::Callback([&] { ran = true; })), -1);
    EXPECT_TRUE(ran);
    ran = false;
    // 0.0005 s is 0.5 ms, which truncates to 0, so this takes the immediate path just like the
    // integer 0 above.
    EXPECT_EQ(timers->StartTrigger(0.0005f, TimerManager::Callback([&] { ran = true; })), -1);
    EXPECT_TRUE(ran);
    // The first scheduled timer gets id 1 although two triggers ran before it: immediate runs use
    // up no id.
    EXPECT_EQ(timers->StartTrigger(100, TimerManager::Callback([] {})), 1);
    EXPECT_EQ(timers->StartTrigger(1.5f, TimerManager::Callback([] {})), 2);
    EXPECT_EQ(timers->RunningCount(), 2u);
}

// Only scaled time counts toward the 1.5 s: 0.5 s pass, ten frames at scale 0 add nothing, then
// two more steps reach 1.0 and 1.5. The trigger fires on the frame that reaches the due time
// exactly. Steps of 0.5 are exact in binary, so the times add up without rounding error.
TEST_F(TimerManagerTest, DelayedTriggerWaitsScaledGameTime) {
    std::optional<double> firedAt;
    timers->StartTrigger(1.5f, TimerManager::Callback([&] { firedAt = engine::Time::time(); }));
    player.Step(0.5);
    engine::Time::SetTimeScale(0.0f);
    player.StepFrames(10, 0.5);
    EXPECT_FALSE(firedAt);
    engine::Time::SetTimeScale(1.0f);
    player.Step(0.5);
    EXPECT_FALSE(firedAt);
    player.Step(0.5);
    ASSERT_TRUE(firedAt);
    EXPECT_DOUBLE_EQ(*firedAt, 1.5);
    EXPECT_EQ(timers->RunningCount(), 0u);
    EXPECT_EQ(timers->timerDataPool().CountActive(), 0);
}

TEST_F(TimerManagerTest, PreCheckDecidesAtFireTimeAndTheEndStillHearsTrue) {
    bool allowed = true, ran = false;
    const TimerManager::PreCheck check([&] { return allowed; });
    timers->StartTrigger(500, TimerManager::Callback([&] { ran = true; }), check, Ends());
    // Flipped after scheduling but before the due time, so a check made at the start would wrongly
    // let the callback run.
    allowed = false;
    player.Step(0.5);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ends, (std::vector<bool>{true}));
    // On the immediate path a failing pre-check ends nothing.
    ends.clear();
    timers->StartTrigger(0, TimerManager::Callback([&] { ran = true; }), check, Ends());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(ends.empty());
}

TEST_F(TimerManagerTest, CancelEndsWithFalseOnceAndTheCallbackNeverRuns) {
    bool ran = false;
    // The empty pre-check is accepted and selects the path on which a failing callback is caught
    // and logged.
    const int32_t id = timers->StartTrigger(500, TimerManager::Callback([&] { ran = true; }), {}, Ends());
    player.Step(0.25);
    timers->CancelTrigger(id);
    timers->CancelTrigger(id);
    timers->CancelCountdown(12345);
    // Brings the time to 1.25 s, well past the 0.5 s due time, so a callback that survived the
    // cancel would show.
    player.StepFrames(4, 0.25);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_FALSE(timers->IsRunning(id));
    EXPECT_EQ(timers->timerDataPool().CountActive(), 0);
}

TEST_F(TimerManagerTest, FailingTriggerCallbackIsLoggedAndTheEndHearsFalse) {
    testsupport::LogCapture log;
    const TimerManager::Callback failing([] { throw std::runtime_error("boom"); });
    timers->StartTrigger(0, failing, {}, Ends());
    // The immediate path reports the failure before the start call returns, so no step is needed
    // here.
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    timers->StartTrigger(250, failing, {}, Ends());
    player.Step(0.25);
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message,
              "[TimeMgr]: Timer Manager create trigger throw exception.\nMessage: boom\nStackTrace:");
    // The delayed path ends its message with a newline that the immediate path lacks. Both texts
    // are compared exactly, so changing either one breaks this test.
    EXPECT_EQ(lines[1].message,
              "[TimeMgr]: Timer Manager create trigger throw exception.\nMessage: boom\nStackTrace:\n");
    EXPECT_EQ(timers->RunningCount(), 0u);
}

TEST_F(TimerManagerTest, NextFrameTriggerEndsOneFrameAfterItsCallback) {
    int64_t callbackFrame = 0, endFrame = 0;
    timers->StartTriggerNextFrame(
        250, TimerManager::Callback([&] { callbackFrame = engine::Time::frameCount(); }),
        TimerManager::NullFunc(),
        TimerManager::EndAction([&](bool) { endFrame = engine::Time::frameCount(); }));
    // The 250 ms run out on frame 1, where the callback runs, and the end action follows on frame
    // 2. The third frame would expose an end that comes later or repeats.
    player.StepFrames(3, 0.25);
    EXPECT_EQ(callbackFrame, 1);
    EXPECT_EQ(endFrame, 2);
}

TEST_F(TimerManagerTest, CountdownCallsEverySecondDownToZeroThenEndsOnce) {
    std::vector<std::pair<int32_t, double>> calls;
    const int32_t id = timers->StartCountdown(3, TimerManager::CountdownFunc([&](int32_t s) {
                                                  calls.emplace_back(s, engine::Time::time());
                                                  return true;
                                              }),
                                              Ends());
    EXPECT_GT(id, 0);
    // Ten half-second frames make 5 s, two seconds beyond the last call, so a call below 0 or a
    // second end would be caught.
    player.StepFrames(10, 0.5);
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, double>>{{3, 0.0}, {2, 1.0}, {1, 2.0}, {0, 3.0}}));
    EXPECT_EQ(ends, (std::vector<bool>{true}));
    EXPECT_FALSE(timers->IsRunning(id));
}

TEST_F(TimerManagerTest, CountdownStoppedByItsFunctionEndsAtOnceWithFalse) {
    int calls = 0;
    const int32_t id = timers->StartCountdownSs(5, TimerManager::CountdownTextFunc([&](std::string) {
                                                    ++calls;
                                                    return false;
                                                }),
                                                Ends());
    // The first call happens inside the start call, so a false there ends the timer before its id
    // is even returned. The caller then holds an id that is no longer running.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_FALSE(timers->IsRunning(id));
    // Six seconds, more than the whole countdown of 5, to show that no later call is still
    // pending.
    player.StepFrames(12, 0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timers->timerDataPool().CountActive(), 0);
}

TEST_F(TimerManagerTest, CountdownTextsAndTheirZeroValues) {
    std::vector<std::string> texts;
    const TimerManager::CountdownTextFunc record([&](std::string t) {
        texts.push_back(std::move(t));
        return true;
    });
    // A countdown started at 0 or below calls once with the plain number, without padding or
    // colons, and ends with true inside the start call.
    timers->StartCountdownMmSs(0, record, Ends());
    timers->StartCountdownSs(-3, record, Ends());
    timers->StartCountdownHhMmSs(0, record, Ends());
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "-3", "0"}));
    EXPECT_EQ(ends, (std::vector<bool>{true, true, true}));
    texts.clear();
    // These three start above 0, so their last text keeps the padded form: "00" rather than the
    // "0" above. After one second they are called again in the order they were started.
    timers->StartCountdownMmSs(61, record, {});
    timers->StartCountdownHhMmSs(1, record, {});
    timers->StartCountdownSs(1, record, {});
    player.StepFrames(2, 0.5);
    EXPECT_EQ(texts, (std::vector<std::string>{"01:01", "00:00:01", "01", "01:00", "00:00:00", "00"}));

    struct Case {
        int32_t s;
        const char *ss, *mmss, *hhmmss;
    };
    // The leading field is never wrapped and grows past two digits when needed: 3661 s is 61:01 in
    // minutes but 01:01:01 with hours, and 360000 s is 100 hours. The pairs around 10, 600 and
    // 36000 cover the points where a field gains a digit.
    const Case cases[] = {
        {9, "09", "00:09", "00:00:09"},
        {10, "10", "00:10", "00:00:10"},
        {65, "65", "01:05", "00:01:05"},
        {125, "125", "02:05", "00:02:05"},
        {599, "599", "09:59", "00:09:59"},
        {600, "600", "10:00", "00:10:00"},
        {3661, "3661", "61:01", "01:01:01"},
        {6000, "6000", "100:00", "01:40:00"},
        {35999, "35999", "599:59", "09:59:59"},
        {36000, "36000", "600:00", "10:00:00"},
        {360000, "360000", "6000:00", "100:00:00"},
    };
    for (const Case& c : cases) {
        // New strings for each case, so no text from an earlier case can reach the comparison.
        std::string ss, mmss, hhmmss;
        TimerManager::FormatSs(c.s, ss);
        TimerManager::FormatMmSs(c.s, mmss);
        TimerManager::FormatHhMmSs(c.s, hhmmss);
        EXPECT_EQ(ss, c.ss);
        EXPECT_EQ(mmss, c.mmss);
        EXPECT_EQ(hhmmss, c.hhmmss);
    }
}

// With a start delay and interval of 500 ms, three passing polls fall at 0.5, 1.0 and 1.5 s, and
// one more interval puts the end at 2.0 s. A false from poll 2 ends the timer at 1.0 s, in the
// same frame and without that last wait.
TEST_F(TimerManagerTest, RepeatingEndsOneIntervalAfterTheLastPollOrAtAFalsePoll) {
    struct Case {
        int32_t falseAt; // 0: every poll passes
        std::vector<std::pair<int32_t, double>> polls;
        bool end;
        double endAt;
    };
    const Case cases[] = {
        {0, {{1, 0.5}, {2, 1.0}, {3, 1.5}}, true, 2.0},
        {2, {{1, 0.5}, {2, 1.0}}, false, 1.0},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int32_t, double>> polls;
        std::optional<std::pair<bool, double>> end;
        timers->StartRepeating(500, 500, TimerManager::PollFunc([&](int32_t i) {
                                   polls.emplace_back(i, engine::Time::time());
                                   return i != c.falseAt;
                               }),
                               3, TimerManager::EndAction([&](bool status) {
                                   end = std::make_pair(status, engine::Time::time());
                               }));
        // The clock runs on from case to case, so times are compared relative to this start; the
        // second case begins at 3.0 s.
        const double start = engine::Time::time();
        for (auto& p : polls)
            p.second -= start;
        player.StepFrames(12, 0.25);
        for (auto& p : polls)
            p.second -= start;
        EXPECT_EQ(polls, c.polls);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->first, c.end);
        EXPECT_DOUBLE_EQ(end->second - start, c.endAt);
    }
    bool ended = false;
    // With no polls to make and no start delay, the timer ends with true inside the call.
    timers->StartRepeating(0, 100, TimerManager::PollFunc([](int32_t) { return true; }), 0,
                           TimerManager::EndAction([&](bool status) { ended = status; }));
    EXPECT_TRUE(ended);
}

TEST_F(TimerManagerTest, RefusedStartsScheduleNothing) {
    testsupport::LogCapture log;
    EXPECT_EQ(timers->StartTrigger(100, TimerManager::Callback()), -1);
    // Both the interval and the poll function are unusable here, yet one message is expected: the
    // interval is checked first and the refusal stops there.
    EXPECT_EQ(timers->StartRepeating(0, 0, TimerManager::PollFunc(), 3, {}), -1);
    EXPECT_EQ(timers->StartRepeating(0, 10, TimerManager::PollFunc(), 3, {}), -1);
    EXPECT_EQ(timers->StartCountdown(3, TimerManager::CountdownFunc(), {}), -1);
    EXPECT_EQ(timers->StartCountdownHhMmSs(3, TimerManager::CountdownTextFunc(), {}), -1);
    const std::vector<std::string> expected = {
        "[TimeMgr]: A timer that does not contain a callback is meaningless.",
        "[TimeMgr]: Polling interval is to short!",
        "[TimeMgr]: A Poller that does not contain a callback is meaningless.",
        "[TimeMgr]: A count down that does not contain a callback is meaningless.",
        "[TimeMgr]: A count down that does not contain a callback is meaningless.",
    };
    std::vector<std::string> messages;
    for (const auto& line : log.Lines())
        messages.push_back(line.message);
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(timers->RunningCount(), 0u);
    // Refused starts take no id.
    EXPECT_EQ(timers->StartTrigger(100, TimerManager::Callback([] {})), 1);
}

// The cancel inside the callback ends the timer with false and releases its record. When the
// callback returns, the step must notice that its id is gone, or the end action would also hear
// true and the record would be released twice.
TEST_F(TimerManagerTest, CancellingItselfFromItsCallbackEndsOnce) {
    int32_t id = 0;
    id = timers->StartTrigger(250, TimerManager::Callback([&] { timers->CancelTrigger(id); }), {}, Ends());
    player.StepFrames(3, 0.25);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_EQ(timers->timerDataPool().CountActive(), 0);
    EXPECT_EQ(timers->timerDataPool().CountInactive(), 1);
}

// An end action that cancels its own id, whether the timer finished or was cancelled, hears its
// status once, and the record goes back to the pool once: two later timers get two records.
TEST_F(TimerManagerTest, EndActionCancellingItsOwnTimerEndsOnceAndFreesTheRecordOnce) {
    struct Case {
        const char* name;
        bool cancelFromOutside;
        std::vector<bool> ends;
    } const cases[] = {{"finished", false, {true}}, {"cancelled", true, {false}}};
    for (const Case& c : cases) {
        ends.clear();
        int32_t id = 0;
        id = timers->StartTrigger(100, TimerManager::Callback([] {}), {}, TimerManager::EndAction([&](bool status) {
                                      ends.push_back(status);
                                      // The size check stops the recursion: if a cancel did reach
                                      // the end action again, the test would fail on an extra
                                      // status instead of recursing without end.
                                      if (ends.size() == 1) timers->CancelTrigger(id);
                                  }));
        if (c.cancelFromOutside) timers->CancelTrigger(id);
        player.StepFrames(3, 0.1);
        EXPECT_EQ(ends, c.ends) << c.name;
        EXPECT_FALSE(timers->IsRunning(id)) << c.name;
        EXPECT_EQ(timers->timerDataPool().CountActive(), 0) << c.name;
        // Every record ever made must be back exactly once. A double release would push the
        // inactive count above the total.
        EXPECT_EQ(timers->timerDataPool().CountInactive(), timers->timerDataPool().CountAll()) << c.name;

        int firstRan = 0;
        int secondRan = 0;
        // Due at 0.1 and 0.2 s, so both run within the three frames below. If one record had been
        // handed to both timers, the end of the first could disturb the second.
        const int32_t first = timers->StartTrigger(100, TimerManager::Callback([&] { ++firstRan; }));
        const int32_t second = timers->StartTrigger(200, TimerManager::Callback([&] { ++secondRan; }));
        player.StepFrames(3, 0.1);
        EXPECT_EQ(firstRan, 1) << c.name;
        EXPECT_EQ(secondRan, 1) << c.name;
        EXPECT_FALSE(timers->IsRunning(first)) << c.name;
        EXPECT_FALSE(timers->IsRunning(second)) << c.name;
        EXPECT_EQ(timers->timerDataPool().CountActive(), 0) << c.name;
    }
}

// The limit is 2147483647 ms, about 2147483.6 s, so 3.0e6 s is clamped to the longest delay.
// Infinity and a value that is not a number get that delay too, while -3.0e6 s stays negative
// after clamping and runs at once.
TEST_F(TimerManagerTest, SecondsBeyondTheMillisecondRangeAreClampedWithOneWarning) {
    struct Case {
        const char* name;
        float seconds;
        bool runsAtOnce;
    } const cases[] = {
        {"far future", 3.0e6f, false},
        {"huge", 1.0e30f, false},
        {"infinite", std::numeric_limits<float>::infinity(), false},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), false},
        {"far past", -3.0e6f, true},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, so the count of one warning belongs to that case alone.
        testsupport::LogCapture log;
        bool ran = false;
        const int32_t id = timers->StartTrigger(c.seconds, TimerManager::Callback([&] { ran = true; }));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
        EXPECT_EQ(log.CountContaining("[TimeMgr]: A timer delay of"), 1) << c.name;
        EXPECT_EQ(ran, c.runsAtOnce) << c.name;
        EXPECT_EQ(id == -1, c.runsAtOnce) << c.name;
        if (!c.runsAtOnce) {
            // The longest delay, about 24.8 days of game time.
            player.StepFrames(3, 10.0);
            EXPECT_FALSE(ran) << c.name;
            EXPECT_TRUE(timers->IsRunning(id)) << c.name;
            // The callback refers to this iteration's local flag, so the timer must not outlive
            // the iteration.
            timers->CancelTrigger(id);
        }
    }
    testsupport::LogCapture quiet;
    // 2147483 s is 2147483000 ms, just inside the range, so it is scheduled without a warning.
    EXPECT_GT(timers->StartTrigger(2147483.0f, TimerManager::Callback([] {})), 0);
    EXPECT_EQ(quiet.Count(engine::LogLevel::Warning), 0);
}

// Compares addresses, since callers are meant to share one object per duration.
TEST(WaitCacheTest, OneSharedObjectPerDuration) {
    EXPECT_EQ(&WaitCache::ForSeconds(0.25f), &WaitCache::ForMilliseconds(250));
    // 0.7f is stored slightly below 0.7, so truncating the exact product would give 699 ms; both
    // forms must still meet at 700.
    EXPECT_EQ(&WaitCache::ForSeconds(0.7f), &WaitCache::ForMilliseconds(700));
    EXPECT_FLOAT_EQ(WaitCache::ForMilliseconds(1500).seconds, 1.5f);
    EXPECT_EQ(&WaitCache::ForRealMilliseconds(250), &WaitCache::ForRealMilliseconds(250));
    EXPECT_EQ(&WaitCache::ForFixedUpdate(), &WaitCache::ForFixedUpdate());
    EXPECT_EQ(&WaitCache::ForEndOfFrame(), &WaitCache::ForEndOfFrame());
    // Taken after both 250 ms waits exist, so asking for them again must leave the count
    // unchanged.
    const size_t before = WaitCache::CachedCount();
    WaitCache::ForMilliseconds(250);
    WaitCache::ForRealMilliseconds(250);
    EXPECT_EQ(WaitCache::CachedCount(), before);
}

TEST(WaitCacheTest, SharedRealTimeWaitKeepsEachRoutinesDeadlineAndIgnoresTimeScale) {
    engine::Player player;
    TimerManager* host = TimerManager::Instance();
    std::vector<std::pair<char, double>> resumed;
    // The name is a parameter and is copied into the coroutine's frame, but the reference to the
    // results lives in the lambda object, which therefore has to outlive both routines.
    auto waiter = [&](char name) -> engine::Routine {
        co_await WaitCache::ForRealMilliseconds(1000);
        resumed.emplace_back(name, engine::Time::realtimeSinceStartup());
    };
    // With the scale at 0 a wait on game time would never finish, so resuming at all proves that
    // real time is used.
    engine::Time::SetTimeScale(0.0f);
    host->StartCoroutine(waiter('a'));
    player.StepFrames(2, 0.25);
    // Starts at 0.5 s while the first routine still waits on the same shared object. Each must
    // keep its own deadline, 1.0 and 1.5 s; one stored in the shared object would be overwritten
    // here.
    host->StartCoroutine(waiter('b'));
    player.StepFrames(8, 0.25);
    EXPECT_EQ(resumed, (std::vector<std::pair<char, double>>{{'a', 1.0}, {'b', 1.5}}));
}

} // namespace
} // namespace game
