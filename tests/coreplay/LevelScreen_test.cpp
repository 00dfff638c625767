// The level screen opened through the start-up of hexisle: the in-game settings panel and the
// level clock, the booster badges and the banner strip, the newcomer guide of level 1, the
// frame-time measurement on the level, and pictures in a left-to-right and a right-to-left language
// on the software rasteriser: level 1 at rest, a pour in mid-flight, a completed bolt, fifteen
// bolts, a special layout and the settings panel.
#include "tests/coreplay/LevelScreenTest.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/Image.h"
#include "game/coreplay/model/CoreplayConst.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/model/PourRule.h"
#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/FillerView.h"
#include "game/framework/testing/BindFake.h"
#include "game/coreplay/ui/CoreplaySetting.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/FrameRateAdapter.h"
#include "game/shell/settings/SettingMgr.h"

namespace game {
namespace {

bool ClockRuns() {
    return CoreplayMgr::Instance().gameData->gameStartTime.has_value();
}

TEST_F(LevelScreenTest, SettingsStopTheClockTheirSwitchesShowAndStoreAndBothWaysOutRestartIt) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    CoreplaySetting* settings = panel->m_SettingPanel.Get();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_TRUE(ClockRuns());

    TapButton(panel->m_SettingBtn.Get());
    ASSERT_TRUE(settings->gameObject()->activeSelf());
    EXPECT_FALSE(ClockRuns());
    EXPECT_FALSE(settings->m_SoundSlash->activeSelf());
    // A button takes no click in its first tenth of a second.
    Frames(8);
    TapButton(settings->m_SoundBtn.Get());
    EXPECT_FALSE(SettingMgr::Instance().GetSoundSwitch());
    EXPECT_FALSE(AudioManager::Instance()->SoundSwitch());
    EXPECT_TRUE(settings->m_SoundSlash->activeSelf());
    TapButton(settings->m_VibrateBtn.Get());
    EXPECT_FALSE(SettingMgr::Instance().GetVibrateSwitch());
    EXPECT_TRUE(settings->m_VibrateSlash->activeSelf());
    // Closed by the panel's own button: the clock runs again.
    TapButton(settings->m_SettingBtn.Get());
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_TRUE(ClockRuns());
    // Opened again, the marks show the stored switches at once; the shadow closes it too.
    TapButton(panel->m_SettingBtn.Get());
    EXPECT_TRUE(settings->m_SoundSlash->activeSelf());
    // The shadow around the dialog, near the top of the screen.
    TapAt({270.0f, 930.0f});
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_TRUE(ClockRuns());
    SaveLoadMgr::Instance()->HighPrioritySave();
    EXPECT_EQ(PrefsUtil::GetString("SETTING_MODEL_DATA_KEY"), R"({"soundOn":false,"vibrateOn":false})");
}

TEST_F(LevelScreenTest, BoosterBadgesShowTheCountsAndTheAdvertIconAtNone) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    UndoBtnCtrl& undo = *panel->m_UndoBtnCtrl.Get();
    AddContainerBtnCtrl& add = *panel->m_AddConstainerBtnCtrl.Get();
    EXPECT_EQ(undo.m_RedPointText->text(), "5");
    EXPECT_EQ(add.m_RedPointText->text(), "2");
    EXPECT_FALSE(undo.m_Ad->activeSelf());
    // Spent to none by other means and announced: only that button changes.
    PlayerAssetMgr::Instance().UseAsset(AssetType::Undo, 5);
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::Undo);
    EXPECT_TRUE(undo.m_Ad->activeSelf());
    EXPECT_FALSE(undo.m_RedPoint->activeSelf());
    EXPECT_TRUE(add.m_RedPoint->activeSelf());
    // An undo tapped at none asks for a video; none is ready, so nothing is granted or undone.
    TapButton(panel->m_UndoBtn.Get());
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::Undo), 0);
    // Banners are not allowed before they may show: the strip stays hidden.
    EXPECT_FALSE(panel->m_BannerLayerCtrl->gameObject()->activeSelf());
}

