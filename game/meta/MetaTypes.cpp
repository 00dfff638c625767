#include "game/meta/MetaTypes.h"

#include "game/meta/home/HomeUITypes.h"
#include "game/meta/reward/RewardUITypes.h"
#include "game/meta/shop/ShopUITypes.h"

namespace game {

void MetaTypes::Register() {
    HomeUITypes::Register();
    RewardUITypes::Register();
    ShopUITypes::Register();
}

} // namespace game
