/*
 * Turns an AppEvent into text by using its number as an index into a fixed table of names, and
 * falls back to the bare number for values outside the table.
 */
#include "game/framework/core/AppEvent.h"

#include <array>
#include <string_view>

namespace game {

std::string EventKeyName(AppEvent key) {
    // The position in the table is the event's number, so the names must stay in the order of the
    // enum's values; one inserted in the middle shifts all that follow.
    static constexpr std::array<std::string_view, 15> kNames = {"OnAppLaunch",
                                                                "OnAppStart",
                                                                "OnAppIdle",
                                                                "OnAppGetFocus",
                                                                "OnAppLoseFocus",
                                                                "OnAppPause",
                                                                "OnAppResume",
                                                                "OnAppQuit",
                                                                "OnCrossDay",
                                                                "OnCrossWeek",
                                                                "OnCrossMonth",
                                                                "OnCrossYear",
                                                                "OnLocalizationUpdated",
                                                                "OnRemoteResConfigUpdated",
                                                                "Max"};
    // The signed cast lets the range test catch negative values. With 15 names, 0 gives
    // "OnAppLaunch", 14 gives "Max" and 15 gives "15".
    const auto index = static_cast<int32_t>(key);
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

} // namespace game
