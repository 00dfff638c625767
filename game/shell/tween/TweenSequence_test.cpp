/*
 * Runs sequences frame by frame on real x-scale tweens and compares the values after each frame,
 * from which the start and end of each clip can be read. Many values are compared exactly, which
 * works because frame, clip times and progress fractions are all exact in binary. A clip whose
 * start falls on a frame is played there with elapsed time 0, so its start value shows for that
 * frame too and the first change comes one frame later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/shell/testing/TweenScene.h"
#include "game/shell/tween/TweenManager.h"
#include "game/shell/tween/TweenUtil.h"

namespace game {
namespace {

// Frames of 0.125 s keep every clip boundary exact in floats.
constexpr double kFrame = 0.125;

class TweenSequenceTest : public TweenScene {
protected:
    TweenSequenceTest() : owner(engine::GameObject::Create("seq")) {}
    // A tween of the x scale of a new object from 0 to `end`.
    std::shared_ptr<TweenBase> ScaleTo(engine::Transform*& target, float end, float interval) {
        target = NewTransform("target");
        // The scale is zeroed before the tween is made, because the tween's constructor reads its
        // start value from the target.
        target->SetLocalScale({0, 1, 1});
        return TweenUtil::DoScaleX(target, end, interval);
    }
    // The x scale after each frame, for n frames.
    std::vector<float> Trace(engine::Transform* t, int n) {
        std::vector<float> xs;
        for (int i = 0; i < n; ++i) {
            Step(kFrame);
            xs.push_back(t->localScale().x);
        }
        return xs;
    }
    // The sequences belong to an object apart from the tweened ones, so destroying a target leaves
    // its sequence running.
    engine::GameObject* owner;
};

TEST_F(TweenSequenceTest, AppendedTweensRunOneAfterTheOtherAndTheCallbackAtTheEnd) {
    engine::Transform *a = nullptr, *b = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    std::vector<std::string> events;
    // The lambda holds seq by reference; a shared_ptr copied into the sequence's own clip would
    // keep the sequence alive in a cycle.
    seq->AppendTween(ScaleTo(a, 1.0f, 0.25f)).AppendTween(ScaleTo(b, 1.0f, 0.5f)).AppendCallback([&] {
        events.push_back("callback at " + std::to_string(seq->curTime()));
    });
    seq->onComplete = [&] { events.push_back("sequence"); };
    EXPECT_FLOAT_EQ(seq->interval(), 0.75f);
    std::vector<float> as, bs;
    for (int i = 0; i < 7; ++i) {
        Step(kFrame);
        as.push_back(a->localScale().x);
        bs.push_back(b->localScale().x);
    }
    EXPECT_EQ(as, (std::vector<float>{0.5f, 1, 1, 1, 1, 1, 1}));
    // The second tween starts at 0.25, which is frame 2; frame 3 gives 0.125 / 0.5 = 0.25, and
    // frame 6 is the sequence's completing step, which also runs the callback before onComplete.
    EXPECT_EQ(bs, (std::vector<float>{0, 0, 0.25f, 0.5f, 0.75f, 1, 1}));
    EXPECT_EQ(events, (std::vector<std::string>{"callback at 0.750000", "sequence"}));
    EXPECT_TRUE(TweenManager::Instance().tweens().empty()) << "the appended tweens left the manager";
}

TEST_F(TweenSequenceTest, AnInsertedTweenWaitsForItsTime) {
    engine::Transform* a = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    seq->InsertTween(0.5f, ScaleTo(a, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(seq->interval(), 1.5f);
    // Twelve frames make the full 1.5 seconds. Index 3 is time 0.5 with nothing elapsed in the
    // clip, and index 4 is time 0.625, so progress 0.125.
    const std::vector<float> xs = Trace(a, 12);
    EXPECT_EQ(std::vector<float>(xs.begin(), xs.begin() + 4), std::vector<float>(4, 0.0f));
    EXPECT_FLOAT_EQ(xs[4], 0.125f);
    EXPECT_FLOAT_EQ(xs.back(), 1.0f);
}

TEST_F(TweenSequenceTest, PrependIntervalDelaysTheChainButNotInsertedClips) {
    engine::Transform *a = nullptr, *b = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    // The appended tween moves from 0 to 0.25 and now ends at 0.75, the new length; the inserted
    // one keeps its start at 0.
    seq->AppendTween(ScaleTo(a, 1.0f, 0.5f)).InsertTween(0.0f, ScaleTo(b, 1.0f, 0.25f)).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(seq->interval(), 0.75f);
    std::vector<float> as, bs;
    for (int i = 0; i < 6; ++i) {
        Step(kFrame);
        as.push_back(a->localScale().x);
        bs.push_back(b->localScale().x);
    }
    EXPECT_EQ(as, (std::vector<float>{0, 0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(bs, (std::vector<float>{0.5f, 1, 1, 1, 1, 1}));
}

TEST_F(TweenSequenceTest, JoinStartsWithTheLastAppendedTweenAndIsDroppedWithoutOne) {
    engine::Transform *a = nullptr, *b = nullptr, *c = nullptr, *lonely = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    // The chain ends at 0.75 and its last tween takes 0.5, so the joined one also starts at 0.25;
    // with an end of 2 it shows twice the value of its neighbour in each frame.
    seq->AppendTween(ScaleTo(a, 1.0f, 0.25f)).AppendTween(ScaleTo(b, 1.0f, 0.5f)).JoinTween(ScaleTo(c, 2.0f, 0.5f));
    auto empty = TweenUtil::Sequence_G(owner);
    empty->JoinTween(ScaleTo(lonely, 1.0f, 0.25f));
    EXPECT_TRUE(empty->insertList().empty());
    std::vector<float> bs, cs;
    for (int i = 0; i < 6; ++i) {
        Step(kFrame);
        bs.push_back(b->localScale().x);
        cs.push_back(c->localScale().x);
    }
    EXPECT_EQ(bs, (std::vector<float>{0, 0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(cs, (std::vector<float>{0, 0, 0.5f, 1, 1.5f, 2}));
    EXPECT_EQ(lonely->localScale().x, 0.0f) << "a joined tween without a chain never runs";
}

TEST_F(TweenSequenceTest, PrependTweenPushesTheChainBack) {
    engine::Transform *a = nullptr, *first = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    std::vector<float> atCallback;
    // The callback goes ahead of the first tween in the list, so in the frame at 0.125 it still
    // reads 0; placed behind that tween it would read 0.5.
    seq->AppendTween(ScaleTo(a, 1.0f, 0.25f)).PrependTween(ScaleTo(first, 1.0f, 0.25f)).PrependCallback([&] {
        atCallback.push_back(first->localScale().x);
    });
    EXPECT_FLOAT_EQ(seq->interval(), 0.5f);
    const std::vector<float> xs = Trace(a, 4);
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 0.5f, 1}));
    EXPECT_EQ(atCallback, (std::vector<float>{0.0f})) << "a callback at 0 runs in the first frame, once";
}

TEST_F(TweenSequenceTest, AnEmptySequenceCompletesAtItsFirstStep) {
    auto seq = TweenUtil::Sequence_G(owner);
    int completed = 0;
    seq->onComplete = [&] { ++completed; };
    // With a length of 0 the first step already completes the sequence; the further steps show
    // that it happens once.
    Steps(3, kFrame);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(TweenManager::Instance().tweens().empty());
}

TEST_F(TweenSequenceTest, AClipPassedWithinOneFrameJumpsToItsEndWithoutPlaying) {
    engine::Transform* a = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    auto tween = ScaleTo(a, 1.0f, 0.0625f);
    int completed = 0;
    tween->onComplete = [&] { ++completed; };
    engine::Transform* b = nullptr;
    // The second tween makes the sequence outlast this frame, so the short clip is finished by the
    // walk over the list and not by the sequence's Complete.
    seq->AppendTween(tween).AppendTween(ScaleTo(b, 1.0f, 1.0f));
    Step(kFrame);
    EXPECT_EQ(a->localScale().x, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenSequenceTest, AClipWhoseTargetWasDestroyedCountsAsFinishedAndTheRestGoesOn) {
    engine::Transform *gone = nullptr, *after = nullptr, *inserted = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    int goneCompleted = 0;
    auto doomed = ScaleTo(gone, 1.0f, 0.5f);
    doomed->onComplete = [&] { ++goneCompleted; };
    bool called = false;
    seq->AppendTween(doomed).AppendTween(ScaleTo(after, 1.0f, 0.25f)).AppendCallback([&] { called = true; });
    seq->InsertTween(0.25f, ScaleTo(inserted, 1.0f, 0.5f));
    int seqCompleted = 0;
    seq->onComplete = [&] { ++seqCompleted; };
    Step(kFrame);
    engine::Destroy(gone->gameObject());
    // These frames bring the time to 1.0, past the end at 0.75. The dead clip keeps its place on
    // the timeline, so the next one still starts at 0.5.
    Steps(7, kFrame);
    EXPECT_EQ(goneCompleted, 0);
    EXPECT_EQ(after->localScale().x, 1.0f);
    EXPECT_EQ(inserted->localScale().x, 1.0f);
    EXPECT_TRUE(called);
    EXPECT_EQ(seqCompleted, 1);
    EXPECT_TRUE(seq->appendList().front()->finished);
}

TEST_F(TweenSequenceTest, CompletingEarlyFinishesEveryClipInListOrder) {
    engine::Transform *a = nullptr, *b = nullptr;
    auto seq = TweenUtil::Sequence_G(owner);
    std::vector<std::string> order;
    auto first = ScaleTo(a, 1.0f, 0.5f);
    first->onComplete = [&] { order.push_back("appended tween"); };
    auto second = ScaleTo(b, 3.0f, 0.5f);
    second->onComplete = [&] { order.push_back("inserted tween"); };
    seq->AppendTween(first).AppendCallback([&] { order.push_back("callback"); }).InsertTween(1.0f, second);
    Step(kFrame);
    // At time 0.125 only the first tween has begun; completing the sequence still finishes the
    // callback due at 0.5 and the tween due at 1.0, and the frames after it must not run them
    // again.
    TweenUtil::DoComplete(seq);
    EXPECT_EQ(order, (std::vector<std::string>{"appended tween", "callback", "inserted tween"}));
    EXPECT_EQ(b->localScale().x, 3.0f) << "a clip never reached jumps to its end";
    Steps(10, kFrame);
    EXPECT_EQ(order.size(), 3u);
}

} // namespace
} // namespace game
