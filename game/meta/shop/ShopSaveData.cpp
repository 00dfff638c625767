/*
 * Lists the shop record's two fields for the JSON conversion.
 */
#include "game/meta/shop/ShopSaveData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(ShopSaveData, RemoveAd, HasPurchaseStarterBundle)

} // namespace game
