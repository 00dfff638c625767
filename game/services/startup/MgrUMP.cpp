/*
 * Holds one waiting action until the consent plugin answers by name through the receiver bound in
 * Awake. The action runs at most once per request, and at once if the request cannot be made.
 */
#include "game/services/startup/MgrUMP.h"

#include "game/services/ads/AdSdkLog.h"
#include "sdk/consent/ConsentForm.h"

namespace game {

void MgrUMP::Awake() {
    MonoSingleton<MgrUMP>::Awake();
    if (!IsStillAlive()) return;
    // The plugin's answer arrives as a message to this object.
    engine::Ref<MgrUMP> self(this);
    sdk::ConsentForm::BindReceiver(name, [self](const std::string& method, const std::string& text) {
        MgrUMP* ump = self.Get();
        if (ump != nullptr && method == "CallbackGDPR") ump->CallbackGDPR(text);
    });
}

void MgrUMP::OnDestroy() {
    if (IsStillAlive()) sdk::ConsentForm::UnbindReceiver(name);
    MonoSingleton<MgrUMP>::OnDestroy();
}

void MgrUMP::RequestGDPR(const engine::Action<>& action) {
    // Stored before the request, so an answer that arrives during the call finds it. A second
    // request replaces an action still waiting.
    endAction = action;
    if (sdk::ConsentForm::RequestConsent(name, "CallbackGDPR")) return;
    // Without the plugin the flow does not wait.
    endAction = nullptr;
    if (action) action();
}

void MgrUMP::CallbackGDPR(const std::string& errorInfo) {
    if (!errorInfo.empty()) AdSdkLog::LogError("Error in UMP: " + errorInfo);
    if (!endAction) return;
    const engine::Action<> action = endAction;
    // Cleared before the run, so a repeated answer does nothing and the action may itself start a
    // new request without losing it.
    endAction = nullptr;
    action();
}

void MgrUMP::ShowGDPRDialog() {
    sdk::ConsentForm::ShowConsentForm();
}

} // namespace game
