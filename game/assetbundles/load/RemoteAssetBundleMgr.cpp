/*
 * Decides which file a remote-class bundle opens from and keeps the loaders in a table of its own.
 * The choice weighs the list in effect, the packed list and the version cache, and falls back to a
 * path even when the lists lack the key, so a bad key shows up as logged errors and a failed
 * opening. The remaining calls build addresses or report on the table without adding holds.
 */
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"

#include "engine/core/SeamImpl.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/assetbundles/settings/RemoteContentRoot.h"

namespace game {
namespace {

std::string FileOf(const std::string& folder, const std::string& key) {
    return folder + "/" + key + "." + ABPathUtil::ASSETBUNDLE_VARIANT;
}

void LogError(const std::string& message) {
    LogUtil::LogError(message, LogModule::AssetBundle);
}

} // namespace

struct RemoteAssetBundleMgr::State {
    // The address is chosen when an entry is made. A loader already in the table keeps its
    // address, so a change in the lists or the cache takes effect for that key after its entry has
    // gone and a new one is made.
    BundleTable table{
        [](const std::string& key) { return ABLoader::Get(key, GetBundleAddressByKey(key), false); }};
};

BundleTable& RemoteAssetBundleMgr::Table() {
    return engine::Seam<State>::Get().table;
}

// InIsCache is the table's hold flag: true adds one hand hold that needs a matching release.
std::shared_ptr<ABLoader> RemoteAssetBundleMgr::GetLoader(const std::string& InAbKey, bool InIsCache) {
    return Table().GetLoader(InAbKey, InIsCache);
}

std::string RemoteAssetBundleMgr::GetBundleAddressByKey(const std::string& InAbKey) {
    const RemoteAssetsLists& lists = RemoteAssetsLists::Current();
    const auto remote = lists.TryGetRemoteBundle(InAbKey);
    const auto local = lists.TryGetLocalBundle(InAbKey);
    const std::string downloaded = ABPathUtil::GetPersistentAssetBundleSavePath(InAbKey);
    if (!remote) {
        LogError("The assetBundle you want to load is not exist in server remoteAssetsListConfig, key: " +
                 InAbKey);
        // The packed file is found by the packed entry's DownloadKey, whereas the downloaded path
        // is built from the bundle key.
        if (local) return GetPackageAssetBundleUrl(local->DownloadKey);
        LogError("The assetBundle you want to load is not exist in package remoteAssetsListConfig, key: " +
                 InAbKey);
        return downloaded;
    }
    if (!remote->IsLocal()) return downloaded;
    // Said to be packed, but the packed list does not name it: there is no packed file to open.
    if (!local) {
        LogError("The assetBundle you want to load is not exist in package remoteAssetsListConfig, key: " +
                 InAbKey);
        return downloaded;
    }
    const std::string packed = GetPackageAssetBundleUrl(local->DownloadKey);
    ABVersionCacheMgr& cache = ABVersionCacheMgr::Instance();
    const ABLocalCache* cached = cache.TryGetCache(InAbKey);
    // The downloaded copy is considered only with a cache record and a passed existence check;
    // otherwise the packed file is used.
    if (cached == nullptr || !cache.CheckABExist(local.get(), remote.get(), true)) return packed;
    // Ver is compared before Sver. Packed Ver 3 against cached 2 opens the packed file whatever
    // the Sver values are; the reverse is logged as a mismatch and opens the packed file too.
    if (local->Ver > cached->ver) return packed;
    if (local->Ver < cached->ver) {
        LogError("The assetBundle you want to load is mismatch version, key: " + InAbKey +
                 "; ab.ver: " + std::to_string(local->Ver) + "; serverAb.ver:" + std::to_string(cached->ver));
        return packed;
    }
    // With equal Ver, Sver decides: cached 5 over packed 4 opens the download, and a tie stays
    // with the packed file.
    return cached->sver > local->Sver ? downloaded : packed;
}

// Reads the table directly, so asking neither makes a loader nor adds a hold. A loader whose
// bundle is not open counts as not in memory.
bool RemoteAssetBundleMgr::CheckAbInMemory(const std::string& InAbKey) {
    const auto& loaders = Table().loaders();
    auto it = loaders.find(InAbKey);
    return it != loaders.end() && it->second->IsInMemory();
}

std::string RemoteAssetBundleMgr::GetPackageAssetBundleUrl(const std::string& key) {
    return FileOf(ABPathUtil::RemoteAssetsPackagePath(), key);
}

// The key plays no part; the address comes from the entry's DownloadKey, under "/online" or
// "/test" by server kind.
std::string RemoteAssetBundleMgr::GetWholeHttpUrl(const std::string& /*key*/, const InfoBundle& infoBundle) {
    return RemoteContentRoot::BundleAddress(RemoteAssetsLists::Current().httpUrl,
                                            AssetBundleSettings::IsFormalServer() ? "/online" : "/test",
                                            infoBundle.DownloadKey);
}

std::string RemoteAssetBundleMgr::GetUnReleasedBundleInfo(const std::string& gamePlayFilter) {
    const std::vector<std::string> entries = Table().HeldEntries(
        gamePlayFilter.empty() ? std::vector<std::string>{} : std::vector<std::string>{gamePlayFilter});
    if (gamePlayFilter.empty()) {
        // An empty table gets its own message here, so the heading below is always followed by at
        // least one entry.
        if (entries.empty()) return "[AB] All Remote bundles are released. well done!";
        return "[AB] All Remote UnReleaseBundle:\n " + BundleTable::Join(entries);
    }
    if (entries.empty()) return "[AB] " + gamePlayFilter + " All Remote bundles are released. well done!";
    return "[AB] " + gamePlayFilter + " Remote UnReleaseBundleList:\n " + BundleTable::Join(entries);
}

} // namespace game

HEXISLE_SEAM(game::RemoteAssetBundleMgr::State);
