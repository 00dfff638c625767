/*
 * Turns an event key into text through a name table indexed by the key's value, so the table has
 * to keep the order of the enumerators.
 */
#include "game/shell/events/GameEvent.h"

#include <array>
#include <string_view>

namespace game {

std::string EventKeyName(GameEvent key) {
    static constexpr std::array<std::string_view, 11> kNames = {
        "UpdateAssetText",          "ThemeSelected",     "ThemeFlyEnd",       "CoinFlyHit",
        "CoreplayNutFlyEnd",        "HideWinPopContent", "GoldBoxADRewarded", "UndoADRewarded",
        "ExtraContainerADRewarded", "OnAdRemoved",       "OnProductPurchaseSuccessed"};
    const auto index = static_cast<int32_t>(key);
    // Max is 11, one past the table's last index, and without this test would come out as "11".
    if (key == GameEvent::Max) return "Max";
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

} // namespace game
