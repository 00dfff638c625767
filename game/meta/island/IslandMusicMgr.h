// The island music: the island in view plays its own tune, from its music bundle, while it is
// unlocked and the bundle is on the device; it stops before a level and when a locked island or
// one without its music comes into view.
#pragma once

#include <cstdint>
#include <string>

#include "game/framework/core/Singleton.h"

namespace game {

class IslandMapManager;

class IslandMusicMgr : public Singleton<IslandMusicMgr> {
public:
    // Follows the carousel: each island that comes into view switches the music.
    void Init(IslandMapManager& InMap);
    // The island at this index of the chain came into view; an index outside it changes nothing.
    void ChangeSceneIndex(int32_t InIndex);
    void SwitchToScene(int32_t InSceneId);
    void StopCurSceneMusic();

    static std::string GetSceneMusicKey(int32_t InSceneId);
    static std::string GetSceneMusicName(int32_t InSceneId);

    // Nothing plays at the start, so the first island shown starts its music.
    int32_t playingMusicSceneId = -1;

private:
    friend class Singleton<IslandMusicMgr>;
    IslandMusicMgr() = default;
};

} // namespace game
