/*
 * Binds the catalogue's records to JSON by field name and sorts product ids using lists built
 * once, on first use. Grantable() extends NutBundles() and RewardTypeOf() searches it, so a bundle
 * added there reaches both.
 */
#include "game/meta/shop/ProductConfig.h"

#include <algorithm>

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(CustomKeyValuePair, Key, Value)
JSONUTIL_RECORD_FIELDS(ProductConfigItem, ProductId, ProductPrice, GoodsItemList, RemoveAD)
JSONUTIL_RECORD_FIELDS(ProductConfigItemTotal, ProductItemList)

const std::vector<std::string>& ProductIds::NutBundles() {
    static const std::vector<std::string> ids = {"zindrel_bundle2_shore", "zindrel_bundle3_lagoon",
                                                 "zindrel_bundle4_grove", "zindrel_bundle5_peak",
                                                 "zindrel_bundle6_tidal"};
    return ids;
}

const std::vector<std::string>& ProductIds::Grantable() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all{StarterBundle};
        all.insert(all.end(), NutBundles().begin(), NutBundles().end());
        // Gives zindrel_bolt_1 to zindrel_bolt_3, then the other kinds likewise: 12 ids after the
        // starter and five bundles, 18 in all.
        for (const char* kind : {"bolt", "undo", "nuts", "coins"})
            for (int i = 1; i <= 3; ++i) all.push_back(std::string("zindrel_") + kind + "_" + std::to_string(i));
        return all;
    }();
    return ids;
}

ShopRewardType ProductIds::RewardTypeOf(const std::string& InProductId) {
    if (InProductId == StarterBundle) return ShopRewardType::CoinBundle;
    const auto& bundles = NutBundles();
    if (std::find(bundles.begin(), bundles.end(), InProductId) != bundles.end()) return ShopRewardType::NutBundle;
    // Any id not matched above lands here, including RemoveAds and unknown ones.
    return ShopRewardType::SingleGoods;
}

} // namespace game
