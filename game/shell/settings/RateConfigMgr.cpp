/*
 * Reads the rate configuration from its bundled text asset and replaces the held one after a
 * successful parse, so a failed load keeps the values already there.
 */
#include "game/shell/settings/RateConfigMgr.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"

namespace game {

void RateConfigMgr::LoadConfig() {
    const AssetAddress& address = LocalAssetKeys::RateConfig;
    const std::shared_ptr<engine::TextAsset> asset = LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(address);
    // A missing asset becomes an empty text and so takes the same error path as text that does not
    // parse.
    LoadConfigText(asset ? asset->text() : std::string());
    LocalAssetBundleMgr::ReleaseAsset(address.key, false);
}

void RateConfigMgr::LoadConfigText(std::string_view InText) {
    std::optional<RateConfig> config;
    if (!InText.empty()) config = JsonUtil::DeserializeObject<RateConfig>(InText);
    if (!config) {
        LogUtil::LogError("RateConfig does not read: no rate prompt is scheduled", LogModule::Rate);
        return;
    }
    m_rateConfig = std::move(*config);
}

int32_t RateConfigMgr::GetMaxFixedLevel() {
    std::vector<int32_t>& list = m_rateConfig.FixedLevelList;
    if (list.empty()) return 100;
    // Sorting first makes the last element the largest: {10, 5} becomes {5, 10} and gives 10.
    std::sort(list.begin(), list.end());
    return list.back();
}

} // namespace game
