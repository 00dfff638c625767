/*
 * Registers seven shop screen types by calling RegisterType on each; a further type that templates
 * name needs its own line in Register.
 */
#include "game/meta/shop/ShopUITypes.h"

#include "game/meta/shop/RemoveAdPop.h"
#include "game/meta/shop/ShopItems.h"
#include "game/meta/shop/ShopPage.h"
#include "game/meta/shop/ShopRewardPop.h"

namespace game {

void ShopUITypes::Register() {
    ShopBundleItem::RegisterType();
    ShopCommonItem::RegisterType();
    ShopGroupItem::RegisterType();
    ShopPage::RegisterType();
    RewardPopItem::RegisterType();
    ShopRewardPop::RegisterType();
    RemoveAdPop::RegisterType();
}

} // namespace game
