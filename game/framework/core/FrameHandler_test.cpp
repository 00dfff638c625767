/*
 * Drives frame hooks through a real player, stepping it by chosen frame lengths and looking at
 * what the callbacks recorded. The loop's state belongs to the player, which the fixture holds as
 * a member, so each test begins with an empty loop and pool. Registering only asks to join and
 * unregistering only asks to leave, so the tests step the player once more before they look at
 * LoopCount or expect a new hook to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/core/MonoUtil.h"

namespace game {
namespace {

class FrameHandlerTest : public ::testing::Test {
protected:
    // The cap is raised above the longest step used here, 2.5 s, so long frames are not cut short.
    void SetUp() override { engine::Time::SetMaximumDeltaTime(10.0f); }
    // Steps one frame and records the frame number when `fired` was set during it.
    std::vector<int> StepRecording(const std::vector<double>& frames, bool& fired) {
        std::vector<int> calls;
        for (size_t i = 0; i < frames.size(); ++i) {
            fired = false;
            player.Step(frames[i]);
            if (fired) calls.push_back(static_cast<int>(i) + 1);
        }
        return calls;
    }
    engine::Player player;
};

TEST_F(FrameHandlerTest, FrameIntervalRunsEveryNthPass) {
    FrameHandler* hook = FrameHandler::Get();
    bool fired = false;
    hook->RegisterUpdateFrameIntervalAction(3, engine::Action<>([&] { fired = true; }));
    EXPECT_EQ(StepRecording(std::vector<double>(9, 0.02), fired), (std::vector<int>{3, 6, 9}));
}

TEST_F(FrameHandlerTest, TimeIntervalCarriesTheExcessAndCatchesUpOnePerFrame) {
    struct Case {
        std::vector<double> frames;
        std::vector<int> calls;
        float carried;
    };
    // In the first case the sums 1.125 and 1.25 at frames 3 and 6 leave 0.125 and 0.25. In the
    // second 2.5 leaves 1.5, then 0.75, then 0 after frame 3, and four more steps of 0.25 reach
    // 1.0 at frame 7.
    const Case cases[] = {
        {std::vector<double>(6, 0.375), {3, 6}, 0.25f},
        {{2.5, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, {1, 2, 3, 7}, 0.0f},
        {std::vector<double>(3, 1.0), {1, 2, 3}, 0.0f},
    };
    for (const Case& c : cases) {
        FrameHandler* hook = FrameHandler::Get();
        bool fired = false;
        hook->RegisterUpdateTimeIntervalAction(1.0f, engine::Action<>([&] { fired = true; }));
        EXPECT_EQ(StepRecording(c.frames, fired), c.calls);
        EXPECT_NEAR(hook->curTime(), c.carried, 1e-5);
        // The callback holds a reference to this round's fired, so the hook must be out of use
        // before the next round.
        hook->Release();
    }
}

TEST_F(FrameHandlerTest, TimeScaleZeroStopsGatheringButNotFrameCallbacks) {
    FrameHandler* hook = FrameHandler::Get();
    int perFrame = 0, intervals = 0;
    hook->RegisterUpdateAction(engine::Action<>([&] { ++perFrame; }));
    hook->RegisterUpdateTimeIntervalAction(0.5f, engine::Action<>([&] { ++intervals; }));
    player.Step(0.25);
    engine::Time::SetTimeScale(0.0f);
    // These ten frames add no time, so the sum stays at the 0.25 of the first step while the
    // per-frame callback goes on to 11 calls.
    player.StepFrames(10, 0.25);
    EXPECT_EQ(perFrame, 11);
    EXPECT_EQ(intervals, 0);
    EXPECT_FLOAT_EQ(hook->curTime(), 0.25f);
    engine::Time::SetTimeScale(1.0f);
    player.Step(0.25);
    EXPECT_EQ(intervals, 1);
}

TEST_F(FrameHandlerTest, HookStaysWhileAnyCallbackIsLeft) {
    FrameHandler* hook = FrameHandler::Get();
    int perFrame = 0;
    hook->RegisterUpdateAction(engine::Action<>([&] { ++perFrame; }));
    hook->RegisterUpdateTimeIntervalAction(0.01f, engine::Action<>([] {}));
    player.Step(0.02);
    hook->UnregisterUpdateTimeIntervalAction();
    EXPECT_TRUE(hook->registed());
    player.Step(0.02);
    EXPECT_EQ(perFrame, 2);
    hook->UnregisterUpdateAction();
    EXPECT_FALSE(hook->registed());
    // registed() turns false at once, but the loop count falls only when this pass applies the
    // leave.
    player.Step(0.02);
    EXPECT_EQ(FrameHandlerLoop::Current().LoopCount(), 0);
}

TEST_F(FrameHandlerTest, JoinAndLeaveBeforeThePassNeverRuns) {
    FrameHandler* hook = FrameHandler::Get();
    int calls = 0;
    hook->RegisterUpdateAction(engine::Action<>([&] { ++calls; }));
    hook->UnregisterUpdateAction();
    // The hook sits in both lists here; the pass appends it, then unlinks it before walking the
    // loop.
    player.Step(0.02);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FrameHandlerLoop::Current().LoopCount(), 0);
}

TEST_F(FrameHandlerTest, ReleasedByItsOwnActionStartsAfreshForTheNextClient) {
    FrameHandler* hook = FrameHandler::Get();
    int firstCalls = 0;
    hook->RegisterUpdateTimeIntervalAction(0.5f, engine::Action<>([&] {
                                               ++firstCalls;
                                               hook->Release();
                                           }));
    player.Step(0.75);
    EXPECT_EQ(firstCalls, 1);
    // Release sets the sum to 0 and the interval to 0.1; taking the interval off after that would
    // leave -0.1.
    EXPECT_FLOAT_EQ(hook->curTime(), 0.0f);
    EXPECT_FLOAT_EQ(hook->deltaTime(), 0.1f);
    FrameHandler* again = FrameHandler::Get();
    EXPECT_EQ(again, hook);
    bool fired = false;
    again->RegisterUpdateTimeIntervalAction(1.0f, engine::Action<>([&] { fired = true; }));
    // The sums are 0.5, 0.9 and 1.1, so the third frame is the first to reach 1.0.
    EXPECT_EQ(StepRecording({0.5, 0.4, 0.2}, fired), (std::vector<int>{3}));
    EXPECT_EQ(firstCalls, 1);
}

TEST_F(FrameHandlerTest, SecondRegistrationOfAKindReplacesTheFirst) {
    FrameHandler* hook = FrameHandler::Get();
    int first = 0, second = 0;
    hook->RegisterUpdateAction(engine::Action<>([&] { ++first; }));
    hook->RegisterUpdateAction(engine::Action<>([&] { ++second; }));
    player.StepFrames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(FrameHandlerTest, CallbackMayReplaceOrReleaseItselfWhileRunning) {
    FrameHandler* hook = FrameHandler::Get();
    std::vector<std::string> seen;
    // Captures big enough to live on the heap, used after the hook's slot was replaced.
    const std::string first(64, 'a'), second(64, 'b');
    hook->RegisterUpdateAction(engine::Action<>([&, first] {
        hook->RegisterUpdateAction(engine::Action<>([&, second] {
            // second is still read after this release, so the callable must outlive its own
            // clearing.
            hook->Release();
            seen.push_back(second);
        }));
        seen.push_back(first);
    }));
    // Frame 1 runs first and stores second after it returns, frame 2 runs second and releases the
    // hook, and frame 3 applies the leave.
    player.StepFrames(3, 0.02);
    EXPECT_EQ(seen, (std::vector<std::string>{first, second}));
    EXPECT_FALSE(hook->DoUpdate());
    EXPECT_EQ(FrameHandlerLoop::Current().LoopCount(), 0);
}

TEST_F(FrameHandlerTest, RegisteredFromACallbackJoinsNextFrameInJoiningOrder) {
    std::vector<int> order;
    FrameHandler* a = FrameHandler::Get();
    FrameHandler* b = FrameHandler::Get();
    FrameHandler* c = FrameHandler::Get();
    a->RegisterUpdateAction(engine::Action<>([&] {
        order.push_back(1);
        c->RegisterUpdateAction(engine::Action<>([&] { order.push_back(3); }));
    }));
    b->RegisterLaterUpdateAction(engine::Action<>([&] { order.push_back(2); }));
    player.Step(0.02);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    order.clear();
    // c joins at the start of this pass, behind a; b runs in the late pass, so its 2 comes last.
    player.Step(0.02);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}

// Hooks already in the loop take a change made by an earlier hook's callback in the same frame.
TEST_F(FrameHandlerTest, ChangesToHooksInTheLoopCountInTheSameFrame) {
    std::vector<std::string> order;
    FrameHandler* a = FrameHandler::Get();
    FrameHandler* b = FrameHandler::Get();
    FrameHandler* c = FrameHandler::Get();
    bool change = false;
    a->RegisterUpdateAction(engine::Action<>([&] {
        order.push_back("a");
        if (!change) return;
        change = false;
        // b loses its only callback and asks to leave, and the next registration cancels that
        // before any pass applies it.
        b->UnregisterUpdateAction();
        b->RegisterLaterUpdateAction(engine::Action<>([&] { order.push_back("b late"); }));
        c->RegisterUpdateAction(engine::Action<>([&] { order.push_back("c"); }));
    }));
    b->RegisterUpdateAction(engine::Action<>([&] { order.push_back("b"); }));
    // The interval of 100 is never reached here; it only puts c in the loop from the first frame.
    c->RegisterUpdateFrameIntervalAction(100, engine::Action<>([&] { order.push_back("c every 100"); }));
    player.Step(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    order.clear();
    change = true;
    player.Step(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b late"}));
}

TEST_F(FrameHandlerTest, ReleasedAndTakenAgainBeforeThePassKeepsItsPlace) {
    std::vector<int> order;
    FrameHandler* a = FrameHandler::Get();
    FrameHandler* b = FrameHandler::Get();
    a->RegisterUpdateAction(engine::Action<>([&] { order.push_back(1); }));
    b->RegisterUpdateAction(engine::Action<>([&] { order.push_back(2); }));
    player.Step(0.02);
    a->Release();
    FrameHandler* reused = FrameHandler::Get();
    ASSERT_EQ(reused, a);
    // Joining again cancels the pending leave, so the hook stays ahead of b.
    reused->RegisterUpdateAction(engine::Action<>([&] { order.push_back(10); }));
    order.clear();
    player.Step(0.02);
    EXPECT_EQ(order, (std::vector<int>{10, 2}));
}

TEST_F(FrameHandlerTest, FailingCallbackEndsThatPassOnly) {
    int later = 0;
    bool fail = true;
    FrameHandler::Get()->RegisterUpdateAction(engine::Action<>([&] {
        if (fail) throw std::runtime_error("hook failed");
    }));
    FrameHandler::Get()->RegisterUpdateAction(engine::Action<>([&] { ++later; }));
    // The exception ends the pass before the second hook and does not come out of Step.
    player.Step(0.02);
    EXPECT_EQ(later, 0);
    fail = false;
    player.Step(0.02);
    EXPECT_EQ(later, 1);
}

} // namespace
} // namespace game
