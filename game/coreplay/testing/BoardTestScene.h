// For tests of the board: a 540 x 960 screen with the level camera, a light, the event system
// and a canvas on the camera at the game's scale (one canvas unit is 0.01 world units) with the
// level title, the real bundles the build made with the texts and fonts in English (or another
// language given), a fresh store
// with the level controller on the shipped levels, and a board view over the game area. Taps go
// through the event system at a bolt's screen position.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RunRegistry.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "engine/ui/UITypes.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/testing/ShippedLevelText.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/CoreplayViewTypes.h"
#include "game/coreplay/view/GameView.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/audio/AudioConfigMgr.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/events/GameEventHub.h"

namespace testsupport {

class BoardTestScene {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // With a player given (a render test's, drawing on the real GL path) the scene is built in it;
    // otherwise the scene makes its own on a screen of the given size.
    explicit BoardTestScene(engine::Player* external = nullptr, glm::ivec2 screen = {540, 960},
                            game::SystemLanguage language = game::SystemLanguage::English) {
        if (external == nullptr) engine::Screen::SetSize(screen.x, screen.y);
        engine::Seam<engine::Input::State>::Reset();
        engine::Seam<game::ScreenAdapter::State>::Reset();
        // The scene builds on nothing of an earlier run; the parsed level is the process's own,
        // outside the run, and each level's parse writes it whole.
        engine::RunRegistry::EndRun();
        game::PlayingLevelData::Shared().Clear();
        engine::Seam<engine::TypeRegistry::State>::Reset();
        engine::UITypes::Register();
        engine::AnimationTypes::Register();
        game::CoreplayViewTypes::Register();
        if (external == nullptr) {
            owned_ = std::make_unique<engine::Player>();
            external = owned_.get();
        }
        player = external;
        bundles = std::make_unique<LocalizationTestBundles>();
        game::FontAssetsSetting::Initilize();
        game::LocalizationManager::Instance().SetSystemLanguage(language);
        game::LocalizationManager::Instance().Initialize();
        game::SaveLoadMgr::Instance()->Initialize();
        Forget<game::CoreplayMgr>();
        mgr().gameData->levelModel.SetTextLoader(ShippedLevelText);
        mgr().Initialize();
        BuildScene();
    }
    ~BoardTestScene() {
        game::GameView::Dispose();
        StopAudio();
        // The run ends as the game's does, while the player stands, and again once it has gone.
        engine::RunRegistry::EndRun();
        const bool ownedScreen = owned_ != nullptr;
        owned_.reset();
        bundles.reset();
        engine::RunRegistry::EndRun();
        engine::Seam<engine::TypeRegistry::State>::Reset();
        engine::Seam<engine::Input::State>::Reset();
        if (ownedScreen) engine::Seam<engine::Screen::State>::Reset();
        engine::Seam<game::ScreenAdapter::State>::Reset();
    }
    BoardTestScene(const BoardTestScene&) = delete;
    BoardTestScene& operator=(const BoardTestScene&) = delete;

    static game::CoreplayMgr& mgr() { return game::CoreplayMgr::Instance(); }

    // Makes the given level line the level in progress after `played` wins and builds its board
    // (from the third level on with the extra bolt at the end).
    void Play(const std::string& line, int32_t played = 1, game::LevelKind kind = game::LevelKind::MainLevel,
              int32_t extraCapacity = 0) {
        game::GameDataCtrl& data = *mgr().gameData;
        data.playedLevelCount = played;
        data.curLevelKind = kind;
        data.playingLevelInfo = line;
        ASSERT_NE(data.levelModel.GetLevelDataByString(line), nullptr) << line;
        data.InitGame(extraCapacity);
        view->UpdateUI(mgr());
    }

    // The game's audio manager on the shipped sound bundle, so the board's sounds are heard (the
    // mixer records what played when).
    void StartAudio() {
        StopAudio();
        game::AudioManager::Instance()->Initialize();
    }
    static void StopAudio() {
        if (game::AudioManager::HasInstance()) game::AudioManager::DestroySelf();
        engine::Seam<game::AudioConfigMgr::State>::Reset();
    }

    void Frame() { player->Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    // Lets every running motion end.
    void Settle() { Seconds(3.0); }

    glm::vec2 ScreenPoint(const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A finger down and up again at the middle of the bolt's tap area, one frame each.
    void TapBolt(size_t index) {
        const glm::vec3 centre = view->containerHandlers.at(index)->transform()->position();
        TapAt(ScreenPoint(centre));
    }
    void TapAt(const glm::vec2& p) {
        engine::Input::ReportMousePosition(p);
        engine::Input::ReportMouseButton(0, true);
        Frame();
        engine::Input::ReportMouseButton(0, false);
        Frame();
    }
    game::ContainerHandler& Bolt(size_t index) const { return *view->containerHandlers.at(index); }
    game::ContainerView& BoltView(size_t index) const { return *Bolt(index).m_ContainerView; }

    engine::Player* player = nullptr;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* area = nullptr;
    engine::Transform* nutCounter = nullptr;
    game::GameView* view = nullptr;

private:
    void BuildScene() {
        engine::GameObject* eye = engine::GameObject::Create("LevelCamera");
        eye->transform()->SetPosition({0, 0, -20});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(game::ScreenAdapter::Instance().CameraOrthographicSize);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.93f, 0.89f, 0.80f, 1.0f});
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(60.0f);
        engine::GameObject* sun = engine::GameObject::Create("Light");
        sun->transform()->SetLocalEulerAngles({40, -30, 0});
        auto* light = sun->AddComponent<engine::Light>();
        light->SetType(engine::LightType::Directional);
        light->SetIntensity(1.0f);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        engine::GameObject* root = engine::UIObjects::Create("GamePanel");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10.0f);
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(game::ScreenAdapter::Instance().IsAdaptInWidth ? 0.0f : 1.0f);

        engine::GameObject* gameArea = engine::UIObjects::Create("GameArea", root->transform());
        area = static_cast<engine::RectTransform*>(gameArea->transform());
        area->SetSizeDelta({1000, 1300});
        area->SetAnchoredPosition({0, -60});
        engine::GameObject* counter = engine::UIObjects::Create("NutCounter", root->transform());
        static_cast<engine::RectTransform*>(counter->transform())->SetAnchoredPosition({380, 800});
        nutCounter = counter->transform();

        // The level title above the board, in the current language's font; the board view fills
        // in the number.
        engine::GameObject* title = engine::UIObjects::Create("LevelTitle", root->transform());
        title->SetActive(false);
        auto* titleRect = static_cast<engine::RectTransform*>(title->transform());
        titleRect->SetSizeDelta({900, 180});
        titleRect->SetAnchoredPosition({0, 760});
        auto* titleText = title->AddComponent<engine::Text>();
        titleText->SetFontSize(96);
        titleText->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Some scripts' lines stand taller than the rect (Arabic at this size); they overflow it
        // rather than vanish.
        titleText->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
        titleText->SetColor({0.36f, 0.25f, 0.16f, 1});
        auto* titleBind = title->AddComponent<game::LocalizationBind>();
        titleBind->LocalizationKey = game::GameView::LevelTitleKey;
        titleBind->IsStayFont = false;
        titleBind->TmpUGUI = titleText;
        title->SetActive(true);

        view = root->AddComponent<game::GameView>();
        view->m_LevelBind = titleBind;
        view->m_GameAreaRect = area;
        view->m_ContainerParent = area;
        view->m_NutTransform = nutCounter;
        Frame();
    }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> owned_;
    std::unique_ptr<LocalizationTestBundles> bundles;
};

} // namespace testsupport
