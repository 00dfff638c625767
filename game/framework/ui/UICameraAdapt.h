// Sits on a camera that shows the canvas: makes it orthographic with the adapted size when it is
// created, and lets animations and controls change that size or put it back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

class UICameraAdapt : public engine::Behaviour {
public:
    void Awake() override;
    void SetCameraSize(float orthographicSize);
    void ResetCameraSize();

    static void RegisterType();
    const char* TypeName() const override { return "UICameraAdapt"; }

    engine::Ref<engine::Camera> cam;
};

} // namespace game
