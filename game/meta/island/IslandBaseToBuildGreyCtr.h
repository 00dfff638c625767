// The grey-able base of an island scene: grey before the scene is unlocked, in colour once it is,
// and the colour sweeping out from the centre when it unlocks.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class IslandBaseToBuildGreyCtr {
public:
    static constexpr float MAX_DISTANCE = 4.6f;
    static constexpr float CENTER_INSTANCE_VALUE = 0.64f;

    ~IslandBaseToBuildGreyCtr() { StopSweep(); }

    // Keeps the object and every mesh renderer below it, inactive ones too.
    void Init(engine::GameObject* obj);
    // True: grey; false: the normal colours.
    void SetOriginalColorState(bool gray);
    void PrepareForUnlock();
    void DoUnlock();
    bool Sweeping() const { return routine_ != 0; }

private:
    void SetPropertyBlockGrey();
    void SetPropertyBlockColor();
    void WriteCentre(const float* distance);
    void StopSweep();
    engine::Routine Sweep();

    engine::Ref<engine::GameObject> obj_;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRendererList;
    engine::RoutineId routine_ = 0;
    bool maskHeld_ = false;
};

} // namespace game
