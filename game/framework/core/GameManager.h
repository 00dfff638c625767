// Where the engine's calls enter the game: applies the start-up settings (single touch, main
// camera, frame rate), turns focus, pause and quit reports into AppEvents, and owns the frame-rate
// policy other parts adjust at run time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class GameManager : public MonoSingleton<GameManager> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"GameMgr"};
    using BindGameObjClass = GameManager;

    enum class FrameRateLevel : int32_t { Default = -1, Low = 30, Medium = 60, High = 90, Highest = 120 };

    GameManager();

    // Throws when the scene has no camera at all; nothing after that step runs then.
    void Initialize();
    // Compares the wanted rate with every display rate, but only the last one caps it.
    void UpdateTargetFrameRate(int32_t InFrameRate);

    int32_t TargetFrameRate() const { return targetFrameRate_; }
    engine::Camera* MainCam() const { return mainCam_.Get(); }
    const std::vector<engine::RefreshRate>& refreshRate() const { return refreshRate_; }

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    const char* TypeName() const override { return "GameManager"; }

private:
    void HoldOnRefreshRate();

    int32_t targetFrameRate_ = 0;
    engine::Ref<engine::Camera> mainCam_;
    FrameHandler* frameHandler;
    std::vector<engine::RefreshRate> refreshRate_;
};

} // namespace game
