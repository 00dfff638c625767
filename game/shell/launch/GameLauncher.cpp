#include "game/shell/launch/GameLauncher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SeamImpl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/DateTime.h"
#include "engine/text/CultureInfo.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/DateMgr.h"
#include "game/framework/time/DateTimeUtil.h"
#include "game/shell/ads/ADPlacement.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/ComplexLaunchStep.h"
#include "game/shell/launch/FirstScreenWarmUp.h"
#include "game/shell/launch/LaunchPreloader.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/launch/UIInitializer.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void GameLauncher::Start() {
    InitRender();
    engine::CultureInfo::SetCurrentCulture("en-US");
    SetLaunchState(LaunchState::GameManagerLaunch);
    GameManager::Instance()->Initialize();
    InitCameras();
    engine::Seam<ShellPort>::Get().InitIslandCamera(islandCamera.Get());
    DateMgr::Instance().Initialize();
    PrivacyPolicyMgr::Initialize();
    if (!PrivacyPolicyMgr::IsAgreePrivacyPolicy())
        StartCoroutine(engine::Seam<NotificationPort>::Get().RequestNotificationPermission());

    LaunchLoadingMask::CreateInstance(LaunchCanvas());
    // Without a cover the callback still comes, so the game starts whatever the template did.
    engine::Ref<GameLauncher> self(this);
    LaunchLoadingMask::ShowLaunchLoading([self] {
        GameLauncher* launcher = self.Get();
        if (launcher == nullptr) return;
        if (launcher->m_SplashImg) launcher->m_SplashImg->SetActive(false);
        launcher->StartCoroutine(launcher->Initialize());
    });
}

engine::Transform* GameLauncher::LaunchCanvas() const {
    return m_SplashImg ? m_SplashImg->transform()->parent() : transform();
}

void GameLauncher::InitCameras() {
    // The level screen holds its board in its own canvas, so the UI camera draws the puzzle
    // straight to the screen (which the change detector then watches); the separate game camera
    // and its texture have nothing to draw.
    engine::Camera* uiCamera = m_UICamera.Get();
    engine::Camera* gameCamera = m_GameCamera.Get();
    if (gameCamera != nullptr && gameCamera != uiCamera) gameCamera->gameObject()->SetActive(false);
    CameraRenderMgr::Instance().Initialize(uiCamera, uiCamera, islandCamera.Get(), nullptr);
}

void GameLauncher::InitRender() {
    // The built-in programs compile now, under the launch cover, not on the first frame each is
    // used. Nothing draws into a texture of its own: the game camera and the UI draw to the screen,
    // where the frame-rate watch reads the puzzle's picture.
    if (engine::RenderSystem* render = engine::RenderSystem::Find()) render->WarmUpShaders();
}

engine::Routine GameLauncher::Initialize() {
    SetLaunchState(LaunchState::ComplexLaunch);
    co_await ComplexLaunchStep::Initialize();

    SetLaunchState(LaunchState::RemoteAssets);
    co_await RemoteAssetsListConfigMgr::Instance().Init();

    SetLaunchState(LaunchState::DataLaunch);
    co_await engine::Seam<ShellPort>::Get().DataLaunch();
    ShowLaunchTexts();

    SetLaunchState(LaunchState::PreloadRes);
    co_await LaunchPreloader::Initialize();

    SetLaunchState(LaunchState::UILaunch);
    co_await UIInitializer::Initialize(m_UICamera.Get());
    // Beside the remaining steps, under the cover: the first screen's pictures and glyphs.
    StartCoroutine(FirstScreenWarmUp::Run(FirstScreen()));
    co_await engine::Seam<ShellPort>::Get().InitIslandView(islandTotalView.Get());

    SetLaunchState(LaunchState::GameStart);
    co_await GameStartAsync();
}

engine::Routine GameLauncher::GameStartAsync() {
    AppEventHub::Instance().Trigger(AppEvent::OnAppStart);
    co_await engine::EndOfFrame{};

    engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};

    SetLaunchState(LaunchState::Finished);
    engine::Seam<ServicesPort>::Get().InitRemoteConfig();
    if (PrivacyPolicyMgr::IsAgreePrivacyPolicy()) {
        GameUIStart();
        co_return;
    }
    // Written directly, unscrambled: the time of the first start without consent.
    engine::PlayerPrefs::SetInt(LAUNCH_TIME_KEY_S,
                                static_cast<int32_t>(DateTimeUtil::ToData_Seconds(engine::DateTime::Now())));
    WelcomePop::CreateInstance(LaunchCanvas());
    WelcomePop::Show(&GameLauncher::GameUIStart);
}

void GameLauncher::ShowLaunchTexts() {
    // The cover came before the texts were loaded: its labels show the player's language now.
    engine::Transform* launchCanvas = LaunchCanvas();
    if (launchCanvas == nullptr) return;
    LocalizationManager& texts = LocalizationManager::Instance();
    for (LocalizationBind* bind : launchCanvas->gameObject()->GetComponentsInChildren<LocalizationBind>(true)) {
        if (!bind->IsStayFont) bind->SetFont(texts.Localization());
        texts.SetText(bind);
    }
}

UIView GameLauncher::FirstScreen() {
    return engine::Seam<LevelProgressPort>::Get().PlayedLevelCount() < FIRST_SCREEN_LEVEL_COUNT_I ? UIView::GamePanel
                                                                                                : UIView::HomePage;
}

void GameLauncher::GameUIStart() {
    engine::Seam<AdPolicyPort>::Get().ShowInterstitial(ADPlacement::IAD_COLD_BOOT, {});
    UIManager::Instance()->Open(FirstScreen(), UIView::None, {}, true);
}

struct GameLauncher::State {
    LaunchState step = LaunchState::None;
    std::vector<FreezeEnterReason> freezes;
};

LaunchState GameLauncher::LaunchStep() {
    return engine::Seam<State>::Get().step;
}

void GameLauncher::SetLaunchState(LaunchState InState) {
    engine::Seam<State>::Get().step = InState;
}

bool GameLauncher::IsFreezeEnterGame() {
    return !engine::Seam<State>::Get().freezes.empty();
}

void GameLauncher::FreezeEnterGame(FreezeEnterReason reason) {
    State& s = engine::Seam<State>::Get();
    if (static_cast<int32_t>(s.step) <= static_cast<int32_t>(LaunchState::UILaunch)) {
        s.freezes.push_back(reason);
        return;
    }
    LogUtil::LogError("Freeze enter game failed: " + FreezeEnterReasonName(reason) + ", please invoke in advance",
                      LogModule::GameLaunch);
}

void GameLauncher::UnfreezeEnterGame(FreezeEnterReason reason) {
    std::vector<FreezeEnterReason>& freezes = engine::Seam<State>::Get().freezes;
    const auto it = std::find(freezes.begin(), freezes.end(), reason);
    if (it != freezes.end()) freezes.erase(it);
}

void GameLauncher::ResetState() {
    engine::Seam<State>::Reset();
}

void GameLauncher::RegisterType() {
    engine::TypeRegistry::Register<GameLauncher>("GameLauncher")
        .Reference("m_UICamera", &GameLauncher::m_UICamera)
        .Reference("m_GameCamera", &GameLauncher::m_GameCamera)
        .Reference("m_SplashImg", &GameLauncher::m_SplashImg)
        .Reference("islandTotalView", &GameLauncher::islandTotalView)
        .Reference("islandCamera", &GameLauncher::islandCamera);
}

} // namespace game

HEXISLE_SEAM(game::GameLauncher::State);
