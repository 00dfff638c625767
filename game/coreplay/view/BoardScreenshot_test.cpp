// The board as a player sees it, drawn on the real GL path: level 1 at rest, a pour in
// mid-flight, a completed bolt, a board of fifteen bolts and a special layout.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/coreplay/testing/BoardTestScene.h"
#include "engine/render/testing/RenderTest.h"

namespace game {
namespace {

class BoardScreenshot : public testsupport::RenderTest {
protected:
    BoardScreenshot() { UseScreenSize(540, 960); }
    void SetUp() override {
        RenderTest::SetUp();
        scene = std::make_unique<testsupport::BoardTestScene>(&player());
    }
    void TearDown() override {
        scene.reset();
        RenderTest::TearDown();
    }
    // Builds the board of the level and lets its opening drop finish.
    void PlayAndSettle(const std::string& line, int32_t played, LevelKind kind = LevelKind::MainLevel) {
        scene->Play(line, played, kind);
        scene->view->PlayFadeInAni(nullptr);
        scene->Settle();
    }

    std::unique_ptr<testsupport::BoardTestScene> scene;
};

TEST_F(BoardScreenshot, LevelOneAtRest) {
    scene->mgr().StartNewMainGame("Other_Main");
    scene->view->UpdateUI(scene->mgr());
    scene->view->PlayFadeInAni(nullptr);
    scene->Settle();
    ExpectScreenshot("board_level1_rest");
}

TEST_F(BoardScreenshot, APourInMidFlight) {
    PlayAndSettle("4-4-4-4|false|1_1_2_2,2_2_1_1,3_3_3,|false", 1);
    scene->TapBolt(0);
    scene->Settle();
    scene->TapBolt(3);
    scene->Seconds(0.2);
    ExpectScreenshot("board_pour_midflight");
}

TEST_F(BoardScreenshot, ACompletedBolt) {
    PlayAndSettle("4-4-4|false|1_1_1,2_2_3_3,3_2_1|false", 1);
    scene->TapBolt(2);
    scene->Settle();
    scene->TapBolt(0);
    // The last nut has landed and the finish bursts are out.
    scene->Seconds(1.05);
    ExpectScreenshot("board_completed_bolt");
}

TEST_F(BoardScreenshot, FifteenBolts) {
    std::string line = "6-6-6-6-6-6-6-6-6-6-6-6-6-6|false|";
    for (int i = 0; i < 14; ++i) {
        if (i > 0) line += ",";
        if (i < 12) line += std::to_string(i % 12) + "_" + std::to_string((i + 3) % 12) + "_" + std::to_string((i + 5) % 12) + "_" + std::to_string((i + 7) % 12);
    }
    line += "|false";
    PlayAndSettle(line, 20);
    ExpectScreenshot("board_fifteen_bolts");
}

// Six bolts of six and the extra bolt: the special layout of rows 2, 3, 2.
TEST_F(BoardScreenshot, ASpecialLayout) {
    PlayAndSettle("6-6-6-6-6-6|false|0_0_1_1_2_2,1_1_0_0_3_3,2_2_3_3_4_4,4_4_5_5_0_0,5_5_1_1,2_3_4_5|false", 12,
                  LevelKind::SpecialLevel);
    ASSERT_EQ(scene->view->containerHandlers.size(), 7u);
    ExpectScreenshot("board_special_layout");
}

}  // namespace
}  // namespace game
