/*
 * These tests run scroll views through simulated input: mouse position, button and wheel are
 * reported to Input, and Frame() lets the scene react before the content's anchored position is
 * read. The fixture builds one vertical view with a content rect, which the first three tests size
 * by hand and the last two leave to a recycling list or grid. Input must be reported before the
 * frame that is to see it, and expected numbers follow from the 300-unit view height.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/UITestScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"

namespace {

using namespace engine;

using testsupport::Rt;

class ScrollRectTest : public testsupport::UITestScene {
protected:
    ScrollRectTest() : UITestScene({200, 400}) {}
    // The base SetUp runs first because the view is parented to its canvas_. Horizontal scrolling
    // is off, so the tests need to follow only y.
    void SetUp() override {
        UITestScene::SetUp();
        GameObject* view = UIObjects::Create("Scroll", canvas_->transform());
        Rt(view)->SetSizeDelta({200, 300});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll_ = view->AddComponent<ScrollRect>();
        scroll_->horizontal = false;
        GameObject* content = UIObjects::Create("Content", view->transform());
        scroll_->SetContent(Rt(content));
    }
    // Presses at the start, moves in equal steps with a frame for each, then releases. From y 150
    // to 250 in 5 steps the pointer moves 20 units per frame, so the view sees a steady motion and
    // not one jump.
    void Drag(const glm::vec2& from, const glm::vec2& to, int steps) {
        Input::ReportMousePosition(from);
        Input::ReportMouseButton(0, true);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::ReportMousePosition(from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        Input::ReportMouseButton(0, false);
        Frame();
    }

    ScrollRect* scroll_ = nullptr;
};

// Content 1200 high, hung from the top of a 300-unit view, rests at y 0 and reaches its lower end
// at 1200 - 300 = 900.
TEST_F(ScrollRectTest, DragScrollsTheListAndInertiaCarriesItOn) {
    RectTransform* content = scroll_->content();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    Frame();
    Drag({100, 150}, {100, 250}, 5);
    const float afterDrag = content->anchoredPosition().y;
    // Most of the 100-unit drag must arrive, but the test doesn't demand all of it.
    EXPECT_GT(afterDrag, 60.0f);
    EXPECT_GT(scroll_->velocity().y, 0.0f);
    for (int i = 0; i < 30; ++i)
        Frame();
    const float coasted = content->anchoredPosition().y;
    EXPECT_GT(coasted, afterDrag);
    for (int i = 0; i < 600; ++i)
        Frame();
    // The comparison is exact: a velocity that is only multiplied by a decay factor would still be
    // a tiny non-zero number here, so it has to be brought to zero outright.
    EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
    EXPECT_LE(content->anchoredPosition().y, 900.0f + 0.5f);
}

// The content starts at its top edge, so a downward drag of 100 goes straight into overscroll: y
// must end between -100 and 0, then return to 0 once released.
TEST_F(ScrollRectTest, ElasticEdgeSpringsBackAfterOverscroll) {
    RectTransform* content = scroll_->content();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    Frame();
    // Pulling down at the top stretches less than the pointer moved.
    Drag({100, 250}, {100, 150}, 5);
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    EXPECT_GT(content->anchoredPosition().y, -100.0f);
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsATenthOfTheViewPerNotchAndStopsAtTheEnds) {
    RectTransform* content = scroll_->content();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    // Clamped rather than elastic, so that the ends can be checked as exact positions with no
    // spring movement in between.
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    Frame();
    // The pointer is placed over the view a frame ahead, as the wheel acts on what lies under it.
    Input::ReportMousePosition({100, 200});
    Frame();
    // Down the wheel, down the list: two notches of a 300-unit view.
    Input::ReportScroll({0, -1});
    Frame();
    Input::ReportScroll({0, -1});
    Frame();
    // One notch is kWheelNotchFraction (0.1) of 300 units at sensitivity 1, so 30 units; two make
    // 60.
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 1e-3f);
    Input::ReportScroll({0, 1});
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 30.0f, 1e-3f);
    // Far past either end, the clamped list stops there.
    Input::ReportScroll({0, 100});
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    Input::ReportScroll({0, -100});
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 900.0f, 1e-3f);
    // Outside the view the wheel moves nothing.
    Input::ReportMousePosition({100, 390});
    Frame();
    Input::ReportScroll({0, 1});
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 900.0f, 1e-3f);
}

TEST_F(ScrollRectTest, RecyclingListKeepsOnlyVisibleItemsAlive) {
    auto* list = scroll_->gameObject()->AddComponent<RecyclingListView>();
    list->SetItemSize({200, 50});
    list->AddTemplate("Row", [](Transform* parent) {
        GameObject* row = UIObjects::Create("Row", parent);
        row->AddComponent<Image>();
        return row;
    });
    std::vector<int32_t> filled;
    list->InitListView(1000, [&filled](RecyclingListView& view, int32_t index) {
        filled.push_back(index);
        return view.NewListViewItem("Row");
    });
    Frame();
    // 1000 rows of 50 units: the content has the full height although few rows exist.
    EXPECT_EQ(scroll_->content()->rect().height, 50000.0f);
    const int32_t created = list->createdItemCount();
    // Six 50-unit rows fill the 300-unit view; the bound leaves room for two more.
    EXPECT_LE(created, 8);
    EXPECT_EQ(list->shownIndices().front(), 0);
    Drag({100, 100}, {100, 300}, 4);
    // Ends the inertia of the drag, so the list stands still for the checks that follow.
    scroll_->StopMovement();
    Frame();
    // 200 units of drag are four rows of 50; a first index of at least 3 allows for some lost
    // movement.
    EXPECT_GT(list->shownIndices().front(), 2);
    // Scrolling reused rows instead of making new ones.
    EXPECT_LE(list->createdItemCount(), created + 1);
    list->MovePanelToItemIndex(500);
    Frame();
    EXPECT_EQ(list->shownIndices().front(), 500);
    ASSERT_NE(list->GetShownItemByIndex(500), nullptr);
    // The same corner of the row and of the view is compared in world space, which shows that the
    // row is aligned with the view and not merely visible.
    EXPECT_NEAR(Rt(list->GetShownItemByIndex(500))->GetWorldCorners()[1].y,
                Rt(scroll_->gameObject())->GetWorldCorners()[1].y, 0.5f);
}

TEST_F(ScrollRectTest, GridViewTellsRowsAndColumns) {
    auto* grid = scroll_->gameObject()->AddComponent<RecyclingGridView>();
    grid->SetItemSize({100, 100});
    grid->SetColumnCount(2);
    grid->AddTemplate("Cell", [](Transform* parent) { return UIObjects::Create("Cell", parent); });
    std::vector<glm::ivec2> cells;
    grid->InitGridView(9, [&cells](RecyclingGridView& view, int32_t, int32_t row, int32_t col) {
        cells.emplace_back(row, col);
        return view.NewListViewItem("Cell");
    });
    Frame();
    // Nine cells in two columns need five rows, the last half empty: 5 * 100 = 500.
    EXPECT_EQ(scroll_->content()->rect().height, 500.0f);
    // Three rows of two cells fill the view. The assertion also stops the test before cells[3]
    // could be read out of range.
    ASSERT_GE(cells.size(), 6u);
    EXPECT_EQ(cells[0], glm::ivec2(0, 0));
    // Cells are filled row by row: index 3 is 3 / 2 = row 1, 3 % 2 = column 1.
    EXPECT_EQ(cells[3], glm::ivec2(1, 1));
}

} // namespace
