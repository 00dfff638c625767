#include "game/meta/MetaTypes.h"

#include "game/meta/home/HomePage.h"
#include "game/meta/reward/RewardUITypes.h"

namespace game {

void MetaTypes::Register() {
    HomePage::RegisterType();
    RewardUITypes::Register();
}

} // namespace game
