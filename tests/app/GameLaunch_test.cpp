// The game started as hexisle starts it, on a fresh data folder and stepped with the fake clock:
// the launcher's steps one after the other, never backwards, the application start raised before
// the end, the first-start time stored, the welcome screen, its Play tapped through the event
// system recording the consent and opening the first screen by the played levels with the launch
// cover gone; a second start with the same folder goes straight to the first screen. Under the
// cover the first screen's pictures are decoded before it opens.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/testing/GameTestFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/system/DateTime.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/time/DateMgr.h"
#include "game/framework/time/DateTimeUtil.h"
#include "game/services/ads/ADManager.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/settings/RateMgr.h"
#include "game/shell/ui/UIManager.h"

namespace {

using game::LaunchState;
using GameLaunchTest = testsupport::GameTest;

// The game managers' step passes inside the launch's first frame, so no frame sees it: what it
// brings up (the cameras, the install date of a fresh store) is in place when the next step makes
// its first service call.
TEST_F(GameLaunchTest, TheGameManagersStepIsDoneBeforeTheFirstServiceCall) {
    Start();
    ASSERT_FALSE(game::PrefsUtil::HasKey(game::DateMgr::KEY_FIRST_START_TIME_S)) << "a fresh store";
    bool seen = false, dated = false, cameras = false;
    LaunchState at = LaunchState::None;
    services_->onCall = [&](const std::string&) {
        if (seen) return;
        seen = true;
        at = game::GameLauncher::LaunchStep();
        dated = game::PrefsUtil::HasKey(game::DateMgr::KEY_FIRST_START_TIME_S);
        cameras = game::CameraRenderMgr::Instance().MainCamera() != nullptr;
    };
    ASSERT_TRUE(FramesUntil([] { return game::WelcomePop::Instance() != nullptr; }));
    services_->onCall = nullptr;
    ASSERT_TRUE(seen);
    EXPECT_EQ(at, LaunchState::ComplexLaunch);
    EXPECT_TRUE(dated);
    EXPECT_TRUE(cameras);
}

TEST_F(GameLaunchTest, AFirstStartShowsTheWelcomeScreenAndPlayOpensTheLevelScreenASecondStartSkipsIt) {
    Start();
    LaunchState atAppStart = LaunchState::None;
    game::AppEventHub::Instance().Register(game::AppEvent::OnAppStart, engine::Action<>([&atAppStart] {
                                               atAppStart = game::GameLauncher::LaunchStep();
                                           }));
    ASSERT_TRUE(FramesUntil([] { return game::WelcomePop::Instance() != nullptr; }));

    // Each service is brought up in its own step.
    EXPECT_EQ(services_->StepOf("InitializeCrashReporter"), LaunchState::ComplexLaunch);
    EXPECT_EQ(services_->StepOf("InitRemoteConfig"), LaunchState::Finished);
    // Then one step after the other, each taking frames of its own: never back, never skipped.
    ASSERT_FALSE(steps_.empty());
    EXPECT_EQ(steps_.front(), LaunchState::ComplexLaunch);
    for (size_t i = 1; i < steps_.size(); ++i) {
        const int32_t jump = static_cast<int32_t>(steps_[i]) - static_cast<int32_t>(steps_[i - 1]);
        ASSERT_GE(jump, 0) << "frame " << i;
        EXPECT_LE(jump, 1) << "frame " << i << ": " << game::LaunchStateName(steps_[i - 1]) << " to "
                           << game::LaunchStateName(steps_[i]);
    }
    for (const LaunchState s : {LaunchState::ComplexLaunch, LaunchState::RemoteAssets, LaunchState::DataLaunch,
                                LaunchState::PreloadRes, LaunchState::UILaunch, LaunchState::GameStart})
        EXPECT_NE(std::find(steps_.begin(), steps_.end(), s), steps_.end()) << game::LaunchStateName(s);
    EXPECT_EQ(steps_.back(), LaunchState::Finished);
    EXPECT_TRUE(app_->ready());
    EXPECT_EQ(atAppStart, LaunchState::GameStart);
    EXPECT_EQ(services_->Count("InitRemoteConfig"), 1);
    // The data step brought up the theme catalogue, the rate schedule and the first gold box from
    // the shipped configuration.
    EXPECT_FALSE(game::ThemeMgr::Instance().GetSortedBgId().empty());
    EXPECT_EQ(game::RateMgr::Instance().rateConfigMgr.FixedLevelList(), (std::vector<int32_t>{5, 12, 25}));
    EXPECT_EQ(game::GoldProgressMgr::Instance().UILevelsToObtainGold, 6);
    // The first start's time, plain, in seconds from 2023-01-01.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LLLSTIPPK", -1), game::DateTimeUtil::ToData_Seconds(now_));
    // Nothing waited on consent has run, and no screen is open under the welcome screen.
    EXPECT_FALSE(game::PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    EXPECT_EQ(services_->Count("LogCoolStart"), 0);
    EXPECT_EQ(Current(), nullptr);

    game::WelcomePop* welcome = game::WelcomePop::Instance();
    ASSERT_TRUE(welcome->gameObject()->activeInHierarchy());
    ASSERT_NE(welcome->m_DescText, nullptr);
    EXPECT_EQ(welcome->m_DescText->lastImage().linkIds.size(), 2u);
    ASSERT_NE(welcome->m_PlayBtn, nullptr);
    const glm::vec2 play = ScreenCentre(welcome->m_PlayBtn->gameObject());
    // Tapped once the screen has been up for the button's click interval, then tapped again
    // before the screen has gone, and clicked once more by hand: the consent chain runs once.
    Frames(10);
    for (int i = 0; i < 2; ++i) {
        engine::Input::ReportMousePosition(play);
        engine::Input::ReportMouseButton(0, true);
        Frame();
        engine::Input::ReportMouseButton(0, false);
        Frame();
        if (i == 0) Frames(4);
    }
    if (game::WelcomePop* still = game::WelcomePop::Instance()) still->OnPlayBtnClick();
    EXPECT_TRUE(game::PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    EXPECT_TRUE(game::PrivacyPolicyMgr::IsAgreeCollectData());
    EXPECT_EQ(services_->Count("CheckToRegisterOnStart"), 1);
    EXPECT_EQ(services_->Count("InitSDK"), 1);
    EXPECT_EQ(services_->Count("LogCoolStart"), 1);
    EXPECT_EQ(services_->Count("TryResendCache"), 1);
    // In the welcome screen's order, with data collection agreed.
    const std::vector<std::string> chain{"CheckToRegisterOnStart", "InitSDK", "LogCoolStart", "TryResendCache"};
    EXPECT_NE(std::search(services_->calls.begin(), services_->calls.end(), chain.begin(), chain.end()),
              services_->calls.end());

    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(game::UIView::GamePanel); }));
    EXPECT_EQ(game::WelcomePop::Instance(), nullptr);
    EXPECT_EQ(game::UIManager::Instance()->ActiveUI().size(), 1u);
    Quit();

