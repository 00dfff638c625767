// For the tests of the screens after a win and the shop and theme screens: the real GL path on a 360x640 screen, the build's
// packed bundles with their asset lists read, the UI manager with every template type the screens
// name and the demo screen as the Bottom screen below them, English texts, the real store, and the level controller, player assets, gold box, themes
// and rate schedule started over it with the meta game's link installed. Levels are set up from a
// level line and won through the level controller, as a winning pour records them.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunRegistry.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITypes.h"
#include "game/framework/FrameworkComponentTypes.h"
#include "game/framework/testing/BindFake.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/CoreplayUITypes.h"
#include "game/coreplay/view/CoreplayViewTypes.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/link/PlayerAssetCoreplayLink.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/reward/RewardUITypes.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/meta/shop/ShopUITypes.h"
#include "game/meta/theme/ThemeBagCtrl.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/meta/theme/ThemeUITypes.h"
#include "game/shell/audio/AudioConfigMgr.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/render/ShellRenderTypes.h"
#include "game/shell/settings/InAppReviewCtr.h"
#include "game/shell/settings/RateMgr.h"
#include "game/shell/tween/TweenManager.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/ui/UIConfigMgr.h"
#include "game/shell/ui/UIManager.h"

namespace testsupport {

class WinScreenScene : public RenderTest {
protected:
    WinScreenScene() { UseScreenSize(360, 640); }

    void SetUp() override {
        // The run before ends before the scene builds, so everything below is this run's own.
        engine::RunRegistry::EndRun();
        RenderTest::SetUp();
        LocalizationTestBundles::Use(engine::Resources::BuiltPackedDataFolder());
        game::FontAssetsSetting::Initilize();
        engine::UITypes::Register();
        engine::AnimationTypes::Register();
        game::FrameworkComponentTypes::Register();
        game::ShellRenderTypes::Register();
        game::ShellComponentTypes::Register();
        game::CoreplayViewTypes::Register();
        game::CoreplayUITypes::Register();
        game::ThemeUITypes::Register();
        game::RewardUITypes::Register();
        game::ShopUITypes::Register();
        game::TweenManager::Instance().Initialize();
        game::SaveLoadMgr::Instance()->Initialize();
        // The asset lists, so the packed remote-class bundles (levels, themes) open.
        auto listsDone = std::make_shared<bool>(false);
        game::CoroutineManager::Instance()->StartCor(ReadLists(listsDone));
        ASSERT_TRUE(FramesUntil([listsDone] { return *listsDone; }, 120));
        game::LocalizationManager& loc = game::LocalizationManager::Instance();
        loc.SetSystemLanguage(game::SystemLanguage::English);
        loc.Initialize();
        loc.ChangeLocalization(game::LocalizationType::en);
        game::AudioManager::Instance()->Initialize();
        engine::GameObject* cam = engine::GameObject::Create("UICamera");
        cam->transform()->SetPosition({0, 0, -10});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ui_ = game::UIManager::Instance();
        ui_->StartCoroutine(ui_->Initialize(cam->AddComponent<engine::Camera>()));
        Frames(3);
        game::SceneLoadingMask::CreateInstance();
        StartManagers();
        // A plain Bottom screen under the popups, where the level screen is in the game: the
        // shipped configuration with the demo screen in place of the home page.
        nlohmann::json config = nlohmann::json::parse(BundleTestEnv::ReadFile(HEXISLE_SOURCE_DIR "/content/common/1config/UIConfig.json"));
        for (nlohmann::json& entry : config)
            if (entry["name"] == "HomePage") entry["path"] = "demo/prefabs";
        game::UIConfigMgr::Read(config.dump());
        ui_->Open(game::UIView::HomePage);
        FramesUntil([this] { return ui_->CheckUIExist(game::UIView::HomePage); });
        Seconds(0.5);
    }
    void TearDown() override {
        // The downloads hold frame hooks of this player.
        game::ABDownloadMgr::StopAll();
        // As at the game's end: the screens first, while the managers they report to still stand,
        // then the rest of the run newest first while the player stands, and after the player has
        // gone what its teardown touched afresh.
        if (game::UIManager::HasInstance()) engine::DestroyImmediate(game::UIManager::Instance()->gameObject());
        engine::RunRegistry::EndRun();
        RenderTest::TearDown();
        engine::RunRegistry::EndRun();
    }

    // The meta game's managers forgotten within the run, so a test can start them over a store
    // written as a previous run left it.
    static void ForgetManagers() {
        testsupport::Forget<game::ShopMgr>();
        testsupport::Forget<game::ThemeBagCtrl>();
        testsupport::Forget<game::ThemeMgr>();
        testsupport::Forget<game::GoldProgressMgr>();
        testsupport::Forget<game::RateMgr>();
        testsupport::Forget<game::PlayerAssetMgr>();
        testsupport::Forget<game::CoreplayMgr>();
    }
    // The managers in the launcher's order, on the store as it is.
    void StartManagers() {
        game::CoreplayMgr::Instance().Initialize();
        testsupport::BindFake<game::LevelProgressPort, game::CoreplayLevelProgress>();
        testsupport::BindFake<game::CoreplayMetaPort, game::PlayerAssetCoreplayLink>();
        game::ThemeMgr::Instance().Initialize();
        game::RateMgr::Instance().Initialize();
        game::GoldProgressMgr::Instance().Initialize();
        game::PlayerAssetMgr::Instance().Initialize();
        game::ShopMgr::Instance().Init();
    }

    // A main or special level from its line, with the played count set before it.
    static void Play(const std::string& line, int32_t played, game::LevelKind kind = game::LevelKind::MainLevel) {
        game::GameDataCtrl& data = *game::CoreplayMgr::Instance().gameData;
        data.playedLevelCount = played;
        data.curLevelKind = kind;
        data.playingLevelInfo = line;
        ASSERT_NE(data.levelModel.GetLevelDataByString(line), nullptr) << line;
        data.InitGame(0);
    }
    // The win of the level on the board, recorded as the winning pour records it.
    static void RecordWin() { game::CoreplayMgr::Instance().OnDataWin(); }

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            engine::WorkerPool::Shared().WaitIdle();
            player().Step(dt);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 240) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }
    // The screen of the view once it has begun to show (its show step has run), or once it is
    // open and settled.
    template <class T> T* OpenScreen(game::UIView view, bool settle, game::UIParam param = {}) {
        ui_->Open(view, game::UIView::None, std::move(param), true);
        T* screen = nullptr;
        FramesUntil([&] {
            screen = dynamic_cast<T*>(ui_->GetCached(view));
            if (screen == nullptr) return false;
            return screen->State() == game::UIState::Enabled || (!settle && screen->State() == game::UIState::Opening);
        });
        return screen;
    }
    template <class T> T* OpenAndSettle(game::UIView view, game::UIParam param = {}) {
        return OpenScreen<T>(view, true, std::move(param));
    }

    engine::PrefsTestFolder store_;
    testsupport::LocalizationTestBundles bundles_;
    game::UIManager* ui_ = nullptr;

private:
    static engine::Routine ReadLists(std::shared_ptr<bool> done) {
        co_await game::RemoteAssetsListConfigMgr::Instance().Init();
        *done = true;
    }
};

} // namespace testsupport
