/*
 * Keeps the music in step with the island in view. The carousel's index is turned into a scene id,
 * and SwitchToScene stops the old tune before it decides whether the new island may play one.
 * playingMusicSceneId holds the id last started, or -1 after a stop.
 */
#include "game/meta/island/IslandMusicMgr.h"

#include "engine/text/Format.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandMapManager.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/shell/audio/AudioManager.h"

namespace game {

void IslandMusicMgr::Init(IslandMapManager& InMap) {
    const auto onIndex = engine::Action<int32_t>::Bind<&IslandMusicMgr::ChangeSceneIndex>(this);
    // Once per carousel, however often the view is built.
    InMap.UnRegisterAction(onIndex);
    InMap.RegisterAction(onIndex);
}

void IslandMusicMgr::ChangeSceneIndex(int32_t InIndex) {
    const auto& chain = IslandConfigMgr::Instance().CurReliableSceneList;
    if (InIndex < 0 || static_cast<size_t>(InIndex) >= chain.size()) return;
    SwitchToScene(chain[static_cast<size_t>(InIndex)].sceneId);
}

void IslandMusicMgr::SwitchToScene(int32_t InSceneId) {
    // A repeated showing returns here, so the tune is not restarted.
    if (InSceneId == playingMusicSceneId) return;
    const bool unlocked = IslandMgr::Instance().CheckUnlockedScene(InSceneId);
    // Stopping also resets the id to -1. Going from island 1 to a locked island 2 leaves -1, so
    // returning to 1 passes the check above and plays again.
    StopCurSceneMusic();
    if (!unlocked) return;
    const std::string key = GetSceneMusicKey(InSceneId);
    if (!ABDownloadMgr::CheckABExist(key, true)) return;
    playingMusicSceneId = InSceneId;
    AudioManager::Instance()->PlayRemoteMusic(key, GetSceneMusicName(InSceneId));
}

void IslandMusicMgr::StopCurSceneMusic() {
    AudioManager::Instance()->StopAndReleaseRemoteMusic();
    playingMusicSceneId = -1;
}

std::string IslandMusicMgr::GetSceneMusicKey(int32_t InSceneId) {
    return IslandSceneResMgr::GetMusicResKey(InSceneId);
}

std::string IslandMusicMgr::GetSceneMusicName(int32_t InSceneId) {
    return engine::Format("au_IslandMusic_{0}.ogg", InSceneId);
}

} // namespace game
