// The board as a player sees it, drawn on the real GL path, with its title in English and in
// Arabic: level 1 at rest, a pour in mid-flight, a completed bolt, a board of fifteen bolts and a
// special layout.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/coreplay/testing/BoardTestScene.h"
#include "engine/render/testing/RenderTest.h"

namespace game {
namespace {

class BoardScreenshot : public testsupport::RenderTest, public ::testing::WithParamInterface<SystemLanguage> {
protected:
    BoardScreenshot() { UseScreenSize(540, 960); }
    void SetUp() override {
        RenderTest::SetUp();
        scene = std::make_unique<testsupport::BoardTestScene>(&player(), glm::ivec2{540, 960}, GetParam());
    }
    // The English pictures keep their plain names; the others carry their language.
    void ExpectBoard(const std::string& name) {
        ExpectScreenshot(GetParam() == SystemLanguage::English ? name : name + "_ar");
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

TEST_P(BoardScreenshot, LevelOneAtRest) {
    scene->mgr().StartNewMainGame("Other_Main");
    scene->view->UpdateUI(scene->mgr());
    scene->view->PlayFadeInAni(nullptr);
    scene->Settle();
    ExpectBoard("board_level1_rest");
}

TEST_P(BoardScreenshot, APourInMidFlight) {
    PlayAndSettle("4-4-4-4|false|1_1_2_2,2_2_1_1,3_3_3,|false", 1);
    scene->TapBolt(0);
    scene->Settle();
    scene->TapBolt(3);
    scene->Seconds(0.2);
    ExpectBoard("board_pour_midflight");
}

TEST_P(BoardScreenshot, ACompletedBolt) {
    PlayAndSettle("4-4-4|false|1_1_1,2_2_3_3,3_2_1|false", 1);
    scene->TapBolt(2);
    scene->Settle();
    scene->TapBolt(0);
    // The last nut has landed, its head shows and the finish bursts are on their way out.
    for (int i = 0; i < 120 && !scene->BoltView(0).m_TopFinishEff->activeSelf(); ++i) scene->Frame();
    ASSERT_TRUE(scene->BoltView(0).m_TopFinishEff->activeSelf());
    scene->Seconds(0.2);
    ExpectBoard("board_completed_bolt");
}

TEST_P(BoardScreenshot, FifteenBolts) {
    std::string line = "6-6-6-6-6-6-6-6-6-6-6-6-6-6|false|";
    for (int i = 0; i < 14; ++i) {
        if (i > 0) line += ",";
        if (i < 12) line += std::to_string(i % 12) + "_" + std::to_string((i + 3) % 12) + "_" + std::to_string((i + 5) % 12) + "_" + std::to_string((i + 7) % 12);
    }
    line += "|false";
    PlayAndSettle(line, 20);
    ExpectBoard("board_fifteen_bolts");
}

// Six bolts of six and the extra bolt: the special layout of rows 2, 3, 2.
TEST_P(BoardScreenshot, ASpecialLayout) {
    PlayAndSettle("6-6-6-6-6-6|false|0_0_1_1_2_2,1_1_0_0_3_3,2_2_3_3_4_4,4_4_5_5_0_0,5_5_1_1,2_3_4_5|false", 12,
                  LevelKind::SpecialLevel);
    ASSERT_EQ(scene->view->containerHandlers.size(), 7u);
    ExpectBoard("board_special_layout");
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardScreenshot,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::Arabic),
                         [](const ::testing::TestParamInfo<SystemLanguage>& info) {
                             return info.param == SystemLanguage::English ? std::string("en") : std::string("ar");
                         });

}  // namespace
}  // namespace game
