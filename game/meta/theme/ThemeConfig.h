// The theme catalogue "ThemeConfig.json": every theme with its display order, how it is obtained
// (gold coins or played levels), its price and its unlock level.
#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

enum class BgObtainWay : int32_t { Coin = 0, Level = 1 };

struct ThemeItemConfig {
    int32_t Id = 0;
    int32_t Index = 0;
    int32_t ObtainWay = static_cast<int32_t>(BgObtainWay::Coin);
    int32_t Cost = 0;
    // Played levels at which a Level theme is obtained; 0 never.
    int32_t UnlockLevel = 0;

    BgObtainWay Way() const { return static_cast<BgObtainWay>(ObtainWay); }
};
JSONUTIL_RECORD(ThemeItemConfig);

struct ThemeTotalConfig {
    std::vector<ThemeItemConfig> themeItemList;
};
JSONUTIL_RECORD(ThemeTotalConfig);

} // namespace game
