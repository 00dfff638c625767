// The loading interface for remote-class bundles, which the asset lists describe: each load opens
// the packed copy or the downloaded file, chosen by the packed list, the list in effect and the
// version cache. Also free loads of a bundle file by path (the asset lists are read that way).
#pragma once

#include <memory>
#include <string>

#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/BundleMgrBase.h"
#include "game/assetbundles/load/BundleTable.h"

namespace game {

struct InfoBundle;

class RemoteAssetBundleMgr : public BundleMgrBase<RemoteAssetBundleMgr> {
public:
    static constexpr const char* assetbundleremote = "remote";

    // One asset from the bundle file at a full path, through a loader that no table holds.
    template <class T>
    static void LoadAssetAsyncFree(const std::string& key, const std::string& assetbundleUrl,
                                   const std::string& name, ABLoader::Callback<T> callback) {
        std::shared_ptr<ABLoader> loader = ABLoader::Get(key, assetbundleUrl, false);
        loader->manuallyLoadCount = 0;
        loader->isFree = true;
        loader->LoadAssetAsync<T>(name, std::move(callback));
    }

    static std::shared_ptr<ABLoader> GetLoader(const std::string& InAbKey, bool InIsCache);
    // The file a new loader of the key opens: the packed copy or the downloaded file.
    static std::string GetBundleAddressByKey(const std::string& InAbKey);
    static bool CheckAbInMemory(const std::string& InAbKey);
    static std::string GetPackageAssetBundleUrl(const std::string& key);
    static std::string GetWholeHttpUrl(const std::string& key, const InfoBundle& infoBundle);
    static std::string GetUnReleasedBundleInfo(const std::string& gamePlayFilter);

    // The table of loaders, in one object; a test starts it afresh with
    // engine::Seam<game::RemoteAssetBundleMgr::State>::Reset().
    struct State;

private:
    friend class BundleMgrBase<RemoteAssetBundleMgr>;
    static BundleTable& Table();
};

} // namespace game
