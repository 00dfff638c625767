#include "game/meta/MetaTypes.h"

#include "game/meta/home/HomeUITypes.h"
#include "game/meta/reward/RewardUITypes.h"

namespace game {

void MetaTypes::Register() {
    HomeUITypes::Register();
    RewardUITypes::Register();
}

} // namespace game
