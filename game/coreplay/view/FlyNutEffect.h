// The glowing nut (particles and a trail in the nut's colour) that flies from a completed bolt to
// the level's nut counter along a curve, growing or shrinking on the way. Pooled; hidden until
// its flight starts.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class FlyNutEffect : public engine::Behaviour {
public:
    static constexpr int32_t POOL_CAPACITY = 8;

    engine::Ref<engine::ParticleSystem> m_DotParSys;
    engine::Ref<engine::ParticleSystem> m_SpotParSys;
    engine::Ref<engine::TrailRenderer> m_TrailRenderer;
    float m_Interval = 0.55f;
    float m_DelaySeconds = 0.2f;
    engine::AnimationCurve m_SpeedEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ease m_ScaleEase = engine::Ease::Linear;
    float m_OriginScale = 1.0f;
    float m_TargetScale = 1.0f;
    int32_t triggerId = -1;

    static FlyNutEffect* Get(engine::Transform* InParent, int32_t InFillerId);
    static void Recycle(engine::GameObject* InObj);
    static void Dispose();
    static int32_t PoolCountActive();
    static int32_t PoolCountAll();

    void Initialize(int32_t InFillerId);
    void Fly(const glm::vec3& InStart, const glm::vec3& InEnd, std::vector<glm::vec3> InControlPoints,
             engine::Action<> InOnComplete);
    void CancelFly();
    bool IsPathRunning() const { return pathTween_ && pathTween_->IsActive(); }

    // The point of the curve over start, the control points in order, and end, at t in 0..1.
    static glm::vec3 BezierPoint(const glm::vec3& InStart, const glm::vec3& InEnd,
                                 const std::vector<glm::vec3>& InControlPoints, float t);

    static void RegisterType();
    const char* TypeName() const override { return "FlyNutEffect"; }

private:
    void StartFlight(glm::vec3 InStart, glm::vec3 InEnd, std::vector<glm::vec3> InControlPoints,
                     engine::Action<> InOnComplete);
    void StopPath();

    engine::TweenPtr pathTween_;
};

} // namespace game
