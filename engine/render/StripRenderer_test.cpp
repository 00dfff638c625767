/*
 * Checks lines and trails by their stored points and by pixels read back after a step. The pixel
 * positions assume the origin at (80, 60), 30 pixels to a unit and y upwards. The trail test also
 * relies on fixed steps of 1/60 s, since its points expire by age.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/testing/RenderTestScenes.h"
#include "engine/render/testing/RenderTest.h"

namespace {

using namespace engine;

using testsupport::MakeOrthoCamera;

class StripRendererTest : public testsupport::RenderTest {};

TEST_F(StripRendererTest, LineRunsThroughItsPointsWithItsGradientAndWidth) {
    MakeOrthoCamera();
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line->SetStartWidth(0.6f);
    line->SetEndWidth(0.2f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());
    player().Step(1.0 / 60.0);
    // Pixels 25 and 135 are x = -1.83 and 1.83, just inside the ends at -2 and 2, where the
    // gradient is still nearly pure.
    const Color left = PixelAt(25, 60);
    EXPECT_GT(left.r, 0.8f);
    EXPECT_LT(left.b, 0.2f);
    const Color right = PixelAt(135, 60);
    EXPECT_GT(right.b, 0.8f);
    EXPECT_LT(right.r, 0.2f);
    // 0.6 units thick at its start (18 pixels), 0.2 at its end (6 pixels).
    EXPECT_GT(PixelAt(25, 60 + 7).r, 0.5f);
    // Seven pixels is 0.23 units: within the half width near the start, about 0.29, but beyond the
    // one near the end, about 0.11.
    EXPECT_LT(PixelAt(135, 60 + 7).b, 0.1f);
    EXPECT_LT(PixelAt(80, 100).r + PixelAt(80, 100).b, 0.05f);
}

TEST_F(StripRendererTest, LocalLineFollowsItsObjectAndOutOfRangeIndicesAreIgnored) {
    MakeOrthoCamera();
    GameObject* go = GameObject::Create("Line");
    go->transform()->SetPosition({0, 1, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetPositionCount(2);
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    // Index 5 is past the two positions: the write must not grow the line, and reading it back
    // gives zero.
    line->SetPosition(5, {9, 9, 9});
    line->SetWidthMultiplier(0.3f);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(5), glm::vec3(0.0f));
    player().Step(1.0 / 60.0);
    EXPECT_GT(PixelAt(80, 90).r, 0.9f); // y = 1
    // The line would show here if its local points were taken as world ones.
    EXPECT_LT(PixelAt(80, 60).r, 0.1f);
    const Bounds b = line->bounds();
    EXPECT_NEAR(b.center.y, 1.0f, 1e-4f);
}

TEST_F(StripRendererTest, TrailKeepsTheLastSecondsAndFadesAlongItsGradient) {
    MakeOrthoCamera();
    GameObject* go = GameObject::Create("Comet");
    go->transform()->SetPosition({-2, 0, 0});
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    // Less than the 0.1 units moved per step, so the threshold does not hold back new points.
    trail->SetMinVertexDistance(0.05f);
    trail->SetStartWidth(0.4f);
    trail->SetEndWidth(0.4f);
    trail->SetColorGradient(Gradient::TwoColor({0, 1, 0, 1}, {1, 0, 0, 1}));
    // 6 units a second to the right for 0.5 s.
    for (int i = 0; i < 30; ++i) {
        // Stepping before moving records the starting point at x = -2. The last step, after the
        // loop, then sees the object at x = 1.
        player().Step(1.0 / 60.0);
        go->transform()->SetPosition(go->transform()->position() + glm::vec3(0.1f, 0, 0));
    }
    player().Step(1.0 / 60.0);
    // The object is at x = 1; its oldest point at about x = -2 has just gone.
    EXPECT_LE(trail->positionCount(), 31);
    // 0.5 s at 60 steps a second is 30 intervals; the range of 29 to 31 allows for rounding at the
    // age limit.
    EXPECT_GE(trail->positionCount(), 29);
    EXPECT_GT(trail->GetPosition(0).x, -2.0f + 0.05f);
    // The gradient starts at the object, so the newest end is green and the oldest red.
    const Color head = PixelAt(80 + 28, 60); // x just behind 1
    EXPECT_GT(head.g, 0.8f);
    const Color tail = PixelAt(80 - 50, 60); // x about -1.7: old
    EXPECT_GT(tail.r, 0.6f);
    EXPECT_LT(PixelAt(80 + 45, 60).g, 0.1f); // ahead of the object
    trail->SetEmitting(false);
    // With emission off no points are added, and these frames outlast the 0.5 s lifetime of those
    // left.
    player().StepFrames(40);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEmitting(true);
    player().Step(1.0 / 60.0);
    trail->Clear();
    // Clear must empty the trail at once, without waiting for another step.
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