TEST_F(LevelScreenTest, LevelOneGuideSwitchesTipsOnSelectAndCancelAndKeepsTheHandOnCancel) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(CoreplayMgr::Instance().CurLevelIndex(), 1);
    EXPECT_TRUE(panel->m_LevelTipObj1->activeSelf());
    EXPECT_FALSE(panel->m_LevelTipObj2->activeSelf());
    const auto& bolts = panel->m_GameView->containerHandlers;
    const glm::vec3 first = bolts.at(0)->transform()->position();
    EXPECT_NEAR(panel->m_HandRectTransform->position().x, first.x, 1e-3);
    TapBolt(*panel, 0);
    EXPECT_FALSE(panel->m_LevelTipObj1->activeSelf());
    EXPECT_TRUE(panel->m_LevelTipObj2->activeSelf());
    // With the nuts lifted the hand shows a bolt that can take them (the empty one), never the
    // full middle bolt that would refuse them.
    const ContainerData& lifted = *bolts.at(0)->containerData;
    ASSERT_TRUE(bolts.at(1)->containerData->IsFull());
    ASSERT_FALSE(PourRule::CanPour(lifted, *bolts.at(1)->containerData));
    ASSERT_TRUE(bolts.at(2)->containerData->IsEmpty());
    const glm::vec3 empty = bolts.at(2)->transform()->position();
    EXPECT_NEAR(panel->m_HandRectTransform->position().x, empty.x, 1e-3);
    TapBolt(*panel, 0);
    EXPECT_TRUE(panel->m_LevelTipObj1->activeSelf());
    EXPECT_FALSE(panel->m_LevelTipObj2->activeSelf());
    EXPECT_NEAR(panel->m_HandRectTransform->position().x, empty.x, 1e-3);
}

TEST_F(LevelScreenTest, LevelOnesSecondTipShowsOnlyWhileNutsAreLiftedAndFollowingTheHandPours) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    const auto& bolts = panel->m_GameView->containerHandlers;
    const int32_t before = bolts.at(2)->FillerCount();
    TapBolt(*panel, 0);
    ASSERT_TRUE(panel->m_LevelTipObj2->activeSelf());
    // Tapped where the hand points: a pour, and nothing is lifted any more.
    TapAt(ScreenOf(panel->m_HandRectTransform->position()));
    EXPECT_GT(bolts.at(2)->FillerCount(), before);
    EXPECT_EQ(ContainerHandler::CurContainer(), nullptr);
    EXPECT_FALSE(panel->m_LevelTipObj2->activeSelf());
    EXPECT_TRUE(panel->m_LevelTipObj1->activeSelf() || CoreplayMgr::Instance().CheckWin());
}

TEST_F(LevelScreenTest, SlowFramesOnTheLevelLowerItsQualityForGood) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(FrameRateAdapter::CoreplayMSAAData(), MSAALevel::High);
    ASSERT_TRUE(FrameRateAdapter::IsCoreplayStarted());
    engine::Time::SetMaximumDeltaTime(1.0f);
    // A frame too long to count (a load), then frames of 0.05 s until the measurement ends.
    app_->Step(0.5);
    for (int i = 0; i < 200 && !FrameRateAdapter::IsCoreplayFinished(); ++i)
        app_->Step(0.05);
    ASSERT_TRUE(FrameRateAdapter::IsCoreplayFinished());
    EXPECT_EQ(FrameRateAdapter::CoreplayMSAAData(), MSAALevel::Low);
    EXPECT_EQ(PrefsUtil::GetInt(FrameRateAdapter::COREPLAY_MSAA_KEY, -1), 0);
    EXPECT_TRUE(PrefsUtil::GetBool(FrameRateAdapter::COREPLAY_FINISH_KEY, false));
    const engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
    EXPECT_EQ(cam->GetComponent<engine::Camera>()->antialiasing(), engine::AntialiasingMode::None);
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
}

