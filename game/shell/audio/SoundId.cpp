/*
 * Converts sound ids to and from their names through one table indexed by the id's numeric value.
 */
#include "game/shell/audio/SoundId.h"

#include <array>

namespace game {
namespace {

// Order must follow the enum values. Fewer than 19 entries would still compile, leaving empty
// names at the end.
constexpr std::array<std::string_view, 19> kNames = {
    "ui_click",        "PreloadDividingLine", "nut_up",       "nut_down",     "nut_hit",
    "nut_complete",    "prop_add",            "game_win",     "giftbox_open", "fly_nut",
    "fly_coin",        "island_building",     "island_built", "island_finish", "island_hello",
    "island_new",      "fly_prop",            "items_appear", "None",
};

} // namespace

std::string SoundIdName(SoundId id) {
    const auto index = static_cast<int32_t>(id);
    // An out-of-range id yields its number as text, so 19 gives "19".
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

std::optional<SoundId> SoundIdFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SoundId>(i);
    return std::nullopt;
}

bool IsPlayableSoundId(SoundId id) {
    const auto index = static_cast<int32_t>(id);
    // PreloadDividingLine lies inside the range, so it needs its own test.
    return index >= 0 && index < static_cast<int32_t>(SoundId::None) && id != SoundId::PreloadDividingLine;
}

} // namespace game
