/*
 * Maps a scene id to bundle keys and decides from them what is present, what to load and what to
 * download. The download methods first skip what is on the device or already on its way, so they
 * can be called again at any time. Parsed step lists are cached by scene until the scene is
 * released, while prefabs are passed straight to the caller. Fetching ahead depends on the played
 * level count, the unlocked scenes and the current step in the save model.
 */
#include "game/meta/island/IslandSceneResMgr.h"

#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/text/Format.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneSO.h"
#include "game/shell/ui/DownloadUIData.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

// Counts as zero until the level controller and its game data exist, which keeps preview downloads
// off.
int32_t PlayedLevelCount() {
    if (!CoreplayMgr::HasInstance() || !CoreplayMgr::Instance().gameData) return 0;
    return CoreplayMgr::Instance().PlayedLevelCount();
}

} // namespace

std::string IslandSceneResMgr::GetPreResKey(int32_t sceneId) {
    return engine::Format("listislandpre/islandpre{0}", sceneId);
}

std::string IslandSceneResMgr::GetSOResKey(int32_t sceneId) {
    return engine::Format("listisland/islandscene_{0}/so", sceneId);
}

std::string IslandSceneResMgr::GetSceneResKey(int32_t sceneId) {
    return engine::Format("listisland/islandscene_{0}/scene", sceneId);
}

std::string IslandSceneResMgr::GetMusicResKey(int32_t sceneId) {
    return engine::Format("listisland/islandscene_{0}/music", sceneId);
}

// The returned reference is to one shared member that the next call overwrites, for whatever
// scene. Copy the list, as GetDownloadResKeys does, if it must outlive another call.
const std::vector<std::string>& IslandSceneResMgr::GetAllSceneResKeys(int32_t sceneId) {
    islandAllResKeys = {GetSOResKey(sceneId), GetSceneResKey(sceneId)};
    if (sceneId != IslandConst::DefaultSceneID) islandAllResKeys.push_back(GetMusicResKey(sceneId));
    return islandAllResKeys;
}

// For scene 2 this gives three keys when its preview is on the device and four when it is not, the
// preview last.
std::vector<std::string> IslandSceneResMgr::GetDownloadResKeys(int32_t sceneId) {
    std::vector<std::string> keys = GetAllSceneResKeys(sceneId);
    if (sceneId != IslandConst::DefaultSceneID && !CheckPreResExist(sceneId)) keys.push_back(GetPreResKey(sceneId));
    return keys;
}

// The default scene has no preview, so the answer for it is false; CheckAllSceneResExist therefore
// leaves this test out for that scene instead of failing it.
bool IslandSceneResMgr::CheckPreResExist(int32_t sceneId) const {
    if (sceneId == IslandConst::DefaultSceneID) return false;
    return ABDownloadMgr::CheckABExist(GetPreResKey(sceneId), true);
}

bool IslandSceneResMgr::CheckAllSceneResExist(int32_t sceneId) {
    if (sceneId != IslandConst::DefaultSceneID && !CheckPreResExist(sceneId)) return false;
    return ABDownloadMgr::CheckABExist(GetAllSceneResKeys(sceneId), true);
}

void IslandSceneResMgr::LoadSceneSO(int32_t sceneId, const SceneSOCallback& callback) {
    if (const auto it = islandSceneSOCache.find(sceneId); it != islandSceneSOCache.end()) {
        if (callback) callback(it->second);
        return;
    }
    const std::string key = GetSOResKey(sceneId);
    // Absence is not cached, so a call made after the bundle has been downloaded finds it.
    if (!ABDownloadMgr::CheckABExist(key, true)) {
        if (callback) callback(nullptr);
        return;
    }
    std::shared_ptr<const IslandSceneSO> loaded;
    const auto asset = RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(key, IslandConst::IslandSceneBuildSO);
    if (asset) {
        std::string error;
        std::optional<IslandSceneSO> so = IslandSceneSO::FromJson(asset->text(), error);
        if (so) {
            // Sorted before it becomes const and shared: TryDownloadNextScene takes a step's index
            // in this list as its distance from the end.
            so->SortSteps();
            loaded = std::make_shared<const IslandSceneSO>(std::move(*so));
            islandSceneSOCache[sceneId] = loaded;
        } else {
            // An asset that does not parse is logged and reported as null, and since it stays out
            // of the cache, the next call tries again.
            LogUtil::LogErrorFormat("IslandSceneSO of scene {0} does not read: {1}", LogModule::Island, sceneId,
                                    error);
        }
    }
    if (callback) callback(loaded);
}

void IslandSceneResMgr::LoadPrefabAsync(const std::string& key, const std::string& name,
                                        const PrefabCallback& callback) {
    // The callback is copied into the lambda because the load finishes after this function has
    // returned, when the caller's reference may no longer be valid.
    RemoteAssetBundleMgr::LoadAssetAsync<engine::Prefab>(key, name, [callback](std::shared_ptr<engine::Prefab> prefab) {
        if (callback) callback(prefab);
    });
}

void IslandSceneResMgr::LoadPrePrefabAsync(int32_t sceneId, const PrefabCallback& callback) {
    LoadPrefabAsync(GetPreResKey(sceneId), IslandConst::IslandPrePrefab, callback);
}

void IslandSceneResMgr::LoadScenePrefabAsync(int32_t sceneId, const PrefabCallback& callback) {
    LoadPrefabAsync(GetSceneResKey(sceneId), IslandConst::IslandScenePrefab, callback);
}

