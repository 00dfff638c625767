/*
 * Loads the packed catalogue text, parses it and rebuilds the map that product lookups go through.
 * Initialize only fetches the text and hands it to Read, which also accepts text from elsewhere.
 * Each Read replaces the whole map, so pointers to items from an earlier Read no longer hold.
 */
#include "game/meta/shop/ProductConfigMgr.h"

#include <optional>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"

namespace game {

void ProductConfigMgr::Initialize() {
    const AssetAddress& address = LocalAssetKeys::ProductConfig;
    const auto text = LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(address);
    const std::string content = text ? std::string(text->text()) : std::string();
    // The text is copied into content first, because the asset is given back here, before Read
    // parses it.
    LocalAssetBundleMgr::ReleaseAsset(address.key, false);
    Read(content);
}

void ProductConfigMgr::Read(std::string_view InText) {
    // Cleared before parsing, so a failed read leaves an empty map rather than the previous
    // catalogue.
    productItemDic_.clear();
    const std::optional<ProductConfigItemTotal> total =
        InText.empty() ? std::nullopt : JsonUtil::DeserializeObject<ProductConfigItemTotal>(InText);
    if (!total) {
        LogUtil::LogError("ProductConfig.json is missing or unreadable", LogModule::Shop);
        return;
    }
    for (const ProductConfigItem& item : total->ProductItemList) {
        // The first item of an id is the one the shop was built with; a later one is a catalogue fault.
        if (!productItemDic_.emplace(item.ProductId, item).second)
            LogUtil::LogErrorFormat("ProductConfig repeats ProductId {0}: the first is kept", LogModule::Shop,
                                    item.ProductId);
    }
}

} // namespace game
