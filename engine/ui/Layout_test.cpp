#include "engine/core/Seam.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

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

RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(400, 400); }
    void TearDown() override { engine::Seam<Screen::State>::Reset(); }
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
    v->padding = {10, 10, 5, 5};
    v->spacing = 4;
    v->childForceExpandHeight = false;
    auto* fit = group->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* a = Child(group->transform(), 50, 20);
    GameObject* b = Child(group->transform(), 50, 30);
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
    b->GetComponent<LayoutElement>()->flexibleWidth = 1;
    player_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(Rt(a)->rect().width, 50);
    EXPECT_FLOAT_EQ(Rt(b)->rect().width, 250);
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    GameObject* group = UIObjects::Create("Grid", canvas->transform());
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

} // namespace
