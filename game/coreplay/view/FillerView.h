// One nut of the board and its motions: the lift when its bolt is selected, the drop back, the
// three legs of a pour, the opening drop, and the small clips and effects around them. Nut views
// are pooled clones of the nut template; a container view orders them and tells them where to go.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"

namespace engine {
class Prefab;
}

namespace game {

class CloneObjectPool;

class FillerView : public engine::Behaviour {
public:
    static constexpr int32_t POOL_CAPACITY = 128;
    static constexpr const char* ResetAniName = "NutReset";
    static constexpr const char* IdleAniName = "NutIdle";
    static constexpr const char* IdleOpenAniName = "NutIdleOpen";
    static constexpr const char* HitAniName = "NutHit";
    static constexpr const char* OpenScaleAniName = "NutOpenScale";
    static constexpr float UnlockEffectSeconds = 0.8f;
    static constexpr float HitEffectSeconds = 1.0f;

    engine::Ref<engine::Transform> m_RectTrans;
    engine::Ref<engine::RectTransform> m_AniRectTrans;
    engine::Ref<engine::Animation> m_RootAni;
    engine::Ref<engine::MeshRenderer> m_NormalMeshRenderer;
    engine::Ref<engine::MeshRenderer> m_UnknownMeshRenderer;
    engine::Ref<engine::GameObject> m_UnlockEffect;
    engine::Ref<engine::GameObject> m_HitEffect;
    std::vector<std::shared_ptr<engine::Material>> m_Materials;

    static FillerView* Get(engine::Transform* InParent, int32_t InFillerId);
    static void Dispose();
    // The pool's live count of handed-out nuts and of every clone it made (for the board's checks).
    static int32_t PoolCountActive();
    static int32_t PoolCountAll();

    void Initialize(int32_t InFillerId);
    void SetInitLocalPos(engine::Transform* InParent, const glm::vec3& InLocalPos, bool InApplyNow);
    glm::vec3 GetInitWorldPos() const;
    engine::Transform* InitParent() const { return initParent_.Get(); }
    const glm::vec3& InitLocalPos() const { return initLocalPos_; }

    void MoveUpToWorldPos(const glm::vec3& InTarget);
    void MoveDownToInitLocalPos(engine::Action<> InOnEnd);
    void DoMoveUpToWorldPos(const glm::vec3& InTarget, engine::Ease InMoveEase, engine::Ease InRotateEase,
                            float InTime, engine::Action<> InOnEnd);
    void DoMoveDownToInitLocalPos(float InTime, engine::Ease InMoveEase, engine::Ease InRotateEase,
                                  engine::Action<> InOnEnd, bool InPlaySound);

    void RegisterPourAction(engine::Action<> InOnPourOutEnd, engine::Action<> InOnPourInEnd);
    void DoPour(float InDelay, const glm::vec3& InLiftPos, const glm::vec3& InEntryPos);
    void ForceStopPour();
    void PlayFadeInAni(const glm::vec3& InStartLocalPos, float InTime, engine::Action<> InOnEnd,
                       bool InPlaySound);

    void PlayResetAni();
    void PlayIdleAni();
    void PlayHitAni();
    void PlayHitEff();
    void PlayUnlockAni();

    void SetLockState(bool InLocked);
    bool IsLocked() const { return isLocked_; }
    bool IsPourPending() const { return pourStartCor_ != 0; }
    void Release();

    // World distance in canvas units.
    static float GetMoveDistance(const glm::vec3& a, const glm::vec3& b);
    // Seconds of a lift or drop over d canvas units (the select and deselect motions).
    static float SelectMoveTime(float d);
    static float PourCrossTime(float d);

    static void RegisterType();
    const char* TypeName() const override { return "FillerView"; }

private:
    engine::Routine DelayCor(float InSeconds, engine::Action<> InAction, engine::RoutineId* InSlot);
    engine::RoutineId StartDelay(float InSeconds, engine::Action<> InAction, engine::RoutineId* InSlot);
    void CancelDelay(engine::RoutineId& InSlot);
    void KillMotion();
    void ReparentKeepingWorld();
    void OnPourRiseEnd(glm::vec3 InEntryPos);
    void OnPourCrossEnd();

    static CloneObjectPool* Pool();

    engine::Ref<engine::Transform> initParent_;
    glm::vec3 initLocalPos_{0.0f};
    engine::RoutineId idleAniCor_ = 0;
    engine::RoutineId hitEffectCor_ = 0;
    engine::RoutineId unlockEffectCor_ = 0;
    engine::RoutineId pourStartCor_ = 0;
    engine::Action<> onPourOutEnd_;
    engine::Action<> onPourInEnd_;
    bool isLocked_ = false;
};

} // namespace game
