// The player's counted assets: coins for things bought, coins for building, undos and extra
// container slots.
#pragma once

#include <cstdint>

namespace game {

enum class AssetType : int32_t { GoldCoin = 0, BuildingCoin = 1, Undo = 2, ExtraContainer = 3 };

} // namespace game
