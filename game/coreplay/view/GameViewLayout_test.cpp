// The board's layouts: the automatic rows, every special layout the shipped special levels use,
// the scale that fits a board into the game area, and where each bolt ends up.
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/coreplay/level/LevelLineParser.h"
#include "game/coreplay/testing/BoardTestScene.h"
#include "game/coreplay/testing/ShippedLevelText.h"
#include "game/coreplay/view/GameView.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

using Rows = std::vector<int32_t>;

struct AutoCase {
    int32_t count;
    Rows rows;
    glm::vec2 spacing;
    float padding;
};

TEST(GameViewLayout, AutomaticRowsKeepUpperRowsNoShorterThanLowerOnes) {
    const std::vector<AutoCase> cases = {
        {1, {1}, {40, 100}, 40},          {3, {3}, {40, 100}, 40},
        {4, {2, 2}, {40, 100}, 40},       {7, {4, 3}, {40, 100}, 40},
        {8, {4, 4}, {40, 100}, 40},       {9, {3, 3, 3}, {40, 100}, 40},
        {12, {4, 4, 4}, {40, 100}, 40},   {13, {5, 4, 4}, {20, 100}, 32},
        {15, {5, 5, 5}, {20, 100}, 32},   {16, {4, 4, 4, 4}, {20, 100}, 32},
        {24, {6, 6, 6, 6}, {20, 100}, 32}, {25, {5, 5, 5, 5, 5}, {20, 100}, 32},
        {27, {6, 6, 5, 5, 5}, {20, 100}, 32},
    };
    for (const AutoCase& c : cases) {
        const BoardLayout layout = GameView::ChooseLayout(LevelKind::MainLevel, 4, c.count);
        EXPECT_EQ(layout.rows, c.rows) << c.count << " bolts";
        EXPECT_EQ(layout.spacing, c.spacing) << c.count << " bolts";
        EXPECT_EQ(layout.padding, c.padding) << c.count << " bolts";
        EXPECT_FALSE(layout.indexFunc) << c.count << " bolts";
    }
}

struct SpecialCase {
    int32_t maxCapacity;
    int32_t count;
    Rows rows;
    std::vector<int32_t> slots; // the place of each container, empty for "container i takes place i"
    glm::vec2 spacing;
    float padding;
};

const std::vector<SpecialCase>& SpecialCases() {
    static const std::vector<SpecialCase> cases = {
        {6, 7, {2, 3, 2}, {}, {180, -110}, 40},
        {8, 7, {5, 5, 5}, {6, 7, 8, 0, 4, 5, 9}, {20, -265}, 32},
        {3, 8, {3, 2, 3}, {}, {120, 60}, 120},
        {3, 12, {4, 4, 4}, {0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11}, {40, 60}, 40},
        {3, 10, {3, 4, 3}, {}, {40, 60}, 40},
        {3, 15, {5, 5, 5}, {}, {20, 60}, 32},
        {4, 18, {6, 6, 6}, {}, {10, 100}, 12},
        {3, 24, {6, 6, 6, 6}, {}, {10, 100}, 12},
    };
    return cases;
}

TEST(GameViewLayout, SpecialLevelsTakeTheirFixedLayoutsAndMainLevelsNever) {
    for (const SpecialCase& c : SpecialCases()) {
        const std::string name = std::to_string(c.count) + " bolts of at most " + std::to_string(c.maxCapacity);
        const BoardLayout special = GameView::ChooseLayout(LevelKind::SpecialLevel, c.maxCapacity, c.count);
        EXPECT_EQ(special.rows, c.rows) << name;
        EXPECT_EQ(special.spacing, c.spacing) << name;
        EXPECT_EQ(special.padding, c.padding) << name;
        for (int32_t i = 0; i < c.count; ++i) {
            const int32_t slot = special.indexFunc ? special.indexFunc(i) : i;
            EXPECT_EQ(slot, c.slots.empty() ? i : c.slots[static_cast<size_t>(i)]) << name << ", container " << i;
        }
        const BoardLayout main = GameView::ChooseLayout(LevelKind::MainLevel, c.maxCapacity, c.count);
        EXPECT_EQ(main.rows, GameView::ChooseLayout(LevelKind::MainLevel, 1, c.count).rows) << name;
        EXPECT_FALSE(main.indexFunc) << name;
    }
    // The same seven bolts of six: rows 2, 3, 2 on a special level, automatic rows 4, 3 on a main one.
    EXPECT_EQ(GameView::ChooseLayout(LevelKind::MainLevel, 6, 7).rows, (Rows{4, 3}));
    // A special level that matches no line gets the automatic rows.
    EXPECT_EQ(GameView::ChooseLayout(LevelKind::SpecialLevel, 5, 7).rows, (Rows{4, 3}));
}

