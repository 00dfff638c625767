// The animation tunables of the island views (camera sizes, switch and effect times, the nut fly,
// hit pulses and the unlock zoom), read from the data asset "IslandAniConfig.asset". Times are in
// seconds; a field the asset leaves out keeps its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationCurve.h"

namespace game {

struct IslandAniSO {
    float CompleteSwichToNextDelay = 0.5f;
    float SmallIslandCameraSize = 1.0f;
    float BigIslandCameraSize = 1.0f;
    float ChangeBigIslandSizeAniTime = 1.0f;
    engine::AnimationCurve ChangeBigIslandSizeAniEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float ChangeSmallIslandSizeAniTime = 1.0f;
    engine::AnimationCurve ChangeSmallIslandSizeAniEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float SwitchIslandDelay = 1.0f;
    float IslandFinishFXTime = 3.0f;
    float IslandUnlockFXTime = 2.3f;
    float TransSceneMoveTime = 0.5f;
    float IslandUnlockColorTime = 0.5f;
    engine::AnimationCurve IslandUnlockColorCurve;
    engine::AnimationCurve TransSceneMoveEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve RotateXCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float RotateCircleXCount = 3.0f;
    engine::AnimationCurve RotateYCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float RotateCircleYCount = 3.0f;
    engine::AnimationCurve RotateZCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float RotateCircleZCount = 3.0f;
    engine::AnimationCurve ResizeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float StartSize = 1.0f;
    float EndSize = 1.0f;
    float LittleHitLargeSize = 1.02f;
    float LittleHitSmallSize = 0.98f;
    float BigHitLargeSize = 2.0f;
    float BigHitSmallSize = 0.5f;
    float HitSizeThreshold = 0.5f;
    float HitDelayTime = 0.5f;
    float HitLargeTime = 0.02f;
    float HitSmallTime = 0.04f;
    float HitRestoreTime = 0.02f;
    engine::AnimationCurve FlySpeedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float FlyTime = 1.0f;
    float FlyIntervalTime = 1.0f;
    float StartRandomBiasWidth = 200.0f;
    float StartRandomBiasHeight = 100.0f;
    float CtrXBias = 75.0f;
    float CtrYBias = 25.0f;
    float EndRandomBiasWidth = 25.0f;
    float EndRandomBiasHeight = 25.0f;
    float UnlockSwitchTime = 0.46f;
    float UnlockCameraSmallSize = 9.0f;
    float UnlockCameraLargeSize = 8.0f;
    float UnlockSmallTime0 = 0.2f;
    float UnlockLargeTime = 0.2f;
    float UnlockSmallTime = 0.1f;

    // The asset's JSON object over the defaults; nothing, with the reason in `error`, when the
    // text is not an object or a present field has the wrong form.
    static std::optional<IslandAniSO> FromJson(std::string_view text, std::string& error);
};

} // namespace game
