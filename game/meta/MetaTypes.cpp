/*
 * Passes one call on to the five parts of the meta game, so a part without a line here is not
 * registered by it.
 */
#include "game/meta/MetaTypes.h"

#include "game/meta/home/HomeUITypes.h"
#include "game/meta/island/IslandTypes.h"
#include "game/meta/reward/RewardUITypes.h"
#include "game/meta/shop/ShopUITypes.h"
#include "game/meta/theme/ThemeUITypes.h"

namespace game {

void MetaTypes::Register() {
    IslandTypes::Register();
    ThemeUITypes::Register();
    RewardUITypes::Register();
    ShopUITypes::Register();
    HomeUITypes::Register();
}

} // namespace game