TEST_F(LevelScreenTest, TheFrameRateWatchReadsThePictureTheLevelDrawsOnTheScreen) {
    GamePanel* panel = OpenLevelScreen(RenderMode::Headless);
    ASSERT_NE(panel, nullptr);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    // The puzzle draws straight to the screen: no texture of its own that nothing draws into.
    EXPECT_EQ(CameraRenderMgr::Instance().RenderTexture(), nullptr);
    const CoreplayChangeDetector& watch = CameraRenderMgr::Instance().ChangeDetector();
    // A board at rest stops changing, and the rate drops.
    ASSERT_TRUE(FramesUntil([&watch] { return watch.isIdleFrameRate() == IdleState::Idle; }, 400));
    // Lifted nuts change the picture: the rate goes up again while they move.
    TapBolt(*panel, Solution().front().Source);
    EXPECT_TRUE(FramesUntil([&watch] { return watch.isIdleFrameRate() == IdleState::NoIdle; }, 30));
}

TEST_F(LevelScreenTest, TheLargestLevelDropsInAndFreesTheTaps) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, kLargestLevel);
    EXPECT_EQ(CoreplayMgr::Instance().Containers().Count(), 15);
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(WaitUnblocked());
    const LevelSolver::Move first = Solution().front();
    TapBolt(*panel, first.Source);
    EXPECT_NE(ContainerHandler::CurContainer(), nullptr);
}

TEST_F(LevelScreenTest, BarsAndGuideFollowTheLevel) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int32_t level;
        bool bottom, top, tip1, levelTwoTip;
    };
    for (const Case& c : std::vector<Case>{{1, false, false, true, false},
                                           {2, false, false, false, true},
                                           {3, true, false, false, false},
                                           {4, true, true, false, false}}) {
        CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, c.level);
        ASSERT_TRUE(WaitUnblocked());
        EXPECT_EQ(panel->m_BottomObj->activeSelf(), c.bottom) << "level " << c.level;
        EXPECT_EQ(panel->m_TopBtnsObj->activeSelf(), c.top) << "level " << c.level;
        EXPECT_EQ(panel->m_LevelTipObj1->activeSelf(), c.tip1) << "level " << c.level;
        EXPECT_EQ(panel->m_LevelTwoTipObj->activeSelf(), c.levelTwoTip) << "level " << c.level;
        EXPECT_EQ(panel->m_HandRectTransform->gameObject()->activeSelf(), c.level == 1) << "level " << c.level;
    }
}

// The level starts the puzzle reports, with their entry.
TEST_F(LevelScreenTest, OpeningAgainResumesAMainLevelButNeverASpecialOne) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    LevelEventRecorder* starts = &testsupport::BindFake<LevelAnalyticsPort, LevelEventRecorder>();
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    mgr.CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    const LevelSolver::Move first = Solution().front();
    TapBolt(*panel, first.Source);
    Frames(30);
    TapBolt(*panel, first.Target);
    Frames(90);
    ASSERT_EQ(mgr.gameData->curLevelStep, 1);
    // To the home page and back, as the settings panel's home button and the play button go.
    auto reopen = [this, panel] {
        UIManager::Instance()->Open(UIView::HomePage, UIView::GamePanel, {}, true);
        EXPECT_TRUE(FramesUntil([panel] { return panel->State() != UIState::Enabled; }));
        EXPECT_TRUE(WaitUnblocked());
        UIManager::Instance()->Open(UIView::GamePanel, UIView::HomePage, {}, true);
        EXPECT_TRUE(FramesUntil([panel] { return panel->State() == UIState::Enabled; }));
        return WaitUnblocked();
    };
    ASSERT_TRUE(reopen());
    EXPECT_EQ(mgr.CurLevelKind(), LevelKind::MainLevel);
    EXPECT_EQ(mgr.CurLevelIndex(), 4);
    EXPECT_EQ(mgr.gameData->curLevelStep, 1);
    EXPECT_EQ(starts->starts, (std::vector<std::string>{"Cheat"}));

    mgr.CheatStartLevel(LevelKind::SpecialLevel, 1);
    ASSERT_TRUE(WaitUnblocked());
    ASSERT_EQ(mgr.CurLevelKind(), LevelKind::SpecialLevel);
    ASSERT_TRUE(reopen());
    EXPECT_EQ(mgr.CurLevelKind(), LevelKind::MainLevel);
    EXPECT_EQ(mgr.CurLevelIndex(), mgr.PlayedLevelCount() + 1);
    EXPECT_EQ(mgr.gameData->curLevelStep, 0);
    EXPECT_EQ(starts->starts, (std::vector<std::string>{"Cheat", "Cheat", "Other_Main"}));
    engine::Seam<LevelAnalyticsPort>::Reset();
}

