// Keeps UI elements over points of the 3D island: each bound rect is moved, after every frame's
// updates, to where the island camera shows its transform, seen through the UI camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

class FrameHandler;

class Bind2D_To_3DPosUtil : public engine::Behaviour {
public:
    // Off screen: where a point behind the island camera is put.
    static constexpr float kOffScreen = -10000.0f;

    // The island camera and the UI camera; the camera manager's when the template sets none.
    engine::Ref<engine::Camera> sourceCamera;
    engine::Ref<engine::Camera> targetCamera;

    // The one instance, or null.
    static Bind2D_To_3DPosUtil* Instance();

    // Starts the per-frame placing (after every other per-frame action); Release stops it.
    void Init();
    void Release();
    void SetSourceAndTragetTrans(engine::RectTransform* target2D, engine::Transform* source3D);
    void RemoveTarget2D(engine::RectTransform* target2D);
    // The UI world position over the transform; off screen, with an error line, behind the camera.
    glm::vec3 Get2DPosFrom3D(const engine::Transform* source3D) const;
    // The UI camera's size over the island camera's.
    float GetResize() const;
    void DoLaterUpdate();

    size_t BindingCount() const { return sourceTargetDic.size(); }
    bool Running() const { return running_; }

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "Bind2D_To_3DPosUtil"; }
    static void RegisterType();

private:
    engine::Camera* Source() const;
    engine::Camera* Target() const;

    struct Binding {
        // The rect as it was bound, so a binding is found again after its rect is gone.
        const engine::RectTransform* key = nullptr;
        engine::Ref<engine::RectTransform> target2D;
        engine::Ref<engine::Transform> source3D;
    };
    std::vector<Binding> sourceTargetDic;
    FrameHandler* frameHandler = nullptr;
    bool running_ = false;
};

} // namespace game
