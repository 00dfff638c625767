// The desktop stand-in of the platform intent that opens the store application's page of this
// application: every intent is recorded, and it can be set to raise, as it does on a phone without
// the store.
#pragma once

#include <string>
#include <vector>

namespace sdk {

// What the stand-in phone does with a store intent.
struct StoreIntentConfig {
    // Starting the intent raises std::runtime_error with this text, when set.
    bool raises = false;
    std::string raiseText = "No Activity found to handle Intent";
};

class StoreIntent {
public:
    static constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";

    // Starts an intent with the action and data address, restricted to the package, from the
    // current activity; throws std::runtime_error when the phone cannot handle it.
    static void StartActivity(const std::string& action, const std::string& data, const std::string& package);

    static void SetConfig(StoreIntentConfig config);
    // Every intent started, as "action data package".
    static std::vector<std::string> Calls();

    struct State;
};

} // namespace sdk
