/*
 * Sizes the island camera from the screen adapter; the size is half the view height, so 1920
 * pixels at size 9.6 give 100 pixels per unit.
 */
#include "game/meta/island/IslandCameraScale.h"

#include "game/framework/ui/ScreenAdapter.h"

namespace game {

void IslandCameraScale::InitScale(engine::Camera* InIslandCam) {
    camera_ = InIslandCam;
    const ScreenAdapter& screen = ScreenAdapter::Instance();
    const float size = screen.CameraOrthographicSize;
    if (InIslandCam != nullptr) InIslandCam->SetOrthographicSize(size);
    pixelsPerUnit_ = size > 0.0f ? screen.ScreenHeight / (2.0f * size) : 0.0f;
}

} // namespace game
