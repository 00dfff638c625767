// Taps on the bolts through the event system: the tap table (select, deselect, pour, moving the
// selection), the extra bolt of capacity 0 with its advert slot, the nuts' motion times, and the
// counters that hold the win back until every pour has settled.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/testing/BoardTestScene.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/FillerView.h"
#include "game/coreplay/view/FlyNutEffect.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

class ContainerTap : public ::testing::Test {
protected:
    ContainerTap() {
        for (const CoreplayEvent e : {CoreplayEvent::ContainerSelect, CoreplayEvent::ContainerCancelSelect,
                                      CoreplayEvent::ContainerPour, CoreplayEvent::GameWinPure}) {
            CoreplayEventHub::Instance().Register(e, engine::Action<>([this, e] { events.push_back(EventKeyName(e)); }));
        }
        GameEventHub::Instance().Register(GameEvent::CoreplayNutFlyEnd,
                                          engine::Action<>([this] { events.push_back("NutFlyEnd"); }));
    }
    void PlaySettled(const std::string& line, int32_t played = 1, int32_t extra = 0) {
        scene.Play(line, played, LevelKind::MainLevel, extra);
        scene.view->PlayFadeInAni(nullptr);
        scene.Settle();
        events.clear();
    }
    int32_t Selected() const {
        for (size_t i = 0; i < scene.view->containerHandlers.size(); ++i)
            if (scene.Bolt(i).IsSelect()) return static_cast<int32_t>(i);
        return -1;
    }
    std::vector<int32_t> Nuts(size_t i) const { return scene.Bolt(i).containerData->fillers; }
    // How far the bolt's top nut stands above its resting place, in canvas units.
    float TopLift(size_t i) const {
        const auto& nuts = scene.BoltView(i).FillerViews();
        if (nuts.empty()) return 0.0f;
        return FillerView::GetMoveDistance(nuts.back()->transform()->position(), nuts.back()->GetInitWorldPos());
    }

    testsupport::BoardTestScene scene;
    Events events;
};

// Bolts: 0 two colours (top 2), 1 top 2 with room, 2 full of 1s (complete), 3 empty, 4 top 3 with room.
constexpr const char* kTapBoard = "4-4-4-4-4|false|1_2,3_2,1_1_1_1,,2_3|false";

struct TapCase {
    const char* name;
    int32_t first;  // -1: nothing selected before the tap
    int32_t tapped;
    Events events;
    int32_t selectedAfter;
    std::vector<int32_t> tappedNutsAfter;
};

TEST_F(ContainerTap, TheTapTable) {
    const std::vector<TapCase> cases = {
        {"an empty bolt with nothing selected", -1, 3, {}, -1, {}},
        {"a complete bolt with nothing selected", -1, 2, {}, -1, {1, 1, 1, 1}},
        {"a bolt with nuts", -1, 0, {"ContainerSelect"}, 0, {1, 2}},
        {"the selected bolt again", 0, 0, {"ContainerCancelSelect"}, -1, {1, 2}},
        {"a complete bolt while one is selected", 0, 2, {"ContainerCancelSelect"}, -1, {1, 1, 1, 1}},
        {"a bolt of the same top colour", 0, 1, {"ContainerPour"}, -1, {3, 2, 2}},
        {"an empty bolt", 0, 3, {"ContainerPour"}, -1, {2}},
        {"a bolt of another top colour", 0, 4, {"ContainerCancelSelect", "ContainerSelect"}, 4, {2, 3}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySettled(kTapBoard);
        if (c.first >= 0) {
            scene.TapBolt(static_cast<size_t>(c.first));
            scene.Settle();
            ASSERT_EQ(Selected(), c.first);
            events.clear();
        }
        scene.TapBolt(static_cast<size_t>(c.tapped));
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Selected(), c.selectedAfter);
        // The model moves at once, before any nut has flown.
        EXPECT_EQ(Nuts(static_cast<size_t>(c.tapped)), c.tappedNutsAfter);
        scene.Settle();
        if (c.selectedAfter >= 0) {
            EXPECT_GT(TopLift(static_cast<size_t>(c.selectedAfter)), 100.0f);
        }
        for (size_t i = 0; i < 5; ++i) {
            if (static_cast<int32_t>(i) != c.selectedAfter) {
                EXPECT_NEAR(TopLift(i), 0.0f, 0.5f) << "bolt " << i;
            }
        }
    }
}

