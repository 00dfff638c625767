/*
 * Keeps one directory's bundle records as a list in the stored form and finds them through a map
 * from key to list position. Init parses the text and prunes the list before RebuildDic fills the
 * map, because an erase shifts the later positions. Afterwards the list only grows at its end, so
 * the mapped positions stay right. AddOrUpdateKey changes memory only; DoSave writes the whole
 * list.
 */
#include "game/assetbundles/lists/ABLocalCacheDic.h"

#include <filesystem>

#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {

bool ABLocalCacheDic::Init(const std::string& text) {
    remoteAssetsLocalCacheConfig = JsonUtil::DeserializeObject<ABCacheConfig>(text);
    if (!remoteAssetsLocalCacheConfig) return false;
    auto& list = remoteAssetsLocalCacheConfig->bundleList;
    // The index moves on only past a kept entry: after an erase the next entry sits at the same
    // index. If b is dropped from a, b, c, then c is checked at index 1.
    for (size_t i = 0; i < list.size();) {
        const std::string key = list[i].key;
        // A stored key that is not safe as a path is never turned into one.
        if (!ABPathUtil::IsSafeCacheKey(key)) {
            LogUtil::LogError("ABVersionCacheMgr skips the unsafe key: " + key, LogModule::AssetBundle);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            DoSave();
            continue;
        }
        if (!CheckFileExist(key)) {
            LogUtil::LogError("LocalCache file is not exist, key: " + key, LogModule::AssetBundle);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            DoSave();
            continue;
        }
        ++i;
    }
    RebuildDic();
    return true;
}

void ABLocalCacheDic::InitByNewDir() {
    remoteAssetsLocalCacheConfig = ABCacheConfig{};
    dic.clear();
}

void ABLocalCacheDic::RebuildDic() {
    dic.clear();
    const auto& list = remoteAssetsLocalCacheConfig->bundleList;
    // The first entry of a key wins; a later duplicate stays in the list only.
    for (size_t i = 0; i < list.size(); ++i)
        dic.emplace(list[i].key, i);
}

void ABLocalCacheDic::AddOrUpdateKey(const std::string& key, int32_t ver, int32_t sver) {
    if (!remoteAssetsLocalCacheConfig) InitByNewDir();
    auto& list = remoteAssetsLocalCacheConfig->bundleList;
    if (auto it = dic.find(key); it != dic.end()) {
        list[it->second].ver = ver;
        list[it->second].sver = sver;
        return;
    }
    list.push_back({key, ver, sver});
    dic.emplace(key, list.size() - 1);
}

// The pointer leads into the list's vector, so use it before the next append or Init, which may
// move or replace the entries.
const ABLocalCache* ABLocalCacheDic::Get(const std::string& key) const {
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : &remoteAssetsLocalCacheConfig->bundleList[it->second];
}

bool ABLocalCacheDic::CheckFileExist(const std::string& key) const {
    // With the error code, a failed query gives false instead of throwing, so Init drops that
    // entry as missing.
    std::error_code ec;
    return std::filesystem::exists(callback(key), ec);
}

void ABLocalCacheDic::DoSave() const {
    if (!remoteAssetsLocalCacheConfig) {
        LogUtil::LogError("Fatal Error DoSave:" + dirIndex, LogModule::AssetBundle);
        return;
    }
    PrefsUtil::SetString(savekey, JsonUtil::SerializeObject(*remoteAssetsLocalCacheConfig));
}

bool ABLocalCacheDic::IsSameDirIndex(std::string_view key) const {
    // For the directory "ab", the keys "ab" and "ab/x" match, but "abc/x" does not, since its
    // third character is not "/".
    return key == dirIndex ||
           (key.size() > dirIndex.size() && key.rfind(dirIndex, 0) == 0 && key[dirIndex.size()] == '/');
}

std::string ABLocalCacheDic::GetDirIndex(std::string_view key) {
    // Without a "/" the whole key is taken, so "solo" is its own directory.
    return std::string(key.substr(0, key.find('/')));
}

} // namespace game
