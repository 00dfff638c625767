// The colouring of the building step under construction: the island shader shows the step grey
// above a height, and this sets that height from the step's lowest point (nothing paid) to its
// highest (all paid) along the step's curve, at once or animated for a payment.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/meta/island/IslandSceneSO.h"

namespace game {

class IslandItemsGroupGreyCtr {
public:
    static constexpr float kNoHeight = 3.4028235e38f;

    ~IslandItemsGroupGreyCtr() { TryStopCurCoroutine(); }

    // Set up for a step and draw the coins already paid into it.
    void Init(engine::GameObject* obj, const IslandStepConfig& config, int32_t InSceneID);
    // Animates to a new paid amount; a finished step ends in full colour with its finish effect.
    void StartColoring(int32_t coloredConsume, bool finishStep, const engine::Action<>& endAction,
                       engine::Transform* InHitObj);
    void SetOriginalColorState();
    void SetPropertyBlock(float rateShow, float InHitScale);
    void ClosePropertyBlock();
    void CaculateMeshData();
    void TryStopCurCoroutine();

    engine::GameObject* Obj() const { return obj_.Get(); }
    float WorldZMin() const { return worldZMin; }
    float WorldZMax() const { return worldZMax; }
    float CurProgressView() const { return curProgressView; }
    float CurProgressModel() const { return curprogressModel; }
    const IslandStepConfig& StepConfig() const { return islandStepConfig; }

private:
    engine::Routine Coloring(float target, bool finishStep, engine::Action<> endAction,
                             engine::Ref<engine::Transform> hitObj);
    // Paid ÷ cost; 0 for a cost that is not positive.
    float Ratio(int32_t paid) const;

    engine::Ref<engine::GameObject> obj_;
    engine::Ref<engine::Transform> selfTrans_;
    IslandStepConfig islandStepConfig;
    int32_t sceneID = 0;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<engine::Ref<engine::MeshFilter>> meshFilterList;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRendererList;
    float worldZMin = kNoHeight;
    float worldZMax = -kNoHeight;
    float curprogressModel = 0.0f;
    float curProgressView = 0.0f;
    float ColorItemColorTime = 0.0f;
    engine::RoutineId routine_ = 0;
};

} // namespace game
