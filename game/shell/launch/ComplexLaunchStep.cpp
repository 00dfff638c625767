/*
 * Runs the first launch step as a coroutine and keeps the part that depends on consent in a method
 * of its own, so that it can also be started later.
 */
#include "game/shell/launch/ComplexLaunchStep.h"

#include "engine/core/Seam.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/tween/TweenManager.h"

namespace game {

engine::Routine ComplexLaunchStep::Initialize() {
    engine::Seam<ServicesPort>::Get().InitializeCrashReporter();
    TweenManager::Instance().Initialize();
    co_await engine::NextFrame{};
    if (PrivacyPolicyMgr::IsAgreePrivacyPolicy()) StartConsentedServices();
}

void ComplexLaunchStep::StartConsentedServices() {
    ServicesPort& services = engine::Seam<ServicesPort>::Get();
    services.CheckToRegisterOnStart();
    // The parameter means a refusal, hence the negation: a player who agreed to data collection
    // gives false.
    services.InitSDK(!PrivacyPolicyMgr::IsAgreeCollectData());
    services.LogCoolStart();
}

} // namespace game
