// One island scene's step list and look, read from the data asset "IslandSceneSO.asset" of the
// scene's bundle: the building steps (played in ascending order), whether the scene can be built,
// and its night look with the bloom intensity of the island view.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace game {

struct IslandStepConfig {
    std::string stepName;
    engine::AnimationCurve buildProgressCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::string path;
    // 1, 2, ... within a scene; step id k costs entry k - 1 of the scene's cost list.
    int32_t stepId = 0;
    int32_t order = 0;
    float buildAniWaitingTime = 0.0f;
    bool needCommonFinishEff = false;
    bool isSmallHit = true;
    std::vector<int32_t> needSoundAniIndex;
};

class IslandSceneSO {
public:
    int32_t sceneID = 0;
    std::string sceneName;
    std::vector<IslandStepConfig> sceneStepList;
    bool canBuild = false;
    bool isNight = false;
    float intensityPostProcess = 0.0f;

    // The asset's JSON object; nothing, with the reason in `error`, when it does not read.
    static std::optional<IslandSceneSO> FromJson(std::string_view text, std::string& error);

    // By order, ascending; steps of equal order keep their authored order.
    void SortSteps();
    // The first step, or null when there is none.
    const IslandStepConfig* GetFirstStep() const;
    // The first step whose id is not in the list (the first step for an empty list); null when
    // every step is complete.
    const IslandStepConfig* GetNextStep(const std::vector<int32_t>& completeStepList) const;
    const IslandStepConfig* GetIslandStepConfig(int32_t stepId) const;
};

} // namespace game
