// What happens to the board around its animations: the opening drop, a rebuild or a release in
// the middle of a completion, cancelling the flying nut, and the clean-up of every pool when the
// level screen goes away.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/testing/BoardTestScene.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/FillerView.h"
#include "game/coreplay/view/FlyNutEffect.h"
#include "game/shell/events/GameEventHub.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class BoardLifecycle : public ::testing::Test {
protected:
    BoardLifecycle() {
        GameEventHub::Instance().Register(GameEvent::CoreplayNutFlyEnd, engine::Action<>([this] { ++nutFlyEnds; }));
        CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, engine::Action<>([this] { ++wins; }));
    }
    void PlaySettled(const std::string& line, int32_t played = 1) {
        scene.Play(line, played);
        scene.view->PlayFadeInAni(nullptr);
        scene.Settle();
    }
    // Pours bolt `from` onto bolt `to` by two taps.
    void Pour(size_t from, size_t to) {
        scene.TapBolt(from);
        scene.TapBolt(to);
    }

    testsupport::BoardTestScene scene;
    int32_t nutFlyEnds = 0;
    int32_t wins = 0;
};

TEST_F(BoardLifecycle, TheOpeningDropEndsOnceWhenTheLastBoltHasLanded) {
    scene.Play("5-4-4|false|1_2_3_4_5,1_2,|false");
    int32_t ended = 0;
    scene.view->PlayFadeInAni([&] { ++ended; });
    EXPECT_FALSE(scene.BoltView(0).m_ClickHandler->interactable());
    EXPECT_TRUE(scene.BoltView(2).m_ClickHandler->interactable());
    // The fifth nut of the first bolt starts 1.0 s in and drops for 0.40 s after its clip.
    scene.Seconds(1.2);
    EXPECT_EQ(ended, 0);
    scene.Seconds(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scene.view->finishFadeInCount, 3);
    EXPECT_TRUE(scene.BoltView(0).m_ClickHandler->interactable());
    scene.Settle();
    EXPECT_EQ(ended, 1);
}

// A rebuild gives the bolts and nuts back to their pools and takes them again: the second build of
// a board makes no new clone.
TEST_F(BoardLifecycle, ARebuildOnWarmPoolsMakesNoNewClones) {
    const std::string line = "4-4-4-4-4|false|1_2_3_4,4_3_2_1,1_1_2_2,3_3_4_4,|false";
    scene.Play(line, 4);
    const int32_t bolts = ContainerHandler::PoolCountAll();
    const int32_t nuts = FillerView::PoolCountAll();
    EXPECT_EQ(bolts, 6);
    EXPECT_EQ(nuts, 16);
    for (int i = 0; i < 3; ++i) scene.view->UpdateUI(scene.mgr());
    EXPECT_EQ(ContainerHandler::PoolCountAll(), bolts);
    EXPECT_EQ(FillerView::PoolCountAll(), nuts);
    EXPECT_EQ(ContainerHandler::PoolCountActive(), 6);
    EXPECT_EQ(FillerView::PoolCountActive(), 16);
}

// Nuts drop for 0.45 s onto a bolt of up to four places and for 0.40 s onto a longer one: the drop
// of one nut ends a twentieth of a second later on the shorter bolt.
TEST_F(BoardLifecycle, ShortBoltsDropTheirNutsSlower) {
    auto dropEnds = [&](const std::string& line) {
        scene.Play(line);
        double t = 0.0;
        double endedAt = -1.0;
        scene.view->PlayFadeInAni([&] { endedAt = t; });
        for (int i = 0; i < 400 && endedAt < 0; ++i) {
            scene.player->Step(0.005);
            t += 0.005;
        }
        return endedAt;
    };
    const double four = dropEnds("4-4|false|1,|false");
    const double five = dropEnds("5-5|false|1,|false");
    ASSERT_GT(four, 0.0);
    ASSERT_GT(five, 0.0);
    EXPECT_NEAR(four - five, 0.05, 0.011);
}

