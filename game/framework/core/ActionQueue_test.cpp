/*
 * Drives real queues with a player stepped frame by frame, then compares the noted callbacks, the
 * queue status and the counts of pooled objects still out. Step registers callbacks that write to
 * seen and a check that reads a gate, so a test decides in which frame a step may end. Stops are
 * tried from outside, from within callbacks and by dropping the handle.
 */
#include "game/framework/core/ActionQueue.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/core/ActionQueueNode.h"

namespace game {
namespace {

using testsupport::LogCapture;

// Frame by frame: what each step did, tagged with the frame it happened in (0: before the first).
class ActionQueueTest : public ::testing::Test {
protected:
    // The pools are shared between tests, and the exact counts below rely on this reset. The
    // handles are locals of the test bodies, so they are gone before it runs.
    void TearDown() override { engine::Seam<ActionQueue::State>::Reset(); }

    void Frame() {
        // Counted before the player steps, so callbacks of the first frame are tagged @1 and those
        // that Trigger runs before it @0.
        ++frame_;
        player_.Step(1.0 / 60.0);
    }
    engine::Action<> Note(const std::string& what) {
        return [this, what] { seen.push_back(what + "@" + std::to_string(frame_)); };
    }
    // A step whose check passes once `gate` is true.
    void Step(ActionQueue& q, const std::string& tag, int32_t priority, const bool& gate) {
        // The gate is captured by reference: a test can open it after registering the step, and it
        // must live as long as the check may be asked.
        q.Register(Note("run " + tag), [&gate] { return gate; }, Note("done " + tag), priority, tag);
    }

    engine::Player player_;
    int frame_ = 0;
    std::vector<std::string> seen;
    const bool open_ = true;
};

TEST_F(ActionQueueTest, StepsRunByPriorityOneFrameApartAndTheQueueStopsItself) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    EXPECT_EQ(q->queueStatus(), QueueStatus::New);
    Step(*q, "a", 5, open_);
    Step(*q, "b", 1, open_);
    Step(*q, "c", 5, open_);
    q->Trigger();
    EXPECT_TRUE(q->IsExecuting());
    for (int i = 0; i < 5; ++i)
        Frame();
    // b has the lowest priority and starts inside Trigger. Frame 1 completes it and starts a in
    // the same frame; a and c share priority 5 and keep the order in which they were added.
    EXPECT_EQ(seen, (std::vector<std::string>{"run b@0", "done b@1", "run a@1", "done a@2", "run c@2", "done c@3"}));
    // The closing step ran on frame 3; its check ended the chain on frame 4.
    EXPECT_EQ(q->queueStatus(), QueueStatus::Stop);
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 0);
    EXPECT_EQ(ActionQueue::ActiveQueueCount(), 1);
    // The owner's handle gives the self-stopped queue back.
    q.reset();
    EXPECT_EQ(ActionQueue::ActiveQueueCount(), 0);
}

TEST_F(ActionQueueTest, AStepWaitsForItsCheckFrameByFrame) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    bool gate = false;
    Step(*q, "wait", 0, gate);
    Step(*q, "next", 0, open_);
    q->Trigger();
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"run wait@0"}));
    gate = true;
    Frame();
    Frame();
    // Frames 1 and 2 found the gate shut, so the first step ends on frame 3. The next one starts
    // in that frame, but its own check is first asked on frame 4.
    EXPECT_EQ(seen, (std::vector<std::string>{"run wait@0", "done wait@3", "run next@3", "done next@4"}));
}

TEST_F(ActionQueueTest, OnlyTheClosingStepStopsAtOnceAndEndsOnTheNextFrame) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 1);
    q->Trigger();
    // InnerStop already ran inside Trigger, yet its node stays out until its check is asked on the
    // next frame.
    EXPECT_EQ(q->queueStatus(), QueueStatus::Stop);
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 1);
    Frame();
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 0);
}

