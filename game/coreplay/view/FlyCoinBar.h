// The coin counter that flying coins go to: when the first coin hits it, it plays its hit clip and
// counts its number up from the number before to the new one over half a second.
#pragma once

#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class FlyCoinBar : public engine::Behaviour {
public:
    static constexpr const char* HitOneAniName = "FlyCoinHitOne";
    static constexpr const char* HitMoreAniName = "FlyCoinHitMore";
    // The count-up takes this long; the number climbs linearly meanwhile.
    static constexpr float COUNT_UP_SECONDS_F = 0.5f;

    engine::Ref<engine::Text> m_CountText;
    engine::Ref<engine::Animation> m_HitAni;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void UpdateCoinNum(int32_t InNum);
    void PlayOne();
    void PlayMore(int32_t InAddNum, int32_t InBeforeNum);
    bool IsCounting() const { return counting_; }

    static void RegisterType();
    const char* TypeName() const override { return "FlyCoinBar"; }

private:
    void StartRefreshItemCountAnimation(int32_t InAddNum, int32_t InBeforeNum);
    void ShowCount(int32_t InNum);

    bool counting_ = false;
    bool listening_ = false;
    float elapsed_ = 0.0f;
    int32_t addNum_ = 0;
    int32_t beforeNum_ = 0;
};

} // namespace game