// A board with no bolts at all (a level that failed to load) must not keep its caller waiting:
// the end action (which lifts the caller's touch block) runs at once.
TEST_F(BoardLifecycle, AnEmptyBoardEndsItsOpeningDropAtOnce) {
    ASSERT_TRUE(scene.view->containerHandlers.empty());
    int32_t ended = 0;
    scene.view->PlayFadeInAni([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    scene.Settle();
    EXPECT_EQ(ended, 1);
}

// A rebuild in the middle of a completion (the screen hidden, or a restart) leaves nothing behind:
// the completion's timed steps, the flying nut and its recycle timer are gone with the old board,
// and no arrival is reported for it.
TEST_F(BoardLifecycle, ARebuildInTheMiddleOfACompletionLeavesNoFlightOrTimerBehind) {
    PlaySettled("3-3-3|false|1_1,2_2_1,2|false");
    const size_t idleTimers = TimerManager::Instance()->RunningCount();
    Pour(1, 0); // the 1 completes bolt 0
    // Wait for the completion to begin: the head shows and the nut's flight is on its way.
    for (int i = 0; i < 120 && !scene.BoltView(0).m_ModelHeadRect->activeSelf(); ++i) scene.Frame();
    ASSERT_TRUE(scene.BoltView(0).m_ModelHeadRect->activeSelf());
    ASSERT_NE(scene.BoltView(0).HeldFlyEffect(), nullptr);
    EXPECT_GT(TimerManager::Instance()->RunningCount(), idleTimers);

    testsupport::LogCapture log;
    scene.view->UpdateUI(scene.mgr());
    EXPECT_EQ(FlyNutEffect::PoolCountActive(), 0);
    EXPECT_EQ(TimerManager::Instance()->RunningCount(), idleTimers);
    EXPECT_EQ(ContainerView::WillPourInEndCount(), 0);
    scene.Settle();
    EXPECT_EQ(nutFlyEnds, 0);
    EXPECT_EQ(log.Errors(), 0);

    // The same after the nut has arrived: its 0.5 s recycle timer goes with the board.
    scene.view->PlayFadeInAni(nullptr);
    scene.Settle();
    Pour(2, 1);
    for (int i = 0; i < 240 && nutFlyEnds == 0; ++i) scene.Frame();
    ASSERT_EQ(nutFlyEnds, 1);
    ASSERT_NE(scene.BoltView(1).HeldFlyEffect(), nullptr);
    log.Clear(); // the win asks for level list updates this scene has no bundles for
    scene.view->ReleaseContainers();
    EXPECT_EQ(FlyNutEffect::PoolCountActive(), 0);
    EXPECT_EQ(TimerManager::Instance()->RunningCount(), idleTimers);
    scene.Settle();
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BoardLifecycle, ACompletedBoltFliesItsNutToTheCounterAndGivesTheEffectBack) {
    PlaySettled("3-3-3|false|1_1,2_2_1,2|false");
    Pour(1, 0);
    for (int i = 0; i < 240 && nutFlyEnds == 0; ++i) scene.Frame();
    ASSERT_EQ(nutFlyEnds, 1);
    FlyNutEffect* effect = scene.BoltView(0).HeldFlyEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(glm::distance(effect->transform()->position(), scene.nutCounter->position()), 0.0f, 1e-3f);
    EXPECT_EQ(FlyNutEffect::PoolCountActive(), 1);
    scene.Seconds(0.55);
    EXPECT_EQ(scene.BoltView(0).HeldFlyEffect(), nullptr);
    EXPECT_EQ(FlyNutEffect::PoolCountActive(), 0);
    EXPECT_TRUE(scene.BoltView(0).m_TopFinishEff->activeSelf());
    EXPECT_TRUE(scene.BoltView(0).m_BottomFinishEff->activeSelf());
}

TEST_F(BoardLifecycle, AFlightCancelledBeforeItStartsNeverShowsOrEnds) {
    FlyNutEffect* effect = FlyNutEffect::Get(scene.area, 2);
    ASSERT_NE(effect, nullptr);
    int32_t arrived = 0;
    effect->Fly({0, 0, 0}, {3, 5, 0}, {{1, 4, 0}}, [&] { ++arrived; });
    scene.Seconds(0.1);
    effect->CancelFly();
    scene.Seconds(1.0);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(effect->triggerId, -1);
}

// A reused effect follows one curve only: cancelling a flight stops its path as well as its scale.
TEST_F(BoardLifecycle, CancellingAFlightStopsItsPathToo) {
    FlyNutEffect* effect = FlyNutEffect::Get(scene.area, 2);
    ASSERT_NE(effect, nullptr);
    int32_t arrived = 0;
    effect->Fly({0, 0, 0}, {3, 5, 0}, {{1, 4, 0}}, [&] { ++arrived; });
    scene.Seconds(0.4); // 0.2 s wait, then 0.2 s of the flight
    ASSERT_TRUE(effect->gameObject()->activeSelf());
    ASSERT_TRUE(effect->IsPathRunning());
    effect->CancelFly();
    EXPECT_FALSE(effect->IsPathRunning());
    const glm::vec3 stopped = effect->transform()->position();
    scene.Seconds(0.5);
    EXPECT_EQ(effect->transform()->position(), stopped);
    EXPECT_EQ(arrived, 0);

    // Flown again from elsewhere, it goes where the new flight says, and arrives once.
    effect->Fly({-2, -2, 0}, {-4, 3, 0}, {{-3, 1, 0}}, [&] { ++arrived; });
    scene.Seconds(1.0);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(glm::distance(effect->transform()->position(), glm::vec3(-4, 3, 0)), 0.0f, 1e-4f);
}

TEST(FlyNutEffectCurve, TheCurvePassesItsEndsAndBendsTowardItsControlPoint) {
    const glm::vec3 a(0, 0, 0), b(4, 0, 0), c(2, 4, 0);
    EXPECT_EQ(FlyNutEffect::BezierPoint(a, b, {c}, 0.0f), a);
    EXPECT_EQ(FlyNutEffect::BezierPoint(a, b, {c}, 1.0f), b);
    EXPECT_EQ(FlyNutEffect::BezierPoint(a, b, {c}, 0.5f), glm::vec3(2, 2, 0));
    EXPECT_EQ(FlyNutEffect::BezierPoint(a, b, {}, 0.25f), glm::vec3(1, 0, 0));
}

TEST(ContainerViewCtrlPos, TheControlPointBulgesUpAndTowardTheStart) {
    // Start right of and below the end: half the smaller of the half distances, up and right.
    EXPECT_EQ(ContainerView::CtrlPosOf({4, 0, 0}, {0, 8, 0}), glm::vec3(3, 5, 0));
    EXPECT_EQ(ContainerView::CtrlPosOf({-4, 0, 0}, {0, 2, 0}), glm::vec3(-2.5f, 1.5f, 0));
    // Vertically aligned: 2 units to the right of the midpoint.
    EXPECT_EQ(ContainerView::CtrlPosOf({1, 0, 0}, {1, 6, 0}), glm::vec3(3, 3, 0));
}

// The level screen goes away with the board on it: the bolts, nuts, advert slot and flying nuts
// die with their parent, and the pools' clean-up afterwards destroys nothing a second time.
TEST_F(BoardLifecycle, DisposingAfterTheScreenIsGoneDestroysNothingTwice) {
    PlaySettled("3-3-3|false|1_1,2_2_1,2|false", 4);
    ASSERT_NE(ContainerHandler::ADContainerItem(), nullptr);
    Pour(1, 0);
    for (int i = 0; i < 240 && nutFlyEnds == 0; ++i) scene.Frame();
    ASSERT_NE(scene.BoltView(0).HeldFlyEffect(), nullptr);
    // A recycled effect and a recycled nut are idle clones under the board too.
    scene.BoltView(0).CancelFlyEffect();
    testsupport::LogCapture log;
    engine::DestroyImmediate(scene.canvas->gameObject());
    scene.view = nullptr;
    // Until the clean-up runs the pools pass over their dead clones and hand out live ones.
    FillerView* nut = FillerView::Get(nullptr, 1);
    ASSERT_NE(nut, nullptr);
    EXPECT_FALSE(nut->gameObject()->IsDestroyed());
    FlyNutEffect* effect = FlyNutEffect::Get(nullptr, 1);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->gameObject()->IsDestroyed());
    GameView::Dispose();
    EXPECT_EQ(ContainerHandler::ADContainerItem(), nullptr);
    EXPECT_EQ(ContainerHandler::PoolCountAll(), 0);
    EXPECT_EQ(FillerView::PoolCountAll(), 0);
    EXPECT_EQ(FlyNutEffect::PoolCountAll(), 0);
    scene.Frames(3);
    EXPECT_EQ(log.Errors(), 0);
    // The pools are made again on first use.
    EXPECT_NE(FillerView::Get(nullptr, 1), nullptr);
}

}  // namespace
}  // namespace game
