/*
 * Moves one object between two marks by running a tween from 0 to 1 and turning each value into a
 * point on a Bezier curve computed by FlyNutEffect. The marks are read once when a flight starts,
 * so moving them later does not bend a flight already running. Scale and turn run as separate
 * tweens over the same interval, and only the path tween is kept as a member.
 */
#include "game/coreplay/view/FlyObject.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/coreplay/view/FlyNutEffect.h"

namespace game {

void FlyObject::Play() {
    // With a missing mark nothing changes, and a path that is already running goes on.
    if (!m_MovePoint || !m_StartPoint || !m_EndPoint) return;
    std::vector<glm::vec3> controls;
    controls.reserve(m_ControlPointList.size());
    // Empty entries in the list are skipped, so the curve is built from the marks that remain, in
    // order.
    for (const auto& point : m_ControlPointList)
        if (point) controls.push_back(point->position());
    engine::Transform* mover = m_MovePoint.Get();
    const glm::vec3 start = m_StartPoint->position();
    const glm::vec3 end = m_EndPoint->position();
    mover->SetPosition(start);
    mover->SetLocalScale(glm::vec3(m_OriginScale));

    // A new flight replaces the one still on its way.
    if (pathTween_) pathTween_->Kill(false);
    float progress = 0.0f;
    // The step function holds this reference and tests it on each step, so a mover destroyed in
    // mid-flight is left alone.
    engine::Ref<engine::Transform> target(mover);
    pathTween_ =
        engine::Tweens::To([progress]() mutable { return progress; },
                           [target, start, end, controls = std::move(controls)](const float& v) {
                               if (target)
                                   target->SetPosition(FlyNutEffect::BezierPoint(start, end, controls, v));
                           },
                           1.0f, interval, gameObject());
    pathTween_->SetEase(m_SpeedEase);
    engine::Tweens::Scale(mover, m_TargetScale, interval)->SetEase(m_ScaleEase);

    if (!m_UseRotationZ) return;
    // The turn starts from the mover's present angle, so the start angle has to be set first.
    RecoverRotation();
    engine::Tweens::Rotate(mover, m_TargetZRotation, interval)->SetEase(m_RotaionEase);
}

// Works in local space, unlike Play: the mover lands on the start mark only if both share the same
// parent space.
void FlyObject::ResetMovePoint() {
    if (!m_MovePoint || !m_StartPoint) return;
    m_MovePoint->SetLocalPosition(m_StartPoint->localPosition());
    m_MovePoint->SetLocalScale(glm::vec3(1.0f));
}

void FlyObject::RecoverRotation() {
    if (!m_MovePoint) return;
    const glm::vec3 euler = m_MovePoint->localEulerAngles();
    m_MovePoint->SetLocalEulerAngles({euler.x, euler.y, m_OriginZRotation});
}

void FlyObject::OnDestroy() {
    if (pathTween_) pathTween_->Kill(false);
    pathTween_.reset();
}

void FlyObject::RegisterType() {
    engine::TypeRegistry::Register<FlyObject>("FlyObject")
        .Reference("m_MovePoint", &FlyObject::m_MovePoint)
        .Reference("m_StartPoint", &FlyObject::m_StartPoint)
        .Reference("m_EndPoint", &FlyObject::m_EndPoint)
        .ReferenceList("m_ControlPointList", &FlyObject::m_ControlPointList)
        .Field("interval", &FlyObject::interval)
        .Field("m_SpeedEase", &FlyObject::m_SpeedEase)
        .Field("m_OriginScale", &FlyObject::m_OriginScale)
        .Field("m_TargetScale", &FlyObject::m_TargetScale)
        .Field("m_UseRotationZ", &FlyObject::m_UseRotationZ)
        .Field("m_OriginZRotation", &FlyObject::m_OriginZRotation)
        .Field("m_TargetZRotation", &FlyObject::m_TargetZRotation)
        .Field("m_RotaionEase", &FlyObject::m_RotaionEase)
        .Custom("m_ScaleEase", [](FlyObject& f, const nlohmann::json& j, const engine::PrefabContext&) {
            // A number written as 2.0 is not an integer here: it is refused and the ease keeps its
            // value.
            if (!j.is_number_integer()) return false;
            f.m_ScaleEase = static_cast<engine::Ease>(j.get<int32_t>());
            return true;
        });
}

} // namespace game
