#include "app/core/GameApp.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/core/GameWiring.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/RunRegistry.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/load/BundleTextSource.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/assetbundles/settings/RemoteContentRoot.h"
#include "game/coreplay/CoreplayTypes.h"
#include "game/framework/FrameworkComponentTypes.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/meta/MetaTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/ui/UIManager.h"
#include "sdk/browser/Browser.h"
#include "sdk/overlay/StandInOverlay.h"

namespace game {

GameApp::GameApp(GameAppOptions options) : options_(std::move(options)) {}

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
    // Choosing a sound driver can take a tenth of a second; it runs beside the launch, and the
    // first sound loaded waits for it instead of a frame.
    engine::AudioDevice::OpenInBackground();
    // A run with a seed draws the same random numbers every time.
    if (options_.seed) engine::Random::Shared().InitState(static_cast<uint32_t>(*options_.seed));

    // The engine's start-up hooks, before the first scene: the bundle settings, then the packed
    // data they address.
    AssetBundleSettings::Initialize();
    engine::Application::SetStreamingAssetsPath(engine::Resources::BuiltPackedDataFolder());
    RemoteContentRoot::Configure(options_.contentRoot.value_or(engine::Resources::BuiltRemoteContentFolder()));
    // Before the first scene: the fonts by language, the localisation files' source, and the
    // language this run asked for.
    FontAssetsSetting::Initilize();
    BundleTextSource::Install();
    // The shell, the puzzle and the meta game reach the modules above them through their ports
    // from the first frame on.
    GameWiring::BindPorts();
    sdk::StandInOverlay::SetOnScreen(options_.standInsOnScreen);
    if (!options_.lang.empty() && !LocalizationManager::Instance().SetRunLanguage(options_.lang))
        return Fail(StartFailure::UnknownLanguage,
                    "unknown language '" + options_.lang +
                        "' (a code such as en, zh_tw, fil or a locale such as de_DE)");

    if (options_.render != RenderMode::CurrentContext) {
        engine::Screen::SetSize(options_.screenWidth, options_.screenHeight);
        // Without a window nobody could see a page opened in the browser.
        sdk::Browser::SetConfig({.launch = false});
    }
    player_ = std::make_unique<engine::Player>();
    if (!StartRendering()) {
        player_.reset();
        return false;
    }
    player_->world().ReplaceActiveScene("Launch");
    if (!BuildLaunchScene()) {
        Quit();
        return false;
    }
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
    ShellComponentTypes::Register();
    CoreplayTypes::Register();
    MetaTypes::Register();
    ServicesTypes::Register();
}

bool GameApp::BuildLaunchScene() {
    RegisterComponentTypes();
    GameLauncher::ResetState();
    const engine::Prefab* scene = engine::Resources::Load<engine::Prefab>(LAUNCH_SCENE_PATH_S);
    if (scene == nullptr || engine::Instantiate(scene) == nullptr)
        return Fail(StartFailure::LaunchScene, std::string("cannot build the launch scene ") + LAUNCH_SCENE_PATH_S);
    return true;
}

bool GameApp::ready() const {
    return player_ && !quit_ && GameLauncher::LaunchStep() == LaunchState::Finished;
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
    player_->Quit();
    // The screens go first, while the parts they report to on their way out (the level screen
    // saves its level's clock) still exist.
    if (UIManager::HasInstance()) engine::DestroyImmediate(UIManager::Instance()->gameObject());
    // Everything else the run made goes newest first: the managers' frame hooks, hub handlers and
    // log listeners while the player they hang on still stands, after the quit report has saved
    // everything. The ports the wiring bound go with them.
    engine::RunRegistry::EndRun();
    // The backend's GL objects go before the player and the context they belong to.
    player_->System<engine::RenderSystem>().SetBackend(nullptr);
    player_.reset();
    context_.reset();
    // What the player's own teardown touched afresh belongs to no run.
    engine::RunRegistry::EndRun();
}

std::string GameApp::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/hexisle";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/hexisle";
    return "./hexisle-data";
}

} // namespace game
