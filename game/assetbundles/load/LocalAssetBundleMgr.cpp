/*
 * Turns a key into a packed file path and keeps the resulting loaders in one table, which loads,
 * releases and reports all go through. An entry appears on the first use of a key and leaves when
 * its loader agrees to a release, so whatever is left in the table is what the reports call
 * unreleased.
 */
#include "game/assetbundles/load/LocalAssetBundleMgr.h"

#include "engine/core/SeamImpl.h"
#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/BundleTable.h"
#include "game/assetbundles/settings/ABPathUtil.h"

namespace game {

struct LocalAssetBundleMgr::State {
    BundleTable table{
        [](const std::string& key) { return ABLoader::Get(key, GetBundleAddressByKey(key), true); }};
};

BundleTable& LocalAssetBundleMgr::Table() {
    return engine::Seam<State>::Get().table;
}

std::shared_ptr<ABLoader> LocalAssetBundleMgr::GetLoader(const std::string& InAbKey, bool InIsManually) {
    return Table().GetLoader(InAbKey, InIsManually);
}

// The key is used as a relative path: "chain/base" becomes "chain/base.ab" under the local package
// folder.
std::string LocalAssetBundleMgr::GetBundleAddressByKey(const std::string& InAbKey) {
    return ABPathUtil::LocalAssetsPackagePath() + "/" + InAbKey + "." + ABPathUtil::ASSETBUNDLE_VARIANT;
}

std::string LocalAssetBundleMgr::GetUnReleasedBundleInfo(const std::string& gamePlayFilter,
                                                         bool& isSuccessful) {
    const std::vector<std::string> entries = Table().HeldEntries(
        gamePlayFilter.empty() ? std::vector<std::string>{} : std::vector<std::string>{gamePlayFilter});
    // An empty filter returns its heading even when nothing is held, so this flag, not the text,
    // tells a caller whether the table is empty.
    isSuccessful = entries.empty();
    if (gamePlayFilter.empty()) return "[AB] All UnReleaseBundle:\n " + BundleTable::Join(entries);
    if (entries.empty()) return "[AB] " + gamePlayFilter + " All bundles are released. well done!";
    return "[AB] " + gamePlayFilter + " UnReleaseBundleList:\n " + BundleTable::Join(entries);
}

std::string LocalAssetBundleMgr::GetUnReleasedBundleInfo(const std::vector<std::string>& gamePlayList) {
    if (gamePlayList.empty())
        return "[AB] All UnReleaseBundle:\n " + BundleTable::Join(Table().HeldEntries({}));
    const std::vector<std::string> entries = Table().HeldEntries(gamePlayList);
    if (entries.empty()) return "[AB] AllGamePlay relative bundles are released. well done!";
    return "[AB] In AllGamePlay relative UnReleaseBundleList:\n " + BundleTable::Join(entries);
}

void LocalAssetBundleMgr::ForceReleaseAllBundleByPrefix(const std::string& gameTypePrefix) {
    // Walks a copy of the keys, because each release can erase entries from the table. A key that
    // an earlier release already took out costs a warning and nothing else.
    for (const std::string& key : Table().KeysWithPrefix(gameTypePrefix))
        ReleaseAsset(key, true);
}

} // namespace game

HEXISLE_SEAM(game::LocalAssetBundleMgr::State);