// Every shipped special level is laid out by a fixed layout or by the automatic rows, and each
// fixed layout a shipped special level picks is one of the table's lines above.
TEST(GameViewLayout, EveryShippedSpecialLevelGetsAPlaceForEachBolt) {
    std::set<std::pair<int32_t, int32_t>> shapes;
    for (int32_t file = 1; file <= 2; ++file) {
        const std::string text = testsupport::ShippedLevelText("listlevels/speciallevel",
                                                               std::to_string((file - 1) * 100 + 1) + ".bytes")
                                     .value_or("");
        ASSERT_FALSE(text.empty());
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.empty()) continue;
            PlayingLevelData data;
            std::string error;
            ASSERT_TRUE(LevelLineParser::Parse(line, data, error)) << line << ": " << error;
            // Special levels come after the eighth win, so their boards have the extra bolt too.
            const auto count = static_cast<int32_t>(data.Capacities.size()) + 1;
            shapes.insert({data.MaxCapacity, count});
            const BoardLayout layout = GameView::ChooseLayout(LevelKind::SpecialLevel, data.MaxCapacity, count);
            int32_t places = 0;
            for (int32_t r : layout.rows) places += r;
            std::set<int32_t> used;
            for (int32_t i = 0; i < count; ++i) used.insert(layout.indexFunc ? layout.indexFunc(i) : i);
            EXPECT_EQ(static_cast<int32_t>(used.size()), count) << line;
            EXPECT_LT(*used.rbegin(), places) << line;
        }
    }
    std::string seen;
    for (const auto& [m, n] : shapes) seen += " " + std::to_string(n) + "x" + std::to_string(m);
    int32_t fixedUsed = 0;
    for (const SpecialCase& c : SpecialCases()) fixedUsed += shapes.contains({c.maxCapacity, c.count}) ? 1 : 0;
    EXPECT_GT(fixedUsed, 0) << "no shipped special level uses a fixed layout; shapes:" << seen;
}

TEST(GameViewLayout, TheScaleFitsTheTighterSideAndNeverEnlarges) {
    const glm::vec2 cell = GameView::GetSize(4);
    EXPECT_NEAR(cell.y, 538.0f - 4 * 63 * 0.8660254f, 1e-3f);
    EXPECT_EQ(cell.x, 200.0f);
    // Five in a row: width 2 * 32 + 5 * 200 + 4 * 20 = 1144 on a 1000-wide area.
    EXPECT_NEAR(GameView::GetScaleFor({1000, 1300}, {5, 5, 5}, cell, {20, 100}, 32), 1000.0f / 1144.0f, 1e-5f);
    // Four rows of the tallest bolt: height 4 * 538 + 3 * 100 = 2452 on a 1300-high area.
    EXPECT_NEAR(GameView::GetScaleFor({1000, 1300}, {2, 2, 2, 2}, GameView::GetSize(8), {40, 100}, 40),
                1300.0f / 2452.0f, 1e-5f);
    EXPECT_EQ(GameView::GetScaleFor({5000, 5000}, {3}, cell, {40, 100}, 40), 1.0f);
    EXPECT_NEAR(GameView::GetDownOffest(3), 3 * 63 * 0.8660254f, 1e-3f);
}

