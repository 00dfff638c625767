/*
 * Applies an island's look to the gradient and the bloom volume, each either at once or over time.
 * Colours go through ShowColors; night bloom is set directly by SetCurVolume or faded by
 * ChangeCurVolume and ChangeToNoVolumn through ChangeVolumeAni. Both objects are held as
 * references that are looked up again at each use, since they can vanish with their scene, and
 * fade_ names the fade in progress.
 */
#include "game/meta/island/IslandBgMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandSceneSO.h"
#include "game/shell/render/CameraRenderMgr.h"

namespace game {

void IslandBgMgr::Init(SpriteGradient* gradient, engine::Volume* volume) {
    m_Gradient = gradient;
    m_Volume = volume;
    if (gradient != nullptr) gradient->Init();
}

engine::Bloom* IslandBgMgr::GetBloom() const {
    engine::Volume* volume = m_Volume.Get();
    return volume != nullptr ? volume->profile().TryGetBloom() : nullptr;
}

void IslandBgMgr::ShowColors(int32_t sceneId, bool InFade) {
    SpriteGradient* gradient = m_Gradient.Get();
    if (gradient == nullptr) return;
    engine::Color top;
    engine::Color bottom;
    IslandConfigMgr::Instance().GetSceneColor(sceneId, top, bottom);
    gradient->gameObject()->SetActive(true);
    if (InFade) {
        gradient->ChangeColorAni(top, bottom);
    } else {
        gradient->SetColor(top, bottom);
    }
}

void IslandBgMgr::DeactivateVolume() {
    if (engine::Volume* volume = m_Volume.Get()) volume->gameObject()->SetActive(false);
}

void IslandBgMgr::SetNoVolum() {
    DeactivateVolume();
}

void IslandBgMgr::SetCurVolume(const IslandSceneSO* scene) {
    const bool night = scene != nullptr && scene->isNight;
    CameraRenderMgr::Instance().ChangeHDR(night);
    if (engine::Volume* volume = m_Volume.Get()) {
        volume->gameObject()->SetActive(night);
        // Testing night also guards the scene pointer, because night is true only for a scene that
        // is not null.
        if (engine::Bloom* bloom = GetBloom(); night && bloom != nullptr) bloom->intensity = scene->intensityPostProcess;
    }
    CameraRenderMgr::Instance().UpdateVolume();
}

void IslandBgMgr::ChangeCurVolume(const IslandSceneSO* scene) {
    engine::Volume* volume = m_Volume.Get();
    if (volume == nullptr) return;
    const bool night = scene != nullptr && scene->isNight;
    // The volume object's active flag stands for the kind now shown, so a move between two islands
    // of the same kind ends here.
    if (volume->gameObject()->activeSelf() == night) return;
    CameraRenderMgr::Instance().ChangeHDR(night);
    if (night) {
        // The volume has to be active before its bloom can be seen rising; in the other direction
        // it is switched off only when the fade has ended.
        volume->gameObject()->SetActive(true);
        ChangeVolumeAni(scene->intensityPostProcess, {});
    } else {
        ChangeVolumeAni(scene != nullptr ? scene->intensityPostProcess : 0.0f,
                        [this] { DeactivateVolume(); });
    }
}

void IslandBgMgr::ChangeToNoVolumn() {
    engine::Volume* volume = m_Volume.Get();
    if (volume == nullptr || !volume->gameObject()->activeSelf()) return;
    ChangeVolumeAni(0.0f, [this] { DeactivateVolume(); });
}

void IslandBgMgr::StopFade() {
    if (fade_ == 0) return;
    const engine::RoutineId running = fade_;
    fade_ = 0;
    if (CoroutineManager::HasInstance()) CoroutineManager::Instance()->StopCor(running);
}

void IslandBgMgr::ChangeVolumeAni(float target, const engine::Action<>& endAction) {
    // An earlier fade is dropped together with its end action, which then does not run.
    StopFade();
    // Without a bloom there is nothing to fade: the change ends at once.
    if (GetBloom() == nullptr) {
        CameraRenderMgr::Instance().UpdateVolume();
        if (endAction) endAction();
        return;
    }
    fade_ = CoroutineManager::Instance()->StartCor(Fade(target, endAction));
}

engine::Routine IslandBgMgr::Fade(float target, engine::Action<> endAction) {
    engine::Bloom* bloom = GetBloom();
    // The start is read once, so the blend stays linear. From 2 to 0, a frame at 0.1 s of the 0.25
    // s is 0.4 of the way and writes 1.2.
    const float start = bloom != nullptr ? bloom->intensity : 0.0f;
    float time = 0.0f;
    while (time < intensityFadeTime) {
        // Time advances before the write, so the last pass clamps to 1 and lands exactly on the
        // target.
        time += engine::Time::deltaTime();
        // The volume may have gone with its scene between two frames.
        if (engine::Bloom* live = GetBloom())
            live->intensity = start + (target - start) * std::clamp(time / intensityFadeTime, 0.0f, 1.0f);
        CameraRenderMgr::Instance().UpdateVolume();
        co_await engine::NextFrame{};
    }
    // Cleared before the end action, so a fade started from there does not try to stop this one.
    fade_ = 0;
    CameraRenderMgr::Instance().UpdateVolume();
    if (endAction) endAction();
}

} // namespace game
