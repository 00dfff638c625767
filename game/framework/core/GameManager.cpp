/*
 * Brings the game to its starting state and then holds the frame rate there. Initialize gathers
 * the display's distinct refresh rates, UpdateTargetFrameRate matches a wanted rate against them,
 * and HoldOnRefreshRate hands the stored result to the engine again at one-second intervals.
 * Initialize has to come first, since the rate list is empty until it has run.
 */
#include "game/framework/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/log/LogUtil.h"

namespace game {

GameManager::GameManager() : frameHandler(FrameHandler::Get()) {}

void GameManager::Initialize() {
    engine::Input::SetMultiTouchEnabled(false);

    mainCam_ = engine::Camera::main();
    if (!mainCam_) {
        // Falls back to whichever camera the search finds; the throw comes before the warning, so
        // a logged warning means that one was found.
        mainCam_ = engine::FindObjectOfType<engine::Camera>();
        if (!mainCam_) throw std::runtime_error("There is no camera in the current scene");
        LogUtil::LogWarning("The main camera is not created in the startup scene. Please add a camera with "
                            "the tag MainCamera.",
                            LogModule::GameManage);
    }

    refreshRate_.clear();
    for (const engine::Resolution& mode : engine::Screen::resolutions()) {
        // 59.94 Hz and 60 Hz stay separate entries here although both round to 60 later, where the
        // one listed first is chosen.
        if (std::find(refreshRate_.begin(), refreshRate_.end(), mode.refreshRateRatio) ==
            refreshRate_.end()) {
            refreshRate_.push_back(mode.refreshRateRatio);
        }
    }

    UpdateTargetFrameRate(static_cast<int32_t>(FrameRateLevel::Highest));
    // Camera, rate list and target are in place before listeners run, and a target set by a
    // listener is not overwritten afterwards.
    AppEventHub::Instance().Trigger(AppEvent::OnAppLaunch);
    frameHandler->RegisterUpdateTimeIntervalAction(
        1.0f, engine::Action<>::Bind<&GameManager::HoldOnRefreshRate>(this));
}

void GameManager::UpdateTargetFrameRate(int32_t InFrameRate) {
    engine::QualitySettings::SetVSyncCount(0);
    targetFrameRate_ = InFrameRate;
    // The first matching entry wins. With 60 and 120 Hz and a wanted 90 none matches, and 120 is
    // not below 90, so 90 stays and the display mode is left alone. An empty list skips the loop,
    // which leaves the new target to the periodic reapply.
    for (size_t i = 0; i < refreshRate_.size(); ++i) {
        const engine::RefreshRate& entry = refreshRate_[i];
        // Whole hertz, halves to the even neighbour: 59.94 Hz counts as 60.
        const auto hertz = static_cast<int32_t>(std::nearbyint(entry.value()));
        if (hertz == targetFrameRate_) {
            targetFrameRate_ = hertz;
            engine::Application::SetTargetFrameRate(targetFrameRate_);
            engine::Screen::SetResolution(engine::Screen::width(), engine::Screen::height(),
                                          engine::FullScreenMode::FullScreenWindow, entry);
            return;
        }
        if (i + 1 == refreshRate_.size()) {
            if (hertz < targetFrameRate_) targetFrameRate_ = hertz;
            engine::Application::SetTargetFrameRate(targetFrameRate_);
        }
    }
}

void GameManager::HoldOnRefreshRate() {
    engine::Application::SetTargetFrameRate(targetFrameRate_);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    AppEventHub::Instance().Trigger(hasFocus ? AppEvent::OnAppGetFocus : AppEvent::OnAppLoseFocus);
}

void GameManager::OnApplicationPause(bool paused) {
    AppEventHub::Instance().Trigger(paused ? AppEvent::OnAppPause : AppEvent::OnAppResume);
}

void GameManager::OnApplicationQuit() {
    AppEventHub::Instance().Trigger(AppEvent::OnAppQuit);
}

// The hook's action points at this object, so it goes back with it (also for a duplicate, which
// took a hook when it was made).
void GameManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The pointer is cleared after the release, so a second call gives nothing back.
    if (frameHandler != nullptr) frameHandler->Release();
    frameHandler = nullptr;
}

} // namespace game
