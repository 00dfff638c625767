// The island meta game's fixed names and ids: the closing placeholder scene, the layer and child
// paths of scene models, the step animator states, and the asset names inside scene bundles.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/AnimationCurve.h"

namespace game {

struct IslandConst {
    // No scene, and the end of the chain: shown as "coming soon", never unlocked or built.
    static constexpr int32_t DefaultSceneID = 9999;
    static constexpr const char* IslandSceneLayerName = "SceneItem";
    static constexpr const char* StepAppearState = "Appear";
    static constexpr const char* StepBuildIdle = "BuildIdle";
    static constexpr const char* StepCompleteName = "Complete";
    static constexpr const char* StepCompleteIdleName = "CompleteIdle";
    static constexpr const char* IslandSceneBuildSO = "IslandSceneSO.asset";
    static constexpr const char* IslandScenePrefab = "IslandScene.prefab";
    static constexpr const char* IslandPrePrefab = "Pre.prefab";
    static constexpr const char* IslandSceneBaseToBuild = "Ani";
    static constexpr const char* IslandSceneCanGrayItems = "Static/Gray";
    static constexpr const char* IslandSceneNoGreyItems = "Static/NoGray";
    static constexpr const char* StepBubblePosPath = "FX_Finish/BubblePos";
    static constexpr const char* StepFinishFXPosPath = "FX_Finish";
    static constexpr const char* StepHitPosPath = "Ani/Hit";
    static constexpr const char* StepAniPath = "Ani";
    static constexpr const char* IdleFXPath = "FX_Idle";
    static constexpr const char* BubbleOpenAni = "Open";
    static constexpr const char* BubbleCloseAni = "Close";

    // "NailMan/NailManStep{0}": where the mascot stands during that step.
    static std::string GetNailManPath(int32_t InStep);

    // The island manager's loaded animation tunables; valid once its start-up has loaded them.
    static float CompleteSwichToNextDelay();
    static float SmallIslandCameraSize();
    static float BigIslandCameraSize();
    static float ChangeBigIslandSizeAniTime();
    static const engine::AnimationCurve& ChangeBigIslandSizeAniEase();
    static float ChangeSmallIslandSizeAniTime();
    static const engine::AnimationCurve& ChangeSmallIslandSizeAniEase();
    static float SwitchIslandDelay();
    static float TransSceneMoveTime();
    static const engine::AnimationCurve& TransSceneMoveEase();
};

} // namespace game
