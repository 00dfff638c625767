// The one gate to the application's own Android plugin classes (mobile country code, vibration,
// the Android version check, the advertising id) and to the notification permission. Without
// the plugin class every call falls back to its documented answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class AndroidBridge {
public:
    static constexpr const char* pluginClass = "my.android.AndroidPluginUtil";

    // The empty text without the plugin class.
    static std::string GetMcc();
    // Nothing without the plugin class.
    static void DoVibrator(int32_t interval, int32_t strength);
    // False without the plugin class.
    static bool IsAndroid13OrNewer();
    static bool CheckNotifyIsAllowed();
    // The permission only counts on Android 13 or newer; before it posting is always allowed.
    static bool CheckHasNotificationPermission();
    // One new fetcher per request; the answer comes later, or never without the plugin.
    static void DoRequestAdvertisingId(std::function<void(const std::string&)> callback);

    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::AndroidBridge::State>::Reset().
    struct State;
};

} // namespace game
