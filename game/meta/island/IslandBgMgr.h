// The island view's backdrop: the gradient behind the island in the colours of the island in
// view, set at once or blended, and the night islands' bloom with high dynamic range, faded in
// and out as the player pages between day and night islands.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Volume.h"
#include "game/shell/render/SpriteGradient.h"

namespace game {

class IslandSceneSO;

class IslandBgMgr {
public:
    static constexpr float colorFadeTime = 1.0f;
    static constexpr float intensityFadeTime = 0.25f;

    ~IslandBgMgr() { StopFade(); }

    void Init(SpriteGradient* gradient, engine::Volume* volume);
    void SetCurBgColor(int32_t sceneId) { ShowColors(sceneId, false); }
    void ChangeColorAni(int32_t sceneId) { ShowColors(sceneId, true); }
    // No bloom at once (a preview in view).
    void SetNoVolum();
    void SetCurVolume(const IslandSceneSO* scene);
    void ChangeToNoVolumn();
    void ChangeCurVolume(const IslandSceneSO* scene);
    void ChangeVolumeAni(float target, const engine::Action<>& endAction);

    engine::Bloom* GetBloom() const;
    engine::Volume* GetVolume() const { return m_Volume.Get(); }
    bool Fading() const { return fade_ != 0; }

private:
    void ShowColors(int32_t sceneId, bool InFade);
    engine::Routine Fade(float target, engine::Action<> endAction);
    void StopFade();
    void DeactivateVolume();

    engine::Ref<SpriteGradient> m_Gradient;
    engine::Ref<engine::Volume> m_Volume;
    engine::RoutineId fade_ = 0;
};

} // namespace game
