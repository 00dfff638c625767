// The bundles of every island scene: their addresses (preview, step list asset, scene model,
// music), whether they are on the device, the loads of the step list asset and the two models, and
// the downloads ahead of need (previews after enough levels, the next scene near the end of the
// current one) or through the download popup. A download always brings the preview along, since a
// scene counts as present only with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/core/Singleton.h"

namespace engine {
class Prefab;
}

namespace game {

class IslandSceneSO;

class IslandSceneResMgr : public Singleton<IslandSceneResMgr> {
public:
    static constexpr int32_t StartLevelOfPreRes = 9;
    static constexpr int32_t PreResDownloadCount = 5;
    static constexpr int32_t LastStepOfSceneRes = 4;
    // The one early scene whose first published bundles are fetched again.
    static constexpr int32_t SpecialIslandSceneId = 1014;

    using SceneSOCallback = std::function<void(const std::shared_ptr<const IslandSceneSO>&)>;
    using PrefabCallback = std::function<void(const std::shared_ptr<engine::Prefab>&)>;

    void Init() {}

    static std::string GetPreResKey(int32_t sceneId);
    static std::string GetSOResKey(int32_t sceneId);
    static std::string GetSceneResKey(int32_t sceneId);
    static std::string GetMusicResKey(int32_t sceneId);
    // Step list asset, scene model and music (no music for the placeholder), in this order.
    const std::vector<std::string>& GetAllSceneResKeys(int32_t sceneId);
    // What a download of the scene fetches: its full list, and its preview when that is missing.
    std::vector<std::string> GetDownloadResKeys(int32_t sceneId);

    bool CheckPreResExist(int32_t sceneId) const;
    // A real scene needs its preview and its full list; the placeholder only its full list.
    bool CheckAllSceneResExist(int32_t sceneId);

    // The scene's step list asset, sorted and cached, or null; the callback runs before this returns.
    void LoadSceneSO(int32_t sceneId, const SceneSOCallback& callback);
    // The preview and the scene model, delivered on a later frame (null when missing).
    void LoadPrePrefabAsync(int32_t sceneId, const PrefabCallback& callback);
    void LoadScenePrefabAsync(int32_t sceneId, const PrefabCallback& callback);

    void DownLoadPreRes(int32_t sceneId);
    void DownLoadAllSceneRes(int32_t sceneId);
    // After a win and at start-up: previews of a window of the chain from 10 played levels on,
    // then the next scene when due.
    void TryDownloadMoreSceneRes();
    // The next scene's bundles once the current step is one of the last four, or the scene is done.
    void TryDownloadNextScene();
    void TryUpdateSpecialIsland();
    // The download popup for the scene's bundles (its preview too when missing); it closes by itself
    // on success and then runs the action.
    void ShowDownloadPop(int32_t sceneId, std::function<void()> afterDownload);

    void TryReleasePreRes(int32_t sceneId);
    void TryReleaseSceneRes(int32_t sceneId);

    bool IsSceneSOCached(int32_t sceneId) const { return islandSceneSOCache.count(sceneId) != 0; }

private:
    friend class Singleton<IslandSceneResMgr>;
    IslandSceneResMgr() = default;
    void LoadPrefabAsync(const std::string& key, const std::string& name, const PrefabCallback& callback);

    std::unordered_map<int32_t, std::shared_ptr<const IslandSceneSO>> islandSceneSOCache;
    std::vector<std::string> islandAllResKeys;
};

} // namespace game
