/*
 * Checks layout end to end: each test builds a small canvas tree, steps the player one frame and
 * compares the resulting rects. Nothing calls the rebuild directly, so registration, ordering and
 * placing are all exercised together. Positions are compared as differences between world corners,
 * which keeps them independent of where the canvas puts the group. Corner 0 is the lower left and
 * corner 1 the upper left.
 */
#include "engine/core/Seam.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIObjects.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// Unchecked cast, so pass only objects that have a RectTransform, as those from UIObjects::Create
// do here.
RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(400, 400); }
    // The screen size is shared state; resetting it keeps 400 by 400 from reaching other tests.
    void TearDown() override { engine::Seam<Screen::State>::Reset(); }
    // Sets only the preferred sizes. Minimum and flexible stay at -1, so they resolve to 0 and the
    // child takes spare room only if the group forces it or a test sets a share.
    GameObject* Child(Transform* parent, float w, float h) {
        GameObject* c = UIObjects::Create("Item", parent);
        auto* e = c->AddComponent<LayoutElement>();
        e->preferredWidth = w;
        e->preferredHeight = h;
        return c;
    }
    Player player_;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndTheFitterSizesTheGroup) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    GameObject* group = UIObjects::Create("Group", canvas->transform());
    auto* v = group->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 10 at the sides, 5 above and below.
    v->padding = {10, 10, 5, 5};
    v->spacing = 4;
    v->childForceExpandHeight = false;
    auto* fit = group->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* a = Child(group->transform(), 50, 20);
    GameObject* b = Child(group->transform(), 50, 30);
    // The inactive child must add neither its 40 nor a second gap of 4, so the height stays 64.
    Child(group->transform(), 50, 40)->SetActive(false);
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(Rt(group)->rect().height, 5 + 20 + 4 + 30 + 5);
    const float top = Rt(group)->GetWorldCorners()[1].y;
    EXPECT_FLOAT_EQ(top - Rt(a)->GetWorldCorners()[1].y, 5.0f);
    EXPECT_FLOAT_EQ(top - Rt(b)->GetWorldCorners()[1].y, 5 + 20 + 4);
    // Width is controlled and expanded to the group's inner width.
    EXPECT_FLOAT_EQ(Rt(a)->rect().width, Rt(group)->rect().width - 20);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleWidth) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    GameObject* group = UIObjects::Create("Row", canvas->transform());
    Rt(group)->SetSizeDelta({300, 50});
    auto* h = group->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    GameObject* a = Child(group->transform(), 50, 50);
    GameObject* b = Child(group->transform(), 50, 50);
    // The only share in the row. The two preferred widths use 100 of 300, and the spare 200 all
    // goes to this child.
    b->GetComponent<LayoutElement>()->flexibleWidth = 1;
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(Rt(a)->rect().width, 50);
    EXPECT_FLOAT_EQ(Rt(b)->rect().width, 250);
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    GameObject* group = UIObjects::Create("Grid", canvas->transform());
    // Two cells of 100 and one gap of 20 fill the 220 exactly, so the third child starts a second
    // row, 120 further down.
    Rt(group)->SetSizeDelta({220, 220});
    auto* g = group->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {20, 20};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(UIObjects::Create("Cell", group->transform()));
    player_.Step(1.0 / 60.0);
    const auto corner = Rt(group)->GetWorldCorners()[1];
    EXPECT_FLOAT_EQ(Rt(cells[1])->GetWorldCorners()[1].x - corner.x, 120);
    EXPECT_FLOAT_EQ(corner.y - Rt(cells[2])->GetWorldCorners()[1].y, 120);
    EXPECT_FLOAT_EQ(Rt(cells[2])->GetWorldCorners()[1].x - corner.x, 0);
}

