/*
 * Checks the rect arithmetic with small trees of rects whose expected numbers can be worked out by
 * hand. The tests build parents and children through Make, change a size, pivot, anchor or parent,
 * then read back rects, offsets and positions. Several change the parent after the child is set
 * up, which exercises the notices passed down from parent to child.
 */
#include "engine/core/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

namespace {

using namespace engine;

class RectTransformTest : public ::testing::Test {
protected:
    // A rect made without a parent measures against an empty rect, so its size delta is its size.
    RectTransform* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->ReplaceTransform<RectTransform>();
    }
    // Part of the fixture, so each test gets a new one, built before its body runs.
    Player player_;
};

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    RectTransform* parent = Make("Parent");
    parent->SetSizeDelta({400, 200});
    RectTransform* child = Make("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({-20, -20});
    EXPECT_EQ(child->rect().size(), glm::vec2(380, 180));
    // The child isn't touched again: its size follows from the parent at the next read, 600 - 20
    // and 300 - 20.
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->rect().size(), glm::vec2(580, 280));
    // The delta of -20 is split evenly by the centred pivot, 10 on each side.
    EXPECT_EQ(child->offsetMin(), glm::vec2(10, 10));
    EXPECT_EQ(child->offsetMax(), glm::vec2(-10, -10));
}

TEST_F(RectTransformTest, MovingAStretchedRectUnderANewParentKeepsItsChildrenAtTheirAnchors) {
    // Built loose (a stretched root of no size), then put under a screen-sized layer.
    RectTransform* screen = Make("Screen");
    screen->SetAnchorMin({0, 0});
    screen->SetAnchorMax({1, 1});
    screen->SetSizeDelta({0, 0});
    RectTransform* header = Make("Header", screen);
    header->SetAnchorMin({0, 1});
    header->SetAnchorMax({1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({0, 200});
    // The screen is still 0 by 0, so the header's reference is the origin and its local y is -40.
    header->SetAnchoredPosition({0, -40});
    RectTransform* layer = Make("Layer");
    layer->SetSizeDelta({1080, 1920});
    // The screen's rect goes from empty to 1080 by 1920, and that difference is what moves the
    // header.
    screen->SetParent(layer, false);
    EXPECT_EQ(header->rect().size(), glm::vec2(1080, 200));
    EXPECT_EQ(header->anchoredPosition(), glm::vec2(0, -40));
    // The screen's top edge is at 1920 / 2 = 960, and 960 - 40 = 920.
    EXPECT_FLOAT_EQ(header->localPosition().y, 920.0f);
    // Back out of the layer: the header returns to the empty rect's top edge.
    screen->SetParent(nullptr, false);
    EXPECT_EQ(header->anchoredPosition(), glm::vec2(0, -40));
    EXPECT_FLOAT_EQ(header->localPosition().y, -40.0f);
}

TEST_F(RectTransformTest, CornerAnchoredChildKeepsItsAnchoredPositionWhenTheParentGrows) {
    RectTransform* parent = Make("Parent");
    parent->SetSizeDelta({400, 200});
    RectTransform* child = Make("Child", parent);
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({50, 50});
    child->SetAnchoredPosition({-25, -25});
    // The parent's upper right corner is at (200, 100) from its centre, and the child's pivot sits
    // 25 inside it on both axes.
    EXPECT_EQ(glm::vec2(child->localPosition()), glm::vec2(175, 75));
    parent->SetSizeDelta({800, 400});
    EXPECT_EQ(child->anchoredPosition(), glm::vec2(-25, -25));
    // The corner moved to (400, 200), so the local position shifted by (200, 100) while the
    // anchored one stayed.
    EXPECT_EQ(glm::vec2(child->localPosition()), glm::vec2(375, 175));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndEdgeInsets) {
    RectTransform* parent = Make("Parent");
    parent->SetSizeDelta({400, 200});
    RectTransform* child = Make("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0.5f, 1});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_EQ(child->rect().size(), glm::vec2(300, 50));
    // Horizontally the anchors supply 400 * 0.5 = 200, leaving 100; vertically they supply all
    // 200, so 50 needs -150.
    EXPECT_EQ(child->sizeDelta(), glm::vec2(100, -150));
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    const auto corners = child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 90.0f); // 10 below the parent's top at +100
    // The lower edge is the height of 40 below the upper one.
    EXPECT_FLOAT_EQ(corners[0].y, 50.0f);
}

// With the pivot at the upper left corner, the rect reaches 100 to the right of the origin and 40
// below it.
TEST_F(RectTransformTest, PivotChangesMoveTheRectAroundTheAnchoredPoint) {
    RectTransform* rt = Make("Solo");
    rt->SetSizeDelta({100, 40});
    rt->SetPivot({0, 1});
    const Rect r = rt->rect();
    EXPECT_EQ(r.min(), glm::vec2(0, -40));
    EXPECT_EQ(r.max(), glm::vec2(100, 0));
}

} // namespace
