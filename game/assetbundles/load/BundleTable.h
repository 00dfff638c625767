// The table of loaders one bundle manager holds, by key, with the load, release and report steps
// both managers share. Each manager supplies how a key becomes a loader.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/assetbundles/load/ABLoader.h"

namespace game {

class BundleTable {
public:
    using MakeLoader = std::function<std::shared_ptr<ABLoader>(const std::string& key)>;
    explicit BundleTable(MakeLoader make) : make_(std::move(make)) {}

    // The loader for the key, made and entered when absent; one hand hold more when `hold`.
    std::shared_ptr<ABLoader> GetLoader(const std::string& key, bool hold);
    void ReleaseAsset(const std::string& key, bool withForce);
    // "{key}[{ReferencesCount}]" for every held key that starts with one of the prefixes (every key
    // for no prefix), each key once.
    std::vector<std::string> HeldEntries(const std::vector<std::string>& prefixes) const;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
    const std::map<std::string, std::shared_ptr<ABLoader>>& loaders() const { return loaders_; }
    void Clear() { loaders_.clear(); }

    template <class T> std::shared_ptr<T> LoadAssetSync(const std::string& key, const std::string& name) {
        return GetLoader(key, true)->LoadAssetSync<T>(name);
    }
    template <class T>
    void LoadAssetAsync(const std::string& key, const std::string& name, ABLoader::Callback<T> callback) {
        GetLoader(key, true)->LoadAssetAsync<T>(name, std::move(callback));
    }

    static std::string Join(const std::vector<std::string>& entries);

private:
    MakeLoader make_;
    std::map<std::string, std::shared_ptr<ABLoader>> loaders_;
};

} // namespace game