TEST_F(ActionQueueTest, RegisterRefusesMissingCallbacksAndStoppedQueues) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    LogCapture log;
    q->Register({}, [] { return true; });
    EXPECT_TRUE(log.Contains("[ActionQueue]: Cann't add events whose excute callback method is null!"));
    q->Register(Note("x"), {});
    EXPECT_TRUE(log.Contains("[ActionQueue]: Cann't add events whose check callback method is null!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(log.Errors(), 1);
    // Just the closing step from GetQueue: the refused calls returned before taking a node.
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 1);

    q->Stop();
    log.Clear();
    Step(*q, "late", 0, open_);
    q->Trigger();
    // One warning comes from Register and one from Trigger.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 0);
    Frame();
    EXPECT_TRUE(seen.empty());
}

TEST_F(ActionQueueTest, StopEndsARunningQueueAtOnceAndIsSafeTwice) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    bool gate = false;
    Step(*q, "a", 0, gate);
    Step(*q, "b", 0, open_);
    q->Trigger();
    Frame();
    q->Stop();
    q->Stop();
    // With the gate open, a check that was still being asked would now pass and add "done a" to
    // seen.
    gate = true;
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"run a@0"}));
    EXPECT_EQ(q->queueStatus(), QueueStatus::Stop);
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 0);
}

TEST_F(ActionQueueTest, TriggerActsOnlyOnANewQueue) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    bool gate = false;
    Step(*q, "a", 0, gate);
    q->Trigger();
    q->Trigger();
    Frame();
    q->Trigger();
    EXPECT_EQ(seen, (std::vector<std::string>{"run a@0"}));
}

TEST_F(ActionQueueTest, ACallbackThatStopsTheQueueEndsTheFrameStep) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    ActionQueue* queue = q.get();
    q->Register(Note("run a"), [] { return true; }, [this, queue] {
        seen.push_back("done a");
        queue->Stop();
    });
    Step(*q, "b", 0, open_);
    q->Trigger();
    Frame();
    Frame();
    // b never starts: the stop inside the complete callback changes the router's run count, and
    // the router returns before moving to the next step.
    EXPECT_EQ(seen, (std::vector<std::string>{"run a@0", "done a"}));
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 0);

    // A check that gives the queue back from inside its own call.
    ActionQueue::Handle other = ActionQueue::GetQueue();
    // The check destroys its own queue and still returns true, so the router has to call it
    // through a copy and ignore the result once the run count has changed.
    other->Register(Note("run x"), [&other] {
        other.reset();
        return true;
    });
    other->Trigger();
    Frame();
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 0);
}

TEST_F(ActionQueueTest, AStepAddedWhileRunningNeverGoesBeforeTheRunningStep) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    bool gate = false;
    Step(*q, "a", 5, gate);
    Step(*q, "c", 9, open_);
    q->Trigger();
    Frame();
    // Priority 1 sorts before the running step's 5, so b goes right after a. Then b2 with 3 lands
    // between b and c, giving a, b, b2, c and the closing step.
    Step(*q, "b", 1, open_);
    Step(*q, "b2", 3, open_);
    gate = true;
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"run a@0", "done a@2", "run b@2", "done b@3", "run b2@3", "done b2@4",
                                              "run c@4", "done c@5"}));
}

TEST_F(ActionQueueTest, ADroppedHandleStopsARunningQueueAndEveryStepGoesBack) {
    ActionQueue::Handle q = ActionQueue::GetQueue();
    bool gate = false;
    Step(*q, "a", 0, gate);
    Step(*q, "b", 0, open_);
    q->Trigger();
    Frame();
    q.reset();
    gate = true;
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"run a@0"}));
    EXPECT_EQ(ActionQueue::ActiveQueueCount(), 0);
    EXPECT_EQ(ActionQueue::ActiveNodeCount(), 0);
    // The pooled queue comes back fresh.
    ActionQueue::Handle again = ActionQueue::GetQueue();
    EXPECT_EQ(again->queueStatus(), QueueStatus::New);
    // The head is the closing step, and the last flag reads True because that step has a check,
    // although nothing runs yet.
    EXPECT_EQ(again->ToString(),
              "QueueStatus : New;Router Head : Priority: 2147483647, Delegate: lambda, Tag: InnerStop;"
              "Head Executing ? True;");
}

} // namespace
} // namespace game