// A tapped pour goes through the level's board: it is a move of the attempt with its undo record,
// and undo puts it back.
TEST_F(ContainerTap, ATappedPourIsRecordedByTheBoardAndUndoes) {
    PlaySettled(kTapBoard);
    scene.TapBolt(0);
    scene.TapBolt(1);
    GameDataCtrl& data = *CoreplayMgr::Instance().gameData;
    EXPECT_EQ(data.curLevelStep, 1);
    EXPECT_EQ(data.actRecord, (std::vector<std::string>{"1_2"}));
    ASSERT_EQ(data.undoInfos.size(), 1u);
    EXPECT_EQ(data.undoInfos.back()->Count, 1);
    // A refused pour (onto another top colour) records nothing.
    scene.Settle();
    scene.TapBolt(1);
    scene.TapBolt(4);
    EXPECT_EQ(data.curLevelStep, 1);
    scene.Settle();
    ASSERT_TRUE(CoreplayMgr::Instance().ExcuteUndo());
    EXPECT_EQ(Nuts(0), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Nuts(1), (std::vector<int32_t>{3, 2}));
}

TEST_F(ContainerTap, AFullBoltTakesTheSelectionAndItsTopNutLifts) {
    PlaySettled("4-4|false|1_2,1_2_2_2|false");
    scene.TapBolt(0);
    scene.TapBolt(1);
    EXPECT_EQ(events, (Events{"ContainerSelect", "ContainerCancelSelect", "ContainerSelect"}));
    EXPECT_EQ(Selected(), 1);
    scene.Settle();
    EXPECT_NEAR(TopLift(0), 0.0f, 0.5f);
    EXPECT_GT(TopLift(1), 100.0f);
}

// The extra bolt at capacity 0 carries the advert slot and takes no taps, also after its nuts are
// drawn again; a slot added shows its first place and hides the advert.
TEST_F(ContainerTap, TheExtraBoltOfCapacityZeroTakesNoTapsUntilItGrows) {
    PlaySettled("4-4|false|1_2,2_1|false", 4);
    ASSERT_EQ(scene.view->containerHandlers.size(), 3u);
    ContainerHandler& extra = scene.Bolt(2);
    ASSERT_EQ(extra.containerData->Capacity, 0);
    ASSERT_NE(ContainerHandler::ADContainerItem(), nullptr);
    EXPECT_TRUE(ContainerHandler::ADContainerItem()->activeSelf());
    EXPECT_FALSE(extra.m_ContainerView->m_ModelRect->gameObject()->activeSelf());

    auto tapsTaken = [&] {
        events.clear();
        scene.TapBolt(0);
        scene.TapBolt(2);
        return events;
    };
    // Bolt 0 stays selected: the tap on the extra bolt never reaches it.
    EXPECT_EQ(tapsTaken(), (Events{"ContainerSelect"}));
    ContainerHandler::UnselectCurContainer();
    scene.Settle();
    extra.containerData->OnDataDirty.Invoke(extra.containerData);
    EXPECT_FALSE(extra.m_ContainerView->m_ClickHandler->interactable());
    EXPECT_EQ(tapsTaken(), (Events{"ContainerSelect"}));
    EXPECT_EQ(Selected(), 0);

    // Should a tap reach it anyway, it only drops the selection: an empty bolt is never selected.
    events.clear();
    extra.OnClickDown();
    EXPECT_EQ(events, (Events{"ContainerCancelSelect"}));
    EXPECT_EQ(Selected(), -1);

    ASSERT_TRUE(scene.mgr().AddContainer());
    EXPECT_EQ(extra.containerData->Capacity, 1);
    EXPECT_FALSE(ContainerHandler::ADContainerItem()->activeSelf());
    EXPECT_TRUE(extra.m_ContainerView->m_ModelRect->gameObject()->activeSelf());
    EXPECT_TRUE(extra.m_ContainerView->m_ModelItems[0]->activeSelf());
    EXPECT_FALSE(extra.m_ContainerView->m_ModelItems[1]->activeSelf());
    scene.Settle();
    events.clear();
    scene.TapBolt(0);
    scene.TapBolt(2);
    EXPECT_EQ(events, (Events{"ContainerSelect", "ContainerPour"}));
    EXPECT_EQ(Nuts(2), (std::vector<int32_t>{2}));
}