    // The same folder again: consent is stored, so the first screen comes without the welcome.
    now_ = now_.AddSeconds(3600);
    steps_.clear();
    Start();
    bool welcomed = false;
    ASSERT_TRUE(FramesUntil([&welcomed] {
        welcomed = welcomed || game::WelcomePop::Instance() != nullptr;
        return FirstScreenSettled(game::UIView::GamePanel);
    }));
    EXPECT_FALSE(welcomed);
    EXPECT_TRUE(game::PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LLLSTIPPK", -1), game::DateTimeUtil::ToData_Seconds(now_.AddSeconds(-3600)));
    // With consent, the launch itself ran the sign-up check, the SDK start and the cold start.
    EXPECT_EQ(services_->Count("CheckToRegisterOnStart"), 1);
    EXPECT_EQ(services_->Count("LogCoolStart"), 1);
    // Quitting a start that was not the first removes only the handlers it added.
    const testsupport::LogCapture log;
    Quit();
    EXPECT_EQ(log.CountContaining("does not contain registered events"), 0);
}

// The data step brings its managers up in stages a frame apart: the shop's catalogue, the level
// record, the adverts (the islands and the themes follow them, in the same frame when the islands
// are ready at once), then the rate schedule and the gold box together. Seen from outside, frame
// by frame.
TEST_F(GameLaunchTest, TheDataStepBringsItsManagersUpStageByStageInTheirOrder) {
    struct Stage {
        const char* name;
        std::function<bool()> up;
        int frame = -1;
    };
    std::vector<Stage> stages{
        {"the shop's catalogue",
         [] { return game::ShopMgr::HasInstance() && game::ShopMgr::Instance().TryGetProductItem("zindrel_undo_1") != nullptr; }},
        {"the level record",
         [] { return game::CoreplayMgr::HasInstance() && game::CoreplayMgr::Instance().gameData != nullptr; }},
        {"the adverts", [] { return game::ADManager::HasInstance() && game::ADManager::Instance().Inited(); }},
        {"the themes", [] { return game::ThemeMgr::HasInstance() && !game::ThemeMgr::Instance().GetSortedBgId().empty(); }},
        {"the rate schedule",
         [] { return game::RateMgr::HasInstance() && !game::RateMgr::Instance().rateConfigMgr.FixedLevelList().empty(); }},
        {"the gold box",
         [] { return game::GoldProgressMgr::HasInstance() && game::GoldProgressMgr::Instance().UILevelsToObtainGold > 0; }},
    };
    Start();
    int frame = 0;
    bool sawDataStep = false;
    ASSERT_TRUE(FramesUntil([&] {
        sawDataStep = sawDataStep || game::GameLauncher::LaunchStep() == LaunchState::DataLaunch;
        for (Stage& stage : stages)
            if (stage.frame < 0 && stage.up()) stage.frame = frame;
        ++frame;
        return game::GameLauncher::LaunchStep() > LaunchState::DataLaunch;
    }));
    EXPECT_TRUE(sawDataStep);
    for (const Stage& stage : stages)
        EXPECT_GE(stage.frame, 0) << stage.name << " never came up";
    const auto before = [&stages](size_t a, size_t b) {
        EXPECT_LT(stages[a].frame, stages[b].frame) << stages[a].name << " a frame before " << stages[b].name;
    };
    before(0, 1);
    before(1, 2);
    // The islands' start sits between the adverts and the themes; it may end in the frame it began.
    EXPECT_LE(stages[2].frame, stages[3].frame) << "the adverts no later than the themes";
    before(3, 4);
    EXPECT_EQ(stages[4].frame, stages[5].frame) << "the rate schedule and the gold box come up in one stage";
}

TEST_F(GameLaunchTest, FromThreePlayedLevelsTheHomePageOpensAndItsPlayButtonLeadsToTheLevelUnderTheSceneCover) {
    Start();
    ASSERT_TRUE(FramesUntil([] { return game::WelcomePop::Instance() != nullptr && game::GameLauncher::LaunchStep() == LaunchState::Finished; }));
    // Two played levels: still the level screen.
    game::CoreplayMgr::Instance().gameData->playedLevelCount = 2;
    game::WelcomePop::Instance()->OnPlayBtnClick();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(game::UIView::GamePanel); }));
    game::CoreplayMgr::Instance().gameData->playedLevelCount = 3;
    game::CoreplayMgr::Instance().gameData->IsNeedSave = true;
    Quit();

    Start();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(game::UIView::HomePage); }));
    EXPECT_EQ(game::CoreplayMgr::Instance().PlayedLevelCount(), 3);
    engine::GameObject* play = engine::GameObject::Find("UIRoot/Bottom/HomePage/Panel/PlayButton");
    ASSERT_NE(play, nullptr);
    Tap(play);
    // The scene cover comes over the page, then the level screen opens from it and the cover goes.
    ASSERT_TRUE(FramesUntil([] {
        return game::SceneLoadingMask::Instance() != nullptr && game::SceneLoadingMask::Instance()->gameObject()->activeSelf();
    }, 30));
    ASSERT_TRUE(FramesUntil([] {
        game::UIBase* ui = Current();
        return ui != nullptr && ui->Name() == game::UIView::GamePanel && ui->State() == game::UIState::Enabled &&
               !game::SceneLoadingMask::Instance()->gameObject()->activeSelf() && !game::UIManager::Instance()->IsBlock();
    }));
    EXPECT_EQ(Current()->OpenFrom, game::UIView::HomePage);
}

