#include "app/core/GameApp.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/anim/AnimationTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Routine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/load/BundleTextSource.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/CoreplayUITypes.h"
#include "game/coreplay/view/CoreplayViewTypes.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/ui/FrameworkComponentTypes.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/services/ads/ADManager.h"
#include "game/services/backend/MgrRemoteConfig.h"
#include "game/services/startup/ServicesStartup.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/FrameRateAdapter.h"
#include "game/shell/render/ShellRenderTypes.h"
#include "game/shell/settings/SettingMgr.h"
#include "game/shell/tween/TweenManager.h"
#include "game/shell/ui/ShellComponentTypes.h"
#include "game/shell/ui/UIManager.h"

namespace game {

GameApp::GameApp(GameAppOptions options) : options_(std::move(options)) {
    if (!options_.firstScreen) options_.firstScreen = &GameApp::ShowDemoScreen;
}

GameApp::~GameApp() {
    Quit();
}

bool GameApp::Fail(StartFailure failure, std::string error) {
    failure_ = failure;
    error_ = std::move(error);
    return false;
}

bool GameApp::Start() {
    dataFolder_ = options_.dataDir.empty() ? DefaultDataFolder() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder_, ec);
    if (ec) return Fail(StartFailure::DataFolder, "cannot create the data folder " + dataFolder_ + ": " + ec.message());
    engine::Application::SetPersistentDataPath(dataFolder_);
    // A run with a seed draws the same random numbers every time.
    if (options_.seed) engine::Random::Shared().InitState(static_cast<uint32_t>(*options_.seed));

    // Until the launcher takes them over: the bundle settings, then the packed data they address.
    AssetBundleSettings::Initialize();
    engine::Application::SetStreamingAssetsPath(engine::Resources::BuiltPackedDataFolder());
    // Before the first scene: the fonts by language, the localisation files' source, and the
    // language this run asked for.
    FontAssetsSetting::Initilize();
    BundleTextSource::Install();
    // The shell, the puzzle and the meta game reach the services through their links from the
    // first frame on.
    ServicesStartup::InstallLinks();
    if (!options_.lang.empty() && !LocalizationManager::Instance().SetRunLanguage(options_.lang))
        return Fail(StartFailure::UnknownLanguage,
                    "unknown language '" + options_.lang +
                        "' (a code such as en, zh_tw, fil or a locale such as de_DE)");

    if (options_.render != RenderMode::CurrentContext)
        engine::Screen::SetSize(options_.screenWidth, options_.screenHeight);
    player_ = std::make_unique<engine::Player>();
    if (!StartRendering()) {
        player_.reset();
        return false;
    }
    player_->world().ReplaceActiveScene("Launch");
    BuildLaunchScene();
    CoroutineManager::Instance()->StartCor(RunStartSteps());
    return true;
}

bool GameApp::StartRendering() {
    engine::RenderSystem& render = player_->System<engine::RenderSystem>();
    if (options_.render == RenderMode::None) return true;
    if (options_.render == RenderMode::Headless) {
        std::string error;
        context_ = engine::GLContext::CreateHeadless(error);
        if (!context_) {
            if (options_.requireDrawing) return Fail(StartFailure::Drawing, "cannot draw headless: " + error);
            engine::Log::Warning("Drawing nothing: " + error);
            return true;
        }
    }
    render.SetBackend(std::make_unique<engine::GLBackend>());
    return true;
}

void GameApp::RegisterComponentTypes() {
    engine::UITypes::Register();
    engine::AnimationTypes::Register();
    engine::AudioTypes::Register();
    FrameworkComponentTypes::Register();
    ShellRenderTypes::Register();
    ShellComponentTypes::Register();
    CoreplayViewTypes::Register();
    CoreplayUITypes::Register();
}

void GameApp::BuildLaunchScene() {
    RegisterComponentTypes();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

engine::Routine GameApp::RunStartSteps() {
    TweenManager::Instance().Initialize();
    co_await RemoteAssetsListConfigMgr::Instance().Init();
    LocalizationManager::Instance().Initialize();
    AudioManager::Instance()->Initialize();
    // The launch scene's camera draws the UI root until the launcher sets up its own.
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    co_await UIManager::Instance()->Initialize(camera != nullptr ? camera->GetComponent<engine::Camera>() : nullptr);
    options_.firstScreen(*this);
    // The interval between interstitials as last received; the fetch waits for consent.
    MgrRemoteConfig::Init();
    ready_ = true;
}

void GameApp::Step(double realDelta) {
    if (player_ && !quit_) player_->Step(realDelta);
}

engine::RenderBackend& GameApp::renderBackend() {
    return player_->System<engine::RenderSystem>().backend();
}

bool GameApp::quitRequested() const {
    return quit_ || (player_ && player_->quitRequested());
}

void GameApp::Quit() {
    if (!player_ || quit_) return;
    quit_ = true;
    // The tween manager's frame hook belongs to this player's loop.
    if (TweenManager::HasInstance()) TweenManager::DestroySelf();
    player_->Quit();
    // The screens go first, while the parts they report to on their way out still exist.
    if (UIManager::HasInstance()) engine::DestroyImmediate(UIManager::Instance()->gameObject());
    // The camera switch and the frame-rate measurement hold frame hooks of this player.
    CameraRenderMgr::Reset();
    FrameRateAdapter::Reset();
    // The ad policy holds registrations on the run's hubs; it goes with the run, not with the
    // process's static teardown (after the logger is gone).
    if (ADManager::HasInstance()) ADManager::DestroySelf();
    // The level controller gives its containers back to their pool while the pool still exists.
    if (CoreplayMgr::HasInstance()) CoreplayMgr::DestroySelf();
    CoreplayEventHub::Reset();
    // The run's records of the player's assets and settings; a next run reads them from its store.
    if (PlayerAssetMgr::HasInstance()) PlayerAssetMgr::DestroySelf();
    if (SettingMgr::HasInstance()) SettingMgr::DestroySelf();
    // The backend's GL objects go before the player and the context they belong to.
    player_->System<engine::RenderSystem>().SetBackend(nullptr);
    player_.reset();
    context_.reset();
}

std::string GameApp::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/hexisle";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/hexisle";
    return "./hexisle-data";
}

void GameApp::ShowDemoScreen(GameApp&) {
    UIManager::Instance()->Open(UIView::HomePage);
}

} // namespace game
