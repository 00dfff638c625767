// The loading calls both bundle managers offer, over the manager's own table of loaders: loads by
// address or by key and name, at once or through a callback on a later frame, and the release
// that gives one hold back.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/BundleTable.h"
#include "game/assetbundles/settings/AssetAddress.h"

namespace game {

template <class Mgr> class BundleMgrBase {
public:
    template <class T> static std::shared_ptr<T> LoadAssetSync(const AssetAddress& InAddress) {
        return LoadAssetSync<T>(InAddress.key, InAddress.name);
    }
    template <class T>
    static std::shared_ptr<T> LoadAssetSync(const std::string& InAbKey, const std::string& InAssetName) {
        return Mgr::Table().template LoadAssetSync<T>(InAbKey, InAssetName);
    }
    template <class T>
    static void LoadAssetAsync(const AssetAddress& InAddress, ABLoader::Callback<T> InCallback) {
        LoadAssetAsync<T>(InAddress.key, InAddress.name, std::move(InCallback));
    }
    template <class T>
    static void LoadAssetAsync(const std::string& InAbKey, const std::string& InAssetName,
                               ABLoader::Callback<T> InCallback) {
        Mgr::Table().template LoadAssetAsync<T>(InAbKey, InAssetName, std::move(InCallback));
    }
    // Gives one hold back; with force every hold. A key not held is a warning and nothing more.
    static void ReleaseAsset(const std::string& InAbKey, bool withForce = false) {
        Mgr::Table().ReleaseAsset(InAbKey, withForce);
    }

    // The loaders held, for tests and diagnosis.
    static const std::map<std::string, std::shared_ptr<ABLoader>>& assetBundleDic() {
        return Mgr::Table().loaders();
    }
};

} // namespace game
