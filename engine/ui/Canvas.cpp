/*
 * Finds the outermost canvas and its camera, and fits a root canvas to the screen or to the
 * camera's view. Enabled canvases are registered with the UISystem. The scale factor has to be set
 * before UpdateRootTransform, which derives the canvas size from it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return p == nullptr || p->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on to the top and keeps the last canvas found, so the outermost wins.
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode and camera decide, whatever a nested canvas has set. Only a world-space root
    // falls back to the main camera.
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera() == nullptr) return nullptr;
    return root->worldCamera() != nullptr ? root->worldCamera() : Camera::main();
}

void Canvas::Awake() {
    if (!transform()->IsRect()) gameObject()->ReplaceTransform<RectTransform>();
}

void Canvas::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->Register(this);
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
}

void Canvas::UpdateRootTransform() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    const glm::ivec4 px =
        cam != nullptr ? cam->pixelRect() : glm::ivec4(0, 0, Screen::width(), Screen::height());
    // A 540 x 960 screen at scale 0.5 gives 1080 x 1920 units.
    const glm::vec2 units = glm::vec2(px.z, px.w) / scaleFactor_;
    // With both anchors on one point, the size delta is the full size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(units);
    if (cam == nullptr) {
        rt->SetLocalRotation(glm::quat(1, 0, 0, 0));
        rt->SetLocalScale(glm::vec3(scaleFactor_));
        // The pivot is central, so the canvas is placed at the middle of the pixel area and a
        // world unit is a pixel.
        rt->SetPosition({px.x + px.z * 0.5f, px.y + px.w * 0.5f, 0.0f});
        return;
    }
    const float d = planeDistance_;
    // Height the camera sees at distance d; an orthographic view does not depend on d.
    const float worldHeight = cam->orthographic()
                                  ? cam->orthographicSize() * 2.0f
                                  : 2.0f * d * std::tan(glm::radians(cam->fieldOfView()) * 0.5f);
    // World size of one canvas unit: a view 10 high over 1920 units gives about 0.0052.
    const float unit = units.y > 0 ? worldHeight / units.y : 1.0f;
    rt->SetRotation(cam->transform()->rotation());
    rt->SetLocalScale(glm::vec3(unit));
    rt->SetPosition(cam->transform()->position() + cam->transform()->forward() * d);
}

} // namespace engine
