// The shell's screens drawn on the real GL path from the shipped bundles, in English, Arabic and
// Japanese: the demo screen as a Bottom screen with a Middle popup and its shadow, the global tip
// half-way up, and each cover.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/FrameworkComponentTypes.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/GlobalTip.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/ui/UIConfigMgr.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

// Runs each screenshot case once per language given by the test parameter. The fixture builds what
// the screens rely on: registered types, localization, a camera, an event system and an
// initialized UIManager.
class ShellScreenshot : public testsupport::RenderTest, public ::testing::WithParamInterface<LocalizationType> {
protected:
    ShellScreenshot() { UseScreenSize(270, 480); }
    void SetUp() override {
        RenderTest::SetUp();
        // These states are shared by the whole process, so they are reset before use, or an
        // earlier test's language or screen state could show in the pictures.
        engine::Seam<ScreenAdapter::State>::Reset();
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        FontAssetsSetting::Initilize();
        // Types are registered before the UI manager starts and opens screens, because prefabs
        // find their components through the registry.
        engine::UITypes::Register();
        engine::AnimationTypes::Register();
        FrameworkComponentTypes::Register();
        ShellComponentTypes::Register();
        LocalizationManager& loc = LocalizationManager::Instance();
        // The system language is fixed before Initialize, so the start does not depend on the
        // machine; the language under test is then chosen explicitly.
        loc.SetSystemLanguage(SystemLanguage::English);
        loc.Initialize();
        loc.ChangeLocalization(GetParam());
        engine::GameObject* cam = engine::GameObject::Create("UICamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera_ = cam->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        mgr_ = UIManager::Instance();
        // Initialize is a coroutine, so it needs the frames stepped below to make progress before
        // a case opens a screen.
        mgr_->StartCoroutine(mgr_->Initialize(camera_));
        Frames(3);
        // The demo popup ships beside the demo screen without a configuration entry of its own.
        UIConfigMgr::Read(R"([{"name": "HomePage", "path": "demo/prefabs", "isLocal": true},
                              {"name": "SettingPop", "path": "demo/prefabs", "isLocal": true}])");
    }
    void TearDown() override {
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<FontAssetsSetting::State>::Reset();
        engine::Seam<ScreenAdapter::State>::Reset();
        RenderTest::TearDown();
    }
    // Waits for the worker pool before each step, so background work lands in the same frame on
    // every run. With the fixed step of 1/60 second, 30 frames are half a second of game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::WorkerPool::Shared().WaitIdle();
            player().Step(1.0 / 60.0);
        }
    }
    // Adds the language to the scene name, so each language is compared with a picture of its own.
    std::string Name(const std::string& scene) const {
        return scene + "_" + std::string(LocalizationTypeUtil::Name(GetParam()));
    }

    engine::PrefsTestFolder store;
    testsupport::LocalizationTestBundles bundles;
    engine::Camera* camera_ = nullptr;
    UIManager* mgr_ = nullptr;
};

TEST_P(ShellScreenshot, ABottomScreenUnderAMiddlePopupAndItsShadow) {
    mgr_->Open(UIView::HomePage);
    Frames(30);
    mgr_->Open(UIView::SettingPop);
    Frames(30);
    // Checks that both screens are open before the picture is compared, so a popup that failed to
    // open is reported as such and not as an image difference.
    ASSERT_EQ(mgr_->ActiveUI().size(), 2u);
    ExpectScreenshot(Name("shell_home_popup"));
}

TEST_P(ShellScreenshot, TheGlobalTipHalfWayUp) {
    mgr_->Open(UIView::HomePage);
    Frames(30);
    GlobalTip::CreateInstance();
    ASSERT_NE(GlobalTip::Instance(), nullptr);
    // A height of -300 becomes -3 in world units, below the centre.
    GlobalTip::Instance()->ShowTipByPosY(LocalizationManager::Instance().GetText("home_guide_tip"), -300.0f);
    // 60 frames are one second: the 0.3 second fade-in is over and half of the 2 second rise has
    // passed.
    Frames(60);
    ExpectScreenshot(Name("shell_tip"));
}

TEST_P(ShellScreenshot, EachCover) {
    mgr_->Open(UIView::HomePage);
    Frames(30);
    engine::GameObject* launchCanvas = engine::GameObject::Create("LaunchCanvas");
    LaunchLoadingMask::CreateInstance(mgr_->GetLayerRootTrans(UILayer::Top));
    ASSERT_NE(LaunchLoadingMask::Instance(), nullptr);
    LaunchLoadingMask::ShowLaunchLoading({});
    Frames(2);
    ExpectScreenshot(Name("shell_launch_cover"));
    // The launch cover is removed at once, so that it cannot appear in the pictures of the covers
    // that follow.
    engine::DestroyImmediate(LaunchLoadingMask::Instance()->gameObject());
    engine::DestroyImmediate(launchCanvas);
    SceneLoadingMask::CreateInstance();
    ASSERT_NE(SceneLoadingMask::Instance(), nullptr);
    SceneLoadingMask::ShowSceneLoading({});
    Frames(30);
    ExpectScreenshot(Name("shell_scene_cover"));
    HotLaunchMask::CreateInstance();
    ASSERT_NE(HotLaunchMask::Instance(), nullptr);
    HotLaunchMask::ShowHotLaunch(0.5f, {}, {});
    // 24 frames at 1/60 second put this picture 0.4 seconds after the call.
    Frames(24);
    ExpectScreenshot(Name("shell_hot_cover"));
}

// Three languages times three cases make nine tests, each with its language's name as the suffix.
INSTANTIATE_TEST_SUITE_P(Languages, ShellScreenshot,
                         ::testing::Values(LocalizationType::en, LocalizationType::ar, LocalizationType::ja),
                         [](const auto& info) { return std::string(LocalizationTypeUtil::Name(info.param)); });

} // namespace
} // namespace game
