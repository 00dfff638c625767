// The loading interface for the packed local bundles: assets by address, at once or through a
// callback on a later frame, each load holding its bundle until the matching ReleaseAsset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/assetbundles/load/BundleTable.h"

namespace game {

class LocalAssetBundleMgr {
public:
    static constexpr const char* assetbundle = "local";

    template <class T> static std::shared_ptr<T> LoadAssetSync(const AssetAddress& InAddress) {
        return LoadAssetSync<T>(InAddress.key, InAddress.name);
    }
    template <class T>
    static std::shared_ptr<T> LoadAssetSync(const std::string& InAbKey, const std::string& InAssetName) {
        return Table().LoadAssetSync<T>(InAbKey, InAssetName);
    }
    template <class T>
    static void LoadAssetAsync(const AssetAddress& InAddress, ABLoader::Callback<T> InCallback) {
        LoadAssetAsync<T>(InAddress.key, InAddress.name, std::move(InCallback));
    }
    template <class T>
    static void LoadAssetAsync(const std::string& InAbKey, const std::string& InAssetName,
                               ABLoader::Callback<T> InCallback) {
        Table().LoadAssetAsync<T>(InAbKey, InAssetName, std::move(InCallback));
    }
    static void ReleaseAsset(const std::string& InAbKey, bool withForce = false);
    static std::shared_ptr<ABLoader> GetLoader(const std::string& InAbKey, bool InIsManually);
    static std::string GetBundleAddressByKey(const std::string& InAbKey);

    static std::string GetUnReleasedBundleInfo(const std::string& gamePlayFilter, bool& isSuccessful);
    static std::string GetUnReleasedBundleInfo(const std::vector<std::string>& gamePlayList);
    static void ForceReleaseAllBundleByPrefix(const std::string& gameTypePrefix);

    // The loaders held, for tests and diagnosis.
    static const std::map<std::string, std::shared_ptr<ABLoader>>& assetBundleDic() {
        return Table().loaders();
    }
    static void ResetForTests();

private:
    static BundleTable& Table();
};

} // namespace game
