/*
 * Repeats a step's sound from a coroutine until Dispose stops it. The bundle key and sound name
 * are rebuilt from sceneID and stepID at each use, so a running loop has to be stopped before
 * those ids change, or StopLoop would ask for the wrong sound to be stopped.
 */
#include "game/meta/island/IslandSoundHelper.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/text/Format.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/WaitCache.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/shell/audio/AudioManager.h"

namespace game {

void IslandSoundHelper::PlaySound(int32_t InSceneId, int32_t InStepId) {
    // A second start would leave the first loop running beside the new one.
    if (loop_ != 0) StopLoop();
    IsPlaying = true;
    sceneID = InSceneId;
    stepID = InStepId;
    const engine::RoutineId id = StartCoroutine(SoundLoop());
    // SoundLoop clears IsPlaying when it refuses a too short pause; if that has happened by now,
    // loop_ stays 0 and no finished routine is recorded.
    if (IsPlaying) loop_ = id;
}

engine::Routine IslandSoundHelper::SoundLoop() {
    const std::string key = GetABKeyName();
    const std::string name = GetSoundName();
    IsPlaying = true;
    if (m_EndDelayTime < MIN_END_DELAY_TIME_F) {
        LogUtil::LogErrorFormat("island step sound {0} has an end delay of {1} s, too short to loop", LogModule::Island,
                                name, m_EndDelayTime);
        IsPlaying = false;
        co_return;
    }
    while (IsPlaying) {
        // Checked on each pass, so a bundle that arrives late is heard from the next round on.
        if (ABDownloadMgr::CheckABExist(key, true)) AudioManager::Instance()->PlayRemoteSound(key, name, false);
        co_await WaitCache::ForSeconds(m_EndDelayTime);
    }
    co_await engine::NextFrame{};
    loop_ = 0;
}

void IslandSoundHelper::Dispose() {
    IsPlaying = false;
    if (loop_ != 0) StopLoop();
}

void IslandSoundHelper::StopLoop() {
    // Ending the routine only prevents further plays; the audio manager has to be told separately
    // about the current one.
    StopCoroutine(loop_);
    loop_ = 0;
    AudioManager::Instance()->StopRemoteSound(GetABKeyName(), GetSoundName());
}

std::string IslandSoundHelper::GetABKeyName() const {
    return IslandSceneResMgr::GetMusicResKey(sceneID);
}

std::string IslandSoundHelper::GetSoundName() const {
    return engine::Format("scene{0}step{1}.ogg", sceneID, stepID);
}

void IslandSoundHelper::RegisterType() {
    engine::TypeRegistry::Register<IslandSoundHelper>("IslandSoundHelper")
        .Field("m_EndDelayTime", &IslandSoundHelper::m_EndDelayTime);
}

} // namespace game
