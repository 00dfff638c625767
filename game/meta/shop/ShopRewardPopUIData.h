// What the shop's reward popup is opened with: the layout to use and the goods a purchase granted.
#pragma once

#include <cstdint>
#include <vector>

#include "game/meta/shop/ProductConfig.h"

namespace game {

struct ShopRewardPopUIData {
    int32_t RewardType = static_cast<int32_t>(ShopRewardType::SingleGoods);
    std::vector<CustomKeyValuePair> GoodsItemList;
};

} // namespace game
