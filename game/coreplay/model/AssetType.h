// The player's counted assets (coins for things bought and for building, undos, extra container
// slots), named with the puzzle that earns and spends them, below the meta game that keeps them.
#pragma once

#include <cstdint>

namespace game {

enum class AssetType : int32_t { GoldCoin = 0, BuildingCoin = 1, Undo = 2, ExtraContainer = 3 };

} // namespace game
