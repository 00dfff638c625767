#include "game/assetbundles/load/BundleTextSource.h"

#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/framework/localization/LocalizationManager.h"

namespace game {

std::optional<std::string> BundleTextSource::Load(std::string_view bundleKey, std::string_view assetName) {
    const std::string key(bundleKey);
    const std::shared_ptr<engine::TextAsset> asset =
        LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(key, std::string(assetName));
    std::optional<std::string> text;
    if (asset) text = asset->text();
    // The load held the bundle once; the text is copied out, so it goes back at once.
    if (LocalAssetBundleMgr::assetBundleDic().contains(key)) LocalAssetBundleMgr::ReleaseAsset(key);
    return text;
}

void BundleTextSource::Install() {
    LocalizationManager::SetTextSource(&BundleTextSource::Load);
}

} // namespace game