void IslandSceneResMgr::DownLoadPreRes(int32_t sceneId) {
    const std::string key = GetPreResKey(sceneId);
    if (ABDownloadMgr::CheckABExist(key, true) || ABDownloadMgr::CheckIsDownloading(key)) return;
    ABDownloadMgr::DownloadRemoteAssetAsync(key);
}

void IslandSceneResMgr::DownLoadAllSceneRes(int32_t sceneId) {
    // The step list key stands for the whole download, as it is in every list GetDownloadResKeys
    // returns.
    if (CheckAllSceneResExist(sceneId) || ABDownloadMgr::CheckIsDownloading(GetSOResKey(sceneId))) return;
    ABDownloadMgr::DownloadRemoteAssetAsync(GetDownloadResKeys(sceneId));
}

void IslandSceneResMgr::TryDownloadMoreSceneRes() {
    // Strictly greater, so with a start level of 9 the previews begin at 10 played levels.
    if (PlayedLevelCount() > StartLevelOfPreRes && IslandMgr::Instance().HasSaveModel()) {
        // The window grows by 5 with each unlocked scene and starts over after five: 1 unlocked
        // gives 0 * 5 + 10 = 10 positions, 2 give 15, 5 give 30, and 6 are back at 10. It counts
        // from the start of the chain, and the loop also stops at the chain's end.
        const int32_t unlocked = IslandMgr::Instance().IslandSaveModel().GetUnlockedScenesCount();
        // The remainder keeps the dividend's sign: no scene unlocked gives a window of 5.
        const int32_t limit = ((unlocked - 1) % PreResDownloadCount) * PreResDownloadCount + 10;
        const std::vector<IslandItemConfig>& chain = IslandConfigMgr::Instance().CurReliableSceneList;
        for (int32_t i = 0; i < limit && static_cast<size_t>(i) < chain.size(); ++i) {
            const int32_t sceneId = chain[static_cast<size_t>(i)].sceneId;
            if (sceneId != IslandConst::DefaultSceneID) DownLoadPreRes(sceneId);
        }
    }
    // Runs whatever the level count, since the next scene depends only on progress within the
    // current one.
    TryDownloadNextScene();
}

void IslandSceneResMgr::TryDownloadNextScene() {
    IslandMgr& mgr = IslandMgr::Instance();
    if (!mgr.HasSaveModel()) return;
    const IslandSaveModel& save = mgr.IslandSaveModel();
    std::shared_ptr<const IslandSceneSO> so;
    // Capturing a local by reference works only because LoadSceneSO runs its callback before it
    // returns.
    LoadSceneSO(save.CurSceneId(), [&so](const std::shared_ptr<const IslandSceneSO>& loaded) { so = loaded; });
    if (!so) return;
    // Stays -1 if the saved step is not in the list.
    int32_t position = -1;
    const auto& steps = so->sceneStepList;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].stepId == save.CurStepId()) {
            position = static_cast<int32_t>(i);
            break;
        }
    }
    const int32_t count = static_cast<int32_t>(steps.size());
    // With 10 steps the limit is 10 - 4 = 6, so index 6, the seventh step, is the first to start
    // the download. With 3 steps the limit is -1, so any position passes, even that of a step not
    // found. A completed scene passes whatever its length.
    if (position >= count - LastStepOfSceneRes || mgr.CheckCurSceneComplete())
        DownLoadAllSceneRes(save.GetNextCanUnlockSceneId());
}

// Fetches the special scene again only if it is fully present and its cached model still has the
// old version numbers. DownLoadAllSceneRes would not do here, as it skips scenes that are present.
// The preview is known to exist by then, so the list leaves it out.
void IslandSceneResMgr::TryUpdateSpecialIsland() {
    const int32_t sceneId = SpecialIslandSceneId;
    // A scene the chain does not name has no bundles on any list; asking for them is an error line.
    if (IslandConfigMgr::Instance().TotalSceneHashSet.count(sceneId) == 0) return;
    if (!CheckAllSceneResExist(sceneId)) return;
    const ABLocalCache* cache = ABVersionCacheMgr::Instance().TryGetCache(GetSceneResKey(sceneId));
    if (cache == nullptr || cache->ver != 1 || cache->sver > 1) return;
    if (ABDownloadMgr::CheckIsDownloading(GetSOResKey(sceneId))) return;
    ABDownloadMgr::DownloadRemoteAssetAsync(GetDownloadResKeys(sceneId));
}

// The key list is worked out when the popup opens, so a preview that is missing at that moment is
// included.
void IslandSceneResMgr::ShowDownloadPop(int32_t sceneId, std::function<void()> afterDownload) {
    UIManager::Instance()->Open(UIView::DownloadPop, UIView::None,
                                DownloadUIData(GetDownloadResKeys(sceneId), std::move(afterDownload), true), true);
}

void IslandSceneResMgr::TryReleasePreRes(int32_t sceneId) {
    RemoteAssetBundleMgr::ReleaseAsset(GetPreResKey(sceneId), true);
}

// Drops the cached step list along with the bundles; code still holding its shared pointer keeps a
// valid copy. The preview is not touched and has its own release in TryReleasePreRes.
void IslandSceneResMgr::TryReleaseSceneRes(int32_t sceneId) {
    islandSceneSOCache.erase(sceneId);
    for (const std::string& key : GetAllSceneResKeys(sceneId))
        RemoteAssetBundleMgr::ReleaseAsset(key, true);
}

} // namespace game
