// The one object of the launch scene that the engine starts: warms up the shaders, fixes the
// culture, brings up the framework, shows the launch cover, then walks the start-up steps one
// after the other and opens the first screen, or on a run without consent the welcome screen
// first. The puzzle draws straight to the screen, so the launcher makes no render texture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/shell/launch/LaunchState.h"
#include "game/shell/ui/UIView.h"

namespace game {

class GameLauncher : public engine::Behaviour {
public:
    // Set in the launch scene.
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::Camera> m_GameCamera;
    // Its parent is the launch canvas, under which the launch cover and the welcome screen go.
    engine::Ref<engine::GameObject> m_SplashImg;
    engine::Ref<engine::GameObject> islandTotalView;
    engine::Ref<engine::Camera> islandCamera;

    static constexpr const char* LAUNCH_TIME_KEY_S = "LLLSTIPPK";
    static constexpr int32_t FIRST_SCREEN_LEVEL_COUNT_I = 3;

    void Start() override;

    void InitRender();
    // The camera switch: the UI camera draws the screens and the puzzle, the island camera the island.
    void InitCameras();
    engine::Routine Initialize();
    engine::Routine GameStartAsync();
    // The start interstitial and the first screen: the level screen while fewer than 3 levels
    // were played, else the home page.
    static void GameUIStart();
    // The screen GameUIStart opens, by the played levels.
    static UIView FirstScreen();

    static LaunchState LaunchStep();
    static void SetLaunchState(LaunchState InState);
    static void FreezeEnterGame(FreezeEnterReason reason);
    static void UnfreezeEnterGame(FreezeEnterReason reason);
    static bool IsFreezeEnterGame();
    // Back to no step and no freeze, for a new run in the same process.
    static void ResetState();

    const char* TypeName() const override { return "GameLauncher"; }
    static void RegisterType();

private:
    void ShowLaunchTexts();
    // The splash image's parent, under which the launch cover and the welcome screen go; the
    // launcher's own object without a splash image.
    engine::Transform* LaunchCanvas() const;

    // The step reached and the reasons holding the first screen back, for the run.
    struct State;
};

} // namespace game
