// The desktop stand-in of the application's own Android plugin class "my.android.AndroidPluginUtil":
// the mobile country code, vibration, the Android version check and the consent dialog, with answers from the
// settings asset "Sdk/AndroidPlugin" (or a test's configuration) and a log of every call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

// What the stand-in phone answers.
struct AndroidPluginConfig {
    bool available = true; // the plugin classes can be bound
    std::string mcc;       // mobile country code
    bool android13OrNewer = true;
    bool answersAdvertisingId = true;               // an advertising-id request is answered at all
    std::string advertisingId;                      // the answer; empty when tracking is limited
};

class AndroidPluginUtil {
public:
    static constexpr const char* kClassName = "my.android.AndroidPluginUtil";

    // Whether the plugin class can be bound; the calls below do nothing without it.
    static bool Bind();
    static std::string GetMcc();
    static void setVibrator(int32_t interval, int32_t strength);
    static bool IsAndroid13OrNewer();
    // The static method "showGDPRDialog": the phone shows its consent dialog. Here only recorded.
    static void showGDPRDialog();

    // The configuration: the settings asset on first use, unless a test set its own.
    static const AndroidPluginConfig& Config();
    static void SetConfig(AndroidPluginConfig config);
    // Every call made to the plugin classes, as "name(arguments)".
    static std::vector<std::string> Calls();
    static void RecordCall(std::string call);
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<sdk::AndroidPluginUtil::State>::Reset().
    struct State;
};

} // namespace sdk
