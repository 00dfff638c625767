// The ids of the game's sound effects, each mapped to a clip by the audio configuration. Values are
// fixed; PreloadDividingLine is a marker and None means no sound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class SoundId : int32_t {
    ui_click = 0,
    PreloadDividingLine = 1,
    nut_up = 2,
    nut_down = 3,
    nut_hit = 4,
    nut_complete = 5,
    prop_add = 6,
    game_win = 7,
    giftbox_open = 8,
    fly_nut = 9,
    fly_coin = 10,
    island_building = 11,
    island_built = 12,
    island_finish = 13,
    island_hello = 14,
    island_new = 15,
    fly_prop = 16,
    items_appear = 17,
    None = 18,
};

// The enumerator's name; the decimal value for one outside the enumeration.
std::string SoundIdName(SoundId id);
// The id whose name is exactly the text; nothing for any other text.
std::optional<SoundId> SoundIdFromName(std::string_view name);
// True for the ids that name a sound (every one but the two markers).
bool IsPlayableSoundId(SoundId id);

} // namespace game
