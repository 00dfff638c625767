// The component of one bolt on the board: binds a container view to its container data, turns
// taps into selections and hands a pour to the level controller, animates the board's answer
// (recording a win it reports), and shows the shared advert slot on the extra bolt while it has
// no place. At most one bolt of the board is selected at a time.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/coreplay/model/Board.h"

namespace engine {
class Prefab;
}

namespace game {

class CloneObjectPool;
class ContainerData;
class ContainerView;

class ContainerHandler : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr int32_t POOL_CAPACITY = 32;

    engine::Ref<ContainerView> m_ContainerView;
    engine::Ref<engine::GameObject> m_NoImgObj;
    engine::Ref<engine::GameObject> m_YesImgObj;
    ContainerData* containerData = nullptr;

    static ContainerHandler* Get(engine::Transform* InParent, ContainerData* InContainerData,
                                 engine::Transform* InNutTransform);
    void Initialize(ContainerData* InContainerData, engine::Transform* InNutTransform);
    void OnCapacityChanged(int32_t InCapacity);
    void OnClickDown();
    // Right after the model pour, before its flight: a winning pour records the win and blocks input.
    void OnPourStart(const PourAnswer& InAnswer);
    void OnPourEnd();
    void PlayFadeInAni(bool InPlaySound, engine::Action<> InOnEndAction);

    static void SelectCurContainer(ContainerHandler* InHandler);
    static void UnselectCurContainer();
    static void ResetCurContainer();
    static ContainerHandler* CurContainer() { return curContainerHander.Get(); }

    bool IsSelect() const { return curContainerHander.Get() == this; }
    bool IsPouring() const;
    int32_t MaxCapacity() const;
    int32_t FillerCount() const;
    void SetAdapt(const glm::vec2& InAnchorPos, float InSizeScale);
    glm::vec3 GetFirstFillerViewPosition() const;
    glm::vec3 GetBottomSlotPosition() const;
    void CancelFlyEffect();
    void SetLevelTwoSelectState();
    void ResetSelectState();
    // The marks move under a layer drawn after every bolt, keeping where they stand, so no later
    // bolt of a crowded layout covers them; they come back to this bolt when it is released.
    void LiftMarks(engine::Transform* InLayer);
    void DropMarks();
    void Release();

    static void ReleaseStaticContainer();
    static void Dispose();
    // The advert slot object, while one exists.
    static engine::GameObject* ADContainerItem();
    static int32_t PoolCountActive();
    static int32_t PoolCountAll();

    // The taps reach the bolt through its button's pointer-down, so a move happens when the finger
    // touches, not when it lifts.
    void OnPointerDown(engine::PointerEventData& e) override;

    static void RegisterType();
    const char* TypeName() const override { return "ContainerHandler"; }

private:
    void UpdateDataDirty(ContainerData* InData);
    static CloneObjectPool* Pool();

    static inline engine::Ref<ContainerHandler> curContainerHander;
    // Where each mark (yes, no) stands on this bolt while it is lifted out.
    glm::vec3 markHomes_[2]{};
    bool marksLifted_ = false;
};

} // namespace game
