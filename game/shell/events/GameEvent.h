// Game-wide notifications between the puzzle, meta-game and service modules, raised on
// GameEventHub. Values are fixed.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class GameEvent : int32_t {
    UpdateAssetText = 0,
    ThemeSelected = 1,
    ThemeFlyEnd = 2,
    CoinFlyHit = 3,
    CoreplayNutFlyEnd = 4,
    HideWinPopContent = 5,
    GoldBoxADRewarded = 6,
    UndoADRewarded = 7,
    ExtraContainerADRewarded = 8,
    OnAdRemoved = 9,
    // A purchase went through; the payload is the product id.
    OnProductPurchaseSuccessed = 10,
    Max = 11,
};

// The enumerator's name; the decimal value for one outside the enumeration.
std::string EventKeyName(GameEvent key);

} // namespace game