TEST_F(LevelScreenTest, TheBackgroundIsTheThemeInUseAndOneThatCannotLoadLeavesItAsItWas) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    // The default theme's two layers, from its packed bundle, held while shown.
    const std::string shown = "listthemebg/bg_30025";
    EXPECT_EQ(panel->curThemeBgKey, shown);
    const std::shared_ptr<engine::Sprite> back = panel->m_GameBg1->sprite();
    const std::shared_ptr<engine::Sprite> front = panel->m_GameBg2->sprite();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_NE(back, front);
    EXPECT_EQ(RemoteAssetBundleMgr::assetBundleDic().count(shown), 1u);

    // A theme in use whose background is not on the device: the pictures and their bundle stay,
    // the one that failed is not held.
    testsupport::LogCapture log;
    ThemeMgr::Instance().themeDataCtrl->UseDefaultBg(30026);
    GameEventHub::Instance().Trigger(GameEvent::ThemeSelected);
    EXPECT_EQ(panel->curThemeBgKey, shown);
    EXPECT_EQ(panel->m_GameBg1->sprite(), back);
    EXPECT_EQ(panel->m_GameBg2->sprite(), front);
    EXPECT_EQ(RemoteAssetBundleMgr::assetBundleDic().count(shown), 1u);
    EXPECT_EQ(RemoteAssetBundleMgr::assetBundleDic().count("listthemebg/bg_30026"), 0u);
    EXPECT_GE(log.CountContaining("game_bg_1.png"), 1);

    // The default in use again: the same bundle, nothing loads anew.
    ThemeMgr::Instance().themeDataCtrl->UseDefaultBg(30025);
    GameEventHub::Instance().Trigger(GameEvent::ThemeSelected);
    EXPECT_EQ(panel->m_GameBg1->sprite(), back);
}

// Nuts in flight when a screen opens over the level keep moving on a board of its normal size,
// land where the pour sends them, and are never lost.
TEST_F(LevelScreenTest, NutsInFlightUnderAPopupKeepFinitePositionsAndLand) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    const LevelSolver::Move first = Solution().front();
    TapBolt(*panel, first.Source);
    Frames(30);
    TapBolt(*panel, first.Target);
    Frames(4);
    ContainerView* target = panel->m_GameView->containerHandlers.at(static_cast<size_t>(first.Target))->m_ContainerView.Get();
    ASSERT_TRUE(target->IsPouringIn());
    const auto allFinite = [panel] {
        for (const ContainerHandler* handler : panel->m_GameView->containerHandlers)
            for (const auto& nut : handler->m_ContainerView->FillerViews()) {
                const glm::vec3 p = nut->transform()->position();
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
            }
        return true;
    };
    UIManager::Instance()->Open(UIView::SettingPop);
    for (int i = 0; i < 90; ++i) {
        Frame();
        ASSERT_TRUE(allFinite()) << "frame " << i;
    }
    EXPECT_EQ(panel->State(), UIState::Covered);
    EXPECT_FALSE(target->IsPouringIn());
    UIManager::Instance()->Close(UIView::SettingPop);
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    // Every nut of the target stands in its place on the bolt, in order from the bottom.
    const auto& nuts = target->FillerViews();
    ASSERT_EQ(nuts.size(), CoreplayMgr::Instance().Containers()[first.Target]->fillers.size());
    for (size_t i = 0; i < nuts.size(); ++i) {
        EXPECT_EQ(nuts[i]->transform()->parent(), target->m_ModelRect.Get()) << i;
        const glm::vec3 at = nuts[i]->transform()->localPosition();
        EXPECT_NEAR(at.x, 0.0f, 1e-3f) << i;
        EXPECT_NEAR(at.y, CoreplayConst::MODEL_ITEM_HEIGHT_F * static_cast<float>(i), 1e-3f) << i;
    }
    EXPECT_TRUE(allFinite());
}

