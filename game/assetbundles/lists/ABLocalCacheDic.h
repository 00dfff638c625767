// One cache directory's table of downloaded bundles (the directory is the first segment of their
// keys), kept in memory beside its stored form and written under its own key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/assetbundles/lists/ABLocalCache.h"

namespace game {

class ABLocalCacheDic {
public:
    using PathOfKey = std::function<std::string(const std::string& key)>;
    ABLocalCacheDic(std::string InSaveKey, std::string InDirIndex, PathOfKey InCallback)
        : dirIndex(std::move(InDirIndex)), savekey(std::move(InSaveKey)), callback(std::move(InCallback)) {}

    const std::string dirIndex;
    const std::string savekey;

    // Reads the stored text; entries whose files are gone are dropped and the record rewritten.
    // False when the text is not a record.
    bool Init(const std::string& text);
    void InitByNewDir();
    void AddOrUpdateKey(const std::string& key, int32_t ver, int32_t sver);
    bool ContainsKey(const std::string& key) const { return dic.count(key) != 0; }
    const ABLocalCache* Get(const std::string& key) const;
    bool CheckFileExist(const std::string& key) const;
    void DoSave() const;
    // Whether the key belongs here: it is the directory or starts with it and "/".
    bool IsSameDirIndex(std::string_view key) const;
    static std::string GetDirIndex(std::string_view key);

private:
    void RebuildDic();
    // The entries live in the config's list; dic points into it by index.
    std::optional<ABCacheConfig> remoteAssetsLocalCacheConfig;
    std::unordered_map<std::string, size_t> dic;
    PathOfKey callback;
};

} // namespace game