// Under the launch cover the first screen's pictures are decoded before the player's Play opens it,
// and held through the start-up's unloading of unused assets, so its first frame decodes none.
TEST_F(GameLaunchTest, TheFirstScreensPicturesAreDecodedUnderTheCoverBeforeItOpens) {
    Start();
    ASSERT_TRUE(FramesUntil([] { return game::WelcomePop::Instance() != nullptr && game::GameLauncher::LaunchStep() == LaunchState::Finished; }));
    Frames(60);
    std::shared_ptr<engine::AssetBundle> bundle;
    for (const auto& [key, loader] : game::LocalAssetBundleMgr::assetBundleDic())
        if (key.find("coreplay/ui") != std::string::npos && loader->ab) bundle = loader->ab;
    ASSERT_NE(bundle, nullptr) << "the level screen's bundle is not open before its screen";
    const std::weak_ptr<engine::Texture2D> picture = bundle->LoadAsset<engine::Texture2D>("icon_home.png");
    bundle.reset();
    engine::AssetBundle::UnloadUnusedAssets();
    EXPECT_FALSE(picture.expired()) << "nothing holds the level screen's picture before the screen opens";

    game::WelcomePop::Instance()->OnPlayBtnClick();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(game::UIView::GamePanel); }));
    Frames(2);
    EXPECT_FALSE(picture.expired());
}

} // namespace
