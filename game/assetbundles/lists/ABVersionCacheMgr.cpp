/*
 * Routes each bundle key to the table of its directory, found by hashing the first segment into a
 * bucket and comparing names there. Init reads the directory list, then one stored record per
 * directory, and hooks Save to the app events. AddOrUpdateKey changes a table, marks it dirty and
 * writes all dirty tables once enough changes have gathered. CheckABExist compares a download
 * record with the list in effect, and falls back to the packed copy when there is no record.
 */
#include "game/assetbundles/lists/ABVersionCacheMgr.h"

#include "engine/core/Action.h"
#include "engine/text/TextEncoding.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {
namespace {

void LogError(const std::string& message) {
    LogUtil::LogError(message, LogModule::AssetBundle);
}

} // namespace

// Adds up the UTF-16 units before the first "/". "ab/x" gives 97 + 98 = 195 and so bucket 95, and
// "ba/y" gives the same, which is why FindDic still compares names. A key and its bare directory
// must hash alike, as tables are filed by directory and looked up by key.
int32_t ABVersionCacheMgr::GetHashCode(std::string_view keyOrDir) {
    const std::u16string units = engine::TextEncoding::Utf8ToUtf16(keyOrDir.substr(0, keyOrDir.find('/')));
    int64_t sum = 0;
    for (const char16_t u : units)
        sum += u;
    return static_cast<int32_t>(sum % kBuckets);
}

std::unique_ptr<ABLocalCacheDic> ABVersionCacheMgr::MakeDic(const std::string& dir) const {
    return std::make_unique<ABLocalCacheDic>(std::string(SaveKey) + dir, dir, [](const std::string& key) {
        return ABPathUtil::GetPersistentAssetBundleSavePath(key);
    });
}

void ABVersionCacheMgr::Init() {
    dirIndexs_ = {};
    if (PrefsUtil::HasKey(SaveKey)) {
        const std::string text = PrefsUtil::GetString(SaveKey);
        // An unreadable directory list is logged and leaves the list empty, so no directory record
        // is read in this run.
        if (auto parsed = JsonUtil::DeserializeObject<CacheSystemDirIndexs>(text)) {
            dirIndexs_ = std::move(*parsed);
        } else {
            LogError("ABVersionCacheMgr cannot read the directory list: " + text);
        }
    }
    for (const std::string& dir : dirIndexs_.dirList) {
        const std::string key = std::string(SaveKey) + dir;
        if (!PrefsUtil::HasKey(key)) continue;
        auto dic = MakeDic(dir);
        // One unreadable record costs only its own directory; the loop goes on with the rest.
        if (!dic->Init(PrefsUtil::GetString(key))) {
            LogError("ABVersionCacheMgr init failed, error: the record of " + dir + " is unreadable");
            continue;
        }
        bucket[static_cast<size_t>(GetHashCode(dir))].push_back(std::move(dic));
    }
    // These events write out changes that have not yet reached kChangesPerSave; otherwise up to
    // three could stay in memory only.
    AppEventHub& hub = AppEventHub::Instance();
    for (const AppEvent e : {AppEvent::OnAppLoseFocus, AppEvent::OnAppPause, AppEvent::OnAppQuit})
        hub.Register(e, engine::Action<>::Bind<&ABVersionCacheMgr::Save>(this), 0);
}

ABLocalCacheDic* ABVersionCacheMgr::FindDic(std::string_view key) const {
    for (const auto& dic : bucket[static_cast<size_t>(GetHashCode(key))])
        if (dic->IsSameDirIndex(key)) return dic.get();
    return nullptr;
}

// Call this only after FindDic found nothing for the key. The new table and the longer directory
// list stay in memory until the next DoSave.
ABLocalCacheDic& ABVersionCacheMgr::AddNewDicToBucket(const std::string& key) {
    const std::string dir = ABLocalCacheDic::GetDirIndex(key);
    auto dic = MakeDic(dir);
    dic->InitByNewDir();
    ABLocalCacheDic& ref = *dic;
    bucket[static_cast<size_t>(GetHashCode(dir))].push_back(std::move(dic));
    dirIndexs_.dirList.push_back(dir);
    return ref;
}

void ABVersionCacheMgr::AddOrUpdateKey(const std::string& key, int32_t ver, int32_t sver) {
    if (!ABPathUtil::IsSafeCacheKey(key)) {
        LogError("ABVersionCacheMgr refuses the unsafe key: " + key);
        return;
    }
    ABLocalCacheDic* dic = FindDic(key);
    if (dic == nullptr) dic = &AddNewDicToBucket(key);
    dic->AddOrUpdateKey(key, ver, sver);
    // Each accepted call counts, also one that updates a known key or repeats its versions.
    ++dirty_;
    std::lock_guard lock(dirtyLock_);
    // The raw pointer stays good while the bucket grows, because the vector moves the owning
    // pointers and not the tables.
    dirtySet.insert(dic);
    if (dirty_ >= kChangesPerSave) DoSave();
}

const ABLocalCache* ABVersionCacheMgr::TryGetCache(const std::string& key) const {
    const ABLocalCacheDic* dic = FindDic(key);
    return dic == nullptr ? nullptr : dic->Get(key);
}

bool ABVersionCacheMgr::CheckABExist(const InfoBundle* local, const InfoBundle* remote,
                                     bool compatible) const {
    if (local == nullptr && remote == nullptr) {
        LogError("The assetBundle you want to check is not exist in config, both local and remote InfoBundle "
                 "are null");
        return false;
    }
    const std::string& key = local != nullptr ? local->Key : remote->Key;
    // A download record decides alone; the packed copy is not consulted after a mismatch. With 2.3
    // recorded and 2.4 in the list, the answer is true only when compatible is set.
    if (const ABLocalCache* cached = TryGetCache(key)) {
        if (remote == nullptr) {
            LogError("The assetBundle you want to check is deleted, this is not permitted, address: " + key);
            return false;
        }
        return remote->Ver == cached->ver && (compatible || remote->Sver == cached->sver);
    }
    return CheckLocalPackedRemoteBundleInCache(local, compatible);
}

// A packed copy counts only if its versions fit the entry in effect, which is looked up here by
// key and not taken from the caller.
bool ABVersionCacheMgr::CheckLocalPackedRemoteBundleInCache(const InfoBundle* local, bool compatible) const {
    if (local == nullptr || !local->IsLocal()) return false;
    const auto remote = RemoteAssetsLists::Current().TryGetRemoteBundle(local->Key);
    if (!remote) return false;
    return local->Ver == remote->Ver && (compatible || local->Sver == remote->Sver);
}

void ABVersionCacheMgr::DoSave() {
    // Only changed directories are rewritten, while the directory list is written each time.
    for (const ABLocalCacheDic* dic : dirtySet)
        dic->DoSave();
    PrefsUtil::SetString(SaveKey, JsonUtil::SerializeObject(dirIndexs_));
    dirtySet.clear();
    dirty_ = 0;
}

void ABVersionCacheMgr::Save() {
    if (dirty_ > 0) DoSave();
}

} // namespace game
