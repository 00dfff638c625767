#include "app/core/LevelScreenStart.h"

#include "app/core/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMetaLink.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/link/PlayerAssetCoreplayLink.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/FrameRateAdapter.h"
#include "game/shell/settings/SettingMgr.h"
#include "game/shell/ui/UIManager.h"

namespace game {

namespace {

bool& OpenedFlag() {
    static bool opened = false;
    return opened;
}

engine::Camera* MainCamera() {
    engine::GameObject* go = engine::GameObject::FindWithTag("MainCamera");
    return go != nullptr ? go->GetComponent<engine::Camera>() : nullptr;
}

// The level's nuts and bolts are lit; the launch scene has no light of its own.
void AddSun() {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetLocalEulerAngles({40.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(1.0f);
}

} // namespace

void LevelScreenStart::Open(GameApp& /*InApp*/) {
    OpenedFlag() = false;
    UIManager::Instance()->StartCoroutine(Run());
}

bool LevelScreenStart::Opened() {
    return OpenedFlag();
}

engine::Routine LevelScreenStart::Run() {
    // The data, in the order the launcher loads it.
    SaveLoadMgr::Instance()->Initialize();
    co_await engine::NextFrame{};
    PlayerAssetMgr::Instance().Initialize();
    CoreplayMetaLink::Install(std::make_shared<PlayerAssetCoreplayLink>());
    CoreplayMgr::Instance().Initialize();
    SettingMgr::Instance().Initialize();
    FrameRateAdapter::Init();
    // The adapter sits below the puzzle and cannot see its events; they are wired here.
    CoreplayEventHub& hub = CoreplayEventHub::Instance();
    hub.Register(CoreplayEvent::GameStart, engine::Action<>::Bind<&FrameRateAdapter::StartCoreplayUpdate>(), 0);
    hub.Register(CoreplayEvent::GameResume, engine::Action<>::Bind<&FrameRateAdapter::StartCoreplayUpdate>(), 0);
    ADManager::Instance().Init();
    co_await engine::NextFrame{};

    // The covers over the UI (which the game's start-up has built), and the cameras.
    engine::Camera* camera = MainCamera();
    co_await UIManager::Instance()->Initialize(camera);
    LaunchLoadingMask::CreateInstance(UIManager::Instance()->GetLayerRootTrans(UILayer::Top));
    SceneLoadingMask::CreateInstance();
    AddSun();
    // The puzzle draws straight to the screen here: no texture of its own, the screen is watched.
    CameraRenderMgr::Instance().Initialize(camera, camera, nullptr, nullptr);
    co_await engine::NextFrame{};

    // A new player's first screen: the level screen, opened by the launcher.
    UIManager::Instance()->Open(UIView::GamePanel, UIView::None, {}, true);
    OpenedFlag() = true;
}

} // namespace game