// The board draws under the screens above it: the scene cover hides every bolt wherever its
// meshes stand, on the software rasteriser.
TEST_F(LevelScreenTest, TheSceneCoverHidesEveryBoltOfTheBoardBelowIt) {
    GamePanel* panel = OpenLevelScreen(RenderMode::Headless);
    ASSERT_NE(panel, nullptr);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, kLargestLevel);
    ASSERT_TRUE(WaitUnblocked());
    Frames(30);
    SceneLoadingMask* cover = SceneLoadingMask::Instance();
    ASSERT_NE(cover, nullptr);
    bool shown = false;
    SceneLoadingMask::ShowSceneLoading([&shown] { shown = true; });
    ASSERT_TRUE(FramesUntil([&shown] { return shown; }, 120));
    Frames(2);
    engine::PixelData screen;
    ASSERT_TRUE(app_->renderBackend().ReadScreen(screen));
    // The cover's own pictures and text stand in the middle; elsewhere it is one colour.
    std::vector<std::pair<glm::vec2, glm::vec2>> content;
    for (engine::Transform* child : cover->transform()->children()) {
        if (child->gameObject()->name() == "Bg") continue;
        const auto corners = static_cast<engine::RectTransform*>(child)->GetWorldCorners();
        const glm::vec2 a = ScreenOf(corners[0]), b = ScreenOf(corners[2]);
        content.push_back({glm::min(a, b) - glm::vec2(4), glm::max(a, b) + glm::vec2(4)});
    }
    const engine::Color bg = engine::Color::FromBytes(0x1F, 0x3B, 0x57, 0xFF);
    int checked = 0;
    for (const ContainerHandler* handler : panel->m_GameView->containerHandlers) {
        const ContainerView& view = *handler->m_ContainerView;
        for (const glm::vec3& world : {view.GetBottomSlotPosition(), view.m_ModelHeadRect->transform()->position()}) {
            const glm::vec2 p = ScreenOf(world);
            bool inContent = false;
            for (const auto& [lo, hi] : content)
                inContent = inContent || (p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y);
            if (inContent) continue;
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            ASSERT_TRUE(x >= 0 && y >= 0 && x < screen.width && y < screen.height);
            const uint8_t* c = &screen.rgba[(static_cast<size_t>(y) * screen.width + x) * 4];
            const engine::Color got = engine::Color::FromBytes(c[0], c[1], c[2], c[3]);
            EXPECT_NEAR(got.r, bg.r, 0.03f) << handler->gameObject()->name() << " at " << x << "," << y;
            EXPECT_NEAR(got.g, bg.g, 0.03f) << handler->gameObject()->name() << " at " << x << "," << y;
            EXPECT_NEAR(got.b, bg.b, 0.03f) << handler->gameObject()->name() << " at " << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GE(checked, 10);
}

// The level screen, its settings panel and the win popup as players see them.
class LevelScreenPictureTest : public LevelScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void ExpectPicture(const std::string& name) {
        engine::PixelData actual;
        ASSERT_TRUE(app_->renderBackend().ReadScreen(actual));
        testsupport::ExpectPixels(name, actual);
    }
};