class GameViewBoard : public ::testing::Test {
protected:
    testsupport::BoardTestScene scene;
};

TEST_F(GameViewBoard, BoltsAreCentredInRowsAndShorterBoltsStandLower) {
    // Five bolts: rows 3, 2; the first four hold 4, the fifth holds 3.
    scene.Play("4-4-4-4-3|false|1_1_2_2,2_2_1_1,3_3_3,,|false", 1);
    ASSERT_EQ(scene.view->containerHandlers.size(), 5u);
    const glm::vec2 cell = GameView::GetSize(4);
    const float s = GameView::GetScaleFor({1000, 1300}, {3, 2}, cell, {40, 100}, 40);
    auto pos = [&](size_t i) { return scene.BoltView(i).m_RectTrans->anchoredPosition(); };
    const float dx = 240.0f * s;
    const float dy = (100.0f + cell.y) * s;
    EXPECT_NEAR(pos(0).x, -dx, 1e-3f);
    EXPECT_NEAR(pos(1).x, 0.0f, 1e-3f);
    EXPECT_NEAR(pos(2).x, dx, 1e-3f);
    EXPECT_NEAR(pos(0).y, dy / 2, 1e-3f);
    EXPECT_NEAR(pos(3).x, -dx / 2, 1e-3f);
    EXPECT_NEAR(pos(3).y, -dy / 2, 1e-3f);
    // The bolt of three is drawn half a nut's height lower than its neighbour's centre.
    EXPECT_NEAR(pos(4).y, pos(3).y - s * 63 * 0.8660254f / 2, 1e-3f);
    EXPECT_FLOAT_EQ(scene.BoltView(4).m_RectTrans->localScale().x, s);
    EXPECT_NEAR(scene.BoltView(4).m_RectTrans->sizeDelta().y, GameView::GetSize(3).y, 1e-3f);
}

TEST_F(GameViewBoard, TheTwelveBoltSpecialLayoutFillsColumnByColumn) {
    // Eleven bolts of three and the extra bolt make the twelve.
    std::string line = "3-3-3-3-3-3-3-3-3-3-3|false|";
    for (int i = 0; i < 11; ++i) {
        if (i > 0) line += ",";
        if (i < 4) line += std::to_string(i + 1) + "_" + std::to_string(i + 1) + "_" + std::to_string(i + 1);
    }
    line += "|false";
    scene.Play(line, 12, LevelKind::SpecialLevel);
    ASSERT_EQ(scene.view->containerHandlers.size(), 12u);
    auto pos = [&](size_t i) { return scene.BoltView(i).m_RectTrans->anchoredPosition(); };
    // Containers 0, 1, 2 form the left column, top to bottom.
    EXPECT_FLOAT_EQ(pos(0).x, pos(1).x);
    EXPECT_FLOAT_EQ(pos(1).x, pos(2).x);
    EXPECT_GT(pos(0).y, pos(1).y);
    EXPECT_GT(pos(1).y, pos(2).y);
    EXPECT_LT(pos(0).x, pos(3).x);
    EXPECT_FLOAT_EQ(pos(3).y, pos(0).y);
}

TEST_F(GameViewBoard, ASlotPastTheLastRowGoesToAnExtraRowWithOneErrorLine) {
    scene.Play("4-4-4|false|1_1_1_1,2_2_2_2,|false", 1);
    testsupport::LogCapture log;
    scene.view->DoAdapt(4, {1, 1}, {40, 100}, 40, nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("DoAdapt RowIndex Out of RowCount"));
    const auto third = scene.BoltView(2).m_RectTrans->anchoredPosition();
    const auto second = scene.BoltView(1).m_RectTrans->anchoredPosition();
    EXPECT_FLOAT_EQ(third.x, 0.0f);
    EXPECT_NEAR(second.y - third.y, scene.BoltView(0).m_RectTrans->anchoredPosition().y - second.y, 1e-3f);
}

} // namespace
} // namespace game
