/*
 * Runs SafeAdaptHandler through a real player step and compares the rectangle before and after. A
 * table covers the supported pairs of type and location on one fixed screen, and a separate test
 * covers the refused pair. Both put their own ScreenAdapter into the seam before the handler
 * starts, since the handler reads the shared instance, and clear it afterwards.
 */
#include "game/framework/ui/SafeAdaptHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/ui/UIObjects.h"
#include "game/framework/ui/ScreenAdapter.h"

namespace game {
namespace {

// One row of the table; the name becomes the suffix of the test's name.
struct SafeCase {
    const char* name;
    SafeAdaptType type;
    SafeAdaptLocation location;
    float pivotY;
    // Expected size delta y and anchored position y from size 200 at position 0.
    float size;
    float pos;
};

// A 1440 by 3200 screen with a bottom cut-out of 72 and a top one of 90 canvas units.
class SafeAdaptHandlerTable : public ::testing::TestWithParam<SafeCase> {
protected:
    // The width fit gives 1080 / 1440 = 0.75 canvas units per pixel. The bottom is 96 * 0.75 = 72,
    // and the top is what remains of the unsafe height: (3200 - 2984) * 0.75 - 72 = 90.
    void SetUp() override {
        engine::Seam<ScreenAdapter::State>::Get().adapter = std::make_unique<ScreenAdapter>(
            ScreenAdapter::ScreenMetrics{1440, 3200, 560, {0, 96, 1440, 2984}});
    }
    void TearDown() override { engine::Seam<ScreenAdapter::State>::Reset(); }
    engine::Player player;
};

TEST_P(SafeAdaptHandlerTable, AdjustsTheRectangleOnceWhenItStarts) {
    const SafeCase& c = GetParam();
    engine::GameObject* go = engine::UIObjects::Create("Bar");
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetPivot({0.5f, c.pivotY});
    rt->SetSizeDelta({300, 200});
    // Width 300 and x = 10 are nonzero so that a stray horizontal change would show.
    rt->SetAnchoredPosition({10, 0});
    auto* handler = go->AddComponent<SafeAdaptHandler>();
    // Set after the component is added but before the first step, because Start runs within that
    // step and reads both fields then.
    handler->m_Type = c.type;
    handler->m_Location = c.location;
    // Edges relative to the anchors: with pivot 0.5 and height 200 they lie at -100 and 100.
    const float bottomBefore = rt->anchoredPosition().y - c.pivotY * rt->sizeDelta().y;
    const float topBefore = bottomBefore + rt->sizeDelta().y;
    player.Step(1.0 / 60.0);
    EXPECT_NEAR(rt->sizeDelta().y, c.size, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, c.pos, 1e-3f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 10);
    const float bottom = rt->anchoredPosition().y - c.pivotY * rt->sizeDelta().y;
    const float top = bottom + rt->sizeDelta().y;
    // Besides the numbers, the edge that should stand still is checked: the top when growing at
    // the top or shrinking at the bottom, the bottom when shrinking at the top.
    if (c.type == SafeAdaptType::IncreaseArea && c.location == SafeAdaptLocation::Top) {
        EXPECT_NEAR(top, topBefore, 1e-3f);
    }
    if (c.type == SafeAdaptType::ReduceArea && c.location == SafeAdaptLocation::Bottom) {
        EXPECT_NEAR(top, topBefore, 1e-3f);
    }
    if (c.type == SafeAdaptType::ReduceArea && c.location == SafeAdaptLocation::Top) {
        EXPECT_NEAR(bottom, bottomBefore, 1e-3f);
    }
    // A second run would show here: MoveTop would go from -90 to -180.
    player.Step(1.0 / 60.0);
    EXPECT_NEAR(rt->anchoredPosition().y, c.pos, 1e-3f) << "applied once only";
}

// The rows with pivot 1 and 0 grow without moving, since the pivot lies on the edge that stays.
// ReduceCenter takes off both cut-outs, 200 - 162 = 38, and moves by -45 + 36 = -9.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAdaptHandlerTable,
    ::testing::Values(
        SafeCase{"MoveTop", SafeAdaptType::Move, SafeAdaptLocation::Top, 0.5f, 200, -90},
        SafeCase{"MoveCenter", SafeAdaptType::Move, SafeAdaptLocation::Center, 0.5f, 200, -9},
        SafeCase{"MoveBottom", SafeAdaptType::Move, SafeAdaptLocation::Bottom, 0.5f, 200, 72},
        SafeCase{"IncreaseTop", SafeAdaptType::IncreaseArea, SafeAdaptLocation::Top, 1.0f, 290, 0},
        SafeCase{"IncreaseTopMidPivot", SafeAdaptType::IncreaseArea, SafeAdaptLocation::Top, 0.5f, 290, -45},
        SafeCase{"IncreaseBottom", SafeAdaptType::IncreaseArea, SafeAdaptLocation::Bottom, 0.0f, 272, 0},
        SafeCase{"ReduceTop", SafeAdaptType::ReduceArea, SafeAdaptLocation::Top, 0.5f, 110, -45},
        SafeCase{"ReduceCenter", SafeAdaptType::ReduceArea, SafeAdaptLocation::Center, 0.5f, 38, -9},
        SafeCase{"ReduceBottom", SafeAdaptType::ReduceArea, SafeAdaptLocation::Bottom, 0.5f, 128, 36}),
    [](const ::testing::TestParamInfo<SafeCase>& info) { return std::string(info.param.name); });

// Growing around the centre has no branch of its own, so it logs an error and the height stays at
// 200.
TEST(SafeAdaptHandlerCenter, IncreasingBothCutOutsIsRefused) {
    engine::Seam<ScreenAdapter::State>::Get().adapter =
        std::make_unique<ScreenAdapter>(ScreenAdapter::ScreenMetrics{1440, 3200, 560, {0, 96, 1440, 2984}});
    engine::Player player;
    testsupport::LogCapture log;
    engine::GameObject* go = engine::UIObjects::Create("Bar");
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta({300, 200});
    auto* handler = go->AddComponent<SafeAdaptHandler>();
    handler->m_Type = SafeAdaptType::IncreaseArea;
    handler->m_Location = SafeAdaptLocation::Center;
    player.Step(1.0 / 60.0);
    EXPECT_TRUE(log.Contains("[AdaptUtil]: Invalid safe adapt type"));
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, 200);
    // Done by hand because this test has no fixture to clear the adapter.
    engine::Seam<ScreenAdapter::State>::Reset();
}

} // namespace
} // namespace game
