// Scenes the render tests share: an orthographic camera showing x and y from -2 to 2 (30 pixels a
// unit on the 160 x 120 test screen), cleared to black.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace testsupport {

inline engine::Camera* MakeOrthoCamera(std::shared_ptr<engine::RenderTexture> target = nullptr) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -5});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(2.0f);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color::black());
    cam->SetTargetTexture(std::move(target));
    return cam;
}

} // namespace testsupport
