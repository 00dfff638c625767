/*
 * Loads the theme catalogue and derives three views of it: all entries by display order, level
 * themes by unlock level, and a lookup by id. Loading passes the bundle's text to the parser,
 * which rebuilds every view in one go. The default theme is ensured before the views are built, so
 * the display list and lookup contain it even after a failed read.
 */
#include "game/meta/theme/ThemeConfigMgr.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/settings/RemoteConfigKeys.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/SaturatingInt.h"

namespace game {

void ThemeConfigMgr::LoadItemsConfig() {
    const AssetAddress& address = RemoteConfigKeys::ThemeConfig;
    // A newer catalogue takes effect at the next start.
    if (!ABDownloadMgr::CheckABExist(address.key, false)) ABDownloadMgr::DownloadRemoteAssetAsync(address.key);
    // The download started above is not waited for, so this load does not depend on its result.
    const std::shared_ptr<engine::TextAsset> asset = RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(address);
    // The text is copied out because the bundle is released before it is parsed.
    const std::string text = asset ? asset->text() : std::string();
    RemoteAssetBundleMgr::ReleaseAsset(address.key, false);
    LoadConfig(text);
}

void ThemeConfigMgr::LoadConfig(std::string_view InContent) {
    std::optional<ThemeTotalConfig> config;
    if (!InContent.empty()) config = JsonUtil::DeserializeObject<ThemeTotalConfig>(InContent);
    if (!config) {
        LogUtil::LogError("ThemeConfig does not read: only the default theme is offered", LogModule::Theme);
        config = ThemeTotalConfig{};
    }
    items_ = std::move(config->themeItemList);
    // Every player owns the default theme and every missing background falls back to it, so the
    // catalogue must hold it; ahead of the others, with nothing to pay and nothing to reach.
    const bool hasDefault = std::any_of(items_.begin(), items_.end(),
                                        [](const ThemeItemConfig& item) { return item.Id == DefaultBgId; });
    if (!hasDefault) {
        LogUtil::LogErrorFormat("ThemeConfig has no default theme {0}: it is added", LogModule::Theme, DefaultBgId);
        // Starting at 0 keeps the added entry's index negative: indexes 1, 2, 3 give -1, and a
        // lowest index of -4 gives -5. At the smallest int32 the subtraction stays put, and the
        // insertion at the front with the stable sort still keeps the default first.
        int32_t first = 0;
        for (const ThemeItemConfig& item : items_) first = std::min(first, item.Index);
        items_.insert(items_.begin(), ThemeItemConfig{DefaultBgId, SaturatingSub(first, 1), static_cast<int32_t>(BgObtainWay::Level),
                                                      0, 0});
    }
    // Entries with equal Index keep their order in the file.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const ThemeItemConfig& a, const ThemeItemConfig& b) { return a.Index < b.Index; });

    SortedUnlockByLevelItems.clear();
    // The default theme is left out because players own it from the start, so it is never a reward
    // to reach.
    for (const ThemeItemConfig& item : items_)
        if (item.Way() == BgObtainWay::Level && item.Id != DefaultBgId) SortedUnlockByLevelItems.push_back(item);
    std::stable_sort(SortedUnlockByLevelItems.begin(), SortedUnlockByLevelItems.end(),
                     [](const ThemeItemConfig& a, const ThemeItemConfig& b) { return a.UnlockLevel < b.UnlockLevel; });

    byId_.clear();
    // For a repeated id emplace keeps the first entry, the one with the lowest Index, while the
    // sorted lists keep both.
    for (const ThemeItemConfig& item : items_) byId_.emplace(item.Id, item);
}

// Null for an unknown id. The pointer refers into the lookup, so it must not be held across
// another LoadConfig, which clears it.
const ThemeItemConfig* ThemeConfigMgr::Find(int32_t InId) const {
    const auto it = byId_.find(InId);
    return it == byId_.end() ? nullptr : &it->second;
}

} // namespace game
