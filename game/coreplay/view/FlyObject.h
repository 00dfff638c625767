// A general flyer: moves one object from a start mark to an end mark along a curve through the
// control marks, scaling it on the way and, when asked, turning it to an end angle. Callers time
// what follows themselves.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class FlyObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_MovePoint;
    engine::Ref<engine::Transform> m_StartPoint;
    engine::Ref<engine::Transform> m_EndPoint;
    std::vector<engine::Ref<engine::Transform>> m_ControlPointList;
    float interval = 0.5f;
    engine::AnimationCurve m_SpeedEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ease m_ScaleEase = engine::Ease::Linear;
    float m_OriginScale = 1.0f;
    float m_TargetScale = 1.0f;
    bool m_UseRotationZ = false;
    float m_OriginZRotation = 0.0f;
    glm::vec3 m_TargetZRotation{0.0f};
    engine::AnimationCurve m_RotaionEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Play();
    void ResetMovePoint();
    void RecoverRotation();
    bool IsPathRunning() const { return pathTween_ && pathTween_->IsActive(); }

    void OnDestroy() override;

    static void RegisterType();
    const char* TypeName() const override { return "FlyObject"; }

private:
    engine::TweenPtr pathTween_;
};

} // namespace game
