// Remembers the version and sub-version each bundle in the download folder was downloaded at,
// across runs: one stored record per cache directory (the first segment of the keys) plus the
// directory list, written every fourth change and on focus loss, pause and quit. Answers whether
// a bundle exists in a version the list in effect can use.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/assetbundles/lists/ABLocalCacheDic.h"
#include "game/assetbundles/lists/InfoBundle.h"
#include "game/framework/core/Singleton.h"

namespace game {

class ABVersionCacheMgr : public Singleton<ABVersionCacheMgr> {
public:
    static constexpr const char* SaveKey = "ABVersionCache_SaveKey";
    static constexpr int32_t kBuckets = 100;
    static constexpr int32_t kChangesPerSave = 4;

    void Init();
    // Records a downloaded bundle. A key that is not safe as a path is refused with an error line.
    void AddOrUpdateKey(const std::string& key, int32_t ver, int32_t sver);
    const ABLocalCache* TryGetCache(const std::string& key) const;
    bool CheckABExist(const InfoBundle* local, const InfoBundle* remote, bool compatible) const;
    bool CheckLocalPackedRemoteBundleInCache(const InfoBundle* local, bool compatible) const;
    void Save();

    static int32_t GetHashCode(std::string_view keyOrDir);
    int32_t dirty() const { return dirty_; }
    const CacheSystemDirIndexs& cacheSystemDirIndexs() const { return dirIndexs_; }

private:
    friend class Singleton<ABVersionCacheMgr>;
    ABVersionCacheMgr() = default;
    ABLocalCacheDic* FindDic(std::string_view key) const;
    ABLocalCacheDic& AddNewDicToBucket(const std::string& key);
    std::unique_ptr<ABLocalCacheDic> MakeDic(const std::string& dir) const;
    void DoSave();

    int32_t dirty_ = 0;
    CacheSystemDirIndexs dirIndexs_;
    std::array<std::vector<std::unique_ptr<ABLocalCacheDic>>, kBuckets> bucket;
    std::set<ABLocalCacheDic*> dirtySet;
    std::mutex dirtyLock_;
};

} // namespace game
