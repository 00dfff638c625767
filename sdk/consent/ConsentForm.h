// The desktop stand-in of the application plugin's consent form: a request names the scene object
// and method that hear the answer, as the plugin's engine message does; the form is drawn over the
// game and answers later on the main thread (given, refused, an error text), waits for a tap on one
// of its buttons, or the request itself fails at once, as the settings asset "Sdk/ConsentForm" (or
// a test's plan) says. Every call is recorded as "name(arguments)".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

enum class ConsentAnswer { Given, Refused, Error, Tap, CallFails };

struct ConsentFormConfig {
    bool available = true; // the plugin class can be bound at all
    ConsentAnswer answer = ConsentAnswer::Given;
    int32_t answerFrames = 45;
    std::string error = "consent form unavailable";
};

class ConsentForm {
public:
    // The plugin's consent request; false when the call itself fails (no plugin, or set to fail).
    static bool RequestConsent(const std::string& objectName, const std::string& methodName);
    // Shows the form again; nobody is told of its answer.
    static void ShowConsentForm();

    // Where the plugin's messages to a scene object arrive: the object's receiver of (method, text).
    static void BindReceiver(const std::string& objectName,
                             std::function<void(const std::string& method, const std::string& text)> receiver);
    static void UnbindReceiver(const std::string& objectName);

    static const ConsentFormConfig& Config();
    static void SetConfig(ConsentFormConfig config);
    static std::vector<std::string> Calls();
    // For tests: the answer the player gave on the form ("given", "refused"), empty while none.
    static std::string LastChoice();
    static bool FormOnScreen();
    struct State;
};

} // namespace sdk
