// The store keys of the game's save controllers; each equals its own name (the puzzle progress
// key keeps the name without its "_S").
#pragma once

namespace game {

struct SaveKeys {
    static constexpr const char* PLAYER_ASSET_DATA_KEY = "PLAYER_ASSET_DATA_KEY";
    static constexpr const char* GAME_MODEL_DATA_KEY_S = "GAME_MODEL_DATA_KEY";
    static constexpr const char* SETTING_MODEL_DATA_KEY = "SETTING_MODEL_DATA_KEY";
    static constexpr const char* ISLAND_MODEL_DATA_KEY = "ISLAND_MODEL_DATA_KEY";
    static constexpr const char* GOLD_MODEL_DATA_KEY = "GOLD_MODEL_DATA_KEY";
    static constexpr const char* THEME_MODEL_DATA_KEY = "THEME_MODEL_DATA_KEY";
    static constexpr const char* RATE_MODEL_DATA_KEY = "RATE_MODEL_DATA_KEY";
    static constexpr const char* HOME_GUIDE_MODEL_DATA_KEY = "HOME_GUIDE_MODEL_DATA_KEY";
    static constexpr const char* SHOP_MODEL_DATA_KEY = "SHOP_MODEL_DATA_KEY";
};

} // namespace game
