// The loading interface for remote-class bundles, which the asset lists describe: each load opens
// the packed copy or the downloaded file, chosen by the packed list, the list in effect and the
// version cache. Also free loads of a bundle file by path (the asset lists are read that way).
#pragma once

#include <memory>
#include <string>

#include "game/assetbundles/load/BundleTable.h"
#include "game/assetbundles/settings/ABPathUtil.h"

namespace game {

struct InfoBundle;

class RemoteAssetBundleMgr {
public:
    static constexpr const char* assetbundleremote = "remote";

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
    // One asset from the bundle file at a full path, through a loader that no table holds.
    template <class T>
    static void LoadAssetAsyncFree(const std::string& key, const std::string& assetbundleUrl,
                                   const std::string& name, ABLoader::Callback<T> callback) {
        std::shared_ptr<ABLoader> loader = ABLoader::Get(key, assetbundleUrl, false);
        loader->manuallyLoadCount = 0;
        loader->isFree = true;
        loader->LoadAssetAsync<T>(name, std::move(callback));
    }

    static void ReleaseAsset(const std::string& InAbKey, bool withForce = false);
    static std::shared_ptr<ABLoader> GetLoader(const std::string& InAbKey, bool InIsCache);
    // The file a new loader of the key opens: the packed copy or the downloaded file.
    static std::string GetBundleAddressByKey(const std::string& InAbKey);
    static bool CheckAbInMemory(const std::string& InAbKey);
    static std::string GetPackageAssetBundleUrl(const std::string& key);
    static std::string GetWholeHttpUrl(const std::string& key, const InfoBundle& infoBundle);
    static std::string GetUnReleasedBundleInfo(const std::string& gamePlayFilter);

    static const std::map<std::string, std::shared_ptr<ABLoader>>& assetBundleDic() {
        return Table().loaders();
    }
    static void ResetForTests();

private:
    static BundleTable& Table();
};

} // namespace game
