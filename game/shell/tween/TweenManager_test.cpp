/*
 * Checks how the manager steps, completes, kills, pauses and drops tweens, with a probe that logs
 * its calls instead of moving an object. Probe registers a tween, Step and Steps run frames, and
 * the expectations read the shared log or a probe's own progresses. A tween joins the walk at the
 * run after its registration, and a removal queued during one run takes effect at the next, so an
 * empty list is expected only after a further frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/shell/testing/TweenScene.h"
#include "game/shell/tween/TweenManager.h"
#include "game/shell/tween/TweenUtil.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

// A tween that writes a float and records what the manager asked of it, in order.
class ProbeTween : public TweenBase {
public:
    // Both references point into the fixture and must stay valid while the tween can be stepped;
    // probes of one test share them, so value holds the latest write.
    ProbeTween(engine::Object* owner, float interval, float& value, std::vector<std::string>& calls)
        : TweenBase(owner, interval), value_(value), calls_(calls) {}
    void DoUpdate(float progress) override {
        value_ = progress;
        calls_.push_back("update");
        progresses.push_back(progress);
    }
    void Complete() override {
        value_ = 1.0f;
        calls_.push_back("complete");
    }
    void SetFromCurValueStart(bool) override {}
    std::vector<float> progresses;

private:
    float& value_;
    std::vector<std::string>& calls_;
};

class TweenManagerTest : public TweenScene {
protected:
    // A null owner is replaced by a new transform, since a tween without an owner is dropped
    // unstepped; the test of that case builds its probe by hand.
    std::shared_ptr<ProbeTween> Probe(float interval, engine::Object* owner = nullptr) {
        auto t = std::make_shared<ProbeTween>(owner != nullptr ? owner : NewTransform(), interval, value, calls);
        t->onComplete = [this] { calls.push_back("onComplete"); };
        TweenManager::Instance().RegistTween(t);
        return t;
    }
    float value = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(TweenManagerTest, ZeroOrNegativeIntervalCompletesAtTheFirstStepWithoutUpdate) {
    for (const float interval : {0.0f, -0.5f}) {
        calls.clear();
        Probe(interval);
        EXPECT_TRUE(calls.empty()) << "registered tweens wait for the next run";
        // This run merges the pending tween and steps it at once; the interval is already used up,
        // so DoTween takes its completing branch and skips DoUpdate.
        Step(1.0 / 60.0);
        EXPECT_EQ(calls, (std::vector<std::string>{"complete", "onComplete"})) << interval;
        Step(1.0 / 60.0);
        EXPECT_EQ(calls.size(), 2u);
        EXPECT_TRUE(TweenManager::Instance().tweens().empty());
    }
}

TEST_F(TweenManagerTest, OneSecondAtSixtyFramesUpdatesBelowOneThenCompletesOnce) {
    auto t = Probe(1.0f);
    Steps(61, 1.0 / 60.0);
    // Sixty float additions of 1/60 may end just below 1 or reach it, so completion falls on step
    // 60 or 61, after 59 or 60 updates.
    ASSERT_GE(t->progresses.size(), 59u);
    EXPECT_LE(t->progresses.size(), 60u);
    for (const float p : t->progresses) EXPECT_LT(p, 1.0f);
    // Each step adds a whole frame: the first progress is already one frame in.
    EXPECT_NEAR(t->progresses.front(), 1.0f / 60.0f, 1e-6f);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "complete");
    EXPECT_EQ(calls.back(), "onComplete");
    EXPECT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(TweenManager::Instance().frameInterval(), 1.0f / 60.0f);
}

TEST_F(TweenManagerTest, KillLeavesTheLastValueAndNeverCompletes) {
    auto t = Probe(1.0f);
    Steps(3, 0.1);
    const float last = value;
    TweenUtil::DoKill(t);
    Steps(20, 0.1);
    EXPECT_FLOAT_EQ(last, 0.3f);
    EXPECT_EQ(value, last);
    EXPECT_EQ(t->progresses.size(), 3u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onComplete"), 0);
}

TEST_F(TweenManagerTest, CompleteBeforeTheFirstStepFinishesAtOnceAndIsNeverStepped) {
    auto t = Probe(1.0f);
    TweenUtil::DoComplete(t);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "onComplete"}));
    Steps(3, 0.1);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(TweenManager::Instance().tweens().empty());
}

TEST_F(TweenManagerTest, CompletingTwiceOrFromAnotherTweensCallbackCompletesOnce) {
    // Directly twice.
    auto first = Probe(1.0f);
    TweenUtil::DoComplete(first);
    TweenUtil::DoComplete(first);
    first->DoComplete();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onComplete"), 1);
    calls.clear();

    // From inside an earlier tween's onComplete while the walk runs: the later tween must not be
    // stepped again after its final value, nor complete a second time.
    auto early = Probe(0.1f);
    auto later = Probe(1.0f);
    // This replaces the recording callback set by Probe, so the one onComplete logged below is
    // later's: early completes, its callback completes later, and the walk then finds later
    // already completed.
    early->onComplete = [&] { TweenUtil::DoComplete(later); };
    Steps(4, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete", "onComplete"}));
    EXPECT_TRUE(later->progresses.empty());
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(TweenManager::Instance().tweens().empty());
}

TEST_F(TweenManagerTest, DestroyedOwnerWarnsOnceAndGetsNoCallback) {
    testsupport::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("owner");
    auto t = Probe(1.0f, go);
    Steps(2, 0.1);
    engine::Destroy(go);
    // The first of these runs warns and queues the removal; the second applies it before its walk,
    // so the warning is not repeated.
    Steps(3, 0.1);
    EXPECT_EQ(log.CountContaining("The object was destroyed when doTween:ProbeTween"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onComplete"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 0);
    EXPECT_TRUE(TweenManager::Instance().tweens().empty());
}

TEST_F(TweenManagerTest, ATweenWithoutOwnerIsDroppedAtItsFirstStep) {
    testsupport::LogCapture log;
    auto t = std::make_shared<ProbeTween>(nullptr, 1.0f, value, calls);
    TweenManager::Instance().RegistTween(t);
    Steps(2, 0.1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.CountContaining("The object was destroyed when doTween:"), 1);
}

TEST_F(TweenManagerTest, TwoTweensOnOnePropertyBothRunAndTheLaterWritesLast) {
    engine::Transform* t = NewTransform();
    TweenUtil::DoScaleX(t, 2.0f, 1.0f);
    TweenUtil::DoScaleX(t, 3.0f, 1.0f);
    // The walk follows the order of registration: the first tween writes 1.5, then the second
    // overwrites it with 2.
    Step(0.5);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f); // 1 + 0.5 * (3 - 1)
    Step(0.5);
    EXPECT_FLOAT_EQ(t->localScale().x, 3.0f);
}

TEST_F(TweenManagerTest, PauseFreezesTargetsAndResumeGoesOnFromTheTimeTheyHad) {
    auto t = Probe(1.0f);
    Steps(2, 0.25);
    TweenManager::Instance().StopAllTweens();
    auto added = Probe(1.0f);
    // A paused run returns before it adds frame time, so these 2.5 seconds are not caught up after
    // the resume.
    Steps(10, 0.25);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(t->curTime(), 0.5f);
    EXPECT_EQ(TweenManager::Instance().tweens().size(), 2u) << "pending adds still apply while paused";
    TweenManager::Instance().StartAllTweens();
    Step(0.25);
    EXPECT_FLOAT_EQ(t->progresses.back(), 0.75f);
    EXPECT_FLOAT_EQ(added->progresses.back(), 0.25f);
}

// A run merges adds before it applies removes; the other way round the removal would find nothing
// and the tween would run.
TEST_F(TweenManagerTest, CreatedAndKilledInOneFrameIsNeverStepped) {
    auto t = Probe(1.0f);
    TweenUtil::DoKill(t);
    Steps(3, 0.1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(TweenManager::Instance().tweens().empty());
}

TEST_F(TweenManagerTest, ManyTweensEndingInOneFrameLeaveTheOthersRunning) {
    std::vector<std::shared_ptr<ProbeTween>> shortOnes;
    std::vector<std::shared_ptr<ProbeTween>> longOnes;
    for (int i = 0; i < 20; ++i) {
        shortOnes.push_back(Probe(0.1f));
        longOnes.push_back(Probe(10.0f));
    }
    // The first step ends all twenty short tweens and the second removes them together. That is
    // more than the four removals handled one by one, so the counted single pass runs, and it has
    // to keep the order of the rest.
    Steps(2, 0.1);
    const auto& running = TweenManager::Instance().tweens();
    ASSERT_EQ(running.size(), longOnes.size());
    for (size_t i = 0; i < longOnes.size(); ++i) EXPECT_EQ(running[i], longOnes[i]);
}

TEST_F(TweenManagerTest, TweensRegisteredBeforeInitialiseWaitForTheFirstRun) {
    // The manager that Probe then registers with has no frame hook yet, so frames pass without a
    // run until Initialize.
    TweenManager::DestroySelf();
    auto t = Probe(1.0f);
    Steps(2, 0.1);
    EXPECT_TRUE(calls.empty());
    TweenManager::Instance().Initialize();
    Step(0.1);
    EXPECT_EQ(t->progresses.size(), 1u);
}

} // namespace
} // namespace game
