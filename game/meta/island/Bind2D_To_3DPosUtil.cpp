/*
 * Turns points of the 3D island into UI positions and moves the bound rects there. Init hands
 * DoLaterUpdate to a frame handler, which then walks the bindings and sends each source through
 * Get2DPosFrom3D: island camera to viewport, viewport to UI camera pixels, pixels to UI world.
 * Bindings live apart from that callback, so they may be added before Init and outlast Release.
 */
#include "game/meta/island/Bind2D_To_3DPosUtil.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/render/CameraRenderMgr.h"

namespace game {

namespace {

Bind2D_To_3DPosUtil*& TheInstance() {
    static Bind2D_To_3DPosUtil* instance = nullptr;
    return instance;
}

} // namespace

Bind2D_To_3DPosUtil* Bind2D_To_3DPosUtil::Instance() {
    return TheInstance();
}

void Bind2D_To_3DPosUtil::Awake() {
    TheInstance() = this;
}

void Bind2D_To_3DPosUtil::OnDestroy() {
    Release();
    // Comes after Release(), which needs the handler to unregister the callback bound to this
    // object.
    if (frameHandler != nullptr) frameHandler->Release();
    frameHandler = nullptr;
    // A later Awake may have put another object in the slot, which must then stay.
    if (TheInstance() == this) TheInstance() = nullptr;
}

void Bind2D_To_3DPosUtil::Init() {
    if (frameHandler == nullptr) frameHandler = FrameHandler::Get();
    frameHandler->RegisterLaterUpdateAction(engine::Action<>::Bind<&Bind2D_To_3DPosUtil::DoLaterUpdate>(this));
    running_ = true;
}

void Bind2D_To_3DPosUtil::Release() {
    if (frameHandler != nullptr) frameHandler->UnregisterLaterUpdateAction();
    running_ = false;
}

void Bind2D_To_3DPosUtil::SetSourceAndTragetTrans(engine::RectTransform* target2D, engine::Transform* source3D) {
    if (target2D == nullptr) return;
    // One binding per rect: binding it again swaps the source in place. The target reference is
    // renewed too, since a new rect can sit at the address of a gone one.
    for (Binding& b : sourceTargetDic) {
        if (b.key != target2D) continue;
        b.target2D = target2D;
        b.source3D = source3D;
        return;
    }
    sourceTargetDic.push_back({target2D, engine::Ref<engine::RectTransform>(target2D), engine::Ref<engine::Transform>(source3D)});
}

void Bind2D_To_3DPosUtil::RemoveTarget2D(engine::RectTransform* target2D) {
    std::erase_if(sourceTargetDic, [target2D](const Binding& b) { return b.key == target2D; });
}

engine::Camera* Bind2D_To_3DPosUtil::Source() const {
    if (sourceCamera) return sourceCamera.Get();
    return CameraRenderMgr::Instance().IslandCamera();
}

engine::Camera* Bind2D_To_3DPosUtil::Target() const {
    if (targetCamera) return targetCamera.Get();
    return CameraRenderMgr::Instance().MainCamera();
}

glm::vec3 Bind2D_To_3DPosUtil::Get2DPosFrom3D(const engine::Transform* source3D) const {
    const engine::Camera* source = Source();
    const engine::Camera* target = Target();
    if (source3D == nullptr || source == nullptr || target == nullptr) return {kOffScreen, kOffScreen, 0.0f};
    // Through the viewport, so the island camera's own drawing size (its render scale) drops out.
    const glm::vec3 v = source->WorldToViewportPoint(source3D->position());
    // A negative depth is behind the camera, where the projected x and y would mislead.
    if (v.z < 0.0f) {
        LogUtil::LogError("3d to 2d pos trans error, out of screen", LogModule::Island);
        return {kOffScreen, kOffScreen, 0.0f};
    }
    // Viewport 0.5 on a target 1080 pixels wide gives x = 540, whatever the source camera's pixel
    // size.
    const glm::vec3 screen(v.x * static_cast<float>(target->pixelWidth()), v.y * static_cast<float>(target->pixelHeight()),
                           v.z);
    return target->ScreenToWorldPoint(screen);
}

float Bind2D_To_3DPosUtil::GetResize() const {
    const engine::Camera* source = Source();
    const engine::Camera* target = Target();
    // Written as a negated test so that NaN, like zero or a negative size, also falls back to 1.
    // Sizes of 10 for the UI and 5 for the island give 2.
    if (source == nullptr || target == nullptr || !(source->orthographicSize() > 0.0f)) return 1.0f;
    return target->orthographicSize() / source->orthographicSize();
}

void Bind2D_To_3DPosUtil::DoLaterUpdate() {
    for (const Binding& b : sourceTargetDic) {
        engine::RectTransform* rect = b.target2D.Get();
        const engine::Transform* source = b.source3D.Get();
        // A binding with either end gone is skipped but stays in the list until RemoveTarget2D.
        if (rect == nullptr || source == nullptr) continue;
        rect->SetPosition(Get2DPosFrom3D(source));
        // The position carries the island camera's depth, so local z is set back to zero to keep
        // the rect in its parent's plane.
        glm::vec3 local = rect->localPosition();
        local.z = 0.0f;
        rect->SetLocalPosition(local);
    }
}

void Bind2D_To_3DPosUtil::RegisterType() {
    engine::TypeRegistry::Register<Bind2D_To_3DPosUtil>("Bind2D_To_3DPosUtil")
        .Reference("sourceCamera", &Bind2D_To_3DPosUtil::sourceCamera)
        .Reference("targetCamera", &Bind2D_To_3DPosUtil::targetCamera);
}

} // namespace game