TEST_P(LevelScreenPictureTest, LevelOneAtRestAndTheSettingsPanelOfALaterLevel) {
    const std::string lang = GetParam();
    GamePanel* panel = OpenLevelScreen(RenderMode::Headless, lang);
    ASSERT_NE(panel, nullptr);
    // The hand's fade has ended.
    for (int i = 0; i < 60; ++i)
        Frame();
    ExpectPicture("level_screen_level1_" + lang);
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    TapButton(panel->m_SettingBtn.Get());
    Frames(8);
    TapButton(panel->m_SettingPanel->m_SoundBtn.Get());
    for (int i = 0; i < 30; ++i)
        Frame();
    ExpectPicture("level_screen_settings_" + lang);
}

TEST_P(LevelScreenPictureTest, APourInMidFlightAndACompletedBolt) {
    const std::string lang = GetParam();
    GamePanel* panel = OpenLevelScreen(RenderMode::Headless, lang);
    ASSERT_NE(panel, nullptr);
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    // Level 1's first pour, a fifth of a second after the tap on its target.
    const LevelSolver::Move first = Solution().front();
    TapBolt(*panel, first.Source);
    Frames(30);
    TapBolt(*panel, first.Target);
    Frames(12);
    ExpectPicture("level_screen_pour_midflight_" + lang);

    // A later level played up to its first completed bolt; its last nut has landed and the
    // finish effects are out.
    mgr.CheatStartLevel(LevelKind::MainLevel, 5);
    ASSERT_TRUE(WaitUnblocked());
    auto anyComplete = [&mgr] {
        for (const ContainerData* c : mgr.Containers())
            if (c->IsComplete) return true;
        return false;
    };
    for (const LevelSolver::Move& m : Solution()) {
        TapBolt(*panel, m.Source);
        Frames(30);
        TapBolt(*panel, m.Target);
        if (anyComplete()) break;
        Frames(60);
    }
    ASSERT_TRUE(anyComplete());
    ASSERT_FALSE(mgr.CheckWin());
    Frames(63);
    ExpectPicture("level_screen_completed_bolt_" + lang);
}

TEST_P(LevelScreenPictureTest, FifteenBoltsAndASpecialLayout) {
    const std::string lang = GetParam();
    GamePanel* panel = OpenLevelScreen(RenderMode::Headless, lang);
    ASSERT_NE(panel, nullptr);
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    mgr.CheatStartLevel(LevelKind::MainLevel, kLargestLevel);
    ASSERT_TRUE(WaitUnblocked());
    ASSERT_EQ(mgr.Containers().Count(), 15);
    Frames(30);
    ExpectPicture("level_screen_fifteen_bolts_" + lang);

    mgr.CheatStartLevel(LevelKind::SpecialLevel, 1);
    ASSERT_TRUE(WaitUnblocked());
    ASSERT_EQ(mgr.CurLevelKind(), LevelKind::SpecialLevel);
    Frames(30);
    ExpectPicture("level_screen_special_layout_" + lang);
}

