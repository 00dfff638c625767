/*
 * Turns bundle keys, or the address of an asset list, into download tasks and keeps a table from
 * key to task. A request looks its keys up in the lists in effect, checks them and hands one
 * ABDownloadInfo per key to TaskFor, which finds or creates the task that then reports through the
 * callbacks. Tasks call back into this code to check an address and to leave the table. The table
 * and the plain http setting live in one State object, and requests belong on the main thread
 * because they may load the settings asset.
 */
#include "game/assetbundles/remote/ABDownloadMgr.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "engine/net/LocalFileAddress.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/settings/RemoteContentRoot.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/ListPool.h"

namespace game {
namespace {

void LogError(const std::string& message) {
    LogUtil::LogError(message, LogModule::AssetBundle);
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Secure addresses always; plain http only where the settings allow it; local files only inside
// the configured content folder.
bool AddressAllowed(const std::string& url, bool plainHttp, const std::string& folder) {
    if (StartsWith(url, "https://")) return url.size() > 8;
    if (engine::LocalFileAddress::IsLocal(url)) {
        std::string error;
        // A file missing from the folder is no refusal: its download fails as a missing file would.
        return engine::LocalFileAddress::Resolve(url, folder, error, false).has_value();
    }
    // Whatever is left must be http with something after the 7-character prefix; any other scheme,
    // such as ftp, ends as false here.
    return StartsWith(url, "http://") && url.size() > 7 && plainHttp;
}

ABDownloadInfo MakeInfo(const std::string& key, std::string address, int32_t ver, int32_t sver, int32_t size,
                        std::string crc) {
    // The values are matched to the fields of ABDownloadInfo by position, so a field added or
    // moved there must be followed here.
    return ABDownloadInfo{key,
                          std::move(address),
                          ver,
                          sver,
                          size,
                          std::move(crc),
                          ABPathUtil::GetPersistentAssetBundleCachePath(key),
                          ABPathUtil::GetPersistentAssetBundleSavePath(key)};
}

// Gives a request to the task that handles its first key, or to a new one entered under every key.
std::shared_ptr<ABDownloadTask> TaskFor(std::unordered_map<std::string, std::shared_ptr<ABDownloadTask>>& dic,
                                        const std::vector<ABDownloadInfo>& infos) {
    // The first key alone decides, so the list must not be empty; both callers see to that. A
    // request for A and B while only B has a task therefore makes a new task and replaces B's
    // entry, which is why ReleaseDownloader compares the owner before it erases.
    auto it = dic.find(infos.front().Key);
    if (it != dic.end()) {
        for (const ABDownloadInfo& info : infos)
            it->second->UpdateVersion(info);
        return it->second;
    }
    // Tasks check addresses on worker threads: the setting is read here, on the main thread, as
    // the settings asset must not be loaded from a worker.
    const bool plainHttp = ABDownloadMgr::AllowPlainHttp();
    const std::string folder = RemoteContentRoot::Folder();
    // The setting and the folder are copied into the lambda, so a task keeps the values of the
    // moment it was created, whatever changes while it runs.
    std::shared_ptr<ABDownloadTask> task = ABDownloadTask::Get(
        infos, {[plainHttp, folder](const std::string& url) { return AddressAllowed(url, plainHttp, folder); },
                [](const ABDownloadInfo& info, const ABDownloadTask* owner) {
                    ABDownloadMgr::ReleaseDownloader(info, owner);
                },
                folder});
    for (const ABDownloadInfo& info : infos)
        dic[info.Key] = task;
    return task;
}

} // namespace

std::unordered_map<std::string, std::shared_ptr<ABDownloadTask>>& ABDownloadMgr::Dic() {
    return engine::Seam<State>::Get().dic;
}

const std::unordered_map<std::string, std::shared_ptr<ABDownloadTask>>& ABDownloadMgr::abDic() {
    return Dic();
}

// Returns a shared reference, so the task outlives the caller's use of it even if that use takes
// the key out of the table.
std::shared_ptr<ABDownloadTask> ABDownloadMgr::Find(const std::string& key) {
    auto it = Dic().find(key);
    return it == Dic().end() ? nullptr : it->second;
}

void ABDownloadMgr::Init() {
    ABDownloadTask::Initialize();
    ABVersionCacheMgr::Instance().Init();
}

void ABDownloadMgr::DownloadRemoteAssetAsync(const std::string& key, const Callback& downloaded,
                                             const Callback& completed, const Callback& failed,
                                             const Progress& progress) {
    DownloadRemoteAssetAsync(std::vector<std::string>{key}, downloaded, completed, failed, progress);
}

void ABDownloadMgr::DownloadRemoteAssetAsync(const std::vector<std::string>& keys, const Callback& downloaded,
                                             const Callback& completed, const Callback& failed,
                                             const Progress& progress) {
    // An empty request calls none of the callbacks, and it must not reach TaskFor, which reads the
    // first element.
    if (keys.empty()) return;
    // A content folder that is missing was reported once at start; each request just fails.
    if (RemoteContentRoot::IsMissing()) {
        if (failed) failed();
        return;
    }
    const RemoteAssetsLists& lists = RemoteAssetsLists::Current();
    // The vector is borrowed from a pool, so every way out below has to give it back.
    auto infos = ListPool<ABDownloadInfo>::Get();
    infos->clear();
    for (const std::string& key : keys) {
        const auto entry = lists.TryGetRemoteBundle(key);
        // One unknown key drops the whole request, including keys already collected, and the
        // failed callback is not called.
        if (!entry) {
            LogError("The assetBundle you want to download is not exist in config, address: " + key);
            ListPool<ABDownloadInfo>::Release(std::move(infos));
            return;
        }
        // Keys and download keys become file names and addresses: only plain relative keys.
        if (!ABPathUtil::IsSafeKey(key) || !ABPathUtil::IsSafeKey(entry->DownloadKey)) {
            LogError("The assetBundle you want to download has an unsafe key, address: " + key);
            ListPool<ABDownloadInfo>::Release(std::move(infos));
            return;
        }
        infos->push_back(MakeInfo(key, RemoteAssetBundleMgr::GetWholeHttpUrl(key, *entry), entry->Ver,
                                  entry->Sver, entry->Size, entry->Crc));
    }
    // The settings asset is read here, on the main thread, never by a download thread.
    AllowPlainHttp();
    const std::shared_ptr<ABDownloadTask> task = TaskFor(Dic(), *infos);
    infos->clear();
    ListPool<ABDownloadInfo>::Release(std::move(infos));
    // A task found in the table may already be done. The caller is then told at once, inside this
    // call, and neither completed nor failed is called from here.
    if (task->IsDone()) {
        if (progress) progress(1.0f);
        if (downloaded) downloaded();
        return;
    }
    task->TryDownload(downloaded, completed, failed, progress);
}

void ABDownloadMgr::DownloadRemoteAssetListAsync(const std::string& key, const std::string& address,
                                                 int32_t ver, int32_t sver, const Callback& downloaded,
                                                 const Callback& completed, const Callback& failed) {
    // Unlike a bundle request with an unsafe key, this one does call failed, so the caller is not
    // left waiting.
    if (!ABPathUtil::IsSafeListKey(key)) {
        LogError("The asset list you want to download has an unsafe key, address: " + key);
        if (failed) failed();
        return;
    }
    AllowPlainHttp();
    // No size or checksum is known for an asset list, so they go in as 0 and an empty string.
    const std::shared_ptr<ABDownloadTask> task = TaskFor(Dic(), {MakeInfo(key, address, ver, sver, 0, {})});
    if (task->IsDone()) {
        if (downloaded) downloaded();
        return;
    }
    task->TryDownload(downloaded, completed, failed, {});
}

bool ABDownloadMgr::CheckIsDownloading(const std::string& key) {
    const auto task = Find(key);
    return task && task->IsLoading();
}

bool ABDownloadMgr::ExistABIsDownloading() {
    for (const auto& [key, task] : Dic()) {
        if (task->IsLoading()) return true;
    }
    return false;
}

void ABDownloadMgr::CancelDownloadByHandle(const std::string& key) {
    if (const auto task = Find(key)) task->CancelDownload();
}

void ABDownloadMgr::AddLoadingCallback(const std::string& key, const Callback& downloaded,
                                       const Callback& completed, const Callback& failed,
                                       const Progress& progress) {
    if (const auto task = Find(key)) task->AddAction(downloaded, completed, failed, progress);
}

void ABDownloadMgr::RemoveLoadingCallback(const std::string& key, const Callback& downloaded,
                                          const Callback& completed, const Callback& failed,
                                          const Progress& progress) {
    if (const auto task = Find(key)) task->RemoveAction(downloaded, completed, failed, progress);
}

void ABDownloadMgr::ReleaseDownloader(const ABDownloadInfo& info, const ABDownloadTask* owner) {
    auto it = Dic().find(info.Key);
    if (it == Dic().end()) return;
    // A later request may have entered another task under the key; that one stays.
    if (owner != nullptr && it->second.get() != owner) return;
    Dic().erase(it);
}

int32_t ABDownloadMgr::GetResSize(const std::string& key) {
    const auto entry = RemoteAssetsLists::Current().TryGetRemoteBundle(key);
    return entry ? entry->Size : 0;
}

// A key given twice is counted twice, and a key missing from the server's list adds 0.
int32_t ABDownloadMgr::GetResSize(const std::vector<std::string>& keys) {
    int32_t size = 0;
    for (const std::string& key : keys)
        size += GetResSize(key);
    return size;
}

bool ABDownloadMgr::CheckABExist(const std::string& key, bool compatible) {
    const RemoteAssetsLists& lists = RemoteAssetsLists::Current();
    const auto local = lists.TryGetLocalBundle(key);
    const auto remote = lists.TryGetRemoteBundle(key);
    // One list is enough: from here on at most one of the two entries is null, and the cache
    // manager gets both pointers as they are.
    if (!local && !remote) {
        LogError("The assetBundle you want to check is not exist in config, address: " + key);
        return false;
    }
    return ABVersionCacheMgr::Instance().CheckABExist(local.get(), remote.get(), compatible);
}

// Stops at the first bundle that is not there, so later keys are neither checked nor logged. An
// empty list counts as present.
bool ABDownloadMgr::CheckABExist(const std::vector<std::string>& keys, bool compatible) {
    for (const std::string& key : keys) {
        if (!CheckABExist(key, compatible)) return false;
    }
    return true;
}

// The entry stands in for both the local and the remote side, so the lists in effect are not
// consulted.
bool ABDownloadMgr::CheckABExist(const InfoBundle& entry, bool compatible) {
    return ABVersionCacheMgr::Instance().CheckABExist(&entry, &entry, compatible);
}

bool ABDownloadMgr::CheckHasEqualLowerVersion(const std::string& key, int32_t ver, int32_t sver) {
    const ABLocalCache* cache = ABVersionCacheMgr::Instance().TryGetCache(key);
    return cache != nullptr && cache->ver == ver && cache->sver <= sver;
}

bool ABDownloadMgr::AllowPlainHttp() {
    auto& slot = engine::Seam<State>::Get().allowPlainHttp;
    if (!slot) {
        const auto* asset = engine::Resources::Load<engine::ScriptableSettings>(SETTINGS_PATH_S);
        // A missing asset, data that is no object or an absent entry all mean no plain http. The
        // object check has to come before value(), which throws on other kinds of JSON.
        const bool allow =
            asset != nullptr && asset->data().is_object() && asset->data().value("allowPlainHttp", false);
        slot = allow;
    }
    return *slot;
}

bool ABDownloadMgr::IsAllowedAddress(const std::string& url) {
    // The setting is asked for only when the address is plain http, so checking other addresses
    // does not load the settings asset.
    const bool plainHttp = StartsWith(url, "http://") && AllowPlainHttp();
    return AddressAllowed(url, plainHttp, RemoteContentRoot::Folder());
}

void ABDownloadMgr::StopAll() {
    // The tasks are stopped while the table still holds them; only then are its references
    // dropped.
    ABDownloadTask::StopAll();
    Dic().clear();
}

} // namespace game

HEXISLE_SEAM(game::ABDownloadMgr::State);
