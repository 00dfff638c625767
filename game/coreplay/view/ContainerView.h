// One bolt of the board and everything that happens to it on screen: the bolt sized to its
// capacity, the nut views stacked on it, the opening drop, the lift and drop of the top nut on
// select and deselect, pours to another bolt, revealing locked nuts, and the completion with its
// effects and the nut that flies to the level's nut counter. It reads its container's data and
// never changes it.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game {

class ContainerData;
class FillerView;
class FlyNutEffect;

class ContainerView : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<engine::Selectable> m_ClickHandler;
    engine::Ref<engine::Transform> m_ModelRect;
    engine::Ref<engine::Transform> m_ModelBodyRect;
    engine::Ref<engine::GameObject> m_ModelHeadRect;
    std::vector<engine::Ref<engine::GameObject>> m_ModelItems;
    engine::Ref<engine::Animation> m_HeadAni;
    engine::Ref<engine::GameObject> m_TopFinishEff;
    engine::Ref<engine::GameObject> m_BottomFinishEff;
    engine::Ref<engine::Transform> m_NutFlyStartRect;
    engine::Ref<engine::Transform> m_NutTransform;

    static constexpr float CompleteStepSeconds = 0.5f;
    static constexpr float FlyRecycleSeconds = 0.5f;

    void Initialize(ContainerData* InData, engine::Transform* InNutTransform);
    void UpdateModel(int32_t InCapacity);
    void UpdateFillerViews(ContainerData* InData);
    void AddADItem(engine::GameObject* InItem);
    void SetAdapt(const glm::vec2& InAnchorPos, float InScale);
    void PlayFadeInAni(int32_t InCapacity, bool InPlaySound, engine::Action<> InOnEnd);
    void Select(int32_t InCapacity);
    void Unselect();
    void PourTo(ContainerData* InSource, ContainerData* InTarget, ContainerView* InTargetView, int32_t InCount,
                engine::Action<> InCheckWin);
    bool IsPouringOut() const { return pouringOutCount > 0; }
    bool IsPouringIn() const { return pouringInCount > 0; }
    glm::vec3 GetFirstFillerViewPosition() const;
    // Where the bottom nut stands (or would stand on an empty bolt), half a nut up.
    glm::vec3 GetBottomSlotPosition() const;
    void CancelFlyEffect();
    void Release();

    static void ReleaseStaticCount() { willPourInEndCount = 0; }
    static int32_t WillPourInEndCount() { return willPourInEndCount; }
    static void Dispose() {}

    const std::vector<engine::Ref<FillerView>>& FillerViews() const { return fillerViews; }
    FlyNutEffect* HeldFlyEffect() const;
    bool IsPlayingPourAni() const { return isPlayingPourAni; }
    float GetIdleOffset(int32_t InCapacity) const;
    glm::vec3 GetIdleWorldPos(int32_t InCapacity) const;
    // The control point of the nut's flight: up and toward the start's side of the midpoint.
    glm::vec3 GetCtrlPos(const glm::vec3& InStart, const glm::vec3& InEnd) const;
    static glm::vec3 CtrlPosOf(const glm::vec3& InStart, const glm::vec3& InEnd);

    static void RegisterType();
    const char* TypeName() const override { return "ContainerView"; }

private:
    void UpdateRectSize(int32_t InMaxCapacity);
    void PrepareForFadeInAni();
    void ReleaseFillerViews();
    void ResetFinishEffect();
    void SetInteractable(bool InOn);
    engine::Routine DelayCor(float InSeconds, engine::Action<> InAction);
    void StartDelay(float InSeconds, engine::Action<> InAction);
    void OnPerPourOutEnd(int32_t InLockLayerCount);
    void OnPerPourInEnd(ContainerData* InTarget, engine::Action<> InSettle);
    void PlayCompleteAni(int32_t InColorId, engine::Action<> InOnEnd);
    void PlayFlyAni(int32_t InColorId);
    void CancelRecycleTimer();

    std::vector<engine::Ref<FillerView>> fillerViews;
    engine::Ref<FlyNutEffect> flyNutEffect;
    int32_t recycleTriggerId = -1;
    int32_t capacity = 0;
    bool isPlayingPourAni = false;
    int32_t pouringOutCount = 0;
    int32_t pouringInCount = 0;
    static inline int32_t willPourInEndCount = 0;
};

} // namespace game
