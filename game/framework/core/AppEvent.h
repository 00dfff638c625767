// Life-cycle, calendar, language and remote-resource events of the whole game, raised on
// AppEventHub. Values are fixed.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class AppEvent : int32_t {
    OnAppLaunch = 0,
    OnAppStart = 1,
    OnAppIdle = 2,
    OnAppGetFocus = 3,
    OnAppLoseFocus = 4,
    OnAppPause = 5,
    OnAppResume = 6,
    OnAppQuit = 7,
    OnCrossDay = 8,
    OnCrossWeek = 9,
    OnCrossMonth = 10,
    OnCrossYear = 11,
    OnLocalizationUpdated = 12,
    OnRemoteResConfigUpdated = 13,
    Max = 14,
};

// The enumerator's name; the decimal value for one outside the enumeration.
std::string EventKeyName(AppEvent key);

} // namespace game
