// The nut view on its own and on the board: a pour's two callbacks, each called once (ended early
// by a second pour or by a select, never by a release), the look of an unknown colour id, and
// locked nuts that show when the run above them has left.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/testing/LogCapture.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/testing/BoardTestScene.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/FillerView.h"

namespace game {
namespace {

class FillerViewTest : public ::testing::Test {
protected:
    void PlaySettled(const std::string& line) {
        scene.Play(line);
        scene.view->PlayFadeInAni(nullptr);
        scene.Settle();
    }
    // A nut under the game area, resting at the origin.
    FillerView& LooseNut(int32_t color = 1) {
        FillerView* nut = FillerView::Get(scene.area, color);
        EXPECT_NE(nut, nullptr);
        nut->SetInitLocalPos(scene.area, glm::vec3(0.0f), true);
        return *nut;
    }

    testsupport::BoardTestScene scene;
};

TEST_F(FillerViewTest, ASecondPourFirstEndsTheFirstAndEachCallbackRunsOnce) {
    FillerView& nut = LooseNut();
    std::vector<std::string> calls;
    nut.RegisterPourAction([&] { calls.push_back("out 1"); }, [&] { calls.push_back("in 1"); });
    nut.DoPour(0.5f, {0, 3, 0}, {2, 3, 0});
    scene.Seconds(0.2);
    nut.RegisterPourAction([&] { calls.push_back("out 2"); }, [&] { calls.push_back("in 2"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"out 1", "in 1"}));
    // The first pour's pending start went with it: only the second one runs.
    EXPECT_FALSE(nut.IsPourPending());
    nut.DoPour(0.0f, {0, 3, 0}, {2, 3, 0});
    scene.Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"out 1", "in 1", "out 2", "in 2"}));
    EXPECT_NEAR(glm::distance(nut.transform()->position(), nut.GetInitWorldPos()), 0.0f, 1e-4f);
}

TEST_F(FillerViewTest, ANutReleasedInTheMiddleOfAPourNeverCallsBack) {
    for (const double at : {0.05, 0.6}) { // waiting for its start, then in the crossing
        SCOPED_TRACE(at);
        FillerView& nut = LooseNut();
        int32_t calls = 0;
        nut.RegisterPourAction([&] { ++calls; }, [&] { ++calls; });
        nut.DoPour(0.1f, {0, 0.2f, 0}, {9, 0.2f, 0});
        scene.Seconds(at);
        const int32_t before = calls;
        nut.Release();
        scene.Settle();
        EXPECT_EQ(calls, before);
        EXPECT_FALSE(nut.gameObject()->activeSelf());
    }
}

TEST_F(FillerViewTest, AColourIdPastTheListLogsAndKeepsTheLookItHad) {
    FillerView& nut = LooseNut(3);
    const auto before = nut.m_NormalMeshRenderer->sharedMaterials();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0], nut.m_Materials[3]);
    for (const int32_t id : {12, -1}) {
        testsupport::LogCapture log;
        nut.Initialize(id);
        EXPECT_TRUE(log.Contains("InFillerId Out Of FillerColorList!")) << id;
        EXPECT_EQ(nut.m_NormalMeshRenderer->sharedMaterials(), before) << id;
    }
    nut.Initialize(11);
    EXPECT_EQ(nut.m_NormalMeshRenderer->sharedMaterials()[0], nut.m_Materials[11]);
}

// A tap on a bolt whose top nut is still on its way in: the pour's bookkeeping ends at once (the
// target has settled), and the nut turns round to the hover point from where it is.
TEST_F(FillerViewTest, SelectingABoltWhoseTopNutIsStillArrivingSettlesItsPourAtOnce) {
    PlaySettled("3-3|false|1_2,|false");
    scene.TapBolt(0);
    scene.Settle();
    scene.TapBolt(1);
    ASSERT_TRUE(scene.BoltView(1).IsPouringIn());
    scene.Seconds(0.15); // rising above bolt 0
    FillerView& nut = *scene.BoltView(1).FillerViews().back();
    const glm::vec3 onTheWay = nut.transform()->position();
    ASSERT_GT(glm::distance(onTheWay, nut.GetInitWorldPos()), 0.1f);
    scene.TapBolt(1);
    EXPECT_TRUE(scene.Bolt(1).IsSelect());
    EXPECT_FALSE(scene.BoltView(1).IsPouringIn());
    EXPECT_FALSE(scene.BoltView(0).IsPouringOut());
    EXPECT_FALSE(scene.BoltView(1).IsPlayingPourAni());
    EXPECT_EQ(ContainerView::WillPourInEndCount(), 0);
    scene.Settle();
    const glm::vec3 hover = scene.BoltView(1).GetIdleWorldPos(scene.Bolt(1).containerData->Capacity);
    EXPECT_NEAR(glm::distance(nut.transform()->position(), hover), 0.0f, 1e-3f);
    EXPECT_EQ(nut.transform()->parent(), scene.BoltView(1).m_ModelRect.Get());
}

// Bolt 0 holds 1, 2, 3, 3 with the two lower nuts hidden. Both 3s leave; the 2 shows with its
// burst when the second 3 (the one not lifted by the select) is up above the bolt, and the 1
// below it stays hidden.
TEST_F(FillerViewTest, AHiddenNutShowsWhenTheLastNutAboveItHasLeft) {
    scene.Play("4-4|false|1_2_3_3,|false");
    ContainerData& source = *scene.Bolt(0).containerData;
    source.SetLock(2);
    scene.BoltView(0).UpdateFillerViews(&source);
    scene.view->PlayFadeInAni(nullptr);
    scene.Settle();
    const auto nuts = scene.BoltView(0).FillerViews();
    ASSERT_EQ(nuts.size(), 4u);
    EXPECT_EQ(std::vector<bool>({nuts[0]->IsLocked(), nuts[1]->IsLocked(), nuts[2]->IsLocked()}),
              std::vector<bool>({true, true, false}));
    EXPECT_TRUE(nuts[1]->m_UnknownMeshRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(nuts[1]->m_NormalMeshRenderer->gameObject()->activeSelf());

    scene.TapBolt(0);
    scene.Settle();
    scene.TapBolt(1);
    ASSERT_EQ(source.LockLayerCount, 1);
    ASSERT_TRUE(scene.BoltView(0).IsPouringOut());
    EXPECT_TRUE(nuts[1]->IsLocked());
    for (int i = 0; i < 60 && scene.BoltView(0).IsPouringOut(); ++i) {
        EXPECT_TRUE(nuts[1]->IsLocked());
        scene.Frame();
    }
    ASSERT_FALSE(scene.BoltView(0).IsPouringOut());
    EXPECT_FALSE(nuts[1]->IsLocked());
    EXPECT_TRUE(nuts[1]->m_NormalMeshRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(nuts[1]->m_UnknownMeshRenderer->gameObject()->activeSelf());
    EXPECT_TRUE(nuts[1]->m_UnlockEffect->activeSelf());
    EXPECT_TRUE(nuts[0]->IsLocked());
    EXPECT_FALSE(nuts[0]->m_UnlockEffect->activeSelf());
    scene.Seconds(0.85);
    EXPECT_FALSE(nuts[1]->m_UnlockEffect->activeSelf());
}

} // namespace
} // namespace game
