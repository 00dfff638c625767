// The loading interface for the packed local bundles: assets by address, at once or through a
// callback on a later frame, each load holding its bundle until the matching ReleaseAsset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/BundleMgrBase.h"
#include "game/assetbundles/load/BundleTable.h"

namespace game {

class LocalAssetBundleMgr : public BundleMgrBase<LocalAssetBundleMgr> {
public:
    static constexpr const char* assetbundle = "local";

    static std::shared_ptr<ABLoader> GetLoader(const std::string& InAbKey, bool InIsManually);
    static std::string GetBundleAddressByKey(const std::string& InAbKey);

    static std::string GetUnReleasedBundleInfo(const std::string& gamePlayFilter, bool& isSuccessful);
    static std::string GetUnReleasedBundleInfo(const std::vector<std::string>& gamePlayList);
    static void ForceReleaseAllBundleByPrefix(const std::string& gameTypePrefix);

    // The table of loaders, in one object; a test starts it afresh with
    // engine::Seam<game::LocalAssetBundleMgr::State>::Reset().
    struct State;

private:
    friend class BundleMgrBase<LocalAssetBundleMgr>;
    static BundleTable& Table();
};

} // namespace game
