// The product catalogue "ProductConfig.json": every product the shop sells, with the price text of
// its buy button, the goods it grants in order, and whether it also removes optional adverts.
#pragma once

#include <string>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

// One kind of goods and how many: Key is an AssetType value.
struct CustomKeyValuePair {
    int32_t Key = 0;
    int32_t Value = 0;
};
JSONUTIL_RECORD(CustomKeyValuePair);

struct ProductConfigItem {
    std::string ProductId;
    std::string ProductPrice;
    std::vector<CustomKeyValuePair> GoodsItemList;
    bool RemoveAD = false;
};
JSONUTIL_RECORD(ProductConfigItem);

struct ProductConfigItemTotal {
    std::vector<ProductConfigItem> ProductItemList;
};
JSONUTIL_RECORD(ProductConfigItemTotal);

// The layout of the reward popup that shows what a product granted.
enum class ShopRewardType : int32_t { CoinBundle = 0, NutBundle = 1, SingleGoods = 2 };

// The product ids the shop knows.
struct ProductIds {
    static constexpr const char* RemoveAds = "zindrel_remove_ads";
    static constexpr const char* StarterBundle = "zindrel_bundle1_starter";
    static const std::vector<std::string>& NutBundles();
    // Every id but ad removal: the bundles, then the single goods.
    static const std::vector<std::string>& Grantable();
    // The popup layout of a product: CoinBundle for the starter, NutBundle for the other bundles,
    // SingleGoods for the rest.
    static ShopRewardType RewardTypeOf(const std::string& InProductId);
};

} // namespace game
