/*
 * Checks that the drawer samples its curve into the line renderer as the player steps, and that
 * its static cubic formula weights the four points as a Bezier curve should. The fixture puts both
 * components on one object; the tests change the drawer's public fields, step the player and read
 * the line's positions back. The formula itself is tested without a player or objects.
 */
#include "game/shell/render/BezierDrawer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class BezierDrawerTest : public ::testing::Test {
protected:
    BezierDrawerTest() {
        engine::GameObject* go = engine::GameObject::Create("Curve");
        line = go->AddComponent<engine::LineRenderer>();
        drawer = go->AddComponent<BezierDrawer>();
        // The two ends come first and the two control points after them, so p3 is (9, 0, 3).
        drawer->SetPoints({0, 0, 0}, {9, 0, 3}, {0, 6, 0}, {9, 6, 0});
    }
    engine::Player player;
    engine::LineRenderer* line = nullptr;
    BezierDrawer* drawer = nullptr;
};

TEST_F(BezierDrawerTest, ThirtySegmentsGiveThirtyOnePointsFromStartToEnd) {
    player.Step(1.0 / 60.0);
    ASSERT_EQ(line->positionCount(), 31);
    EXPECT_EQ(line->GetPosition(0), drawer->p0);
    EXPECT_EQ(line->GetPosition(30), drawer->p3);
    // Point 15 of 30 segments lies at t = 0.5, where the ends weigh 1/8 and the controls 3/8: y =
    // 6 * 3/8 + 6 * 3/8 = 4.5 and z = 3 * 1/8 = 0.375.
    const glm::vec3 mid = line->GetPosition(15);
    EXPECT_NEAR(mid.x, 4.5f, 1e-5f);
    EXPECT_NEAR(mid.y, 4.5f, 1e-5f);
    EXPECT_NEAR(mid.z, 0.375f, 1e-5f);
}

TEST_F(BezierDrawerTest, TheLineFollowsPointsMovedLater) {
    player.Step(1.0 / 60.0);
    drawer->p3 = {20, 0, 0};
    player.Step(1.0 / 60.0);
    EXPECT_EQ(line->GetPosition(30), glm::vec3(20, 0, 0));
}

TEST_F(BezierDrawerTest, FewerThanOneSegmentDrawsOneWithOneErrorLine) {
    testsupport::LogCapture log;
    drawer->segmentCount = 0;
    player.StepFrames(3, 1.0 / 60.0);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), drawer->p0);
    EXPECT_EQ(line->GetPosition(1), drawer->p3);
    EXPECT_EQ(log.Errors(), 1);
    // A second bad count still draws one segment but logs nothing new, so the total stays at one.
    drawer->segmentCount = -4;
    player.Step(1.0 / 60.0);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(log.Errors(), 1);
}

TEST(BezierDrawerMath, CubicPointWeights) {
    const glm::vec3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(0, 0, 1);
    EXPECT_EQ(BezierDrawer::GetCubicBezierPoint(0.0f, a, b, c, d), a);
    EXPECT_EQ(BezierDrawer::GetCubicBezierPoint(1.0f, a, b, c, d), d);
    const glm::vec3 p = BezierDrawer::GetCubicBezierPoint(0.5f, a, b, c, d);
    EXPECT_FLOAT_EQ(p.x, 0.375f);
    EXPECT_FLOAT_EQ(p.y, 0.375f);
    EXPECT_FLOAT_EQ(p.z, 0.125f);
}

} // namespace
} // namespace game
