/*
 * Turns an event into text by using its value as an index into a table of names, so the table must
 * keep the order of the enumeration, Max included.
 */
#include "game/coreplay/level/CoreplayEvent.h"

#include <array>
#include <string_view>

namespace game {

std::string EventKeyName(CoreplayEvent key) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "GameStart",       "GameWinPure",           "GameRestart",   "ExcuteUndo", "ContainerSelect",
        "ContainerCancelSelect", "ContainerPour", "GameResume",    "Max"};
    const auto index = static_cast<int32_t>(key);
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

} // namespace game
