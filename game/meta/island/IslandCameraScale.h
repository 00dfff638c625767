// The island camera's size for the screen, and the screen pixels one island unit covers.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/framework/core/Singleton.h"

namespace game {

class IslandCameraScale : public Singleton<IslandCameraScale> {
public:
    // Keeps the camera, gives it the screen's orthographic size and keeps the pixel factor.
    void InitScale(engine::Camera* InIslandCam);
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    engine::Camera* IslandCamera() const { return camera_.Get(); }

private:
    friend class Singleton<IslandCameraScale>;
    IslandCameraScale() = default;
    engine::Ref<engine::Camera> camera_;
    float pixelsPerUnit_ = 0.0f;
};

} // namespace game
