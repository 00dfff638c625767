// The shop's stored record under "SHOP_MODEL_DATA_KEY": whether optional adverts are removed and
// whether the starter bundle (offered once) was bought.
#pragma once

#include "game/framework/util/JsonUtil.h"

namespace game {

struct ShopSaveData {
    bool RemoveAd = false;
    bool HasPurchaseStarterBundle = false;
};
JSONUTIL_RECORD(ShopSaveData);

} // namespace game
