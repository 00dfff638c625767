/*
 * Plays sequences on a test player in steps of a quarter second and checks values, callback order
 * and completion at exact times. The fixture's Value builds a linear tween on a plain float, so an
 * expected value is just the fraction of time passed, and trace records callbacks in the order
 * they run. The tests cover layout, delays, killing, both kinds of loop, refused additions and
 * callbacks that end their own sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/tween/Tweens.h"
#include "engine/log/testing/LogCapture.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Steps in quarter seconds: exact in binary, so the timeline's boundaries fall on frames.
    void Quarters(int32_t n) { player.StepFrames(n, 0.25); }
    // The tween holds v by reference, so the float has to outlive every step that still plays the
    // tween.
    std::shared_ptr<FloatTween> Value(float& v, float to, float duration) {
        auto tween = Tweens::To([&v] { return v; }, [&v](const float& x) { v = x; }, to, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    // Members are built in this order, so the player exists before the object is created.
    Player player;
    Transform* t = GameObject::Create("seq")->transform();
    std::vector<std::string> trace;
};

TEST_F(SequenceTest, AppendJoinIntervalCallbackTiming) {
    float a = 0, b = 0, c = 0;
    auto seq = Tweens::CreateSequence();
    seq->Append(Value(a, 1, 1.0f))
        .Join(Value(b, 2, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { trace.push_back("cb@" + std::to_string(a)); })
        .Append(Value(c, 4, 1.0f));
    seq->OnComplete([&] { trace.push_back("done"); });
    // 1.0 for the first tween, 0.5 of interval and 1.0 for the last; the joined tween ends at 0.5
    // and adds nothing.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    Quarters(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    Quarters(4); // 1.5 s: the callback is due, the last tween starts
    // The text holds the value of a, which shows that the first tween had reached its end before
    // the callback ran.
    EXPECT_EQ(trace, (std::vector<std::string>{"cb@1.000000"}));
    EXPECT_EQ(c, 0.0f);
    Quarters(2);
    EXPECT_FLOAT_EQ(c, 2.0f);
    Quarters(2);
    EXPECT_EQ(c, 4.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"cb@1.000000", "done"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, LaterTweensReadTheirStartWhenReached) {
    // Fade in, then out: the second fade starts from where the first ended, not from 0.
    float alpha = 0.0f;
    auto seq = Tweens::CreateSequence();
    seq->Append(Value(alpha, 1.0f, 0.5f)).Append(Value(alpha, 0.0f, 1.0f));
    Quarters(2);
    EXPECT_EQ(alpha, 1.0f);
    Quarters(2);
    // Half of a one-second fade from 1. Had the start been read when the sequence was built, it
    // would be 0 and alpha would stay there.
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Quarters(2);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(SequenceTest, InsertAndNestedDelays) {
    float a = 0, b = 0;
    auto seq = Tweens::CreateSequence();
    auto late = Value(b, 1, 0.5f);
    late->SetDelay(0.25f);
    seq->Insert(0.5f, Value(a, 1, 0.5f)).Append(late).InsertCallback(0.25f, [&] {
        trace.push_back("early");
    });
    // The inserted tween ends at 1.0, the appended one waits 0.25 and runs for 0.5. The callback
    // at 0.25 lies inside and does not lengthen the timeline.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.75f);
    Quarters(1);
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_EQ(a, 0.0f);
    Quarters(3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f); // its delay is its offset: it starts at 1.25
    Quarters(2);
    // 1.5 seconds, halfway between 1.25 and 1.75.
    EXPECT_FLOAT_EQ(b, 0.5f);
    Quarters(1);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, KillMidWayStopsEverythingAndCompleteRunsTheRestOnce) {
    float a = 0, b = 0;
    auto first = Value(a, 1, 1.0f);
    first->OnComplete([&] { trace.push_back("first"); });
    auto seq = Tweens::CreateSequence();
    seq->Append(first).AppendCallback([&] { trace.push_back("cb"); }).Append(Value(b, 1, 1.0f));
    seq->OnComplete([&] { trace.push_back("done"); });
    Quarters(2);
    seq->Kill();
    EXPECT_FALSE(first->IsActive());
    Quarters(8);
    // A plain Kill leaves values where they were at 0.5 seconds, and the empty trace shows that no
    // completion or callback ran.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(trace.empty());

    a = 0;
    auto again = Tweens::CreateSequence();
    auto second = Value(a, 1, 1.0f);
    second->OnComplete([&] { trace.push_back("first"); });
    again->Append(second).AppendCallback([&] { trace.push_back("cb"); }).Append(Value(b, 1, 1.0f));
    again->OnComplete([&] { trace.push_back("done"); });
    Quarters(2);
    // Kill with true plays the rest of the timeline at once, in timeline order, before the
    // sequence's own completion.
    again->Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "cb", "done"}));
    // A second call on a finished sequence must not repeat any callback.
    again->Kill(true);
    Quarters(8);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(SequenceTest, KillingATweenInsideLeavesTheSequenceRunning) {
    float a = 0, b = 0;
    auto inner = Value(a, 1, 1.0f);
    auto seq = Tweens::CreateSequence();
    seq->Append(inner).Join(Value(b, 1, 1.0f));
    Quarters(1);
    inner->Kill();
    Quarters(3);
    // The killed tween keeps its value from 0.25 seconds, while its neighbour plays on to the end.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimeline) {
    // A sway: turn, rest, turn back, rest, for ever; callbacks fire once per loop.
    auto seq = Tweens::CreateSequence();
    int rests = 0;
    seq->Append(Tweens::LocalRotate(t, glm::vec3(0, 90, 0), 0.5f, RotateMode::LocalAxisAdd))
        .AppendInterval(0.25f)
        .AppendCallback([&] { ++rests; })
        .Append(Tweens::LocalRotate(t, glm::vec3(0, -90, 0), 0.5f, RotateMode::LocalAxisAdd))
        .AppendInterval(0.25f);
    // One loop is 0.5 + 0.25 + 0.5 + 0.25 = 1.5 seconds, or six steps.
    seq->SetLoops(-1);
    Quarters(2);
    EXPECT_NEAR(t->forward().x, 1.0f, 1e-4f);
    Quarters(4);
    EXPECT_NEAR(t->forward().z, 1.0f, 1e-4f);
    // Three more loops and two steps bring the total to 26 steps, so the fifth loop has just
    // finished its first turn. Any error in undoing or adding turns between loops would show in
    // the direction.
    Quarters(6 * 3 + 2);
    EXPECT_NEAR(t->forward().x, 1.0f, 1e-4f);
    EXPECT_EQ(rests, 4); // 6.5 s: four whole loops, the fifth before its rest
    EXPECT_TRUE(seq->IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
    float a = 0;
    auto seq = Tweens::CreateSequence();
    seq->Append(Value(a, 1, 0.5f)).Append(Value(a, 3, 0.5f));
    seq->SetLoops(2, LoopType::Yoyo);
    Quarters(4);
    EXPECT_EQ(a, 3.0f);
    Quarters(1);
    // 1.25 seconds is 0.75 on the timeline played backwards, halfway through the tween from 1 to
    // 3.
    EXPECT_FLOAT_EQ(a, 2.0f);
    Quarters(3);
    // The backward loop ends at the first tween's start value.
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoin) {
    testsupport::LogCapture log;
    float a = 0;
    auto running = Value(a, 1, 1.0f);
    Quarters(1);
    auto seq = Tweens::CreateSequence();
    // Three refusals with one error each: a tween already started, a null pointer and the sequence
    // itself. The chain goes on after each one.
    seq->Append(running).Append(nullptr).Append(seq);
    EXPECT_EQ(seq->entryCount(), 0);
    EXPECT_EQ(log.Errors(), 3);
    auto other = Tweens::CreateSequence();
    auto fresh = Value(a, 0, 1.0f);
    seq->Append(fresh);
    // fresh already belongs to seq, and a tween has at most one parent.
    other->Append(fresh);
    EXPECT_EQ(other->entryCount(), 0);
    // No cycles: the outer sequence cannot go inside the inner one.
    auto inner = Tweens::CreateSequence();
    seq->Append(inner);
    inner->Append(seq);
    EXPECT_EQ(inner->entryCount(), 0);
    EXPECT_TRUE(log.Contains("cannot add a sequence to itself or to a sequence inside it"));
    Quarters(1);
    // The step above has started seq, so this is refused and only fresh and inner are counted.
    seq->Append(Value(a, 2, 1.0f));
    EXPECT_EQ(seq->entryCount(), 2);
}

TEST_F(SequenceTest, CallbacksMayCompleteOrKillTheirOwnSequence) {
    float a = 0, b = 0;
    int done = 0;
    auto seq = Tweens::CreateSequence();
    auto first = Value(a, 1, 0.5f);
    // Ends the sequence from inside its own step. The rest must still run just once, although the
    // outer step is not yet over. Capturing seq by reference also avoids a cycle, as a copied
    // pointer would make the sequence own itself through its entry.
    first->OnComplete([&] { seq->Kill(true); });
    seq->Append(first).AppendCallback([&] { trace.push_back("cb"); }).Append(Value(b, 1, 1.0f));
    seq->OnComplete([&] { ++done; });
    Quarters(2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"cb"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(seq->IsActive());

    auto other = Tweens::CreateSequence();
    other->AppendCallback([&] { other->Kill(); }).Append(Value(b, 5, 1.0f)).OnComplete([&] { ++done; });
    Quarters(4);
    // b keeps its 1 from the first half: the callback at time 0 killed the sequence before the
    // tween to 5 could start, and completion was not reported.
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
    int done = 0;
    // No pointer is kept here, so the test also shows that a sequence plays without its creator
    // holding it. With a length of zero, the callback and the completion both fall in the first
    // step.
    Tweens::CreateSequence()->AppendCallback([&] { ++done; }).OnComplete([&] { ++done; });
    Quarters(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace engine
