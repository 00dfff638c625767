// The launcher on its own: it starts the steps even when its cover cannot be made, and keeps or
// refuses the reasons that hold the first screen back by how far the start-up has come.
#include "game/framework/testing/BindFake.h"
#include "game/shell/launch/GameLauncher.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/time/DateMgr.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/testing/ServiceCalls.h"
#include "game/shell/testing/ShellBundleScene.h"
#include "game/shell/tween/TweenManager.h"

namespace game {
namespace {

// The services as the launcher reaches them, each call recorded by name.
class Services : public ServicesPort {
public:
    std::vector<std::string> calls;
    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
    void InitializeCrashReporter() override { calls.push_back("InitializeCrashReporter"); }
    void LogCoolStart() override { calls.push_back("LogCoolStart"); }
};

class GameLauncherTest : public testsupport::ShellBundleScene {
protected:
    void SetUp() override {
        ShellBundleScene::SetUp();
        engine::Seam<PrivacyPolicyMgr::State>::Reset();
        engine::Seam<AppEventHub::State>::Reset();
        testsupport::Forget<DateMgr>();
        testsupport::Forget<AppFocusCtrl>();
        services_ = &testsupport::BindFake<ServicesPort, Services>();
        testsupport::ServiceCallLog::Calls().clear();
        testsupport::BindFake<NotificationPort, testsupport::RecordingNotifications>();
        GameLauncher::ResetState();
        // A scratch content with no covers at all: the launch cover's template is missing.
        BuildBundles();
    }
    void TearDown() override {
        if (launcher_ != nullptr) engine::DestroyImmediate(launcher_->gameObject());
        // The launcher's camera switch and the downloads its steps began hang on this scene's
        // frame loop.
        CameraRenderMgr::Reset();
        ABDownloadMgr::StopAll();
        GameLauncher::ResetState();
        engine::Seam<ServicesPort>::Reset();
        engine::Seam<NotificationPort>::Reset();
        if (TweenManager::HasInstance()) TweenManager::DestroySelf();
        testsupport::Forget<RemoteAssetsListConfigMgr>();
        testsupport::Forget<DateMgr>();
        testsupport::Forget<AppFocusCtrl>();
        engine::Seam<PrivacyPolicyMgr::State>::Reset();
        engine::Seam<AppEventHub::State>::Reset();
        ShellBundleScene::TearDown();
    }
    // The launch scene's least form: a camera, the launcher, a splash under a launch canvas.
    void MakeLaunchScene() {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        engine::GameObject* root = engine::GameObject::Create("Launch");
        root->SetActive(false);
        launcher_ = root->AddComponent<GameLauncher>();
        launcher_->m_UICamera = camera->AddComponent<engine::Camera>();
        engine::GameObject* canvas = engine::UIObjects::Create("LaunchCanvas", root->transform());
        splash_ = engine::UIObjects::Create("Splash", canvas->transform());
        launcher_->m_SplashImg = splash_;
        root->SetActive(true);
    }

    engine::PrefsTestFolder store_;
    Services* services_ = nullptr;
    GameLauncher* launcher_ = nullptr;
    engine::GameObject* splash_ = nullptr;
};

TEST_F(GameLauncherTest, WithoutALaunchCoverTheSplashIsHiddenAndTheStepsStartAnyway) {
    const testsupport::LogCapture log;
    MakeLaunchScene();
    Frame();
    EXPECT_TRUE(log.Contains("LaunchLoadingMask"));
    EXPECT_FALSE(splash_->activeSelf());
    // The first step has begun: the crash reporter is up and the step waits for its next frame.
    EXPECT_EQ(GameLauncher::LaunchStep(), LaunchState::ComplexLaunch);
    EXPECT_EQ(services_->Count("InitializeCrashReporter"), 1);
    // Without consent the permission is asked beside the steps, and nothing waits on consent.
    EXPECT_EQ(testsupport::ServiceCallLog::Count("NotificationSender.RequestNotificationPermission"), 1);
    Frame();
    EXPECT_EQ(services_->Count("LogCoolStart"), 0);
    EXPECT_GE(static_cast<int32_t>(GameLauncher::LaunchStep()), static_cast<int32_t>(LaunchState::RemoteAssets));
}

TEST_F(GameLauncherTest, AReasonFrozenInTimeHoldsUntilEachCopyIsGoneAndOneTooLateIsRefused) {
    GameLauncher::SetLaunchState(LaunchState::UILaunch);
    GameLauncher::FreezeEnterGame(FreezeEnterReason::Ads);
    GameLauncher::FreezeEnterGame(FreezeEnterReason::Ads);
    EXPECT_TRUE(GameLauncher::IsFreezeEnterGame());
    GameLauncher::UnfreezeEnterGame(FreezeEnterReason::Ads);
    EXPECT_TRUE(GameLauncher::IsFreezeEnterGame());
    GameLauncher::UnfreezeEnterGame(FreezeEnterReason::TrackPlan); // not in the list: nothing changes
    EXPECT_TRUE(GameLauncher::IsFreezeEnterGame());
    GameLauncher::UnfreezeEnterGame(FreezeEnterReason::Ads);
    EXPECT_FALSE(GameLauncher::IsFreezeEnterGame());

    for (const LaunchState late : {LaunchState::GameStart, LaunchState::Finished}) {
        const testsupport::LogCapture log;
        GameLauncher::SetLaunchState(late);
        GameLauncher::FreezeEnterGame(FreezeEnterReason::TrackPlan);
        EXPECT_FALSE(GameLauncher::IsFreezeEnterGame());
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains("Freeze enter game failed: TrackPlan, please invoke in advance"));
    }
}

} // namespace
} // namespace game