// The marks of the second level's guide look at room and top colour only: an empty bolt says yes
// to any selection, a full one no, and nothing is marked while no bolt is selected.
TEST_F(ContainerTap, TheLevelTwoMarksSayWhereTheSelectionCanGo) {
    // 0 top 2 (selected below), 1 top 2 with room, 2 full, 3 empty, 4 top 3 with room.
    PlaySettled("4-4-4-4-4|false|1_2,3_2,1_2_1_2,,2_3|false", 1);
    auto marks = [&] {
        std::string out;
        for (size_t i = 0; i < 5; ++i) {
            const bool yes = scene.Bolt(i).m_YesImgObj->activeSelf();
            const bool no = scene.Bolt(i).m_NoImgObj->activeSelf();
            out += yes && no ? '!' : yes ? 'y' : no ? 'n' : '-';
        }
        return out;
    };
    scene.view->RefreshLevelTwoSelectState();
    EXPECT_EQ(marks(), "-----");
    scene.TapBolt(0);
    scene.view->RefreshLevelTwoSelectState();
    EXPECT_EQ(marks(), "-ynyn");
    scene.TapBolt(4); // the selection moves to the 3 on bolt 4
    scene.view->RefreshLevelTwoSelectState();
    EXPECT_EQ(marks(), "nnny-");
    scene.TapBolt(4);
    scene.view->RefreshLevelTwoSelectState();
    EXPECT_EQ(marks(), "-----");
    scene.TapBolt(0);
    scene.view->RefreshLevelTwoSelectState();
    scene.view->UpdateUI(scene.mgr()); // a rebuild clears every mark
    EXPECT_EQ(marks(), "-----");
}

// The guide's hand points half a nut above the bottom nut of the first bolt that is neither
// selected nor empty; with none left it gets the origin.
TEST_F(ContainerTap, TheGuideHandGoesToTheFirstUnselectedBoltWithNuts) {
    PlaySettled("3-3-3|false|,1_1,2|false", 1);
    const auto& nuts = scene.BoltView(1).FillerViews();
    const glm::vec3 expected = nuts.front()->transform()->position() +
                               glm::vec3(0, 1, 0) * (63.0f * 0.5f * ScreenAdapter::CanvasScale);
    EXPECT_NEAR(glm::distance(scene.view->GetFirstUnselectedContainerPosition(), expected), 0.0f, 1e-5f);
    scene.TapBolt(1);
    EXPECT_EQ(scene.view->GetFirstUnselectedContainerPosition(),
              scene.BoltView(2).GetFirstFillerViewPosition());
    // With every bolt that holds nuts selected or empty, there is nowhere to point.
    PlaySettled("3-3|false|,1_1|false", 1);
    scene.TapBolt(1);
    EXPECT_EQ(scene.view->GetFirstUnselectedContainerPosition(), glm::vec3(0.0f));
}

