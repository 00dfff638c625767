// The island's life end to end, started through the same start-up library as hexisle from a store
// at 3 played levels with island 1 built up to its sailboat: the first home page plays island 1's
// tune, the sailboat's lapping water after each pause and its bell with every second roll; Play stops both before the level, and the
// win's Home button brings the tune back. The mascot stands on the point of the last step built,
// greets, answers a tap through the window's input while it idles, and is drawn on island 1.
#include "tests/coreplay/LevelScreenTest.h"

#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/testing/RenderTest.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/home/HomePage.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandMusicMgr.h"
#include "game/meta/island/NailManMono.h"

namespace game {
namespace {

constexpr const char* kMusic = "au_IslandMusic_1.ogg";
// Island 1's sailboat, the last step built: its water comes again every 3 s, and its bell with
// every second roll.
constexpr const char* kSailboat = "scene1step5.ogg";
constexpr const char* kSailboatBell = "scene1step5Ani1.ogg";

class IslandLifeTest : public LevelScreenTest {
protected:
    // A store as a player leaves it after level 3 with island 1's first `built` steps built.
    void StartAtHomeWithStepsBuilt(int32_t built) {
        ASSERT_TRUE(StartPastWelcome());
        GameDataCtrl& game = *CoreplayMgr::Instance().gameData;
        game.playedLevelCount = 3;
        game.playingLevelInfo.clear();
        game.IsNeedSave = true;
        IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
        for (int32_t step = 1; step <= built; ++step) {
            ASSERT_EQ(save.CurStepId(), step);
            ASSERT_TRUE(save.AddCurStepComsume(save.GetCurStepTotalConsume()));
            save.TryStartStep(1, {});
        }
        SaveLoadMgr::Instance()->HighPrioritySave();
        Quit();
        Start();
        ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }));
        ASSERT_TRUE(FramesUntil([] { return IslandCtrl::Instance().MapManager().CurShowingIsland != nullptr; }));
        ASSERT_TRUE(WaitUnblocked());
    }
    static HomePage* Page() { return dynamic_cast<HomePage*>(UIManager::Instance()->GetCached(UIView::HomePage)); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
};

TEST_F(IslandLifeTest, TheFirstHomePagePlaysIslandOnesTuneAndItsSailboatStopsBothForALevelAndBringsTheTuneBack) {
    StartAtHomeWithStepsBuilt(5);
    EXPECT_EQ(IslandMusicMgr::Instance().playingMusicSceneId, 1);
    EXPECT_TRUE(Playing(kMusic));
    // The sailboat's water once on showing and again after each 3 s pause.
    const int before = Plays(kSailboat);
    EXPECT_GE(before, 1);
    const int bells = Plays(kSailboatBell);
    Seconds(6.2);
    EXPECT_EQ(Plays(kSailboat), before + 2);
    EXPECT_EQ(Plays(kSailboatBell), bells + 1);

    // Play: before the level both stop, and the step sound loop is gone with the carousel.
    Tap(Page()->m_PlayBtn->gameObject());
    GamePanel* panel = nullptr;
    ASSERT_TRUE(FramesUntil([&panel] {
        panel = Settled(UIView::GamePanel) ? dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel))
                                           : nullptr;
        return panel != nullptr;
    }));
    EXPECT_EQ(IslandMusicMgr::Instance().playingMusicSceneId, -1);
    EXPECT_FALSE(Playing(kMusic));
    const int inLevel = Plays(kSailboat);
    const int bellsInLevel = Plays(kSailboatBell);
    Seconds(6.5);
    EXPECT_EQ(Plays(kSailboat), inLevel);
    EXPECT_EQ(Plays(kSailboatBell), bellsInLevel);

    // A win and its Home button: island 1 in view again, with its tune.
    ASSERT_TRUE(WaitUnblocked());
    CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
    PlayToAWin(*panel, 3);
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }));
    auto* pop = dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
    ASSERT_NE(pop, nullptr);
    Frames(90);
    EXPECT_FALSE(Playing(kMusic));
    Tap(pop->m_HomeBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::HomePage); }));
    ASSERT_TRUE(FramesUntil([] { return IslandCtrl::Instance().MapManager().CurShowingIsland != nullptr; }));
    EXPECT_EQ(IslandMusicMgr::Instance().playingMusicSceneId, 1);
    EXPECT_TRUE(Playing(kMusic));
}

TEST_F(IslandLifeTest, TheMascotStandsByTheStepUnderWayGreetsAndAnswersATapWhileItIdles) {
    // Steps 1 and 2 built: step 3 is under way and the mascot waits on its point, the third.
    StartAtHomeWithStepsBuilt(2);
    IslandNailManMgr& mascots = IslandCtrl::Instance().MapManager().NailManMgr();
    NailManMono* mono = mascots.GetCurNailMan();
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->transform()->parent()->gameObject()->name(), "NailManStep2");
    EXPECT_EQ(mono->transform()->parent()->parent()->gameObject()->name(), "NailMan");
    EXPECT_EQ(mascots.nailManList.size(), 1u);
    // The greeting: the wave, and its hello a moment later.
    EXPECT_EQ(mono->curAniState, NailManAni::NailManHi);
    EXPECT_EQ(Plays("island_hello.wav"), 1);

    // The mascot's button stands over the mascot on the screen.
    engine::GameObject* button = Page()->islandHomeView->NailManBtn->gameObject();
    const engine::Camera* camera = CameraRenderMgr::Instance().IslandCamera();
    const glm::vec3 feet = camera->WorldToScreenPoint(mono->transform()->position());
    const glm::vec2 centre = ScreenCentre(button);
    EXPECT_NEAR(centre.x, feet.x, 30.0f);
    EXPECT_GT(centre.y, feet.y - 10.0f);
    EXPECT_LT(centre.y, feet.y + 120.0f);

    // After the wave the loop idles; a tap then plays Circle, Look or Hi and a new cycle follows.
    ASSERT_TRUE(FramesUntil([mono] { return mono->curAniState == NailManAni::NailManIdle; }, 300));
    Tap(button);
    const NailManAni answer = mono->curAniState;
    EXPECT_TRUE(answer == NailManAni::NailManCircle || answer == NailManAni::NailManLook || answer == NailManAni::NailManHi)
        << NailManAniName(answer);
    ASSERT_TRUE(FramesUntil([mono] { return mono->curAniState == NailManAni::NailManIdle; }, 300));

    // Before a level every mascot goes, and the button no longer has one to follow.
    Tap(Page()->m_PlayBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    EXPECT_EQ(mascots.GetCurNailMan(), nullptr);
    EXPECT_TRUE(mascots.nailManList.empty());
}

class IslandLifePicture : public IslandLifeTest, public ::testing::WithParamInterface<const char*> {
protected:
    IslandLifePicture() {
        options_.render = RenderMode::Headless;
        options_.requireDrawing = true;
    }
};

// Island 1 with its dock and cottage built, the mascot beside the grove under way as its wave ends.
TEST_P(IslandLifePicture, TheMascotOnIslandOne) {
    options_.lang = GetParam();
    StartAtHomeWithStepsBuilt(2);
    Frames(40);
    engine::PixelData pixels;
    ASSERT_TRUE(app_->player().System<engine::RenderSystem>().ReadScreen(pixels));
    testsupport::ExpectPixels(std::string("island_mascot_") + GetParam(), pixels);
}

INSTANTIATE_TEST_SUITE_P(Languages, IslandLifePicture, ::testing::Values("en", "ar", "ja"));

} // namespace
} // namespace game