// The second level's marks show whole, in their own colour, wherever the layout puts the bolts:
// on level 2 through its guide, and on fifteen bolts and the special layouts with every mark shown.
TEST_P(LevelScreenPictureTest, TheLevelTwoMarksShowWholeOnEveryLayout) {
    const std::string lang = GetParam();
    GamePanel* panel = OpenLevelScreen(RenderMode::Headless, lang);
    ASSERT_NE(panel, nullptr);
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    const auto expectMarksShown = [&](const std::string& board) {
        engine::PixelData screen;
        ASSERT_TRUE(app_->renderBackend().ReadScreen(screen));
        int shown = 0;
        for (const ContainerHandler* handler : panel->m_GameView->containerHandlers) {
            for (const engine::GameObject* mark : {handler->m_YesImgObj.Get(), handler->m_NoImgObj.Get()}) {
                if (mark == nullptr || !mark->activeInHierarchy()) continue;
                const engine::Color want = mark->GetComponent<engine::Image>()->color();
                const auto corners = static_cast<engine::RectTransform*>(mark->transform())->GetWorldCorners();
                const glm::vec2 lo = ScreenOf(corners[0]), hi = ScreenOf(corners[2]);
                // The middle of the mark and four points halfway to its edge.
                const glm::vec2 c = (lo + hi) * 0.5f, r = (hi - lo) * 0.25f;
                for (const glm::vec2& p : {c, c + glm::vec2(r.x, 0), c - glm::vec2(r.x, 0), c + glm::vec2(0, r.y),
                                           c - glm::vec2(0, r.y)}) {
                    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < screen.width && y < screen.height) << board;
                    const uint8_t* px = &screen.rgba[(static_cast<size_t>(y) * screen.width + x) * 4];
                    const engine::Color got = engine::Color::FromBytes(px[0], px[1], px[2], px[3]);
                    EXPECT_NEAR(got.r, want.r, 0.06f) << board << " " << handler->gameObject()->name() << " at " << x << "," << y;
                    EXPECT_NEAR(got.g, want.g, 0.06f) << board << " " << handler->gameObject()->name() << " at " << x << "," << y;
                    EXPECT_NEAR(got.b, want.b, 0.06f) << board << " " << handler->gameObject()->name() << " at " << x << "," << y;
                }
                ++shown;
            }
        }
        EXPECT_GT(shown, 0) << board;
    };
    // Level 2 as its guide shows it: a bolt lifted, and every other one marked.
    mgr.CheatStartLevel(LevelKind::MainLevel, 2);
    ASSERT_TRUE(WaitUnblocked());
    ASSERT_EQ(mgr.CurLevelIndex(), 2);
    TapBolt(*panel, Solution().front().Source);
    Frames(30);
    expectMarksShown("level 2");
    ExpectPicture("level_screen_level2_marks_" + lang);
    // Boards whose rows crowd together: every mark shown at once.
    const auto showEveryMark = [panel] {
        bool yes = true;
        for (ContainerHandler* handler : panel->m_GameView->containerHandlers) {
            handler->m_YesImgObj->SetActive(yes);
            handler->m_NoImgObj->SetActive(!yes);
            yes = !yes;
        }
    };
    mgr.CheatStartLevel(LevelKind::MainLevel, kLargestLevel);
    ASSERT_TRUE(WaitUnblocked());
    showEveryMark();
    Frames(2);
    expectMarksShown("fifteen bolts");
    for (int32_t special = 1; special <= 8; ++special) {
        mgr.CheatStartLevel(LevelKind::SpecialLevel, special);
        if (!WaitUnblocked() || mgr.CurLevelKind() != LevelKind::SpecialLevel) continue;
        showEveryMark();
        Frames(2);
        expectMarksShown("special level " + std::to_string(special));
    }
}

TEST_P(LevelScreenPictureTest, TheWinPopupOfLevelOne) {
    const std::string lang = GetParam();
    GamePanel* panel = OpenLevelScreen(RenderMode::Headless, lang);
    ASSERT_NE(panel, nullptr);
    PlayToAWin(*panel, CoreplayMgr::Instance().PlayedLevelCount());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }, 240));
    // The nut has flown and the counts have settled.
    Frames(120);
    ExpectPicture("win_popup_level1_" + lang);
}

// English, the two right-to-left scripts of different families and one of the tall East Asian ones.
INSTANTIATE_TEST_SUITE_P(Languages, LevelScreenPictureTest, ::testing::Values("en", "ar", "he", "ja"));

} // namespace
} // namespace game