TEST(FillerViewTimes, LiftsAndCrossingsTakeTheirClampedTimes) {
    const std::vector<std::pair<float, float>> lifts = {{100, 0.25f}, {280, 0.28f}, {500, 0.3f}};
    for (const auto& [d, t] : lifts) EXPECT_FLOAT_EQ(FillerView::SelectMoveTime(d), t) << d;
    const std::vector<std::pair<float, float>> crossings = {{250, 0.15f}, {500, 0.2f}, {1500, 0.3f}};
    for (const auto& [d, t] : crossings) EXPECT_FLOAT_EQ(FillerView::PourCrossTime(d), t) << d;
}

TEST_F(ContainerTap, FourNutsPouredStartAtZeroZeroAndSixAndTwelveHundredths) {
    PlaySettled("5-5|false|2_2_2_2,|false");
    scene.TapBolt(0);
    scene.Settle();
    const auto nuts = scene.BoltView(0).FillerViews();
    ASSERT_EQ(nuts.size(), 4u);
    std::vector<glm::vec3> before;
    for (const auto& n : nuts) before.push_back(n->transform()->position());
    // The finger goes down on bolt 1; from then on, in steps of 5 ms: when does each nut first move?
    engine::Input::ReportMousePosition(scene.ScreenPoint(scene.Bolt(1).transform()->position()));
    engine::Input::ReportMouseButton(0, true);
    std::vector<double> started(4, -1.0);
    for (int step = 1; step <= 60; ++step) {
        scene.player->Step(0.005);
        for (size_t i = 0; i < 4; ++i) {
            // The top nut (index 3) flies first, then 2, 1, 0.
            if (started[i] < 0 && glm::distance(nuts[i]->transform()->position(), before[i]) > 1e-4f)
                started[i] = step * 0.005;
        }
    }
    engine::Input::ReportMouseButton(0, false);
    // The lifted top nut moves at once; the next one with it; then 0.06 s apart.
    ASSERT_GT(started[3], 0.0);
    EXPECT_LE(started[3], 0.02);
    EXPECT_NEAR(started[2], started[3], 0.006);
    EXPECT_NEAR(started[1] - started[3], 0.06, 0.011);
    EXPECT_NEAR(started[0] - started[3], 0.12, 0.011);
}

// Three pours into one bolt that overlap settle once, after the last nut of any of them; the win
// waits for the completion of the winning pour: 0.5 s to the bursts and the sound, 0.5 s more.
TEST_F(ContainerTap, TheWinWaitsForEveryPourAndTheCompletionToSettle) {
    PlaySettled("3-3-3-3-3|false|1,1,1,,2_2_2|false");
    ContainerView& target = scene.BoltView(3);
    for (size_t from : {0u, 1u, 2u}) {
        scene.TapBolt(from);
        scene.TapBolt(3);
        EXPECT_EQ(ContainerView::WillPourInEndCount(), 1) << "after the pour from " << from;
    }
    // The model is won at once; the screens hear of it only later.
    EXPECT_TRUE(scene.mgr().CheckWin());
    EXPECT_EQ(events, (Events{"ContainerSelect", "ContainerPour", "ContainerSelect", "ContainerPour",
                              "ContainerSelect", "ContainerPour"}));
    events.clear();
    double completionAt = -1.0;
    double winAt = -1.0;
    double t = 0.0;
    for (int frame = 0; frame < 240 && winAt < 0; ++frame) {
        scene.Frame();
        t += testsupport::BoardTestScene::kFrame;
        if (completionAt < 0 && target.m_ModelHeadRect->activeSelf()) completionAt = t;
        if (!events.empty() && events.back() == "GameWinPure") winAt = t;
    }
    ASSERT_GT(completionAt, 0.0);
    ASSERT_GT(winAt, 0.0);
    EXPECT_NEAR(winAt - completionAt, 1.0, 0.034);
    EXPECT_EQ(ContainerView::WillPourInEndCount(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("GameWinPure")), 1);
    scene.Settle();
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("GameWinPure")), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("NutFlyEnd")), 1);
}

}  // namespace
}  // namespace game