TEST_F(LayoutTest, ChangesDeepInTheTreeRelayOutOnTheNextFrame) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    Transform* deep = canvas->transform();
    for (const char* name : {"Screen", "Panel", "Body"})
        deep = UIObjects::Create(name, deep)->transform();
    GameObject* list = UIObjects::Create("List", deep);
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* a = Child(list->transform(), 50, 20);
    GameObject* b = Child(list->transform(), 50, 30);
    const auto gapAboveB = [&] { return Rt(list)->GetWorldCorners()[1].y - Rt(b)->GetWorldCorners()[1].y; };
    player_.Step(1.0 / 60.0);
    ASSERT_FLOAT_EQ(Rt(list)->rect().height, 50);
    ASSERT_FLOAT_EQ(gapAboveB(), 20);

    // One change to the list and what the next frame must show. The changes are applied in order
    // to the same tree, so each expectation builds on the cases before it; moving one alters the
    // numbers after it.
    struct Case {
        const char* name;
        std::function<void()> change;
        float height;
        float gapAboveB;
    };
    // Declared outside the cases because one lambda creates the child and a later one destroys it,
    // both through this captured variable.
    GameObject* c = nullptr;
    // The heights follow from the children left: 45 + 30 = 75, then 85 with the added 10, 40
    // without the first child, 30 after the added one is destroyed, 75 when the first returns with
    // its changed 45, and 85 with padding of 5 at both ends. The gap above b is what precedes it,
    // so it drops to 0 while the first child is inactive.
    const std::vector<Case> cases = {
        {"a child asks for more", [&] { a->GetComponent<LayoutElement>()->preferredHeight = 45; }, 75, 45},
        {"a child is added", [&] { c = Child(list->transform(), 50, 10); }, 85, 45},
        {"a child goes inactive", [&] { a->SetActive(false); }, 40, 0},
        {"a child is destroyed", [&] { DestroyImmediate(c); }, 30, 0},
        {"a child comes back", [&] { a->SetActive(true); }, 75, 45},
        {"the group's padding changes", [&] { v->padding = {0, 0, 5, 5}; }, 85, 50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.change();
        player_.Step(1.0 / 60.0);
        EXPECT_FLOAT_EQ(Rt(list)->rect().height, k.height);
        EXPECT_FLOAT_EQ(gapAboveB(), k.gapAboveB);
    }
}

// The inner group wants 20 + 25 = 45, and the outer one 45 + 30 = 75. The tail can only sit 45
// down if the outer layout already knows the inner height within the same frame, which it gets by
// asking the nested group for its preferred size.
TEST_F(LayoutTest, NestedFittersSizeInnerGroupsBeforeOuterOnesPlaceThem) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    GameObject* outer = UIObjects::Create("Outer", canvas->transform());
    outer->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    outer->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Built outer first, so the inner layouts are enabled after the outer ones.
    GameObject* inner = UIObjects::Create("Inner", outer->transform());
    GameObject* tail = Child(outer->transform(), 50, 30);
    inner->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    inner->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(inner->transform(), 50, 20);
    Child(inner->transform(), 50, 25);
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(Rt(inner)->rect().height, 45);
    EXPECT_FLOAT_EQ(Rt(outer)->rect().height, 75);
    EXPECT_FLOAT_EQ(Rt(outer)->GetWorldCorners()[1].y - Rt(tail)->GetWorldCorners()[1].y, 45);
}

TEST_F(LayoutTest, LayoutComponentsActOnlyWhileEnabledOnActiveObjects) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    GameObject* row = UIObjects::Create("Row", canvas->transform());
    // Inactive before the group is added, so the first step must leave the children where they
    // were created.
    row->SetActive(false);
    Rt(row)->SetSizeDelta({300, 50});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    Child(row->transform(), 50, 50);
    GameObject* b = Child(row->transform(), 50, 50);
    // Distance from the row's left edge to b's. It starts at (300 - 100) / 2 = 100 and becomes 50
    // once the row places b after its first child.
    const auto bLeft = [&] { return Rt(b)->GetWorldCorners()[0].x - Rt(row)->GetWorldCorners()[0].x; };
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(bLeft(), 100); // untouched: 100 wide, centred on its anchors
    row->SetActive(true);
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(bLeft(), 50);
    h->SetEnabled(false);
    // Changed while the group is disabled, so the gap must show only after it is enabled again: 50
    // + 10 = 60.
    h->spacing = 10;
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(bLeft(), 50);
    h->SetEnabled(true);
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(bLeft(), 60);
    // Once gone, nothing puts a moved child back.
    DestroyImmediate(h);
    Rt(b)->SetAnchoredPosition(Rt(b)->anchoredPosition() + glm::vec2(7, 0));
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(bLeft(), 67);
}

} // namespace
